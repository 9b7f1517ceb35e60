// Files are kept small: indices and colours take 16 bits, and equal runs of bytes are stored once.
#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

#include "engine/resources/glb.h"
#include "engine/resources/model_file.h"

namespace kitbloom {
namespace {

using Json = nlohmann::json;
/// Three channels, padded to the four-byte stride that vertex attributes need.
using PackedColor = glm::vec<4, std::uint16_t>;

// As a colour channel this stands for 1.0. As an index it is reserved, so 16-bit indices stop at
// 65534.
constexpr std::uint16_t kMax16 = std::numeric_limits<std::uint16_t>::max();
constexpr double kRoughness = 0.6;

/// glTF allows only unit directions. One that is already so keeps its bits.
Vec3 Unit(Vec3 v) {
  // A vector too short to have a direction becomes `kUp`, and so does one with a NaN in it, since
  // both comparisons are then false.
  const float length = glm::length(v);
  if (std::abs(length - 1) < 1e-5f) return v;
  return length > 1e-12f ? v / length : kUp;
}

std::vector<double> Numbers(Vec3 v) {
  return {v.x, v.y, v.z};
}

// An empty list gives an empty list: `items.front()` only names a type here and is never run.
template <class Item, class Convert>
auto Converted(const std::vector<Item>& items, Convert convert) {
  std::vector<decltype(convert(items.front()))> converted(items.size());
  std::ranges::transform(items, converted.begin(), convert);
  return converted;
}

// Builds the glTF document node by node. Accessors, materials and meshes are shared: each `Add`
// method returns the index of an equal entry when there is one. That works from the bottom up,
// since two meshes compare equal only because their equal accessors and materials already got
// equal indices.
class DocumentBuilder {
 public:
  DocumentBuilder() {
    document_.asset.version = "2.0";
    document_.asset.generator = "Kitbloom";
    document_.defaultScene = 0;
    // The scene names node 0 before it exists, so at least one node has to be added before
    // `Write`.
    document_.scenes.emplace_back().nodes = {0};
  }

  void AddNode(const ModelNode& source) {
    const int index = static_cast<int>(document_.nodes.size());
    // The first node needs a negative parent, and each later one a parent from 0 to its own index
    // less one. A node's index in the document is therefore its place in the model.
    if (source.parent >= index || (source.parent < 0 && index > 0)) {
      throw std::invalid_argument("the node " + source.name + " does not follow its parent");
    }
    if (index > 0) document_.nodes[source.parent].children.push_back(index);
    tinygltf::Node& node = document_.nodes.emplace_back();
    node.name = source.name;
    const Quat rotation = Mirrored(source.rotation);
    // A part of the pose that equals the default is left out. Position and rotation are mirrored,
    // as `ReadPose` does on the way in; the scale is the same in both spaces.
    if (source.position != kZero) node.translation = Numbers(Mirrored(source.position));
    // glTF puts w last.
    if (rotation != kNoRotation) node.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
    if (source.scale != kOne) node.scale = Numbers(source.scale);
    if (source.mesh && source.mesh->TriangleCount() > 0) node.mesh = AddMesh(*source.mesh, source.materials);
  }

  std::string Write() const {
    std::ostringstream file;
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&document_, file, /*prettyPrint=*/false,
                                                     /*writeBinary=*/true)) {
      throw std::runtime_error("the model can't be written");
    }
    return std::move(file).str();
  }

 private:
  /// The index of the item, which is added unless an equal one is there.
  template <class Item>
  static int Intern(std::vector<Item>& items, Item item) {
    // The index is taken before the push, so for a new item it is the old size, which is where the
    // item lands.
    const auto index = std::ranges::find(items, item) - items.begin();
    if (index == std::ssize(items)) items.push_back(std::move(item));
    return static_cast<int>(index);
  }

  int AddMesh(const Mesh& mesh, const std::vector<Material>& materials) {
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.attributes = AddAttributes(mesh);
    tinygltf::Mesh written;
    for (std::size_t i = 0; i < mesh.submeshes.size(); ++i) {
      // Materials go by submesh, not by primitive: with the second of three submeshes empty, the
      // two primitives get materials 0 and 2. A submesh beyond the end of `materials` gets a
      // default one.
      if (mesh.submeshes[i].empty()) continue;
      primitive.indices = AddIndices(mesh.submeshes[i]);
      primitive.material = AddMaterial(i < materials.size() ? materials[i] : Material{});
      written.primitives.push_back(primitive);
    }
    return Intern(document_.meshes, std::move(written));
  }

