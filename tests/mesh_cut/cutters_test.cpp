/*
 * Cuts small solids and skinned arms with the cutters and checks the pieces in the scene. Typed
 * tests put the six placed cutters through the same cases, and further tests deal with what sets
 * single ones apart, such as caps, bones and messages. The last group drives
 * CutMultiplePartsConcave through direct calls, with one cut or repeated ones. Many cases draw the
 * target first and then expect the pieces to make it up again, so that mesh has to be taken before
 * the cut.
 */
#include <functional>
#include <limits>
#include <ranges>

#include <fmt/core.h>

#include "mesh_cut/cutters/cut_multiple_parts_concave.h"
#include "mesh_cut/cutters/template_cutters.h"
#include "mesh_cut/cutters/two_part_cutters.h"
#include "mesh_cut/cutting_scene.h"

namespace kitbloom {
namespace {

using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pointwise;
using testing::SizeIs;
using testing::StartsWith;

/// Turns a cutter's node to face down, which makes the up side the upper one.
const Quat kLevel = FromEuler({90, 0, 0});

// Two prongs on a base three blocks wide, centred on the origin. A level cut above y = 0 passes
// through both prongs and gives three parts, one below and two above.
Mesh Fork() {
  return BlocksMesh({"#.#", "###"});
}

class Cutters : public CuttingScene {
 protected:
  /// A level blade at the given height, with a trigger.
  template <class Cutter>
  Cutter& AddCutter(float height) {
    Node& blade = Node::Create("blade");
    blade.SetLocalPose(kUp * height, kLevel);
    // The box is thin along the blade's forward axis, so the trigger covers little more than the
    // cutting plane itself.
    blade.Add<BoxCollider>(Vec3(6, 6, 0.1f));
    blade.Add<Trigger>();
    auto& cutter = blade.Add<Cutter>();
    // The cutters come in two kinds, told apart by their fields: one prefab for all pieces, or one
    // for the big and one for the small piece. In both cases `staticPiece` is used, which a later
    // test relies on.
    if constexpr (requires { cutter.prefabPart; }) {
      cutter.prefabPart = staticPiece;
    } else {
      cutter.prefabBigPart = skinnedPiece;
      cutter.prefabSmallPart = staticPiece;
    }
    return cutter;
  }

