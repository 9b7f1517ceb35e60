/*
 * Cuts meshes with planes, first a single node, then whole models at random, by hand and from
 * stored data, and compares the pieces that come out. ModelCutter and CutAuthoring both give their
 * pieces as a list of nodes, from which the tests take the meshes. Replays are held to exact
 * equality, because a saved game can only be restored if its cut comes out the same again. The
 * last test applies this to the models of the catalogue and also checks the pieces' total volume
 * and their distance from the middle.
 */
#include "core/text/ultils_funtion.h"
#include "engine/bare_world.h"
#include "engine/resources/files.h"
#include "slice_mode/cut_authoring.h"
#include "slice_mode/sliceable_simple.h"
#include "support/sample_meshes.h"
#include "support/slice_game.h"

namespace kitbloom {
namespace {

using testing::SizeIs;

const Material kSection{Color::Hex(0xFFEECC)};

const Mesh& MeshOf(const Node& part) {
  return *part.FindBelow<MeshRenderer>()->mesh;
}

// Copies the meshes instead of pointing to them, since callers start the cutter again before they
// compare. Two such lists are equal only if the pieces also come in the same order.
std::vector<Mesh> MeshesOf(const std::vector<Ref<Node>>& parts) {
  std::vector<Mesh> meshes;
  for (const Ref<Node>& part : parts) meshes.push_back(MeshOf(*part));
  return meshes;
}

class Cutting : public BareWorld {
 protected:
  static Node& Model(Mesh mesh) {
    Node& root = Node::Create("toy");
    Node& body = root.AddChild("body");
    body.Add<MeshRenderer>(Share(std::move(mesh)), std::vector{Material{}});
    body.Add<SliceableSimple>().SectionViewMaterial = kSection;
    return root;
  }
};

// Sits on the node being cut and counts the cuts reported to it. The refused slices must not add
// to the count.
struct CutCounter : Component, SliceListener {
  void OnSliced(Node&, Node&, Node&) override { ++cuts; }
  int cuts = 0;
};

TEST_F(Cutting, ASliceFollowsTheScenesPlaneAndARefusedOneChangesNothing) {
  Node& body = Model(BallMesh()).Child(0);
  body.SetLocalPose({5, 0, 0}, AngleAxis(90, kUp), Vec3(2));
  auto& sliceable = body.Require<SliceableSimple>();
  const auto& counter = body.Add<CutCounter>();

  EXPECT_FALSE(sliceable.Slice(Plane::Through({8, 0, 0}, kRight)));
  // Seen from the ball's centre at x 5, this plane is 4.5 / sqrt(3), about 2.6, away. That is
  // beyond the scaled radius of 2 but short of the box's corner at about 3.5, so a check of the
  // box alone would let it through.
  EXPECT_FALSE(sliceable.Slice(Plane::Through({6.5f, 1.5f, 1.5f}, kOne))) << "through the box, past the ball";
  // The same plane is refused with 8.1 here and accepted with 7.9 below, so the second argument
  // alone decides.
  EXPECT_FALSE(sliceable.Slice(Plane::Through({6, 0, 0}, kRight), 8.1f));
  EXPECT_EQ(body.Parent()->ChildCount(), 1);

  ASSERT_TRUE(sliceable.Slice(Plane::Through({6, 0, 0}, kRight), 7.9f));
  // The ball spans x 3 to 7 and the plane stands at 6. Each piece is positioned at the middle of
  // its own extent: 4.5 for 3 to 6, and 6.5 for 6 to 7.
  EXPECT_THAT(sliceable.PartUp->Position(), IsNear(Vec3(4.5f, 0, 0)));
  EXPECT_THAT(sliceable.PartDown->Position(), IsNear(Vec3(6.5f, 0, 0)));
  ASSERT_TRUE(sliceable.Slice(Plane::Through({5, 0.1f, 0}, kUp)));
  // The second cut reuses the section material that the first one added, so the list stays at two
  // entries.
  EXPECT_THAT(body.Require<MeshRenderer>().materials, testing::ElementsAre(Material{}, kSection));
  EXPECT_EQ(counter.cuts, 2);

  sliceable.SectionViewMaterial.reset();
  EXPECT_THROW(sliceable.Slice({}), std::logic_error);
}

TEST_F(Cutting, ARandomCutEndsWhateverTheShapeAndAlwaysReplays) {
  // A random cut may stop short of the number asked for, so each case gives bounds. Asking for 0
  // still leaves the whole mesh as one piece, and the needle has to give up before it reaches 20.
  struct Case {
    const char* name;
    Mesh mesh;
    int asked;
    int fewest, most;
  };
  const Case cases[] = {
      {"no range", BallMesh(), 0, 1, 1},
      {"a ring, whose middle is empty", RingMesh(), 12, 12, 12},
      {"far from its origin", Moved(BallMesh(), {0, 60, 0}), 6, 1, 6},
      {"a slanting needle, whose boxes shrink fast",
       Moved(BallMesh(), kZero, FromEuler({35, 45, 0}), {0.02f, 0.02f, 2}), 20, 2, 19},
  };
  for (const Case& c : cases) {
    ModelCutter first, again;
    first.Begin(Model(c.mesh));
    first.CutRandomObject(c.asked);
    EXPECT_THAT(first.partsCut, SizeIs(testing::AllOf(testing::Ge(c.fewest), testing::Le(c.most)))) << c.name;

    again.Begin(Model(c.mesh));
    // Only the recorded directions pass to the second cutter, so they must hold everything that
    // decides the cut.
    again.SetCutDataToObject(first.cutRandomDirections);
    EXPECT_TRUE(MeshesOf(again.partsCut) == MeshesOf(first.partsCut)) << c.name;
  }
}

TEST_F(Cutting, ACutMadeByHandIsSavedAndLoadsAsTheSamePieces) {
  const Node& model = Model(BallMesh());
  auto& author = Node::Create("author").Add<CutAuthoring>();
  author.trPlane = Node::Create("plane");
  author.Begin(model);
  author.trPlane->SetLocalPose({0, 0.13f, 0}, FromEuler({20, 0, 7}));
  ASSERT_TRUE(author.SliceSimple(*author.Parts()[0]));
  author.trPlane->SetLocalPose({4, 0, 0}, FromEuler({0, 0, 80}));
  EXPECT_FALSE(author.SliceSimple(*author.Parts()[1]));
  // Only the position changes, so the plane keeps its 80 degree tilt from the refused cut and now
  // meets the piece.
  author.trPlane->SetLocalPosition({0.22f, 0.5f, 0});
  ASSERT_TRUE(author.SliceSimple(*author.Parts()[1]));
  const std::vector<Mesh> pieces = MeshesOf(author.Parts());

  const std::string folder = device.system.DataFolder();
  EXPECT_EQ(author.SaveSliceData(), folder + "/MainGame/Model/Resources/DataFixedSlice/toy.xml");
  // Saving and loading use different places, so the saved text is copied to where the loader looks
  // for this model.
  WriteWholeFile(folder + "/DataModels/toy_FixedDataSlice.xml", ReadWholeFile(author.SaveSliceData()));
  // Clearing first makes sure that the pieces compared below come from the loaded data.
  author.ClearDataCut();
  author.LoadFixedSliceData(model);
  EXPECT_TRUE(MeshesOf(author.Parts()) == pieces);

  author.Begin(model);
  author.StartRoutine(author.ieCutRandomObject(4));
  // The routine has made one cut by the time it is started; the others follow over the next
  // frames.
  EXPECT_THAT(author.Parts(), SizeIs(2));
  Step(20);
  EXPECT_THAT(author.Parts(), SizeIs(4));
}

// Even at its furthest from the middle, a home is clear of the screen's edges.
void ExpectWholeAndInReach(const ModelCutter& cutter, const Node& model) {
  double volume = 0;
  for (const Ref<Node>& part : cutter.partsCut) {
    volume += VolumeOf(MeshOf(*part));
    // The full distance is measured, not just x, because turning the model can swing a home round
    // to the side.
    EXPECT_LT(glm::length(part->Position()), World::Current().GetCamera().View().max.x - 0.2f);
  }
  EXPECT_NEAR(volume / VolumeOf(MeshOf(model)), 1, 1e-3);
}

TEST(ShippedSliceModels, AreCutIntoTheirMostPiecesAndAgainAlikeFromTheStoredText) {
  Game game;
  DataCategoryV1& catalogue = GameMgr::Instance().gameDataMgr->dataCategoryV1;
  catalogue.LoadData();
  ModelCutter cutter;
  for (const auto& category : catalogue.dataCategories) {
    for (const auto& entry : category->dataModels) {
      SCOPED_TRACE(entry->key_model);
      // The cast is unchecked and relies on this catalogue holding entries of its own Model type
      // only.
      auto& model = static_cast<DataCategoryV1::Model&>(*entry);
      model.LoadFixedSliceLocal();
      cutter.Begin(*model.GetModelPrefab());
      if (model.fixedSliceLocal) {
        cutter.SetFixedCutToObject(model.fixedSliceLocal->Cuts());
      } else {
        cutter.CutRandomObject(model.baseInfo.maxPartSclice);
        const std::vector<Mesh> pieces = MeshesOf(cutter.partsCut);
        // The directions go through text as they do in a saved game, so digits lost in writing
        // would show as different pieces. The checks after this branch then see the replayed cut,
        // not the first one.
        const std::string stored = UltilsFuntion::ConvertListToString(cutter.cutRandomDirections);
        cutter.Begin(*model.GetModelPrefab());
        cutter.SetCutDataToObject(UltilsFuntion::ParseListVector3(stored));
        EXPECT_TRUE(MeshesOf(cutter.partsCut) == pieces);
      }
      EXPECT_THAT(cutter.partsCut, SizeIs(model.baseInfo.maxPartSclice));
      ExpectWholeAndInReach(cutter, *model.GetModelPrefab());
      game.Step();
    }
  }
}

}  // namespace
}  // namespace kitbloom
