/*
 * Builds small models from recipes and checks the nodes, meshes and configs that the game will
 * read, mostly after a trip through the written file. Loaf() is the sample for models that are cut
 * and Hut() the one for models put together from layers. Both return a fresh copy that is valid,
 * or one step from it, so a refusal test can spoil a single thing and expect the words of a single
 * rule. The expected numbers follow from the sizes in these two recipes, so changing a size there
 * means working them out again.
 */
#include "bake/model/build_model.h"

#include <nlohmann/json.hpp>

#include "bake/kit/kit.h"
#include "bake/refusal.h"
#include "core/text/xml_serializer.h"
#include "engine/device/fakes/fake_device.h"
#include "engine/resources/pack.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/world.h"
#include "slice_mode/model_cutter.h"
#include "slice_mode/sliceable_simple.h"
#include "support/near.h"

namespace kitbloom {
namespace {

using Json = nlohmann::json;

/// Off centre and of another size than it is shown at.
SliceModel Loaf() {
  // At() places the middle, so the loaf spans 15 to 25 in x and 2 to 4 in y. The cuts in the tests
  // below are given in these coordinates.
  return {.shape = Box(10, 2, 2, 0).At(20, 3, 0), .section = kCrust};
}

/// A hut with a roof, on a hill, on a plot. The hut and the hill are modelled about their own origins.
Diorama Hut() {
  Diorama model;
  // On() places the underside: the walls stand on the base at 0.2 and end at 1.2, where the roof
  // begins. The references to hut and hill are used after further calls of Layer, which must
  // therefore leave earlier layers where they are.
  DioramaLayer& hut = model.Layer("Hut", Box(1.2, 0.2, 1.2, 0).On(0, 0, 0));
  hut.Add("Walls", Box(1, 1, 1, 0).On(0, 0.2, 0));
  hut.Add("Roof", Extrude(Gable(1.2, 0.6), 1.2, 0).At(0, 1.2, 0));
  DioramaLayer& hill = model.Layer("Hill", Box(2, 0.5, 2, 0).On(0, 0, 0));
  // A layer that is added to another becomes one of its parts, here 0.5 up, on top of the hill.
  hill.Add(hut, {0.3, 0.5, 0});
  DioramaLayer& plot = model.Layer("Plot", Box(6, 0.2, 6, 0).At(0, -0.1, 0));
  plot.Add(hill, {-1, 0, 1});
  float x = -2.5;
  // The hill is already part 0 of the plot, so the posts are named Post 1 to Post 6, at x from
  // -2.5 to 2.5. They differ in colour because parts that look alike are refused.
  for (const Color color : {kRed, kSun, kLeaf, kBlue, kInk, kSnow}) {
    plot.Add("Post " + std::to_string(plot.parts.size()), Box(0.3, 1, 0.3, 0).Paint(color).On(x++, 0, -2));
  }
  return model;
}

const Listing kLoaf{"Foods", 1, "loaf", "Loaf", "パン"};
const Listing kHut{"House", 1, "hut", "Hut", "小屋"};

TEST(SliceModel, IsCentredAndFillsTheSphereUnderAPitchedRoot) {
  const ModelFile file = BuildModel(kLoaf, Loaf()).file;
  ASSERT_EQ(file.nodes.size(), 2u);
  EXPECT_THAT(file.nodes[0].rotation, IsTurnedLike(FromEuler({-25, 0, 0})));
  float reach = 0;
  // The corners of the loaf lie sqrt(25 + 1 + 1) = 5.196 from its middle. Fitted into a radius of
  // 2.4 the scale is 0.462, which brings the ends, 5 away, to 2.31.
  for (const Vec3 position : file.nodes[1].mesh->positions) reach = std::max(reach, glm::length(position));
  EXPECT_LE(reach, 2.4f);
  EXPECT_NEAR(file.nodes[1].mesh->bounds.min.x, -2.31, 0.05);
  EXPECT_NEAR(file.nodes[1].mesh->bounds.max.x, 2.31, 0.05);
}

TEST(SliceModel, StoredCutReplaysToThePiecesThatTheRecipeAskedFor) {
  SliceModel loaf = Loaf();
  loaf.yaw = 30;
  // Given out of order on purpose: sorted, they are 17, 19, 21 and 23, which makes five slices of
  // length 2. The level cut through the middle then halves each slice, for ten pieces.
  for (const float x : {21, 17, 23, 19}) loaf.Cut({x, 3, 0}, kRight);
  loaf.CutAll({0, 3, 0}, kUp);
  const BuiltModel built = BuildModel(kLoaf, loaf);

  FakeDevice device;
  World world(device.Services(), device.system.DataFolder());
  // The file is written and read back as a pack, and the game's own cutter replays the cut, so the
  // test covers the whole way from recipe to play.
  const Pack pack(WriteModelFile(built.file), {{"SliceableSimple", SliceableSimple::Read}});
  ModelCutter cutter;
  cutter.Begin(*pack.FindTemplate("loaf"));
  cutter.SetFixedCutToObject(
      XMLSerializer::DeserializeXML<DataModel3DV1::FixedSliceData>(*pack.FindText("loaf_handlecut")).Cuts());

  ASSERT_EQ(cutter.partsCut.size(), 10u);
  for (std::size_t i = 0; i < cutter.partsCut.size(); ++i) {
    const SharedMesh piece = cutter.partsCut[i]->FindBelow<MeshRenderer>()->mesh;
    // Compared exactly, without a tolerance: the baker's pieces must match the game's in number,
    // order and every position.
    EXPECT_EQ(piece->positions, built.exploded.at(i).mesh->positions)
        << "the baker foresaw another piece " << i;
    std::vector<Vec3> unturned;
    // The loaf was turned by 30 degrees, so each piece is turned back before it is measured. A
    // piece of 2 by 1 by 2 at the scale of 0.462 is 0.92 by 0.46 by 0.92.
    for (const Vec3 position : piece->positions) unturned.push_back(AngleAxis(-30, kUp) * position);
    EXPECT_LT(glm::distance(Bounds::Around(unturned).Extent(), Vec3(0.92, 0.46, 0.92)), 0.07f);
  }
}

TEST(SliceModel, IsRefusedWithTheRuleThatItBreaks) {
  const std::pair<const char*, void (*)(SliceModel&)> cases[] = {
      {"a shell is open", [](SliceModel& m) { m.shape.faces.pop_back(); }},
      {"no shape", [](SliceModel& m) { m.shape = {}; }},
      {"not finite", [](SliceModel& m) { m.shape.points[0].x = NAN; }},
      {"triangles", [](SliceModel& m) { m += Ball(2).Row(10, kUp); }},
      {"section colour", [](SliceModel& m) { m.section = kClear; }},
      {"4 to 4 pieces", [](SliceModel& m) { m.minPieces = 4; }},
      {"2 to 2 pieces",
       [](SliceModel& m) {
         m.Cut({20, 3, 0}, kRight);
       }},
      {"cut 2 misses",
       [](SliceModel& m) {
         // The second plane lies at y = 9, above the loaf's top at 4. Cuts are counted from 1 in
         // the message.
         m.cuts = {{{20, 3, 0}, kRight}, {{22, 9, 0}, kUp}};
       }},
  };
  for (const auto& [words, spoil] : cases) {
    // A fresh loaf for each case, so that no fault carries over to the next.
    SliceModel loaf = Loaf();
    spoil(loaf);
    EXPECT_THAT([&] { BuildModel(kLoaf, loaf); }, IsRefusedWith(words));
  }
}

// Bakes the hut, writes it and reads it back, so the tests see what is stored and not what the
// builder held in memory.
class BuiltHut : public testing::Test {
 protected:
  int Node(const std::string& name) const {
    // The index of a node is also how the configs refer to it. An unknown name gives the number of
    // nodes, at which at() in Config and BoxOf throws.
    return static_cast<int>(std::ranges::find(nodes, name, &ModelNode::name) - nodes.begin());
  }
  Json Config(const std::string& name, const char* type = "PartModelConfig") const {
    return Json::parse(nodes.at(Node(name)).components.at(type));
  }
  /// The box of a part, in the space of "Layers".
  Bounds BoxOf(const std::string& name) const {
    const ModelNode& part = nodes.at(Node(name));
    // A part's position counts from its layer, and the layer's from "Layers", so the two are
    // added. This holds as long as neither node is turned or scaled.
    const Vec3 position = part.position + nodes[part.parent].position;
    return {part.mesh->bounds.min + position, part.mesh->bounds.max + position};
  }