  std::vector<MeshRenderer*> Renderers() const { return world.Scene().AllBelow<MeshRenderer>(); }
};

template <class Cutter>
class EveryPlacedCutter : public Cutters {
 protected:
  // Skinned cutters get an arm with a bent elbow, the others a ball that is turned and scaled
  // unevenly. A cutter that mixed up mesh space, pose and scene would give pieces that don't fit
  // the whole.
  Node& AddTarget() {
    if constexpr (std::is_same_v<Cutter, CutSkinnedIntoNonSkinned> ||
                  std::is_base_of_v<CutSkinnedIntoSkinned, Cutter>) {
      SkinnedMeshRenderer& arm = AddArm();
      arm.bones[1]->SetRotation(FromEuler({0, 0, 12}));
      return arm.GetNode();
    }
    Node& ball = AddSolid(BallMesh(8));
    ball.SetLocalPose({0.2f, 0, 0.3f}, FromEuler({0, 25, 0}), {1, 1.5f, 0.8f});
    return ball;
  }
};
using PlacedCutters =
    testing::Types<CutSimpleConvex, CutSimpleConcave, CutMultiplePartsConcaveAndConcavePolygon,
                   CutSkinnedIntoNonSkinned, CutSkinnedIntoSkinned, CutSkeletonIntoSkinned>;
// Runs each typed test below once for every cutter in the list.
TYPED_TEST_SUITE(EveryPlacedCutter, PlacedCutters);

TYPED_TEST(EveryPlacedCutter, ReplacesWhatEnteredItsTriggerWithClosedPiecesOnTheKey) {
  const Quat slants[] = {kLevel, FromEuler({0, 90, 0}), kNoRotation, FromEuler({-60, 30, 10})};
  for (const Quat slant : slants) {
    Node& blade = this->template AddCutter<TypeParam>(0).GetNode();
    blade.SetRotation(slant);
    // Nothing has entered the trigger yet, so this key press must do nothing, and above all must
    // not spoil the cut that follows.
    this->Press(Key::H);
    const Ref<Node> target = this->AddTarget();
    // The trigger needs a step to notice the target; the mesh drawn after it is the reference for
    // the pieces.
    this->Step();
    const Mesh whole = this->Drawn().at(0);

    this->Press(Key::H);

    // The reference turns empty when its node is destroyed, so this shows that the target has been
    // replaced.
    EXPECT_FALSE(target);
    ASSERT_THAT(this->Drawn(), SizeIs(2));
    this->ExpectDrawnPiecesToMakeUp(whole);
    // Measures how far a piece's centre lies along the blade's forward direction. The piece behind
    // the blade has to come first, which for the level blade is the upper one.
    const auto ahead = [&](const Mesh& piece) {
      return glm::dot(Bounds::Around(piece.positions).Center(), blade.Forward());
    };
    EXPECT_LT(ahead(this->Drawn()[0]), ahead(this->Drawn()[1]));
    for (Node* root : this->world.Scene().Children()) root->Destroy();
    this->Step();
  }
}

TYPED_TEST(EveryPlacedCutter, LeavesTheSceneAloneWhenItMissesOrSomethingIsLacking) {
  auto& cutter = this->template AddCutter<TypeParam>(5);
  // At height 5 the blade passes above the target, so the key press neither cuts nor reports an
  // error.
  cutter.target = this->AddTarget();
  MeshRenderer& renderer = *this->Renderers().at(0);
  this->Press(Key::H);
  EXPECT_THAT(this->log.TakeErrors(), IsEmpty());

  cutter.GetNode().SetPosition(kZero);
  const SharedMesh sound = renderer.mesh;
  Mesh damaged = *sound;
  // One texture coordinate fewer than positions makes the mesh inconsistent. The sound mesh is put
  // back right after the press, so that the next error has another cause.
  damaged.uvs.pop_back();
  renderer.mesh = Share(damaged);
  this->Press(Key::H);
  renderer.mesh = sound;
  // `staticPiece` is a prefab of all the cutters tested here, so without its renderer none of them
  // can make its pieces.
  this->staticPiece.template Require<MeshRenderer>().Remove();
  this->Step();
  this->Press(Key::H);

  EXPECT_THAT(this->log.TakeErrors(), ElementsAre(HasSubstr("attributes"), HasSubstr("MeshRenderer")));
  // The one renderer left is the target's own: both failures came before anything was added or
  // removed.
  EXPECT_THAT(this->Renderers(), ElementsAre(&renderer));
}

TEST_F(Cutters, TheTemplateCutterMakesEveryPartOnceWithAColliderAndReportsCoincidingCorners) {
  Mesh fork = Fork();
  // Adds two triangles without area, one that uses corner 0 twice and one that uses it three
  // times.
  fork.submeshes[0].insert(fork.submeshes[0].end(), {0, 0, 1, 0, 0, 0});
  auto& cutter = AddCutter<CutMultiplePartsConcaveAndConcavePolygon>(0.3f);
  cutter.target = AddSolid(fork);
  cutter.Cut();
  // The second cut comes within the same step, before the first one's result has settled, and must
  // not make the parts again: 3 renderers remain, not 6.
  cutter.Cut();
  Step();

  ASSERT_THAT(Renderers(), SizeIs(3));
  // The ray at x = 1 and y = 0.8 meets the right prong, so a hit shows that this part has a
  // collider.
  EXPECT_EQ(Raycast({{1, 0.8f, -5}}, ~0u), &Renderers()[1]->GetNode());
  EXPECT_THAT(Renderers()[2]->materials, Each(kSkin));
  EXPECT_THAT(log.lines, ElementsAre(StartsWith("two"), StartsWith("two"), StartsWith("all")));
}

TEST_F(Cutters, TheConcaveCutterCapsEachOutlineWhereTheConvexOneSpansThem) {
  auto& convex = AddCutter<CutSimpleConvex>(0.3f);
  auto& concave = AddCutter<CutSimpleConcave>(0.3f);
  convex.target = AddSolid(Fork());
  concave.target = AddSolid(Fork());
  concave.matCut = kFlesh;
  Press(Key::H);

  // The convex cutter makes two pieces, with both prongs in the first, so the concave cutter's
  // pieces begin at index 2.
  const MeshRenderer &spanned = *Renderers().at(0), &top = *Renderers().at(2);
  EXPECT_THAT(spanned.mesh->submeshes, SizeIs(1));
  // The last position is the centre of the cap. For the convex cutter it lies at x = 0, in the gap
  // between the prongs, because one cap spans them both.
  EXPECT_THAT(spanned.GetNode().ToScene(spanned.mesh->positions.back()), IsNear(kUp * 0.3f));
  EXPECT_EQ(top.GetNode().Name(), "top");
  EXPECT_THAT(top.materials, ElementsAre(kSkin, kFlesh));
  // Each side of a prong is two triangles, so the cut gives 4 * 2 = 8 segments round it. With two
  // vertices for a segment and one centre that is 17 for each outline and 34 for both.
  EXPECT_EQ(top.mesh->positions.size() - top.mesh->submeshes[1][0], 2 * (2 * 8 + 1));
  EXPECT_THAT(top.GetNode().Rotation() * top.mesh->normals.back(), IsNear(kUp * -3.f));
}

TEST_F(Cutters, TheCapsOfAPosedAndTurnedSkinHaveOutwardNormals) {
  SkinnedMeshRenderer& arm = AddArm();
  arm.GetNode().SetRotation(FromEuler({0, 0, 15}));
  // The node and the elbow are turned by different angles, so a normal left in the space of the
  // mesh or of a bone would not come out vertical.
  arm.bones[1]->SetRotation(FromEuler({0, 0, 30}));
  AddCutter<CutSkinnedIntoNonSkinned>(0.6f).target = arm.GetNode();
  Press(Key::H);

  const auto capNormal = [](const MeshRenderer* piece) {
    // The cap's vertices are the last in the mesh. The node's rotation brings the normal into the
    // scene, where the blade is level.
    return piece->GetNode().Rotation() * piece->mesh->normals.back();
  };
  // The upper piece's cap faces down and the lower one's up, each away from its own body.
  EXPECT_THAT(capNormal(Renderers().at(0)), IsNear(-kUp));
  EXPECT_THAT(capNormal(Renderers().at(1)), IsNear(kUp));
}

TEST_F(Cutters, ABigSkinnedPieceGoesOnFollowingItsBonesAndCanBeCutAgain) {
  SkinnedMeshRenderer& arm = AddArm();
  const Ref<Node> elbow = arm.bones[1];
  elbow->SetRotation(FromEuler({0, 0, 20}));
  auto& cutter = AddCutter<CutSkinnedIntoSkinned>(-1.8f);
  cutter.target = arm.GetNode();
  Press(Key::H);

  ASSERT_THAT(Renderers(), SizeIs(2));
  Node& big = Renderers()[0]->GetNode();
  // The big piece takes the target's place in the rig and keeps its root bone, so the bones go on
  // moving it.
  EXPECT_EQ(big.Parent(), world.Find("rig"));
  EXPECT_EQ(big.Require<SkinnedMeshRenderer>().rootBone.Get(), world.Find("shoulder"));
  EXPECT_EQ(Renderers()[1]->GetNode().Require<MeshCollider>().mesh, Renderers()[1]->mesh);
  EXPECT_THAT(log.lines, ElementsAre("24"));

  // Bends the elbow after the cut. The piece has to reach x = 2, which it can do only by following
  // the bone.
  elbow->SetRotation(FromEuler({0, 0, -90}));
  Step();
  EXPECT_NEAR(Bounds::Around(Drawn().at(0).positions).max.x, 2, 1e-4);

  // The forearm now lies along x, so the blade is set upright across it at 1.7. The old target is
  // gone, and the big piece becomes the new one.
  cutter.GetNode().SetLocalPose({1.7f, 0, 0}, FromEuler({0, 90, 0}));
  cutter.target = big;
  Press(Key::H);
  EXPECT_THAT(Drawn(), SizeIs(3));
}

TEST_F(Cutters, APieceFollowsTheBonesOnlyWithMoreThanHalfTheTargetsVertices) {
  // Vertices that no triangle uses count among the target's, so they move the line between the two kinds.
  const auto skinnedPieceSizes = [&](std::size_t targetVertices) {
    SkinnedMeshRenderer& arm = AddArm();
    Mesh mesh = *arm.mesh;
    // Grows the lists together, as a mesh with lists of unequal length would be refused. The
    // std::max keeps them from being shortened.
    const auto pad = [&](auto&... lists) {
      (lists.resize(std::max(lists.size(), targetVertices), lists.front()), ...);
    };
    pad(mesh.positions, mesh.normals, mesh.colors, mesh.uvs, mesh.tangents, mesh.boneWeights);
    arm.mesh = Share(mesh);
    auto& cutter = AddCutter<CutSkinnedIntoSkinned>(-1.8f);
    cutter.target = arm.GetNode();
    cutter.Cut();
    Step();
    std::vector<std::size_t> sizes;
    for (const MeshRenderer* piece : Renderers()) {
      if (dynamic_cast<const SkinnedMeshRenderer*>(piece)) sizes.push_back(piece->mesh->positions.size());
    }
    // Clears the scene so that the next call counts the pieces of its own arm alone.
    for (Node* root : world.Scene().Children()) root->Destroy();
    Step();
    return sizes;
  };
  const std::vector<std::size_t> unpadded = skinnedPieceSizes(0);
  ASSERT_THAT(unpadded, SizeIs(1));
  const std::size_t size = unpadded[0];

  // If the piece has 30 vertices, it follows the bones out of a target with 59, since 30 is more
  // than 29.5, but not out of one with 60, where it is exactly half.
  EXPECT_THAT(skinnedPieceSizes(2 * size - 1), ElementsAre(size));
  EXPECT_THAT(skinnedPieceSizes(2 * size), IsEmpty());
  EXPECT_THAT(skinnedPieceSizes(2 * size + 1), IsEmpty());
}

TEST_F(Cutters, ABrokenSkinEndsTheCutWithTheReason) {
  const std::pair<std::string, std::function<void(SkinnedMeshRenderer&, Mesh&)>> faults[] = {
      {"bone index", [](auto&, Mesh& mesh) { mesh.boneWeights[5].bones[3] = 2; }},
      {"bone weights", [](auto&, Mesh& mesh) { mesh.boneWeights.pop_back(); }},
      {"bind pose", [](auto&, Mesh& mesh) { mesh.bindPoses.pop_back(); }},
      {"absent", [](SkinnedMeshRenderer& skin, auto&) { skin.bones[0] = {}; }},
  };
  auto& cutter = AddCutter<CutSkinnedIntoNonSkinned>(0.2f);
  for (const auto& [reason, damage] : faults) {
    SkinnedMeshRenderer& arm = AddArm();
    Mesh mesh = *arm.mesh;
    damage(arm, mesh);
    arm.mesh = Share(mesh);
    // The target is the arm's parent, so this cutter has to look for the skin below it.
    cutter.target = arm.GetNode().Parent();
    EXPECT_THAT([&] { cutter.Cut(); }, testing::ThrowsMessage<std::invalid_argument>(HasSubstr(reason)));
  }
  // A solid has no skin at all, which is refused like a broken one.
  cutter.target = AddSolid(Fork());
  EXPECT_THROW(cutter.Cut(), std::invalid_argument);

  auto& intoSkinned = AddCutter<CutSkinnedIntoSkinned>(0.2f);
  // This arm is sound, so the refusal comes from the target: CutSkinnedIntoSkinned wants the skin
  // on the target itself, not on a node below it.
  intoSkinned.target = AddArm().GetNode().Parent();
  EXPECT_THROW(intoSkinned.Cut(), std::invalid_argument);
}

class MultiPartCutter : public CuttingScene {
 protected:
  // The inverse of kLevel makes the plane face up, which puts the prongs of the Fork on its up
  // side. The plane stays at y = 0.3 unless a test passes another node to cut by.
  MultiPartCutter() { plane.SetLocalPose({0, 0.3f, 0}, Inverse(kLevel)); }

