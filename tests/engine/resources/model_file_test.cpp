/*
 * Tests the reading and writing of models as GLB files, both the program's own and ones laid out
 * as another program might write them. Sample feeds the round trip and the tests that damage a
 * written file, while Foreign builds a tiny document and lets each test change it by a JSON Patch.
 * Reading mirrors the file's right-handed space in z, puts parents before their children and
 * renumbers references to match, which the expected numbers take into account. Bad input must end
 * in a std::runtime_error, whose message several tests check.
 */
#include "engine/resources/model_file.h"

#include <cmath>
#include <functional>
#include <limits>

#include <fmt/core.h>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/math/random.h"
#include "engine/resources/glb.h"
#include "support/near.h"

namespace kitbloom {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

ModelFile Sample() {
  // The mesh fills in each attribute and has two submeshes, one for each of the two materials.
  // Nodes 1 and 3 hold the same pointer, so the round trip can show whether sharing survives.
  const SharedMesh mesh = Share({.positions = {{0, 0, 1}, {1, 0, 2}, {0, 1, 3}, {1, 1, 4}},
                                 .normals = {kUp, kRight, kForward, -kForward},
                                 .colors = {kOne, kZero, kUp, kRight},
                                 .uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
                                 .tangents = std::vector(4, Vec4(0, 0, 1, -1)),
                                 .submeshes = {{0, 1, 2}, {2, 1, 3}}});
  const std::vector<Material> materials{{}, {Color::Hex(0x4080c0, 0.5f), Shader::LitTransparent}};
  // The keys inside each component are in alphabetical order, because nlohmann's Json sorts them
  // when it writes and the strings are compared as they are. The text holds quotes, a backslash
  // and angle brackets to try the escaping.
  return {
      .nodes =
          {{.name = "家", .components = {{"Layer", R"({"fixedPart":null,"layerConnect":[],"on":true})"}}},
           {"roof", 0, {1, 2, 3}, FromEuler({10, 20, 30}), {1, 2, 1}, mesh, materials},
           {.parent = 0},
           {"door", 1, kZero, kNoRotation, kOne, mesh, materials, {{"Part", R"({"partsRequire":[2,1]})"}}}},
      .texts = {{"cut", R"(<a b="[[\"/>)"}}};
}

/// A file as another program might write it: one unindexed triangle facing +z, whose positions are
/// interleaved with other numbers. `patch` is a JSON Patch to apply to its document.
std::string Foreign(std::string_view patch = "[]", float firstX = 0) {
  // Each corner takes 16 bytes: x, y, z and a 9 to be skipped. `firstX` is there because JSON
  // cannot hold a NaN, so a bad number has to go in through the binary part.
  const float numbers[] = {firstX, 0, 2, 9, 1, 0, 2, 9, 0, 1, 2, 9};
  // Accessor 1 reads three single bytes from offset 9, which are the last three of the float 2: 0,
  // 0 and 64 in little-endian order. Used as indices they point far past the three corners. No
  // primitive uses it until a patch says so.
  const Json json = Json::parse(R"({
    "asset": {"version": "2.0"},
    "buffers": [{"byteLength": 48}],
    "bufferViews": [{"buffer": 0, "byteLength": 48, "byteStride": 16}, {"buffer": 0, "byteLength": 48}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                  {"bufferView": 1, "byteOffset": 9, "componentType": 5121, "count": 3, "type": "SCALAR"}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
    "nodes": [{"name": "leaf", "mesh": 0}, {"name": "branch", "children": [0]}],
    "scenes": [{"nodes": [1]}]})");
  return JoinGlb(
      {json.patch(Json::parse(patch)).dump(), {reinterpret_cast<const char*>(numbers), sizeof numbers}});
}

TEST(ModelFile, ComesBackAsItWasWritten) {
  const ModelFile written = Sample();
  const ModelFile read = ReadModelFile(WriteModelFile(written));

  EXPECT_EQ(read.texts, written.texts);
  ASSERT_EQ(read.nodes.size(), written.nodes.size());
  for (std::size_t i = 0; i < read.nodes.size(); ++i) {
    const auto fields = [](const ModelNode& n) {
      return std::tie(n.name, n.parent, n.position, n.rotation, n.scale, n.components);
    };
    EXPECT_EQ(fields(read.nodes[i]), fields(written.nodes[i]));
  }
  EXPECT_EQ(*read.nodes[1].mesh, *written.nodes[1].mesh);
  // This compares pointers and not contents: the mesh must be read once and shared, not doubled.
  EXPECT_EQ(read.nodes[1].mesh, read.nodes[3].mesh);
  // Colors are compared in their packed form, so a rounding too small to change that does not
  // matter.
  EXPECT_EQ(read.nodes[1].materials.at(1).color.Packed(), written.nodes[1].materials[1].color.Packed());
  EXPECT_EQ(read.nodes[1].materials.at(1).shader, Shader::LitTransparent);
}

TEST(ModelFile, KeepsIndicesTooLargeForSixteenBits) {
  // Index 69,999 does not fit in 16 bits, which end at 65,535. Cut down to them it would silently
  // become 4,463.
  const SharedMesh mesh = Share({.positions = std::vector(70'000, kOne), .submeshes = {{0, 1, 69'999}}});
  EXPECT_EQ(ReadModelFile(WriteModelFile({{{.mesh = mesh}}})).nodes[0].mesh->submeshes, mesh->submeshes);
}

TEST(ModelFile, MirrorsAForeignMeshAndFillsInWhatItLacks) {
  // The added primitive is a strip, mode 5, which with three corners makes a single triangle. It
  // uses the positions again as its colors.
  const ModelFile model = ReadModelFile(Foreign(R"([{"op": "add", "path": "/meshes/0/primitives/-",
      "value": {"attributes": {"POSITION": 0, "COLOR_0": 0}, "mode": 5}}])"));

  // The leaf is node 0 in the file but comes second here, after its parent.
  const Mesh& mesh = *model.nodes.at(1).mesh;
  EXPECT_EQ(mesh.positions.at(1), Vec3(1, 0, -2));
  // Mirroring in z turns a triangle inside out, so the last two corners of each change places. The
  // second primitive's corners follow the first's three in the same arrays.
  EXPECT_THAT(mesh.submeshes, ElementsAre(Indices{0, 2, 1}, Indices{3, 5, 4}));
  EXPECT_EQ(mesh.normals, std::vector(6, -kForward));
  EXPECT_EQ(mesh.colors.at(0), kOne);
  // Unlike the position made from the same numbers, a color is not mirrored: its last part stays
  // 2.
  EXPECT_EQ(mesh.colors.at(4), Vec3(1, 0, 2));
}

TEST(ModelFile, PutsForeignNodesInOrderUnderOneRootAndRenumbersReferences) {
  // The patch adds node 2 as a second root beside the branch, so the reader has to put a new root
  // above both.
  const ModelFile model = ReadModelFile(Foreign(R"([
      {"op": "add", "path": "/nodes/-", "value": {"matrix": [0,0,-2,0, 0,2,0,0, 2,0,0,0, 4,5,6,1],
          "extras": {"components": {"Layer": {"fixedPart": 0, "layerConnect": [2, 1], "kind": 0}}}}},
      {"op": "add", "path": "/scenes/0/nodes/-", "value": 2}])"));

  ASSERT_EQ(model.nodes.size(), 4);
  EXPECT_EQ(model.nodes[2].name, "leaf");
  EXPECT_EQ(model.nodes[2].parent, 1);
  const ModelNode& last = model.nodes[3];
  EXPECT_EQ(last.parent, 0);
  // File nodes 0, 1 and 2 became 2, 1 and 3 here, so 0 turns into 2 and [2, 1] into [3, 1]. The 0
  // under "kind" is no reference and stays.
  EXPECT_EQ(last.components.at("Layer"), R"({"fixedPart":2,"kind":0,"layerConnect":[3,1]})");
  // In the file's space the matrix takes (1, 0, 0) to (0, 0, -2) + (4, 5, 6) = (4, 5, 4), and
  // mirroring z gives (4, 5, -4).
  EXPECT_THAT(TransformPoint(Compose(last.position, last.rotation, last.scale), kRight),
              IsNear(Vec3(4, 5, -4)));
}

TEST(ModelFile, RefusesABadDocumentAndSaysWhy) {
  // Two of the numbers are chosen to overflow 64-bit sums. The byte offset is 2^64 - 4, so adding
  // the length of 48 wraps round to 44, which would seem to fit. The count is 2^60 + 1, which at
  // 16 bytes each wraps round to 16.
  const struct {
    std::string path, value, why;
  } cases[] = {
      {"/buffers/0/uri", R"("../secret.bin")", "another file"},
      {"/images", R"([{"uri": "face.png"}])", "another file"},
      {"/buffers/-", R"({"byteLength": 48})", "more than one buffer"},
      {"/buffers/0/byteLength", "52", "malformed"},
      {"/buffers/0/byteLength", "0", "empty"},
      {"/bufferViews/0/byteOffset", "18446744073709551612", "leaves its buffer"},
      {"/accessors/0/count", "4", "leaves its buffer view"},
      {"/accessors/0/count", "1152921504606846977", "absurdly large"},
      {"/accessors/0/type", R"("VEC2")", "wrong type"},
      {"/accessors/0/bufferView", "7", "no buffer view 7"},
      {"/accessors/0/sparse", R"({"count": 1, "values": {"bufferView": 1},
          "indices": {"bufferView": 1, "byteOffset": 11, "componentType": 5121}})",
       "sparse"},
      {"/meshes/0/primitives/0/indices", "1", "index is out of range"},
      {"/meshes/0/primitives/0/material", "0", "no material 0"},
      {"/meshes/0/primitives/0/attributes", "3", "primitive is malformed"},
      {"/nodes/0/mesh", "1", "mesh is out of range"},
      {"/nodes/0/children", "[1]", "cycle"},
      {"/nodes/0/children", "[2]", "child is out of range"},
      {"/nodes/0/scale", "[1, 1e300, 1]", "transform"},
      {"/nodes/0/extras", R"({"components": {"Part": {"partsRequire": [2]}}})", "node that isn't there"},
      {"/scenes/0/nodes", "[1, 1]", "two parents"},
      {"/extras", R"({"texts": {"cut": 5}})", "malformed"},
      {"/extras", std::string(40, '[') + std::string(40, ']'), "nested too deeply"},
      {"/extensionsRequired", R"(["EXT_squeezed"])", "extension"},
  };
  for (const auto& bad : cases) {
    // In a JSON Patch "add" also replaces a member that exists, and a path ending in "-" appends
    // to an array, so one operation serves for all the cases.
    const std::string file =
        Foreign(R"([{"op": "add", "path": ")" + bad.path + R"(", "value": )" + bad.value + "}]");
    EXPECT_THAT([&] { ReadModelFile(file); }, ThrowsMessage<std::runtime_error>(HasSubstr(bad.why)))
        << bad.path;
  }
  EXPECT_THAT([] { ReadModelFile(Foreign("[]", std::numeric_limits<float>::quiet_NaN())); },
              ThrowsMessage<std::runtime_error>(HasSubstr("not finite")));
}

