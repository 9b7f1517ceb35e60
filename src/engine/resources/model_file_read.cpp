// tinygltf trusts its input in places: it recurses without limit, opens the files a document names, decodes
// images and copies the binary chunk once for each buffer. So it is handed only a vetted part of the
// document.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <stdexcept>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

#include "engine/resources/glb.h"
#include "engine/resources/gltf_meshes.h"
#include "engine/resources/model_file.h"

namespace kitbloom {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxFileBytes = 256 << 20;
constexpr std::size_t kMaxJsonBytes = 16 << 20;
constexpr int kMaxJsonDepth = 32;
/// Of nodes, accessors and each other kind of entry.
constexpr std::size_t kMaxEntries = 50'000;
constexpr int kMaxTreeDepth = 128;

constexpr const char* kUsedLists[] = {"accessors", "bufferViews", "buffers", "materials",
                                      "meshes",    "nodes",       "scenes"};
/// The fields of components that hold a node's index, or a list of them.
constexpr const char* kNodeReferenceFields[] = {"fixedPart", "layerConnect", "partsRequire"};
constexpr int kNone = -1;

void Require(bool holds, const char* fault) {
  if (!holds) throw std::runtime_error(fault);
}

/// Null when it is missing, or when `object` is none.
const Json& Member(const Json& object, const char* name) {
  static const Json kMissing;
  const auto found = object.find(name);
  return found == object.end() ? kMissing : *found;
}

int NestingOf(std::string_view json) {
  int depth = 0, deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (c == '\\') ++i;
    if (c == '"') inString = !inString;
    if (!inString && (c == '[' || c == '{')) deepest = std::max(deepest, ++depth);
    if (!inString && (c == ']' || c == '}')) --depth;
  }
  return deepest;
}

Json ParseAndVet(std::string_view text) {
  Require(text.size() <= kMaxJsonBytes, "the document is absurdly large");
  Require(NestingOf(text) <= kMaxJsonDepth, "the document is nested too deeply");
  Json json = Json::parse(text);
  for (const char* list : kUsedLists) {
    const Json& entries = Member(json, list);
    Require(entries.is_null() || entries.is_array(), "one of the document's lists is no list");
    Require(entries.size() <= kMaxEntries, "one of the document's lists is absurdly long");
  }
  for (const Json& buffer : Member(json, "buffers"))
    Require(!buffer.contains("uri"), "a buffer names another file");
  for (const Json& image : Member(json, "images")) {
    Require(!image.contains("uri") || image["uri"].get<std::string>().starts_with("data:"),
            "an image names another file");
  }
  Require(Member(json, "buffers").size() <= 1, "there is more than one buffer");
  for (const Json& extension : Member(json, "extensionsRequired")) {
    const auto name = extension.get<std::string>();
    const bool onlyLooks = name.find("_texture_") != name.npos || name.starts_with("KHR_materials_");
    Require(onlyLooks || name == "KHR_mesh_quantization", "the file requires an unknown extension");
  }
  return json;
}

tinygltf::Model Load(const Json& json, std::string_view binary) {
  Json used = {{"asset", Member(json, "asset")}, {"scene", Member(json, "scene")}};
  for (const char* list : kUsedLists) used[list] = Member(json, list);
  const std::string file = JoinGlb({used.dump(), binary});

  tinygltf::Model document;
  std::string error, warning;
  if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(
          &document, &error, &warning, reinterpret_cast<const unsigned char*>(file.data()), file.size())) {
    throw std::runtime_error("the document is malformed: " + error.substr(0, error.find('\n')));
  }
  // tinygltf leaves out a primitive that it can't parse, and says nothing.
  for (std::size_t i = 0; i < document.meshes.size(); ++i) {
    Require(document.meshes[i].primitives.size() == Member(json["meshes"][i], "primitives").size(),
            "a primitive is malformed");
  }
  return document;
}

bool IsNode(const tinygltf::Model& document, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < document.nodes.size();
}

