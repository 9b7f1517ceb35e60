// A model file brought into the World: a template with its components, and its text assets.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/node.h"

namespace kitbloom {

/// The fields of one authored component. They are untrusted: an absent or null field reads as empty, zero or
/// false, and one of the wrong kind, or a node index out of range, throws.
class ComponentFields {
 public:
  ComponentFields(const nlohmann::json& fields, std::span<Node* const> nodes)
      : fields_(fields), nodes_(nodes) {}

  std::string Text(const char* name) const;
  bool Flag(const char* name) const;
  int Integer(const char* name) const;
  /// All finite.
  std::vector<float> Numbers(const char* name) const;
  Ref<Node> NodeRef(const char* name) const;
  std::vector<Ref<Node>> NodeRefs(const char* name) const;

 private:
  const nlohmann::json& Field(const char* name) const;
  const nlohmann::json& List(const char* name) const;
  Ref<Node> Resolve(const nlohmann::json& index) const;

  const nlohmann::json& fields_;
  std::span<Node* const> nodes_;
};

/// Adds a component to `node`. All nodes and meshes of the model stand by then.
using ComponentReader = void (*)(Node& node, const ComponentFields& fields);
using ComponentReaders = std::map<std::string, ComponentReader>;

/// Owns its template, and destroys it when it goes.
class Pack {
 public:
  Pack(std::string_view bytes, const ComponentReaders& readers);
  Pack(Pack&& other) noexcept : root_(other.Release()), texts_(std::move(other.texts_)) {}
  Pack& operator=(Pack&& other) noexcept;
  ~Pack();

  /// The template if it has that name, else null.
  Node* FindTemplate(std::string_view name) const;
  /// Null when the pack has no such text.
  const std::string* FindText(const std::string& name) const;
  /// Leaves the template to the World.
  Ref<Node> Release() { return std::exchange(root_, {}); }

 private:
  Pack() = default;

  Ref<Node> root_;
  std::map<std::string, std::string> texts_;
};

}  // namespace kitbloom