/// In the file's right-handed space.
glm::dmat4 Posed(glm::dvec3 position, glm::dquat rotation, glm::dvec3 scale) {
  // The scale applies first, then the rotation, then the translation. Working in doubles leaves
  // the rounding that a case asks for as the only sizeable error.
  return glm::translate(glm::dmat4(1), position) * glm::mat4_cast(rotation) *
         glm::scale(glm::dmat4(1), scale);
}

glm::dmat4 WithColumns(glm::dvec3 x, glm::dvec3 y, glm::dvec3 z, glm::dvec4 bottomRow = {0, 0, 0, 1}) {
  glm::dmat4 matrix(glm::dvec4(x, 0), glm::dvec4(y, 0), glm::dvec4(z, 0), glm::dvec4(1, 2, 3, 1));
  // This overwrites the whole bottom row, including the zeros and the one set above. A pose needs
  // 0, 0, 0, 1 there.
  return glm::row(matrix, 3, bottomRow);
}

/// Each number as an exporter writes it.
glm::dmat4 Rounded(glm::dmat4 matrix, const std::function<double(double)>& round) {
  for (int i = 0; i < 16; ++i) (&matrix[0][0])[i] = round((&matrix[0][0])[i]);
  return matrix;
}

TEST(ModelFile, ReadsANodesMatrixAsThePoseItHoldsAndRefusesOneThatHoldsNone) {
  const glm::dquat turned = glm::angleAxis(0.7, glm::normalize(glm::dvec3(1, -2, 3)));
  const auto toFiveDecimals = [](double x) { return std::round(x * 1e5) / 1e5; };
  const auto toSixFigures = [](double x) { return std::stod(fmt::format("{:.6g}", x)); };
  // The reader has to tell rounding from shear. At a scale of 0.01, five decimals can shift a
  // number by 5e-6, a two-thousandth of its column's length, and the matrix must still read. A
  // unit column that leans by a thousandth must not. Zero columns are a scale of 0, but three
  // nonzero columns in one plane fit no pose.
  const struct {
    std::string what;
    glm::dmat4 matrix;
    bool reads;
  } kMatrices[] = {
      {"a rotation to five decimals", Rounded(Posed({0.5, -2, 3}, turned, {1, 1, 1}), toFiveDecimals), true},
      {"turned and scaled to a hundredth, to five decimals",
       Rounded(Posed({0.5, -2, 3}, turned, {0.01, 0.01, 0.01}), toFiveDecimals), true},
      {"turned, scaled and mirrored to six figures",
       Rounded(Posed({120, 4, -0.25}, turned, {0.02, 2500, -3000}), toSixFigures), true},
      {"flat along one axis", Posed({1, 2, 3}, turned, {1.5, 0, 2}), true},
      {"flat along two", Posed({1, 2, 3}, turned, {0, 0, 3}), true},
      {"flat along two, the third turned back", Posed({1, 2, 3}, {1, 0, 0, 0}, {0, -3, 0}), true},
      {"flat along all three", WithColumns({}, {}, {}), true},
      {"sheared", WithColumns({1, 0, 0}, {1, 1, 0}, {0, 0, 1}), false},
      {"sheared by a thousandth", WithColumns({1, 0, 0}, {0.001, 1, 0}, {0, 0, 1}), false},
      {"flattened with no zero column", WithColumns({1, 0, 0}, {0, 1, 0}, {1, 1, 0}), false},
      {"a projection", WithColumns({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0.5, 1}), false},
      {"a bottom row that scales", WithColumns({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0, 2}), false},
  };
  for (const auto& [what, matrix, reads] : kMatrices) {
    SCOPED_TRACE(what);
    // Both glm and glTF store matrices column by column, so the sixteen numbers go over in the
    // order they have in memory.
    const std::vector<double> numbers(&matrix[0][0], &matrix[0][0] + 16);
    const std::string file =
        Foreign(R"([{"op": "add", "path": "/nodes/1/matrix", "value": )" + Json(numbers).dump() + "}]");
    if (!reads) {
      // The message gives the node's number in the file, 1, although the branch comes first in a
      // model that is read.
      EXPECT_THAT([&] { ReadModelFile(file); },
                  ThrowsMessage<std::runtime_error>(testing::StrEq(
                      R"(the matrix of node 1 "branch" is no translation, rotation and scale)")));
      continue;
    }
    ModelFile model;
    ASSERT_NO_THROW(model = ReadModelFile(file));
    const ModelNode& branch = model.nodes.at(0);
    // A zero column gives no direction to take a rotation from, yet the result must still be a
    // unit quaternion.
    EXPECT_NEAR(glm::length(branch.rotation), 1, 1e-6);
    // The file's space is this one mirrored in z.
    const glm::dmat4 mirror = glm::scale(glm::dmat4(1), {1, 1, -1});
    // Mirroring on both sides flips the z row and the z column, and their shared element twice.
    // Whole matrices are compared and not poses, because different poses can give the same flat or
    // mirrored matrix.
    const Mat4 expected(mirror * matrix * mirror),
        read = Compose(branch.position, branch.rotation, branch.scale);
    for (int column = 0; column < 4; ++column) {
      // The tolerance grows with the column: one of length 3000 may be off by about 0.03, a short
      // one by little more than 1e-4.
      const float rounding = 1e-5f * glm::length(expected[column]) + 1e-4f;
      EXPECT_LE(glm::distance(read[column], expected[column]), rounding) << column;
    }
  }
}