  std::map<std::string, int> AddAttributes(const Mesh& mesh) {
    std::map<std::string, int> attributes;
    const auto add = [&](const char* name, const auto& rows, int type,
                         int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
      if (!rows.empty()) attributes[name] = AddAccessor(rows, type, component);
    };
    const auto positions = Converted(mesh.positions, [](Vec3 position) { return Mirrored(position); });
    // Adding 0.5 rounds to nearest, as the conversion cuts off the fraction: 0.5 becomes 32767.5 +
    // 0.5 = 32768, and 1 becomes 65535.5, cut to 65535. The clamp keeps the result within 16 bits.
    const auto pack = [](Vec3 color) {
      return PackedColor(glm::clamp(color, 0.f, 1.f) * float{kMax16} + 0.5f, 0);
    };
    // Only the sign of w counts, as the handedness of the bitangent, and glTF allows just 1 and
    // -1. A zero becomes 1.
    const auto tangent = [](Vec4 t) { return Mirrored(Vec4(Unit(Vec3(t)), t.w < 0 ? -1 : 1)); };
    add("POSITION", positions, TINYGLTF_TYPE_VEC3);
    add("NORMAL", Converted(mesh.normals, [](Vec3 normal) { return Mirrored(Unit(normal)); }),
        TINYGLTF_TYPE_VEC3);
    add("COLOR_0", Converted(mesh.colors, pack), TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
    add("TEXCOORD_0", mesh.uvs, TINYGLTF_TYPE_VEC2);
    add("TANGENT", Converted(mesh.tangents, tangent), TINYGLTF_TYPE_VEC4);

    // glTF demands the bounds of positions. They are taken after mirroring, which can exchange a
    // lowest and a highest value. A mesh without positions throws at the lookup below.
    const Bounds bounds = Bounds::Around(positions);
    tinygltf::Accessor& accessor = document_.accessors[attributes.at("POSITION")];
    accessor.minValues = Numbers(bounds.min);
    accessor.maxValues = Numbers(bounds.max);
    return attributes;
  }

  int AddIndices(Indices indices) {
    // Mirroring turns triangles inside out, so their winding is reversed: 0 1 2 becomes 0 2 1. The
    // list must not be empty, because the maximum below needs an element; `AddMesh` skips empty
    // submeshes.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    // The highest value of an index type means "restart", and may not be used.
    if (std::ranges::max(indices) >= kMax16) {
      return AddAccessor(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    }
    return AddAccessor(std::vector<std::uint16_t>(indices.begin(), indices.end()), TINYGLTF_TYPE_SCALAR,
                       TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
  }

  template <class Row>
  int AddAccessor(const std::vector<Row>& rows, int type, int componentType) {
    const std::string_view bytes(reinterpret_cast<const char*>(rows.data()), rows.size() * sizeof(Row));
    // The entry is made with the index that the new accessor is about to get. The types belong to
    // the key because the same bytes mean other values under another type.
    const auto [known, isNew] =
        accessors_.try_emplace({type, componentType, std::string(bytes)}, document_.accessors.size());
    if (!isNew) return known->second;

    document_.buffers.resize(1);
    std::vector<unsigned char>& buffer = document_.buffers[0].data;
    tinygltf::BufferView& view = document_.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = buffer.size();
    // The length leaves out the padding that is added below.
    view.byteLength = bytes.size();
    // A colour row is 8 bytes, of which the accessor reads 6, so the stride must be given. Zero
    // means tightly packed.
    view.byteStride = std::is_same_v<Row, PackedColor> ? sizeof(Row) : 0;
    view.target =
        type == TINYGLTF_TYPE_SCALAR ? TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER : TINYGLTF_TARGET_ARRAY_BUFFER;
    buffer.insert(buffer.end(), bytes.begin(), bytes.end());
    // Pads to a multiple of four, so that the next view starts aligned for any component type:
    // three 16-bit indices take 6 bytes, and (6 + 3) / 4 * 4 is 8.
    buffer.resize((buffer.size() + 3) / 4 * 4);

    tinygltf::Accessor& accessor = document_.accessors.emplace_back();
    accessor.bufferView = static_cast<int>(document_.bufferViews.size()) - 1;
    accessor.count = rows.size();
    accessor.type = type;
    accessor.componentType = componentType;
    accessor.normalized = std::is_same_v<Row, PackedColor>;
    return known->second;
  }

  int AddMaterial(const Material& source) {
    // glTF's base colour is linear and lies within 0 to 1. Alpha is taken as it is.
    const Vec4 light = glm::clamp(Vec4(source.color.Linear(), source.color.a), 0.f, 1.f);
    tinygltf::Material material;
    material.pbrMetallicRoughness.baseColorFactor = {light.r, light.g, light.b, light.a};
    // Must be written out, as glTF takes a missing factor for 1, fully metallic.
    material.pbrMetallicRoughness.metallicFactor = 0;
    material.pbrMetallicRoughness.roughnessFactor = kRoughness;
    if (source.shader == Shader::LitTransparent || source.shader == Shader::Glass)
      material.alphaMode = "BLEND";
    return Intern(document_.materials, std::move(material));
  }

  tinygltf::Model document_;
  /// By type, component type and bytes.
  std::map<std::tuple<int, int, std::string>, int> accessors_;
};

/// tinygltf's own values hold no nulls and no empty lists, and components need both.
std::string WithExtras(std::string_view file, const ModelFile& model) {
  const GlbChunks chunks = SplitGlb(file);
  Json json = Json::parse(chunks.json);
  for (std::size_t i = 0; i < model.nodes.size(); ++i) {
    // Node i of the document is node i of the model, so the node indices within components hold
    // without renumbering.
    Json& node = json["nodes"][i];
    // glTF needs an object even for a node that has nothing to say.
    if (node.is_null()) node = Json::object();
    for (const auto& [type, fields] : model.nodes[i].components) {
      // Parsed, so that the fields are stored as JSON and not as a quoted string. Text that is no
      // JSON throws.
      node["extras"]["components"][type] = Json::parse(fields);
    }
  }
  if (!model.texts.empty()) json["extras"]["texts"] = model.texts;
  return JoinGlb({json.dump(), chunks.binary});
}

}  // namespace

std::string WriteModelFile(const ModelFile& model) {
  if (model.nodes.empty()) throw std::invalid_argument("a model needs a root");
  DocumentBuilder builder;
  for (const ModelNode& node : model.nodes) builder.AddNode(node);
  return WithExtras(builder.Write(), model);
}

}  // namespace kitbloom
