/*
 * Turns a parsed glTF document's meshes into engine meshes and materials, throwing at the first
 * value out of range. For each mesh, MeshReader appends the vertices of each distinct attribute
 * set, mirrors them, adds a submesh per primitive of triangles, and last fills the gaps in
 * normals, colours, uvs and tangents. Numbers come through ReadAccessor, which uses Rows to check
 * that the bytes lie inside their buffer view before any is read. The vertex and triangle budgets
 * are shared by all meshes of the document and are charged before the accessors are read.
 */
#include "engine/resources/gltf_meshes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <numeric>
#include <stdexcept>
#include <string>

#include <tiny_gltf.h>

#include "engine/resources/glb.h"

namespace kitbloom {
namespace {

void Require(bool holds, const char* fault) {
  if (!holds) throw std::runtime_error(fault);
}

template <class Item>
const Item& At(const std::vector<Item>& items, int index, const char* what) {
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) {
    throw std::runtime_error("there is no " + std::string(what) + ' ' + std::to_string(index));
  }
  return items[index];
}

/// Rows of numbers in a buffer view, all known to lie inside it.
class Rows {
 public:
  struct Layout {
    int view = -1;
    std::size_t offset = 0;
    std::size_t count = 0;
    int componentType = 0;
    int width = 1;
    bool normalized = false;
  };

  Rows(const tinygltf::Model& document, Layout layout) : layout_(layout) {
    const tinygltf::BufferView& view = At(document.bufferViews, layout.view, "buffer view");
    const std::vector<unsigned char>& buffer = At(document.buffers, view.buffer, "buffer").data;
    // Compared by subtraction, since a sum of the two could wrap round.
    Require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
            "a buffer view leaves its buffer");
    const int componentSize = tinygltf::GetComponentSizeInBytes(layout.componentType);
    Require(componentSize > 0, "an accessor has an unknown component type");
    const std::size_t rowSize = static_cast<std::size_t>(componentSize) * layout.width;
    stride_ = view.byteStride == 0 ? rowSize : view.byteStride;
    // The last row needs only its own bytes, not a full stride. For a view of 100 bytes, offset 4,
    // rows of 12 and stride 16, (100 - 4 - 12) / 16 = 5, so up to 6 rows fit and the sixth ends at
    // byte 96. A count of zero is refused first, or count - 1 would wrap.
    Require(stride_ >= rowSize && layout.count > 0 && layout.offset <= view.byteLength &&
                rowSize <= view.byteLength - layout.offset &&
                layout.count - 1 <= (view.byteLength - layout.offset - rowSize) / stride_,
            "an accessor leaves its buffer view");
    first_ = buffer.data() + view.byteOffset + layout.offset;
  }

  template <class Number>
  std::vector<Number> Read() const {
    switch (layout_.componentType) {
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return Convert<Number, std::uint8_t>();
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return Convert<Number, std::uint16_t>();
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return Convert<Number, std::uint32_t>();
    }
    // Integer callers read indices, for which signed and floating types fall through to the throw
    // below.
    if constexpr (std::is_floating_point_v<Number>) {
      switch (layout_.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
          return Convert<Number, std::int8_t>();
        case TINYGLTF_COMPONENT_TYPE_SHORT:
          return Convert<Number, std::int16_t>();
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
          return Convert<Number, float>();
      }
    }
    throw std::runtime_error("an accessor has the wrong component type");
  }

 private:
  template <class Number, class Stored>
  std::vector<Number> Convert() const {
    std::vector<Number> numbers(layout_.count * layout_.width);
    auto next = numbers.begin();
    for (std::size_t row = 0; row < layout_.count; ++row) {
      for (int column = 0; column < layout_.width; ++column) {
        Stored stored;
        // Copied bytewise because a row may start at an unaligned address.
        std::memcpy(&stored, first_ + row * stride_ + column * sizeof stored, sizeof stored);
        *next++ = static_cast<Number>(stored);
      }
    }
    if constexpr (std::is_floating_point_v<Number> && std::is_integral_v<Stored>) {
      constexpr auto kFull = static_cast<Number>(std::numeric_limits<Stored>::max());
      if (layout_.normalized) {
        // Scales by the stored type's maximum: an unsigned byte of 255 becomes 1. A signed -128
        // gives -128 / 127, just below -1, hence the lower bound.
        for (Number& number : numbers) number = std::max<Number>(number / kFull, -1);
      }
    }
    return numbers;
  }

