/*
 * Draws coloured quads in a bare world and checks how the painter orders, batches, clips and
 * presents them. Components add their quads in OnDraw when the world steps, and the tests then
 * read the last draw list or the device's count of presented frames. The number of a Patch travels
 * in the red of its vertices, which shows whose quad was drawn at which place.
 */
#include "engine/draw/painter.h"

#include <functional>

#include "engine/bare_world.h"
#include "support/drawn_quads.h"
#include "support/near.h"

namespace kitbloom {
namespace {

/// One quad, which carries a number in its colour.
struct Patch : Component {
  Patch(SharedTexture texture, Rect area, int number)
      : texture(std::move(texture)), area(area), number(number) {}

  void OnDraw(Painter& painter) override {
    painter.state.clip = clip;
    std::vector<UiVertex> quad;
    for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
      // The number is narrowed to a byte, so patches can be told apart only below 256.
      quad.push_back({Vec3(glm::mix(area.min, area.max, uv), 0), uv, {std::uint8_t(number), 0, 0, 255}});
    }
    painter.AddQuads(texture, quad);
  }

  SharedTexture texture;
  Rect area;
  int number;
  Rect clip = DrawState::kNoClip;
};

SharedTexture NewTexture() {
  return std::make_shared<Texture>(Picture({1, 1}));
}

using Painting = BareWorld;

TEST_F(Painting, BatchingNeverReordersWhatOverlaps) {
  const std::vector textures{NewTexture(), NewTexture(), NewTexture()};
  // A fixed seed, so that a failure comes back on the next run.
  Random random(3);
  std::vector<Rect> areas;
  for (int i = 0; i < 250; ++i) {
    const Vec2 corner{random.Between(-2.5f, 2), random.Between(-3, 5)};
    // Some lie on the one before, as a picture lies on its card.
    const bool onLast = i > 0 && areas.back().Width() > 0.3f && random.Between(0, 1) < 0.3f;
    // A nested area loses 0.2 of its width, so asking for more than 0.3 beforehand keeps it from
    // turning inside out.
    areas.push_back(onLast ? Rect{areas.back().min + 0.1f, areas.back().max - 0.1f}
                           : Rect{corner, corner + 0.5f});
    Node::Create("patch").Add<Patch>(random.Pick(textures), areas.back(), i);
  }
  Step();

  const std::vector<UiVertex> vertices = VerticesOf(world.LastDrawList());
  ASSERT_EQ(vertices.size(), areas.size() * 4);
  for (std::size_t under = 0; under < areas.size(); ++under) {
    for (std::size_t over = under + 1; over < areas.size(); ++over) {
      const int a = vertices[under * 4].color.r, b = vertices[over * 4].color.r;
      // Patches were made in the order of their numbers. A higher number may be drawn first only
      // if the two areas don't overlap, as then nobody can see the swap.
      ASSERT_TRUE(a < b || !areas[a].Overlaps(areas[b])) << a << " is drawn under " << b;
    }
  }
}

TEST_F(Painting, AGridOfCardsTakesOneCallForEachPictureAndTwoMore) {
  const SharedTexture atlas = NewTexture();
  for (int i = 0; i < 9; ++i) {
    // Cards stand 1 apart and are 0.9 wide, so they never overlap and their layers can be merged.
    const Vec2 corner(i % 3 - 2, i / 3);
    for (const SharedTexture& texture : {atlas, NewTexture(), atlas}) {
      Node::Create("patch").Add<Patch>(texture, Rect{corner, corner + 0.9f}, i);
    }
  }
  Step();
  // One call for all the lower atlas quads, nine for the cards' own pictures and one for the upper
  // atlas quads, instead of 27.
  EXPECT_EQ(world.LastDrawList().front.size(), 11u);
}

TEST_F(Painting, AFrameIsPresentedJustWhenSomethingInItChanged) {
  const SharedTexture atlas = NewTexture(), other = NewTexture();
  std::vector<Patch*> patches;
  for (int i = 0; i < 6; ++i) {
    const Vec2 corner(i % 3, i / 3);
    patches.push_back(
        &Node::Create("patch").Add<Patch>(i % 2 ? atlas : other, Rect{corner, corner + 0.9f}, i));
  }
  // Carried out in this order on the same patches, each on top of the last. Once patches[4] is
  // destroyed its pointer must not be used again.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"the last quad moved", [&] { patches.back()->area.max.x += 0.25f; }},
      {"the first quad recoloured", [&] { patches.front()->number = 40; }},
      {"a texture swapped", [&] { patches[2]->texture = atlas; }},
      {"a quad gone", [&] { patches[4]->GetNode().Destroy(); }},
      {"a quad added",
       [&] {
         Node::Create("more").Add<Patch>(other, Rect{{-2, -2}, {-1, -1}}, 9);
       }},
      {"a clip that cuts",
       [&] {
         patches[1]->clip = {{0, 0}, {1.5f, 0.5f}};
       }},
  };
  // Settles the first picture, so that the counts below start from an unchanged frame.
  Step(2);
  for (const auto& [change, make] : changes) {
    const int presented = device.display.presentCount;
    make();
    Step();
    EXPECT_EQ(device.display.presentCount, presented + 1) << change;
    // Frames without a change are stepped but not presented.
    Step(3);
    EXPECT_EQ(device.display.presentCount, presented + 1) << change << ", and then nothing";
  }
}

/// Neither scopes nor draws.
struct Idle : Component {};

TEST_F(Painting, EveryComponentThatDrawsIsDrawnHoweverManyANodeHasAndAfterOneGoes) {
  for (const int count : {3, 40}) {
    Node& node = Node::Create("crowded");
    std::vector<Patch*> patches;
    for (int i = 0; i < count; ++i) {
      node.Add<Idle>();
      patches.push_back(&node.Add<Patch>(nullptr, Rect{{0, 0}, {1, 1}}, i));
    }
    Step();
    EXPECT_EQ(VerticesOf(world.LastDrawList()).size(), count * 4u) << count;
    // Takes the first and the last, which leaves the numbers 1 to count - 2. Of three patches only
    // number 1 remains.
    patches.front()->Remove();
    patches.back()->Remove();
    Step(2);
    const std::vector<UiVertex> vertices = VerticesOf(world.LastDrawList());
    ASSERT_EQ(vertices.size(), (count - 2) * 4u) << count;
    EXPECT_EQ(vertices.front().color.r, 1) << count;
    EXPECT_EQ(vertices.back().color.r, count - 2) << count;
    node.Destroy();
    Step();
  }
}

TEST_F(Painting, AClipCutsPositionsAndTextureAlike) {
  // Leaves x from 0 to 0.5 of a quad 2 wide, so u has to end at 0.25 and not be squeezed to 1.
  Node::Create("cut").Add<Patch>(nullptr, Rect{{0, 0}, {2, 2}}, 0).clip = {{-1, -1}, {0.5f, 3}};
  // This clip touches the quad only at a corner, so it adds no vertices and the four below belong
  // to the first.
  Node::Create("outside").Add<Patch>(nullptr, Rect{{0, 0}, {2, 2}}, 1).clip = {{-2, -2}, {0, 0}};
  Step();
  const std::vector<UiVertex> vertices = VerticesOf(world.LastDrawList());
  ASSERT_EQ(vertices.size(), 4u);
  for (const UiVertex& vertex : vertices) {
    EXPECT_LE(vertex.position.x, 0.5f);
    EXPECT_THAT(vertex.uv, IsNear(Vec2(vertex.position) / 2.f));
  }
}

}  // namespace
}  // namespace kitbloom