  const std::vector<ModelNode> nodes = ReadModelFile(WriteModelFile(BuildModel(kHut, Hut()).file)).nodes;
};

TEST_F(BuiltHut, LayersStandWhereTheyBelongWithTheirOriginsInTheirMiddles) {
  // The base of the plot is 6 wide in the recipe, so its baked width gives the scale without
  // repeating how the builder finds it.
  const float scale = BoxOf("Plot base").Extent().x / 6;
  // The base is 0.2 thick with its top at the recipe's zero, so the origin lies 0.1 above its
  // middle.
  const Vec3 origin = BoxOf("Plot base").Center() + kUp * (0.1f * scale);
  // In x, the plot puts the hill at -1 and the hill puts the hut at 0.3, which makes -0.7. In y,
  // 0.5 of hill, 0.2 of base and half the walls make 1.2.
  EXPECT_THAT(BoxOf("Walls").Center(), IsNear(origin + Vec3(-0.7, 1.2, 1) * scale));
  EXPECT_THAT(nodes[Node("Walls")].mesh->bounds.Center(), IsNear(kZero));
  EXPECT_THAT(nodes[Node("Plot")].position, IsNear(kZero));
  EXPECT_NEAR(glm::length(BoxOf("Plot base").min), 2.395, 0.005);

  // The hill's layer carries the hut, so its middle is that of everything from its own base up to
  // the roof.
  Bounds hill = BoxOf("Hill base");
  hill.Enclose(BoxOf("Roof"));
  EXPECT_THAT(nodes[Node("Hill")].position, IsNear(hill.Center()));
  EXPECT_EQ(Config("Hill", "LayerModelConfig"),
            (Json{{"layerName", "Hill"}, {"fixedPart", Node("Hill base")}, {"layerConnect", {Node("Hut")}}}));
}

TEST_F(BuiltHut, PartsNeedWhatCarriesThemAndFitAtTheTurnsThatLookTheSame) {
  // The roof rests on the walls, which are a loose part. The walls and the posts stand on fixed
  // bases, which are there from the start, so they need nothing.
  EXPECT_EQ(Config("Roof")["partsRequire"], Json::array({Node("Walls")}));
  EXPECT_EQ(Config("Walls")["partsRequire"], Json::array());
  EXPECT_EQ(Config("Post 3")["partsRequire"], Json::array());

  const auto fits = [&](const char* name) {
    return std::pair<bool, bool>(Config(name)["isFreeRotate"], Config(name)["isFlipRotate"]);
  };
  // Square walls look the same after each quarter turn and a gable roof only after half a turn.
  // The hill looks the same after neither, since the hut on it stands off its middle.
  EXPECT_EQ(fits("Walls"), std::pair(true, false));
  EXPECT_EQ(fits("Roof"), std::pair(false, true));
  EXPECT_EQ(fits("Hill"), std::pair(false, false));
}

TEST(Diorama, IsRefusedWithTheRuleThatItBreaks) {
  // Layers 0, 1 and 2 are the hut, the hill and the plot. The hut model has ten parts, counting
  // the two connected layers, so dropping one post leaves the nine that are refused.
  const std::pair<const char*, void (*)(Diorama&)> cases[] = {
      {"2 layers", [](Diorama& m) { m.layers.pop_back(); }},
      {"9 parts", [](Diorama& m) { m.layers[2].parts.pop_back(); }},
      {"triangles", [](Diorama& m) { m.layers[2].fixed += Ball(2).Row(30, kUp); }},
      {"layer Hut: its fixed part", [](Diorama& m) { m.layers[0].fixed = {}; }},
      {"layer Hut: it has no movable part", [](Diorama& m) { m.layers[0].parts.clear(); }},
      {"Roof: a shell is open", [](Diorama& m) { m.layers[0].parts[1].shape.faces.pop_back(); }},
      {"Hut is connected 2 times", [](Diorama& m) { m.layers[2].Add(m.layers[0]); }},
      {"Hill is connected 0 times",
       [](Diorama& m) {
         // Part 0 of the plot is the hill, so putting a ball in its place leaves the hill
         // connected to nothing.
         m.layers[2].parts[0] = {"Ball", Ball(1)};
       }},
      {"only a later layer", [](Diorama& m) { m.layers[0].Add(m.layers[1]); }},
      {"no height", [](Diorama& m) { m.layers[2].Add("Sheet", Box(1, 0.001, 1, 0)); }},
      {"quarter turn",
       [](Diorama& m) {
         // Part 1 of the hut is the roof. Turns must be multiples of 90 degrees, and 45 is not.
         m.layers[0].parts[1].Turns({0, 45});
       }},
      {"cycle", [](Diorama& m) { m.layers[0].parts[0].Needs("Roof"); }},
      {"not a loose part of its layer", [](Diorama& m) { m.layers[2].parts[1].Needs("Roof"); }},
      {"added after it", [](Diorama& m) { std::swap(m.layers[0].parts[0], m.layers[0].parts[1]); }},
      {"above it",
       [](Diorama& m) {
         // The cloud floats at a height of 3, over the walls, and a part can't need one that is
         // above it.
         m.layers[0].Add("Cloud", Ball(0.3).At(0, 3, 0));
         m.layers[0].parts[0].Needs("Cloud");
       }},
      {"look alike",
       [](Diorama& m) { m.layers[0].Add("Twin", m.layers[0].parts[1].shape.Turn(90).At(0, 0, 3)); }},
  };
  for (const auto& [words, spoil] : cases) {
    // Built anew for each case, since spoiling changes the model in place.
    Diorama hut = Hut();
    spoil(hut);
    EXPECT_THAT([&] { BuildModel(kHut, hut); }, IsRefusedWith(words));
  }
}

}  // namespace
}  // namespace kitbloom
