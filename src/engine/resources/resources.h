// What the game ships with, by resource path: a path below the content folder, without an extension.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/texture.h"
#include "engine/resources/pack.h"
#include "engine/scene/node.h"

namespace kitbloom {

class Resources {
 public:
  /// Fills a template's root. It only sets data: no hook runs on a template.
  using Builder = std::function<void(Node& root)>;

  explicit Resources(std::string folder) : folder_(std::move(folder)) {}

  const std::string& Folder() const { return folder_; }

  /// The builder runs when the template is first asked for. The root is named after the path's last part.
  void AddTemplate(const std::string& path, Builder builder);
  /// The same, in place of any builder that the path has, before its template is first asked for.
  void ReplaceTemplate(const std::string& path, Builder builder) { builders_[path] = std::move(builder); }
  /// Teaches model files a component. Those that nobody taught are skipped.
  void AddComponentReader(const std::string& type, ComponentReader reader) { readers_[type] = reader; }

  /// What a builder or the file "<path>.glb" gives, made once and kept; null when there is neither. Throws
  /// when the file is damaged.
  Node* FindTemplate(const std::string& path);
  /// Throws when there is none.
  Node& Template(const std::string& path);
  /// Destroys the template kept for `path`, if any, so that the next FindTemplate makes it anew. Copies of it
  /// are left as they are.
  void ForgetTemplate(const std::string& path);
  /// Throws, saying why, when the bytes are no sound pack.
  Pack LoadPack(std::string_view bytes) const { return {bytes, readers_}; }

  /// The contents of "<path>.xml", ".json" or ".csv".
  std::optional<std::string> FindText(const std::string& path) const;
  /// The atlas's sprite of that name, or else all of the picture "<name>.png". Throws when there is neither.
  const Sprite& LoadSprite(const std::string& name);
  std::string ClipFile(const std::string& path) const { return File(path, ".ogg"); }

 private:
  std::string File(const std::string& path, std::string_view extension) const;
  void LoadAtlas();

  std::string folder_;
  std::map<std::string, Builder> builders_;
  ComponentReaders readers_;
  std::map<std::string, Ref<Node>> templates_;
  std::map<std::string, Sprite> sprites_;
};

/// Resources::LoadSprite of the current World.
const Sprite& LoadSprite(const std::string& name);

}  // namespace kitbloom