  Layout layout_;
  const unsigned char* first_ = nullptr;
  std::size_t stride_ = 0;
};

/// The accessor's rows of `width` numbers, one after another.
template <class Number>
std::vector<Number> ReadAccessor(const tinygltf::Model& document, const tinygltf::Accessor& accessor,
                                 int width) {
  Require(tinygltf::GetNumComponentsInType(accessor.type) == width, "an accessor has the wrong type");
  Rows::Layout layout{accessor.bufferView, accessor.byteOffset, accessor.count, accessor.componentType, width,
                      accessor.normalized};
  // Without a buffer view the rows start as zeros. Nothing here then bounds the count, so callers
  // must charge it against the budget first, as AppendVertices and ReadTriangles do.
  std::vector<Number> numbers = accessor.bufferView == -1 ? std::vector<Number>(accessor.count * width)
                                                          : Rows(document, layout).Read<Number>();
  if (!accessor.sparse.isSparse) return numbers;

  const auto& [count, isSparse, where, what] = accessor.sparse;
  // The replacement values share the accessor's component type, width and normalization; only
  // their place and count change.
  layout.view = what.bufferView;
  layout.offset = what.byteOffset;
  layout.count = count;
  Require(layout.count <= accessor.count, "a sparse accessor replaces more rows than it has");
  const std::vector<Number> values = Rows(document, layout).Read<Number>();
  const Rows rows(document, {where.bufferView, static_cast<std::size_t>(where.byteOffset), layout.count,
                             where.componentType});
  auto value = values.begin();
  for (const std::size_t row : rows.Read<std::uint32_t>()) {
    Require(row < accessor.count, "a sparse accessor's index is out of range");
    std::copy_n(value, width, numbers.begin() + row * width);
    value += width;
  }
  return numbers;
}

/// The triangles that a list, strip or fan stands for, wound as the mirrored mesh needs them.
Indices MirroredTriangles(const Indices& corners, int mode) {
  const bool isList = mode == TINYGLTF_MODE_TRIANGLES;
  Require(!isList || corners.size() % 3 == 0, "a primitive ends in the middle of a triangle");
  Indices triangles;
  triangles.reserve(corners.size());
  // Written as i + 2 so that fewer than three corners give no triangle instead of wrapping.
  for (std::size_t i = 0; i + 2 < corners.size(); i += isList ? 3 : 1) {
    // Mirroring z turns a triangle's winding over, so corners 0, 1, 2 come out as 0, 2, 1. In a
    // strip each odd triangle already runs the other way: for corners 0 to 3 the second comes out
    // as 1, 2, 3.
    const bool flipped = mode == TINYGLTF_MODE_TRIANGLE_STRIP && i % 2 == 1;
    triangles.push_back(corners[mode == TINYGLTF_MODE_TRIANGLE_FAN ? 0 : i]);
    triangles.push_back(corners[flipped ? i + 1 : i + 2]);
    triangles.push_back(corners[flipped ? i + 2 : i + 1]);
  }
  return triangles;
}