/// Each node's parent. Throws unless the nodes form trees.
std::vector<int> ParentsOf(const tinygltf::Model& document) {
  std::vector<int> parents(document.nodes.size(), kNone);
  for (std::size_t i = 0; i < parents.size(); ++i) {
    for (const int child : document.nodes[i].children) {
      Require(IsNode(document, child), "a node's child is out of range");
      Require(parents[child] == kNone, "a node has two parents");
      parents[child] = static_cast<int>(i);
    }
  }
  for (int above : parents) {
    for (int depth = 0; above != kNone; above = parents[above]) {
      Require(++depth <= kMaxTreeDepth, "the nodes form a cycle, or an absurdly deep tree");
    }
  }
  return parents;
}

/// The scene's one root, which is added to the document when the scene has another number of them.
int EnsureRoot(tinygltf::Model& document) {
  if (document.nodes.empty()) {
    document.scenes.clear();
    for (std::size_t i = 0; i < document.meshes.size(); ++i)
      document.nodes.emplace_back().mesh = static_cast<int>(i);
  }
  const std::vector<int> parents = ParentsOf(document);
  tinygltf::Node holder;
  if (document.scenes.empty()) {
    for (int i = 0; IsNode(document, i); ++i) {
      if (parents[i] == kNone) holder.children.push_back(i);
    }
  } else {
    const std::size_t scene = document.defaultScene == kNone ? 0 : document.defaultScene;
    Require(scene < document.scenes.size(), "the default scene is out of range");
    holder.name = document.scenes[scene].name;
    holder.children = document.scenes[scene].nodes;
  }
  for (const int root : holder.children) {
    Require(IsNode(document, root) && parents[root] == kNone,
            "a scene's root is out of range, or has a parent");
  }
  if (holder.children.size() == 1) return holder.children.front();
  document.nodes.push_back(std::move(holder));
  return static_cast<int>(document.nodes.size()) - 1;
}

/// The nodes below `root`, each after its parent and its elder siblings. The document's own order is kept
/// when it already is such an order.
std::vector<int> OrderFrom(int root, const tinygltf::Model& document) {
  std::vector<int> order, waiting{root};
  bool inOrder = true;
  while (!waiting.empty()) {
    order.push_back(waiting.back());
    waiting.pop_back();
    const std::vector<int>& children = document.nodes[order.back()].children;
    inOrder =
        inOrder && std::ranges::is_sorted(children) && (children.empty() || children.front() > order.back());
    waiting.insert(waiting.end(), children.rbegin(), children.rend());
  }
  if (inOrder) std::ranges::sort(order);
  return order;
}

/// How far each column of a matrix may stand from the pose that it is read as, for an exporter's rounding: a
/// part of the column's length, for numbers written to some figures, and a length, for numbers written to
/// some decimals. Six figures move a column by about a millionth of its length, five decimals by about a
/// hundred-thousandth.
constexpr double kRoundedFigures = 1e-4;
constexpr double kRoundedDecimals = 1e-4;
/// Exporters write the bottom row as 0 0 0 1; one that works it out in floats comes close.
constexpr double kBottomRowSlack = 1e-6;
/// The cosine beyond which two unit vectors point nowhere but opposite ways.
constexpr double kOpposite = -1 + 1e-9;

/// Without underflow, however short it is.
double LengthOf(glm::dvec3 v) {
  const double longest = std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
  return longest == 0 ? 0 : longest * glm::length(v / longest);
}

/// The least turn that takes the unit vector `from` to the unit vector `to`.
glm::dquat ShortestTurn(glm::dvec3 from, glm::dvec3 to) {
  const double cosine = glm::dot(from, to);
  if (cosine > kOpposite) return glm::normalize(glm::dquat(1 + cosine, glm::cross(from, to)));
  const glm::dvec3 aside = std::abs(from.x) < 0.5 ? glm::dvec3(1, 0, 0) : glm::dvec3(0, 1, 0);
  return {0, glm::normalize(glm::cross(from, aside))};
}