TEST(ModelFile, NamesANodeThatItRefusesOnOneLine) {
  // The \n reaches the JSON parser as an escape and becomes a real line break in the name. The
  // message must turn it into a space and shorten the name between whole characters, since cutting
  // through a multi-byte one would leave broken UTF-8.
  const std::string file =
      Foreign(R"([{"op": "add", "path": "/nodes/1/matrix", "value": [1,0,0,0, 1,1,0,0, 0,0,1,0, 0,0,0,1]},
      {"op": "replace", "path": "/nodes/1/name", "value": "two\nlines, 家家家家家家家家家家家家"}])");
  EXPECT_THAT(
      [&] { ReadModelFile(file); },
      ThrowsMessage<std::runtime_error>(testing::StrEq(
          R"(the matrix of node 1 "two lines, 家家家家家家家家家..." is no translation, rotation and scale)")));
}

TEST(ModelFile, RefusesEveryTruncationEvenWhenTheHeaderAgreesWithIt) {
  const std::string file = WriteModelFile(Sample());
  for (std::uint32_t size = 0; size < file.size(); ++size) {
    std::string cut = file.substr(0, size);
    EXPECT_THROW(ReadModelFile(cut), std::runtime_error) << size;
    // Bytes 8 to 11 of a GLB header hold the file's total length. Setting them to the shortened
    // size gets past a check of that number alone, so the chunks themselves must give the cut
    // away.
    if (size >= 12) cut.replace(8, 4, reinterpret_cast<const char*>(&size), 4);
    EXPECT_THROW(ReadModelFile(cut), std::runtime_error) << size;
  }
}

TEST(ModelFile, ReadsOrRefusesADocumentWithAnyOneValueReplaced) {
  const std::string file = WriteModelFile(Sample());
  const GlbChunks chunks = SplitGlb(file);
  const Json json = Json::parse(chunks.json);
  const Json values = json.flatten();
  const std::vector<Json> oddities{-2, 0, 3, 1LL << 40, 0.5, "x", nullptr, Json::array({1}), Json::object()};
  Random random(1);
  for (const auto& value : values.items()) {
    // Starting at a single value, the pointer climbs through the objects and arrays around it, so
    // whole branches are replaced too. It stops before the root, where it would be empty.
    for (Json::json_pointer at(value.key()); !at.empty(); at.pop_back()) {
      Json damaged = json;
      damaged[at] = random.Pick(oddities);
      // Either outcome will do, a model with nodes or a std::runtime_error. An exception of
      // another type is not caught here and fails the test.
      try {
        EXPECT_FALSE(ReadModelFile(JoinGlb({damaged.dump(), chunks.binary})).nodes.empty());
      } catch (const std::runtime_error&) {
        continue;
      }
    }
  }
}

}  // namespace
}  // namespace kitbloom