/// Gives each vertex without a normal that of the triangles round it, weighted by their areas.
void FillMissingNormals(Mesh& mesh) {
  // Zero marks a missing normal, so one stored as zero is replaced too.
  mesh.normals.resize(mesh.positions.size(), kZero);
  if (std::ranges::find(mesh.normals, kZero) == mesh.normals.end()) return;
  std::vector<glm::dvec3> sums(mesh.positions.size(), glm::dvec3(0));
  for (const Indices& indices : mesh.submeshes) {
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      const auto corner = [&](int k) { return glm::dvec3(mesh.positions[indices[i + k]]); };
      // The cross product's length is twice the triangle's area, so plain adding does the
      // weighting. Positions and winding are both mirrored by now, which keeps the result on the
      // side the source triangle faces.
      const glm::dvec3 facing = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
      for (int k = 0; k < 3; ++k) sums[indices[i + k]] += facing;
    }
  }
  for (std::size_t i = 0; i < sums.size(); ++i) {
    // A vertex in no triangle, or whose sum cancels out, gets kUp, as a zero vector can't be
    // normalized.
    if (mesh.normals[i] == kZero)
      mesh.normals[i] = sums[i] == glm::dvec3(0) ? kUp : Vec3(glm::normalize(sums[i]));
  }
}

class MeshReader {
 public:
  explicit MeshReader(const tinygltf::Model& document) : document_(document) {}

  GltfMesh Read(const tinygltf::Mesh& source) {
    Mesh mesh;
    std::vector<Material> materials;
    // Keyed by the whole attribute map, so primitives of this mesh that name the same accessors
    // share one run of vertices.
    std::map<Attributes, VertexRun> runs;
    for (const tinygltf::Primitive& primitive : source.primitives) {
      if (primitive.mode < TINYGLTF_MODE_TRIANGLES || primitive.mode > TINYGLTF_MODE_TRIANGLE_FAN) continue;
      const auto [run, isNew] = runs.try_emplace(primitive.attributes);
      if (isNew) run->second = AppendVertices(primitive.attributes, mesh);
      mesh.submeshes.push_back(ReadTriangles(primitive, run->second));
      materials.push_back(ReadMaterial(primitive.material));
    }
    // An empty result keeps its place in the list, so a mesh's index still matches the document's.
    if (mesh.submeshes.empty()) return {};
    FillMissingNormals(mesh);
    // A later run without an attribute leaves its array short; an array that no run has filled
    // stays empty.
    if (!mesh.colors.empty()) mesh.colors.resize(mesh.positions.size(), kOne);
    if (!mesh.uvs.empty()) mesh.uvs.resize(mesh.positions.size(), Vec2(0));
    if (!mesh.tangents.empty()) mesh.tangents.resize(mesh.positions.size(), kPlainTangent);
    return {Share(std::move(mesh)), std::move(materials)};
  }

 private:
  using Attributes = std::map<std::string, int>;

  /// The vertices of the primitives that name the same accessors.
  struct VertexRun {
    std::size_t first = 0;
    std::size_t count = 0;
  };

  static constexpr Vec4 kPlainTangent{1, 0, 0, 1};

  static void Spend(std::size_t& left, std::size_t count) {
    Require(count <= left, "the meshes are absurdly large");
    left -= count;
  }

  VertexRun AppendVertices(const Attributes& attributes, Mesh& mesh) {
    Require(attributes.contains("POSITION"), "a primitive has no positions");
    const VertexRun run{mesh.positions.size(),
                        At(document_.accessors, attributes.at("POSITION"), "accessor").count};
    Spend(verticesLeft_, run.count);
    Append(attributes, "POSITION", run, kZero, mesh.positions);
    Append(attributes, "NORMAL", run, kZero, mesh.normals);
    Append(attributes, "COLOR_0", run, kOne, mesh.colors);
    Append(attributes, "TEXCOORD_0", run, Vec2(0), mesh.uvs);
    Append(attributes, "TANGENT", run, kPlainTangent, mesh.tangents);
    const auto mirror = [&](auto& values) {
      // Starts at this run, so earlier vertices aren't mirrored twice. If the run lacks the
      // attribute, the array ends at or before run.first and nothing happens.
      for (std::size_t i = run.first; i < values.size(); ++i) values[i] = Mirrored(values[i]);
    };
    mirror(mesh.positions);
    mirror(mesh.normals);
    mirror(mesh.tangents);
    return run;
  }