/// glTF allows a node's matrix only where it is a translation, a rotation and a scale. Any other, a shear, a
/// projection or a flattening that no zero column shows, would read as some other pose: then this is false,
/// and the node is left as it was. A zero column is a zero scale, and the rotation is what the other columns
/// show.
bool SetPose(ModelNode& node, const std::vector<double>& matrix) {
  const auto at = [&](int column, int row) { return matrix[4 * column + row]; };
  const auto isZero = [](double number) { return std::abs(number) <= kBottomRowSlack; };
  if (!isZero(at(0, 3)) || !isZero(at(1, 3)) || !isZero(at(2, 3)) || !isZero(at(3, 3) - 1)) return false;
  std::array<glm::dvec3, 3> columns;
  glm::dvec3 lengths;
  for (int i = 0; i < 3; ++i) {
    columns[i] = {at(i, 0), at(i, 1), at(i, 2)};
    lengths[i] = LengthOf(columns[i]);
  }
  // The two longest columns set the rotation: rounding turns a short one the most.
  std::array<int, 3> byLength{0, 1, 2};
  std::ranges::stable_sort(byLength, std::greater{}, [&](int i) { return lengths[i]; });
  const auto [first, second, third] = byLength;
  glm::dmat3 axes(1);
  glm::dvec3 scale = lengths;
  if (lengths[second] > 0) {
    axes[first] = glm::normalize(columns[first] / lengths[first]);
    const glm::dvec3 across = columns[second] - glm::dot(columns[second], axes[first]) * axes[first];
    axes[second] = glm::normalize(across / LengthOf(across));
    axes[third] = glm::cross(axes[(third + 1) % 3], axes[(third + 2) % 3]);
    if (glm::dot(columns[third], axes[third]) < 0) {
      // Mirrored. The x axis takes the mirror: turning it and the third axis over together is a rotation.
      scale.x = -scale.x;
      if (third != 0) {
        axes[0] = -axes[0];
        axes[third] = -axes[third];
      }
    }
  } else if (lengths[first] > 0) {
    glm::dvec3 unit(0);
    unit[first] = 1;
    axes = glm::mat3_cast(ShortestTurn(unit, glm::normalize(columns[first] / lengths[first])));
  }
  // Two columns along one line leave no second axis: the NaN that this gives fails here too.
  for (int i = 0; i < 3; ++i) {
    const double slack = kRoundedFigures * lengths[i] + kRoundedDecimals;
    if (!(LengthOf(columns[i] - scale[i] * axes[i]) <= slack)) return false;
  }
  node.position = Vec3(at(3, 0), at(3, 1), at(3, 2));
  node.rotation = Quat(glm::quat_cast(axes));
  node.scale = Vec3(scale);
  return true;
}

/// By its index, and its name when it has one, on one line.
std::string NodeCalled(std::size_t index, const std::string& name) {
  constexpr std::size_t kLongestName = 40;
  std::size_t end = std::min(name.size(), kLongestName);
  // Not within a letter of several bytes.
  while (end > 0 && end < name.size() && (name[end] & 0xc0) == 0x80) --end;
  std::string shown = name.substr(0, end) + (end < name.size() ? "..." : "");
  std::ranges::replace_if(
      shown, [](unsigned char c) { return c < ' ' || c == 0x7f; }, ' ');
  return "node " + std::to_string(index) + (name.empty() ? "" : " \"" + shown + '"');
}