  // The mesh goes on a child because this cutter works on what lies below the model; a target
  // without children is refused.
  Node& AddModel(const Mesh& mesh) {
    Node& model = Node::Create("model");
    AddSolid(mesh).SetParent(&model);
    return model;
  }

  /// A block of 3 by 2 by 1, `levels` below the model, and every node on the way has a pose of its own. Its
  /// sections are convex, and so closed by their caps. The nodes `mirrored` levels down, the model's being 0,
  /// mirror along an axis that differs from level to level.
  static Node& AddPosedModel(int levels, const std::vector<int>& mirrored = {}) {
    const auto mirror = [&](Node& node, int level) {
      Vec3 scale = node.LocalScale();
      // The axis changes with the level, x for 0, y for 1 and z for 2, so two mirrored levels
      // don't simply cancel each other.
      if (std::ranges::count(mirrored, level) > 0) scale[level % 3] *= -1;
      node.SetLocalScale(scale);
    };
    Node& model = Node::Create("model");
    model.SetLocalPose({0.2f, 0.1f, 0}, FromEuler({0, 30, 0}), Vec3(1.2f));
    mirror(model, 0);
    Node* holder = &model;
    for (int i = 1; i <= levels; ++i) {
      holder = &holder->AddChild("level");
      holder->SetLocalPose({0.3f, -0.2f, 0.1f}, FromEuler({10, 20, 15}), {1.3f, 0.8f, 1.1f});
      mirror(*holder, i);
    }
    holder->Add<MeshRenderer>(Share(BlocksMesh({"###", "###"})), std::vector{kSkin});
    return model;
  }

