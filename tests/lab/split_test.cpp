// kitbloom-lab split, through its command line.
#include <algorithm>
#include <filesystem>
#include <map>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/geometry/mesh_transform.h"
#include "engine/resources/files.h"
#include "engine/resources/glb.h"
#include "engine/resources/model_file.h"
#include "process/child_process.h"
#include "support/near.h"
#include "support/sample_meshes.h"

namespace kitbloom {
namespace {

using testing::Each;
using testing::MatchesRegex;
using testing::Truly;

/// Returns the output.
std::string RunSplit(std::vector<std::string> words, int expectedExit = 0) {
  words.insert(words.begin(), {SiblingProgram("kitbloom-lab"), "split"});
  ChildProcess lab(std::move(words));
  EXPECT_EQ(lab.AwaitExit(), expectedExit) << lab.Output();
  return lab.Output();
}

/// The first mesh of a file where it stands in the file, facing as it is shown there.
Mesh Placed(const ModelFile& file) {
  std::vector<Mat4> toFile;
  for (const ModelNode& node : file.nodes) {
    const Mat4 local = Compose(node.position, node.rotation, node.scale);
    toFile.push_back(node.parent < 0 ? local : toFile.at(node.parent) * local);
    if (node.mesh) return Transformed(*node.mesh, toFile.back());
  }
  throw std::runtime_error("the file holds no mesh");
}

/// The same file with each node's pose given by a matrix: its own, or the one that `instead` has for its
/// index, in the file's right-handed space.
std::string WithMatrices(const std::string& file, const std::map<std::size_t, Mat4>& instead = {}) {
  const GlbChunks chunks = SplitGlb(file);
  nlohmann::json json = nlohmann::json::parse(chunks.json);
  for (std::size_t i = 0; i < json["nodes"].size(); ++i) {
    nlohmann::json& node = json["nodes"][i];
    const auto numbers = [&](const char* key, std::vector<float> otherwise) {
      return node.value(key, std::move(otherwise));
    };
    const std::vector<float> t = numbers("translation", {0, 0, 0}), r = numbers("rotation", {0, 0, 0, 1}),
                             s = numbers("scale", {1, 1, 1});
    const Mat4 own = Compose({t[0], t[1], t[2]}, Quat(r[3], r[0], r[1], r[2]), {s[0], s[1], s[2]});
    const Mat4& matrix = instead.contains(i) ? instead.at(i) : own;
    node["matrix"] = std::vector<float>(&matrix[0][0], &matrix[0][0] + 16);
    for (const char* key : {"translation", "rotation", "scale"}) node.erase(key);
  }
  return JoinGlb({json.dump(), chunks.binary});
}

/// How many corners of a piece, placed where the file has it, have a tangent of the wrong handedness. A
/// corner of the model's own surface, whose normal is one of the whole's, should have the whole's there; a
/// cap's corner the cutter's, which frames caps right-handed in the scene.
int WronglyHanded(const Mesh& piece, const Mesh& whole) {
  int wrong = 0;
  for (std::size_t i = 0; i < piece.positions.size(); ++i) {
    const auto alike = [&](Vec3 normal) { return glm::distance(normal, piece.normals.at(i)) < 1e-3f; };
    const auto surface = std::ranges::find_if(whole.normals, alike);
    const float handedness =
        surface == whole.normals.end() ? 1 : whole.tangents.at(surface - whole.normals.begin()).w;
    wrong += piece.tangents.at(i).w != handedness;
  }
  return wrong;
}

class LabSplit : public testing::Test {
 protected:
  /// A block of 3 by 2 by 1, whose sections are convex, and so closed by the caps.
  static ModelNode Block() { return {.mesh = Share(BlocksMesh({"###", "###"})), .materials = {{}}}; }
  /// The block two levels down, on a posed child of a turned model's turned arm, each scaled as given. The
  /// model is the file's root, whose rotation and scale the cutter's holders take.
  static ModelFile OnAPosedChild(Vec3 modelScale, Vec3 armScale, Vec3 blockScale) {
    ModelNode posed = Block();
    posed.parent = 1;
    posed.position = {0.5f, 1, -0.3f};
    posed.rotation = FromEuler({20, 40, 10});
    posed.scale = blockScale;
    return ModelFile{
        {{.name = "model", .position = {1, 2, 3}, .rotation = FromEuler({0, 0, 30}), .scale = modelScale},
         {.name = "arm", .parent = 0, .rotation = FromEuler({0, 90, 0}), .scale = armScale},
         posed}};
  }