void ReadPose(const tinygltf::Node& source, std::size_t index, ModelNode& node) {
  const auto has = [](const std::vector<double>& numbers, std::size_t count) {
    const auto isSane = [](double number) { return std::abs(number) <= kMaxModelCoordinate; };
    Require(numbers.empty() || (numbers.size() == count && std::ranges::all_of(numbers, isSane)),
            "a node's transform is malformed, or absurdly large");
    return !numbers.empty();
  };
  if (has(source.matrix, 16) && !SetPose(node, source.matrix)) {
    throw std::runtime_error("the matrix of " + NodeCalled(index, source.name) +
                             " is no translation, rotation and scale");
  }
  if (const auto& t = source.translation; has(t, 3)) node.position = Vec3(t[0], t[1], t[2]);
  if (const auto& r = source.rotation; has(r, 4)) node.rotation = Quat(glm::dquat(r[3], r[0], r[1], r[2]));
  if (const auto& s = source.scale; has(s, 3)) node.scale = Vec3(s[0], s[1], s[2]);
  if (std::abs(glm::length(node.rotation) - 1) > 1e-5f) node.rotation = glm::normalize(node.rotation);
  node.position = Mirrored(node.position);
  node.rotation = Mirrored(node.rotation);
}

/// `places` holds where each of the document's nodes stands in the model.
void Renumber(Json& reference, const std::vector<int>& places) {
  if (reference.is_array()) {
    for (Json& each : reference) Renumber(each, places);
  } else if (!reference.is_null()) {
    Require(reference.is_number_unsigned() && reference.get<std::size_t>() < places.size() &&
                places[reference.get<std::size_t>()] != kNone,
            "a component refers to a node that isn't there");
    reference = places[reference.get<std::size_t>()];
  }
}

void ReadComponents(const Json& source, const std::vector<int>& places, ModelNode& node) {
  for (const auto& component : Member(Member(source, "extras"), "components").items()) {
    Json fields = component.value();
    Require(fields.is_object(), "a component is malformed");
    for (const char* name : kNodeReferenceFields) {
      if (fields.contains(name)) Renumber(fields[name], places);
    }
    node.components[component.key()] = fields.dump();
  }
}

std::vector<ModelNode> ReadNodes(const Json& json, tinygltf::Model document) {
  const std::vector<GltfMesh> meshes = ReadGltfMeshes(document);
  const int root = EnsureRoot(document);
  const std::vector<int> parents = ParentsOf(document);
  const std::vector<int> order = OrderFrom(root, document);
  std::vector<int> places(document.nodes.size(), kNone);
  for (std::size_t i = 0; i < order.size(); ++i) places[order[i]] = static_cast<int>(i);

  const Json& authored = Member(json, "nodes");
  std::vector<ModelNode> nodes;
  std::size_t shown = 0;
  for (const std::size_t index : order) {
    const tinygltf::Node& source = document.nodes[index];
    ModelNode& node = nodes.emplace_back();
    node.name = source.name;
    node.parent = parents[index] == kNone ? kNone : places[parents[index]];
    ReadPose(source, index, node);
    if (index < authored.size()) ReadComponents(authored[index], places, node);
    if (source.mesh == kNone) continue;
    Require(static_cast<std::size_t>(source.mesh) < meshes.size(), "a node's mesh is out of range");
    node.mesh = meshes[source.mesh].mesh;
    node.materials = meshes[source.mesh].materials;
    if (node.mesh) shown += std::max(node.mesh->TriangleCount(), node.materials.size());
    Require(shown <= kMaxModelElements, "the model shows absurdly many triangles");
  }
  return nodes;
}

}  // namespace

ModelFile ReadModelFile(std::string_view bytes) {
  Require(bytes.size() <= kMaxFileBytes, "the file is absurdly large");
  const GlbChunks chunks = SplitGlb(bytes);
  try {
    const Json json = ParseAndVet(chunks.json);
    ModelFile model{.nodes = ReadNodes(json, Load(json, chunks.binary))};
    for (const auto& text : Member(Member(json, "extras"), "texts").items()) {
      model.texts[text.key()] = text.value().get<std::string>();
    }
    return model;
  } catch (const Json::exception& error) {
    throw std::runtime_error(std::string("the document is malformed: ") + error.what());
  } catch (const std::out_of_range&) {
    throw std::runtime_error("the buffer is empty");
  }
}

}  // namespace kitbloom