  /// Expects each corner of the pieces' bodies that stands where one of the model's corners did to have the
  /// normal, the tangent and the handedness of one of those, all as drawn in the scene.
  static void ExpectTheModelsFramesAtItsCorners(const Mesh& whole, const std::vector<Mesh>& pieces) {
    // Counts the corners compared and those without a match, so that a failure shows how many went
    // wrong out of how many.
    int atCorners = 0, unlike = 0;
    for (const Mesh& piece : pieces) {
      // Goes through the body's triangles alone; the caps are in submesh 1 and have frames of
      // their own.
      for (const std::uint32_t i : piece.submeshes[0]) {
        const auto isThere = [&](std::size_t j) {
          return glm::distance(whole.positions[j], piece.positions[i]) < 1e-4f;
        };
        const auto hasItsFrame = [&](std::size_t j) {
          return isThere(j) && glm::distance(whole.normals[j], piece.normals[i]) < 1e-3f &&
                 glm::distance(whole.tangents[j], piece.tangents[i]) < 1e-3f;
        };
        const auto corners = std::views::iota(std::size_t{0}, whole.positions.size());
        // Corners made by the cut have no counterpart in the model and are passed over.
        if (std::ranges::none_of(corners, isThere)) continue;
        ++atCorners;
        // Several of the model's corners share one place, each with the frame of its own face, so
        // matching one of them is enough.
        unlike += std::ranges::none_of(corners, hasItsFrame);
      }
    }
    // Without corners to compare, the check below would pass for nothing.
    EXPECT_GT(atCorners, 0);
    EXPECT_EQ(unlike, 0) << "of " << atCorners << " corners";
  }

