/*
 * Steps a bare world frame by frame and checks where tweens, paths, animators, particles and
 * trails have got to. The expected values count on 60 steps making one second, so changing a step
 * count means working out the position again. Most tests share the fixture's node, and those about
 * drawing read the world's last draw list or the display's count of presented frames.
 */
#include "engine/bare_world.h"
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/motion/path.h"
#include "engine/motion/trail.h"
#include "engine/scene/mesh_renderer.h"
#include "support/drawn_quads.h"
#include "support/near.h"

namespace kitbloom {
namespace {

class Motion : public BareWorld {
 protected:
  Node& node = Node::Create("node");
};

TEST_F(Motion, ATweenWaitsOutItsDelayAndEndsExactlyEvenWhileInactive) {
  int completions = 0;
  TweenPosition(node, {4, 0, 0}, 1).SetEase(ease::Linear).SetDelay(0.5f).OnComplete([&] { ++completions; });
  node.SetActive(false);
  // 45 steps are 0.75 s, of which the delay takes 0.5 s. The remaining quarter of the tween covers
  // 1 of its 4 units.
  Step(45);
  EXPECT_THAT(node.Position(), IsNear(Vec3(1, 0, 0)));
  Step(45);
  EXPECT_EQ(node.Position(), Vec3(4, 0, 0));
  // Further steps give a finished tween the chance to complete twice, which the count would show.
  Step(5);
  EXPECT_EQ(completions, 1);
}

TEST_F(Motion, RotationsTakeTheShortestWayUnlessGivenAngles) {
  TweenLocalRotation(node, FromEuler({0, 270, 0}), 1).SetEase(ease::Linear);
  Node& wheel = Node::Create("wheel");
  TweenLocalEuler(wheel, kZero, {0, 0, 900}, 1).SetEase(ease::Linear);
  // Half way, a turn to 270 degrees stands at -45, since the short way is to -90. The wheel's
  // given angles are kept instead, so it stands at 450 of 900.
  Step(30);
  EXPECT_THAT(node.Rotation(), IsTurnedLike(FromEuler({0, -45, 0})));
  EXPECT_THAT(wheel.Rotation(), IsTurnedLike(FromEuler({0, 0, 450})));
}

TEST_F(Motion, ColourTweensSwingUntilTheirOwnTargetsAreKilled) {
  auto& killed = node.Add<MeshRenderer>(Share({}), std::vector<Material>(2));
  auto& spared = node.Add<MeshRenderer>(Share({}), std::vector<Material>(2));
  for (auto* renderer : {&killed, &spared})
    TweenColor(*renderer, 1, kBlack, 1).SetLoops(Tween::kForever, Loop::Yoyo);
  // One second brings both colors to black. The killed one stays there while the other swings back
  // to white in the next second, although both renderers sit on one node.
  Step(60);
  KillTweens(killed);
  Step(60);
  EXPECT_EQ(killed.materials[0].color, kWhite);
  EXPECT_NEAR(killed.materials[1].color.r, 0, 1e-3);
  EXPECT_NEAR(spared.materials[1].color.r, 1, 1e-3);
}

TEST_F(Motion, FinishingRunsTheCallbackAndKillingDoesNot) {
  int completions = 0;
  TweenScale(node, kZero, 1).OnComplete([&] { ++completions; });
  KillTweens(node);
  TweenScale(node, Vec3(3), 1).OnComplete([&] { completions += 10; });
  FinishTweens(node);
  EXPECT_EQ(node.LocalScale(), Vec3(3));
  Step(90);
  // A sum of 10 means that just the second callback ran, and once: the first would have added 1.
  EXPECT_EQ(completions, 10);
}

TEST_F(Motion, APathPassesItsWaypointsAtTheGivenSpeed) {
  const Vec3 waypoints[] = {{1, 1, 0}, {2, 0, 0}};
  const Path path(kZero, waypoints, 10);
  EXPECT_THAT(path.At(0.5f), IsNear(waypoints[0]));
  // At half its length per second the path takes two seconds, so 60 steps reach the middle
  // waypoint.
  TweenPathAtSpeed(node, path, path.Length() / 2).SetEase(ease::Linear);
  Step(60);
  EXPECT_THAT(node.Position(), IsNear(waypoints[0]));
  Step(60);
  EXPECT_THAT(node.Position(), IsNear(waypoints[1]));
  // A path that starts at its only waypoint has no length to divide by, yet must still give that
  // point.
  EXPECT_EQ(Path(kUp, std::vector{kUp}, 10).At(0.5f), kUp);
}

TEST_F(Motion, ACopiedAnimatorPlaysItsDefaultStateOnItsOwnNodes) {
  Node& popup = world.CreateTemplate("popup");
  Node& panel = popup.AddChild("panel");
  auto& animator = popup.Add<Animator>();
  animator.defaultState = "show";
  animator.realTime = true;
  // The cue works on the root it is handed, so a copy renames itself and not the template.
  animator.AddState("show")
      .Track(panel, property::Scale, {{0, 0}, {1, 2, ease::Linear}})
      .Cue(1, [](Node& root) { root.SetName(root.Name() + "!"); });

  // With world time stopped, the copy can move only because its animator runs in real time.
  world.SetTimeScale(0);
  Node& copy = popup.Copy();
  // A quarter of a second takes the scale a quarter of the way from 0 to 2.
  Step(15);
  EXPECT_THAT(copy.Child(0).LocalScale(), IsNear(Vec3(0.5f)));
  EXPECT_EQ(panel.LocalScale(), kOne);
  Step(90);
  EXPECT_EQ(copy.Child(0).LocalScale(), Vec3(2));
  EXPECT_EQ(copy.Name(), "popup!");
}

TEST_F(Motion, ParticlesBurstAtEachShowingAndThenTheScreenRests) {
  const Sprite dot = Sprite::Whole(std::make_shared<Texture>(Picture({2, 2})));
  node.Add<ParticleSystem>(ParticleSystem::Settings{.sprite = dot, .count = 5});
  for (int showing = 0; showing < 2; ++showing) {
    Step(2);
    EXPECT_EQ(VerticesOf(world.LastDrawList()).size(), 5u * 4);
    Step(65);
    // Once the burst is over nothing changes on screen, so the five steps that follow must present
    // no new frame.
    const int presented = device.display.presentCount;
    Step(5);
    EXPECT_EQ(device.display.presentCount, presented);
    node.SetActive(false);
    node.SetActive(true);
  }
}

TEST_F(Motion, ATrailSpansTheRecentWayAndIsGoneOnceItsNodeRests) {
  node.Add<Trail>(kWhite, 0.1f, 0.25f);
  TweenPosition(node, kRight, 1).SetEase(ease::Linear);
  Step(60);
  const std::vector<UiVertex> ribbon = VerticesOf(world.LastDrawList());
  ASSERT_FALSE(ribbon.empty());
  // The node moves one unit a second and the trail keeps 0.25 s, so its tail is at 0.75 when the
  // head reaches 1.
  EXPECT_NEAR(ribbon.front().position.x, 0.75f, 0.02f);
  EXPECT_NEAR(ribbon[ribbon.size() - 2].position.x, 1, 1e-4f);
  // 20 steps are a third of a second, longer than the trail keeps its points.
  Step(20);
  EXPECT_TRUE(VerticesOf(world.LastDrawList()).empty());
}

}  // namespace
}  // namespace kitbloom
