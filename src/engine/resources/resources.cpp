/*
 * Turns resource paths into templates, texts and sprites, looking first in what is registered or
 * kept and then in the content folder. Templates and sprites are made on first request and kept,
 * while texts are read from disk at each call. The atlas's index is itself such a text, so sprites
 * are found through FindText too.
 */
#include "engine/resources/resources.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/resources/files.h"
#include "engine/scene/world.h"

namespace kitbloom {

void Resources::AddTemplate(const std::string& path, Builder builder) {
  if (!builders_.emplace(path, std::move(builder)).second) {
    throw std::logic_error("there is a template " + path + " already");
  }
}

Node* Resources::FindTemplate(const std::string& path) {
  Ref<Node>& kept = templates_[path];
  if (kept) return kept.Get();

  // A registered builder wins over a model file of the same path.
  if (const auto builder = builders_.find(path); builder != builders_.end()) {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0: "Hud" stays whole, while
    // "Screens/Hud" becomes "Hud".
    Node& root = World::Current().CreateTemplate(path.substr(path.rfind('/') + 1));
    builder->second(root);
    kept = root;
  } else if (const std::string file = File(path, ".glb"); FileExists(file)) {
    try {
      kept = LoadPack(ReadWholeFile(file)).Release();
    } catch (const std::exception& error) {
      throw std::runtime_error(file + ": " + error.what());
    }
  }
  return kept.Get();
}

void Resources::ForgetTemplate(const std::string& path) {
  const auto kept = templates_.find(path);
  if (kept == templates_.end()) return;
  // The entry may hold null, since FindTemplate leaves one behind for a path that it looked up in
  // vain.
  if (Node* root = kept->second.Get()) root->Destroy();
  templates_.erase(kept);
}

Node& Resources::Template(const std::string& path) {
  Node* found = FindTemplate(path);
  if (!found) throw std::runtime_error("there is no template " + path);
  return *found;
}

std::optional<std::string> Resources::FindText(const std::string& path) const {
  for (std::string_view extension : {".xml", ".json", ".csv"}) {
    if (const std::string file = File(path, extension); FileExists(file)) return ReadWholeFile(file);
  }
  return std::nullopt;
}

const Sprite& Resources::LoadSprite(const std::string& name) {
  // An empty map stands for an atlas not yet read. Without an index, the attempt repeats until a
  // first single picture is kept.
  if (sprites_.empty()) LoadAtlas();
  if (const auto found = sprites_.find(name); found != sprites_.end()) return found->second;

  const std::string file = File(name, ".png");
  if (!FileExists(file)) throw std::runtime_error("there is no sprite " + name);
  // A std::map never moves its elements, so references handed out earlier outlive this insertion.
  return sprites_[name] = Sprite::Whole(std::make_shared<Texture>(file));
}

void Resources::LoadAtlas() {
  const std::string path = "Sprites/atlas";
  const std::optional<std::string> index = FindText(path);
  if (!index) return;
  const SharedTexture texture = std::make_shared<Texture>(File(path, ".png"));
  const nlohmann::json regions = nlohmann::json::parse(*index);
  for (const auto& [name, region] : regions.items()) {
    // The order is x, y, width, height: [0, 64, 32, 16] is 32 wide and 16 high, at (0, 64).
    const auto [x, y, width, height] = region.get<std::array<int, 4>>();
    sprites_[name] = {texture, {x, y}, {width, height}};
  }
}

std::string Resources::File(const std::string& path, std::string_view extension) const {
  return (folder_ + '/' + path).append(extension);
}

const Sprite& LoadSprite(const std::string& name) {
  return World::Current().GetResources().LoadSprite(name);
}

}  // namespace kitbloom