  std::string Write(const std::string& name, const ModelFile& file) const {
    return Write(name, WriteModelFile(file));
  }
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string path = folder / (name + ".glb");
    WriteWholeFile(path, bytes);
    return path;
  }

  /// The pieces written to `out`, which are numbered from 0 without a gap.
  static std::vector<Mesh> ReadPieces(const std::string& out, int count) {
    std::vector<Mesh> pieces;
    for (int i = 0; i < count; ++i) {
      const ModelFile piece = ReadModelFile(ReadWholeFile(out + "/part_" + std::to_string(i) + ".glb"));
      pieces.push_back(Placed(piece));
    }
    EXPECT_FALSE(FileExists(out + "/part_" + std::to_string(count) + ".glb"));
    return pieces;
  }

  TempFolder folder;
};

TEST_F(LabSplit, WritesClosedOutwardPiecesThatReassembleTheModelWhereTheFileHasItHoweverItIsMirrored) {
  ModelNode root = Block();
  root.name = "block";
  root.position = {4, -1, 2};
  const Vec3 model(0.5f), arm{2, 1, 1}, block{1.5f, 0.6f, 1.2f};
  const auto mirrored = [](Vec3 scale, int axis) {
    scale[axis] *= -1;
    return scale;
  };
  const std::string kFiles[] = {
      Write("on_the_root", {{root}}),
      Write("on_a_posed_child", OnAPosedChild(model, arm, block)),
      Write("on_a_mirrored_arm", OnAPosedChild(model, mirrored(arm, 0), block)),
      Write("mirrored_by_a_matrix",
            WithMatrices(WriteModelFile(OnAPosedChild(model, arm, mirrored(block, 1))))),
      Write("mirrored_twice", OnAPosedChild(model, mirrored(arm, 0), mirrored(block, 2))),
      // As are the cutter's holders, which take the root's rotation and scale.
      Write("mirrored_at_the_root", OnAPosedChild(mirrored(model, 0), arm, block)),
  };
  for (const std::string& file : kFiles) {
    SCOPED_TRACE(file);
    const std::string out = file + ".pieces";
    EXPECT_THAT(RunSplit({file, "5", out, "--seed", "2"}),
                MatchesRegex(R"(\{"pieces": 5, "ms": [0-9.]+\}.)"));

    const Mesh whole = Placed(ReadModelFile(ReadWholeFile(file)));
    const std::vector<Mesh> pieces = ReadPieces(out, 5);
    double volume = 0;
    Bounds bounds = Bounds::Around(pieces.at(0).positions);
    for (const Mesh& piece : pieces) {
      EXPECT_TRUE(IsClosed(piece));
      EXPECT_GT(VolumeOf(piece), 0);
      // Four cuts in random directions leave slivers of a cap, whose own normals stray by a little.
      EXPECT_TRUE(IsFlatShaded(piece, 1e-2f));
      EXPECT_EQ(WronglyHanded(piece, whole), 0);
      volume += VolumeOf(piece);
      bounds.Enclose(Bounds::Around(piece.positions));
    }
    EXPECT_NEAR(volume, VolumeOf(whole), 1e-3 * VolumeOf(whole));
    EXPECT_THAT(bounds.min, IsNear(Bounds::Around(whole.positions).min));
    EXPECT_THAT(bounds.max, IsNear(Bounds::Around(whole.positions).max));
  }
}

TEST_F(LabSplit, RefusesAModelFlattenedAnywhereFromItsRootToItsMeshWithOneLineAndWritesNothing) {
  const Vec3 model(0.5f), arm{2, 1, 1}, block{1.5f, 0.6f, 1.2f};
  // Its first two rows are equal: it carries the arm's space into the plane x = y, and its y axis to nothing.
  const Mat4 twoEqualRows{{1, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 2, 0}, {0, 0, 0, 1}};
  const struct {
    std::string name;
    bool splits;
  } kFiles[] = {
      {Write("as_it_is", OnAPosedChild(model, arm, block)), true},
      {Write("small", OnAPosedChild(Vec3(0.01f), arm, block)), true},
      {Write("flat_root", OnAPosedChild({0.5f, 0, 0.5f}, arm, block)), false},
      {Write("flat_arm", OnAPosedChild(model, {2, 1, 0}, block)), false},
      {Write("flat_block", OnAPosedChild(model, arm, {0, 0.6f, 1.2f})), false},
      {Write("arm_of_two_equal_rows",
             WithMatrices(WriteModelFile(OnAPosedChild(model, arm, block)), {{1, twoEqualRows}})),
       false},
  };
  for (const auto& [file, splits] : kFiles) {
    SCOPED_TRACE(file);
    const std::string out = file + ".pieces";
    if (splits) {
      EXPECT_THAT(RunSplit({file, "2", out}), MatchesRegex(R"(\{"pieces": 2, "ms": [0-9.]+\}.)"));
      EXPECT_THAT(ReadPieces(out, 2), Each(Truly(IsClosed)));
    } else {
      EXPECT_THAT(RunSplit({file, "2", out}, 1),
                  MatchesRegex("kitbloom-lab: [^\n]*no volume to cut[^\n]*\n"));
      EXPECT_FALSE(std::filesystem::exists(out));
    }
  }
}

TEST_F(LabSplit, TheSameSeedGivesTheSamePiecesAndAnotherGivesOthers) {
  const std::string file = Write("block", {{Block()}});
  int runs = 0;
  const auto firstPiece = [&](const std::string& seed) {
    const std::string out = folder / ("run_" + std::to_string(++runs));
    RunSplit({file, "3", out, "--seed", seed});
    return ReadWholeFile(out + "/part_0.glb");
  };
  EXPECT_EQ(firstPiece("7"), firstPiece("7"));
  EXPECT_NE(firstPiece("7"), firstPiece("8"));
}

TEST_F(LabSplit, RefusesWithOneLineAndWritesNothing) {
  const std::string block = Write("block", {{Block()}});
  WriteWholeFile(folder / "half.glb", ReadWholeFile(block).substr(0, 300));
  // Its z axis lies in its xy plane: no rotation and scale can flatten it so.
  const Mat4 flattenedWithNoZeroColumn{{1, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 0, 1}};
  const struct {
    std::string file, count, why;
  } kCases[] = {
      {folder / "half.glb", "3", "cut short"},
      {Write("flattened", WithMatrices(ReadWholeFile(block), {{0, flattenedWithNoZeroColumn}})), "3",
       "no translation, rotation and scale"},
      {folder / "absent.glb", "3", "can't read"},
      {Write("empty", {{{.name = "nothing"}}}), "3", "holds no mesh"},
      {block, "0", "not in range"},
      {block, "101", "not in range"},
  };
  for (const auto& [file, count, why] : kCases) {
    SCOPED_TRACE(file + " " + count);
    const std::string out = file + "." + count + ".pieces";
    EXPECT_THAT(RunSplit({file, count, out}, 1), MatchesRegex("kitbloom-lab: [^\n]*" + why + "[^\n]*\n"));
    EXPECT_FALSE(std::filesystem::exists(out));
  }
}

}  // namespace
}  // namespace kitbloom