  void ClearAwayAllButThePlane() {
    for (Node* root : world.Scene().Children()) {
      if (root != &plane) root->Destroy();
    }
    Step();
  }

  Node& plane = Node::Create("plane");
  // Declared after `plane`, which has to exist before the cutter can be added to it.
  CutMultiplePartsConcave& cutter = plane.Add<CutMultiplePartsConcave>();
};

TEST_F(MultiPartCutter, MakesAPivotAtTheCentreOfEachPartUpSideFirst) {
  Node& model = AddModel(Fork());
  const std::vector<Node*> pivots = cutter.CutMesh(model, plane, kFlesh, 0, 0, 2, false);
  // A single cut leaves the model active, so it is hidden here; otherwise it would be drawn along
  // with its pieces.
  model.SetActive(false);
  Step();

  ASSERT_THAT(pivots, SizeIs(3));
  // The left prong reaches from the plane at 0.3 up to 1, with its middle at 0.65. The lower part
  // reaches from -1 to 0.3, with its middle at -0.35.
  EXPECT_THAT(pivots[0]->Position(), IsNear(Vec3(-1, 0.65f, 0)));
  EXPECT_THAT(pivots[2]->Position(), IsNear(Vec3(0, -0.35f, 0)));
  // The lower part is given twice, and of the two equal ones the first counts, at index 1.
  EXPECT_EQ(cutter.GetIndexBiggestPart({pivots[0], pivots[2], pivots[2]}), 1);
  const auto& leg = pivots[0]->FindChild("part")->Require<MeshRenderer>();
  EXPECT_THAT(leg.materials, ElementsAre(kSkin, kFlesh));
  EXPECT_THAT(leg.mesh->uvs.back(), IsNear(Vec2(-0.5f, 0.5f)));
  ExpectDrawnPiecesToMakeUp(Fork());
}

TEST_F(MultiPartCutter, TheBiggestPieceIsTheBiggestInTheSceneWhateverItsMeshMeasures) {
  // In their meshes' own space the long one is twice the size of the cube, which its scale makes the bigger.
  Node &longOne = AddSolid(BlocksMesh({"##"})), &cube = AddSolid(BlocksMesh({"#"}));
  cube.SetLocalScale(Vec3(1.5f));
  // Asked in both orders, so that an answer taken from the position in the list would fail once.
  EXPECT_EQ(cutter.GetIndexBiggestPart({&longOne, &cube}), 1);
  EXPECT_EQ(cutter.GetIndexBiggestPart({&cube, &longOne}), 0);
}

TEST_F(MultiPartCutter, MakesNothingOfTooManyPartsOfASmallOneOrOfAnUnfitTarget) {
  Node &model = AddModel(Fork()), &childless = AddSolid(Fork());
  // The limit is one part, but there are two prongs on the up side, so the whole cut is given up.
  EXPECT_THAT(cutter.CutMesh(model, plane, kFlesh, 0, 0, 1, false), IsEmpty());
  // A prong above the plane measures 1 * 0.7 * 1 = 0.7, which is less than the 0.8 asked for.
  EXPECT_THAT(cutter.CutMesh(model, plane, kFlesh, 0.8f, 0, 2, false), IsEmpty());
  EXPECT_THAT(log.lines, ElementsAre(StartsWith("size part :0.")));
  EXPECT_THROW(cutter.CutMesh1Slice(childless, plane, kFlesh), std::invalid_argument);
  EXPECT_THROW(cutter.CutMesh1Slice(plane, plane, kFlesh), std::invalid_argument);
  // None of the refused cuts may leave a holder behind in the scene.
  EXPECT_EQ(world.Find("parentPart"), nullptr);
}

TEST_F(MultiPartCutter, RepeatedCutsReassembleTheModel) {
  Node& model = AddModel(BlocksMesh({"#"}));
  model.SetLocalPose({0.5f, 1, 0}, FromEuler({10, 20, 30}));
  Step();
  const Mesh whole = Drawn().at(0);

  cutter.CutMesh(model, 5, kFlesh);
  Step();

  EXPECT_THAT(Drawn(), SizeIs(5));
  ExpectDrawnPiecesToMakeUp(whole);
  // The turned cube's box in the scene, where the parts are measured too.
  const Vec3 box = Bounds::Around(whole.positions).Extent();
  const float volume = box.x * box.y * box.z;
  // Drops all lines after the fourth, since their number depends on how many tries the random
  // planes take.
  log.lines.resize(4);
  EXPECT_THAT(log.lines,
              ElementsAre(fmt::format("size target{}", volume), fmt::format("min size{}", volume / 5 * 0.65f),
                          fmt::format("max size{}", volume / 5 * 1.5f), StartsWith("size part :")));
}

TEST_F(MultiPartCutter, PiecesFaceOutAndReassembleTheModelShadedAsItStoodHoweverItsMeshIsPlacedOrMirrored) {
  struct Placing {
    std::string_view how;
    int levels;
    std::vector<int> mirrored;
  };
  const Placing kPlacings[] = {
      {"one level down", 1, {}},
      {"two levels down", 2, {}},
      {"one level down, mirrored there, as the holders are", 1, {1}},
      {"two levels down, mirrored there", 2, {2}},
      {"two levels down, mirrored one level down, as the holders are", 2, {1}},
      {"one level down, below a mirrored model", 1, {0}},
      {"two levels down, mirrored twice, once for the holders", 2, {1, 2}},
      {"two levels down, mirrored twice, by the model and its mesh's node", 2, {0, 2}},
  };
  for (const auto& [how, levels, mirrored] : kPlacings) {
    // Both ways are tried, because in repeated cuts the pieces of one cut become the models of the
    // next, and a wrong space or handedness would be carried on.
    for (const bool repeated : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, {}", how, repeated ? "repeated" : "one cut"));
      Node& model = AddPosedModel(levels, mirrored);
      Step();
      const Mesh whole = Drawn().at(0);

      // Repeated cuts put the model out of sight themselves, whereas after a single one the test
      // has to.
      if (repeated) {
        cutter.CutMesh(model, 5, kFlesh);
      } else {
        cutter.CutMesh(model, plane, kFlesh, 0, 0, 1, false);
        model.SetActive(false);
      }
      Step();

      EXPECT_THAT(Drawn(), SizeIs(repeated ? 5 : 2));
      ExpectDrawnPiecesToMakeUp(whole);
      // Checks the uncut model first, for flat shading of the pieces means something only if the
      // whole has it.
      EXPECT_TRUE(IsFlatShaded(whole));
      for (const Mesh& piece : Drawn()) EXPECT_TRUE(IsFlatShaded(piece));
      ExpectTheModelsFramesAtItsCorners(whole, Drawn());
      // The caps' tangents lie along the plane, with the handedness that the cut gives them.
      for (const Mesh& piece : repeated ? std::vector<Mesh>() : Drawn()) {
        for (const std::uint32_t corner : piece.submeshes.at(1))
          EXPECT_THAT(piece.tangents[corner], IsNear(Vec4(plane.Rotation() * kRight, 1)));
      }
      ClearAwayAllButThePlane();
    }
  }
}

TEST_F(MultiPartCutter, RefusesAModelWithNoVolumeBeforeItCutsAnythingAndCutsTheSameModelWithOne) {
  constexpr std::string_view kFlat = "has no volume to cut", kFlatHolders = "which flatten them";
  // Three levels down: the model's first child is the one whose rotation and scale the holders take.
  using Pick = std::function<Node&(Node & model)>;
  const Pick theModel = [](Node& model) -> Node& { return model; };
  const Pick firstChild = [](Node& model) -> Node& { return model.Child(0); };
  const Pick between = [](Node& model) -> Node& { return model.Child(0).Child(0); };
  const Pick meshNode = [](Node& model) -> Node& { return model.FindBelow<MeshRenderer>()->GetNode(); };
  const auto scaling = [](const Pick& pick, Vec3 scale) {
    // Copies `pick` and `scale`, since the function returned is run long after this call has
    // ended.
    return [=](Node& model) { pick(model).SetLocalScale(scale); };
  };
  const auto turningMeshNodeByANaN = [&](Node& model) {
    meshNode(model).SetLocalRotation({std::numeric_limits<float>::quiet_NaN(), 0, 0, 0});
  };
  const auto addingAFlatEmptyFirstChild = [](Node& model) {
    Node& first = model.AddChild("empty");
    // Comes before the node with the mesh, so the holders take their scale from this flat one
    // although nothing in the mesh's own chain is flat.
    first.SetSiblingIndex(0);
    first.SetLocalScale({1, 0, 1});
  };
  struct Placing {
    std::string_view how;
    std::function<void(Node& model)> place;
    std::string_view refusal;
  };
  // An empty refusal means that the cut has to succeed. For a scale of s the determinant goes with
  // s cubed: 0.01 gives about 1e-6, which is fine; 1e-13 gives about 1e-39, below the smallest
  // normal float of about 1.2e-38; 1e-20 gives 1e-60, which becomes 0.
  const Placing kPlacings[] = {
      {"as it is", [](Node&) {}, {}},
      {"scaled by 0.01", scaling(theModel, Vec3(0.01f)), {}},
      {"the model scaled to nothing", scaling(theModel, {1, 0, 1}), kFlat},
      {"its first child scaled to nothing", scaling(firstChild, {0, 1, 1}), kFlat},
      {"a node between scaled to nothing", scaling(between, {1, 1, 0}), kFlat},
      {"its mesh's node scaled to nothing", scaling(meshNode, {0, 1, 1}), kFlat},
      {"scaled by 1e-20, a determinant that comes to 0", scaling(theModel, Vec3(1e-20f)), kFlat},
      {"scaled by 1e-13, a determinant below the normal range", scaling(theModel, Vec3(1e-13f)), kFlat},
      {"its mesh's node turned by a NaN", turningMeshNodeByANaN, kFlat},
      {"an empty first child, beside the mesh, scaled to nothing", addingAFlatEmptyFirstChild, kFlatHolders},
  };
  struct Way {
    std::string_view how;
    std::function<void(Node& model)> cut;
    int pieces;
  };
  // The last way asks for one piece and so makes none, but it still has to refuse a flat model,
  // which shows that the check comes before the cutting.
  const Way kWays[] = {
      // Through the block's centre, which any plane there cuts in two.
      {"one cut", [&](Node& model) { cutter.CutMesh(model, meshNode(model), kFlesh, 0, 0, 1, false); }, 2},
      {"cut again and again into 4", [&](Node& model) { cutter.CutMesh(model, 4, kFlesh); }, 4},
      {"cut into 1, which takes no cut", [&](Node& model) { cutter.CutMesh(model, 1, kFlesh); }, 0},
  };
  // Leaves out holders that are inactive, so that only the pieces left on show are counted.
  const auto isPiece = [](const Node* root) { return root->Name() == "parentPart" && root->IsActive(); };
  for (const auto& [how, place, refusal] : kPlacings) {
    for (const Way& way : kWays) {
      SCOPED_TRACE(fmt::format("{}, {}", how, way.how));
      Node& model = AddPosedModel(3);
      place(model);
      if (refusal.empty()) {
        way.cut(model);
        EXPECT_EQ(std::ranges::count_if(world.Scene().Children(), isPiece), way.pieces);
      } else {
        EXPECT_THAT([&] { way.cut(model); },
                    testing::ThrowsMessage<std::invalid_argument>(HasSubstr(std::string(refusal))));
        // The refusal has to come before the first piece is made: no holder and no part exists,
        // and the model is still shown.
        EXPECT_EQ(world.Find("parentPart"), nullptr);
        EXPECT_EQ(world.Find("part"), nullptr);
        EXPECT_TRUE(model.IsActive());
      }
      ClearAwayAllButThePlane();
    }
  }
}

TEST_F(MultiPartCutter, AScaledModelIsCutIntoTheSamePiecesAsAnUnscaledOneForTheSameSeed) {
  std::vector<double> unscaled;
  for (const float scale : {1.f, 0.5f, 2.f}) {
    SCOPED_TRACE(fmt::format("at scale {}", scale));
    // With this seed the first cut leaves two halves whose boxes are equal in their meshes' own space, though
    // not in the scene.
    device.random = Random(8);
    Node& model = AddPosedModel(1);
    model.SetLocalScale(Vec3(scale));
    Step();
    // Volumes are compared as shares of the whole, because the plain volume grows with the cube of
    // the scale: at 2 it is 8 times as large.
    const double whole = VolumeOf(Drawn().at(0));

    cutter.CutMesh(model, 6, kFlesh);
    Step();

    std::vector<double> shares;
    for (const Mesh& piece : Drawn()) shares.push_back(VolumeOf(piece) / whole);
    // The first round, at scale 1, sets the shares that the later rounds are compared with.
    if (unscaled.empty()) unscaled = shares;
    EXPECT_THAT(shares, SizeIs(6));
    EXPECT_THAT(shares, Pointwise(DoubleNear(1e-4), unscaled));
    ClearAwayAllButThePlane();
  }
}

TEST_F(MultiPartCutter, GivesUpOnAModelThatNoPlaneThroughItsOriginDividesEvenly) {
  // The block stands 1e5 above the model's origin, so a plane through that origin hardly ever
  // meets it, let alone near its middle.
  Node& model = AddModel(Moved(BlocksMesh({"#"}), kUp * 1e5f));
  cutter.CutMesh(model, 3, kFlesh);
  // When it gives up, the cutter leaves the model in view and says how many parts it reached.
  EXPECT_TRUE(model.IsActive());
  EXPECT_THAT(log.lines.back(), HasSubstr("only 1 of 3"));
}

}  // namespace
}  // namespace kitbloom
