/*
 * Turns the bytes of a model file into a template in the current World, and gives authored
 * components typed access to their fields. The constructor works in two passes: first it makes all
 * nodes with their poses and meshes, then it hands each component's fields to the reader
 * registered for its type. Field lookups all go through `Field`, which makes an absent field and a
 * null one look alike.
 */
#include "engine/resources/pack.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/resources/model_file.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/world.h"

namespace kitbloom {

using Json = nlohmann::json;

const Json& ComponentFields::Field(const char* name) const {
  // Static, because a reference to it is returned.
  static const Json kAbsent;
  const auto found = fields_.find(name);
  return found == fields_.end() ? kAbsent : *found;
}

const Json& ComponentFields::List(const char* name) const {
  const Json& list = Field(name);
  // Null passes, since looping over it runs no steps.
  if (!list.is_null() && !list.is_array()) throw std::runtime_error(std::string(name) + " is no list");
  return list;
}

std::string ComponentFields::Text(const char* name) const {
  return Field(name).is_null() ? "" : Field(name).get<std::string>();
}

bool ComponentFields::Flag(const char* name) const {
  return !Field(name).is_null() && Field(name).get<bool>();
}

int ComponentFields::Integer(const char* name) const {
  // Read as a double, so a fraction is accepted and cut towards zero: 3.7 gives 3. The range is
  // checked first because converting a number that doesn't fit is undefined.
  const double value = Field(name).is_null() ? 0 : Field(name).get<double>();
  if (std::abs(value) > std::numeric_limits<int>::max())
    throw std::runtime_error(std::string(name) + " is too large");
  return static_cast<int>(value);
}

std::vector<float> ComponentFields::Numbers(const char* name) const {
  std::vector<float> numbers;
  for (const Json& item : List(name)) {
    const double value = item.get<double>();
    // A finite double can be beyond a float: 1e39 throws here.
    if (std::abs(value) > std::numeric_limits<float>::max())
      throw std::runtime_error(std::string(name) + " is too large");
    numbers.push_back(static_cast<float>(value));
  }
  return numbers;
}

// The index counts the model's nodes, not the document's. `ReadModelFile` translates only the
// fields listed in `kNodeReferenceFields`, so a field read this way has to be in that list.
Ref<Node> ComponentFields::NodeRef(const char* name) const {
  return Resolve(Field(name));
}

std::vector<Ref<Node>> ComponentFields::NodeRefs(const char* name) const {
  std::vector<Ref<Node>> refs;
  for (const Json& index : List(name)) refs.push_back(Resolve(index));
  return refs;
}

Ref<Node> ComponentFields::Resolve(const Json& index) const {
  if (index.is_null()) return {};
  // Only whole numbers written without a sign or a decimal point pass: -1 and 1.0 both throw.
  if (!index.is_number_unsigned() || index.get<std::size_t>() >= nodes_.size()) {
    throw std::runtime_error("a component refers to a node that the model doesn't have");
  }
  return nodes_[index.get<std::size_t>()];
}

// Delegating first makes the destructor run if the rest throws, which clears away the nodes made so far.
Pack::Pack(std::string_view bytes, const ComponentReaders& readers) : Pack() {
  ModelFile model = ReadModelFile(bytes);
  texts_ = std::move(model.texts);

  std::vector<Node*> nodes;
  for (ModelNode& source : model.nodes) {
    Node& node = nodes.empty() ? World::Current().CreateTemplate(source.name)
                               : nodes.at(source.parent)->AddChild(source.name);
    // Set at once, so that the destructor finds the template if a later step throws.
    if (nodes.empty()) root_ = node;
    nodes.push_back(&node);
    node.SetLocalPose(source.position, source.rotation, source.scale);
    if (source.mesh) node.Add<MeshRenderer>(std::move(source.mesh), std::move(source.materials));
  }

  // A second pass, because a component may refer to a node that comes after its own.
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    for (const auto& [type, text] : model.nodes[i].components) {
      const auto reader = readers.find(type);
      // A type without a reader is passed over. The parsed fields live only for this call, so a
      // reader must not keep the `ComponentFields`.
      if (reader != readers.end()) reader->second(*nodes[i], ComponentFields(Json::parse(text), nodes));
    }
  }
}

Pack& Pack::operator=(Pack&& other) noexcept {
  // The old template moves to `other` and is destroyed along with it, not here.
  std::swap(root_, other.root_);
  std::swap(texts_, other.texts_);
  return *this;
}

Pack::~Pack() {
  // The reference is empty after `Release`, after a move and when loading failed before the first
  // node.
  if (root_) root_->Destroy();
}

Node* Pack::FindTemplate(std::string_view name) const {
  return root_ && root_->Name() == name ? root_.Get() : nullptr;
}

const std::string* Pack::FindText(const std::string& name) const {
  const auto found = texts_.find(name);
  return found == texts_.end() ? nullptr : &found->second;
}

}  // namespace kitbloom