  /// Earlier vertices that lack the attribute get `missing`.
  template <class Vector>
  void Append(const Attributes& attributes, const std::string& name, VertexRun run, Vector missing,
              std::vector<Vector>& values) const {
    const auto found = attributes.find(name);
    if (found == attributes.end()) return;
    const tinygltf::Accessor& accessor = At(document_.accessors, found->second, "accessor");
    Require(accessor.count == run.count, "a primitive's attributes differ in length");
    const bool hasAlpha = name == "COLOR_0" && accessor.type == TINYGLTF_TYPE_VEC4;
    // A colour may have three or four components. All four are read to keep the rows in step, but
    // the loop below copies only as many as Vector holds, so alpha is dropped.
    const int width = hasAlpha ? 4 : Vector::length();
    const std::vector<float> numbers = ReadAccessor<float>(document_, accessor, width);
    // Comparisons with NaN are false, so this refuses NaN as well as infinities.
    if (!std::ranges::all_of(numbers, [](float number) { return std::abs(number) <= kMaxModelCoordinate; })) {
      throw std::runtime_error("a " + name + " is not finite, or absurdly large");
    }
    values.resize(run.first + run.count, missing);
    for (std::size_t i = 0; i < run.count; ++i) {
      for (int k = 0; k < Vector::length(); ++k) values[run.first + i][k] = numbers[i * width + k];
    }
  }

  Indices ReadTriangles(const tinygltf::Primitive& primitive, VertexRun run) {
    const tinygltf::Accessor* accessor =
        primitive.indices == -1 ? nullptr : &At(document_.accessors, primitive.indices, "accessor");
    const std::size_t count = accessor ? accessor->count : run.count;
    // A strip or fan of n corners makes n - 2 triangles, so charging n is a slight overestimate; a
    // list of 12 corners is charged 4.
    Spend(trianglesLeft_, primitive.mode == TINYGLTF_MODE_TRIANGLES ? count / 3 : count);
    Indices corners = accessor ? ReadAccessor<std::uint32_t>(document_, *accessor, 1) : Indices(count);
    if (!accessor) std::iota(corners.begin(), corners.end(), 0);
    for (std::uint32_t& corner : corners) {
      // Indices count from the primitive's own first vertex, so they are checked against the run
      // before being shifted: in a run starting at 100, corner 2 becomes 102.
      Require(corner < run.count, "an index is out of range");
      corner += run.first;
    }
    return MirroredTriangles(corners, primitive.mode);
  }

  Material ReadMaterial(int index) const {
    if (index == -1) return {};
    const tinygltf::Material& material = At(document_.materials, index, "material");
    const std::vector<double>& factor = material.pbrMetallicRoughness.baseColorFactor;
    Require(factor.size() == 4, "a material's colour is malformed");
    const Vec4 light(glm::clamp(glm::dvec4(factor[0], factor[1], factor[2], factor[3]), 0.0, 1.0));
    // Plain white skips the conversion and is exactly kWhite. Alpha modes other than BLEND, masks
    // included, become Lit.
    return {light == Vec4(1) ? kWhite : Color::FromLinear(Vec3(light), light.w),
            material.alphaMode == "BLEND" ? Shader::LitTransparent : Shader::Lit};
  }

  const tinygltf::Model& document_;
  std::size_t verticesLeft_ = kMaxModelElements;
  std::size_t trianglesLeft_ = kMaxModelElements;
};

}  // namespace

std::vector<GltfMesh> ReadGltfMeshes(const tinygltf::Model& document) {
  MeshReader reader(document);
  std::vector<GltfMesh> meshes;
  meshes.reserve(document.meshes.size());
  for (const tinygltf::Mesh& mesh : document.meshes) meshes.push_back(reader.Read(mesh));
  return meshes;
}

}  // namespace kitbloom
