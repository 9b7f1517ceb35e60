/*
 * Builds small node trees in a test world, drives them frame by frame with Step and checks what
 * they noted. Components, routines and callbacks write lines through Probe::Note into one list
 * kept in the current World, and Probe::Take empties it, so an expectation sees what happened
 * since the last Take. Where the setup itself notes lines that don't matter, a test calls Take
 * once to discard them. The last two tests need no world and work directly on a camera's canvas
 * size and an event's listeners.
 */
#include <stdexcept>

#include "engine/bare_world.h"
#include "engine/motion/tween.h"
#include "engine/resources/resources.h"
#include "engine/scene/collider.h"
#include "engine/scene/event.h"
#include "engine/scene/mesh_renderer.h"
#include "support/logged_lines.h"
#include "support/near.h"
#include "support/sample_meshes.h"

namespace kitbloom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

/// Writes its hooks into a list that all probes of the World share.
struct Probe : Component {
  // The list hangs on the current World, so routines and plain callbacks can write to it without
  // having a component at hand.
  static void Note(std::string line) { World::Current().Static<Lines>().push_back(std::move(line)); }
  // Swaps in an empty list, so a line is reported once and the next expectation starts afresh.
  static Lines Take() { return std::exchange(World::Current().Static<Lines>(), {}); }

  void OnCreated() override { Note(GetNode().Name() + " created"); }
  void OnShown() override { Note(GetNode().Name() + " shown"); }
  void OnHidden() override { Note(GetNode().Name() + " hidden"); }
  void OnDisposed() override { Note(GetNode().Name() + " disposed"); }
  void OnApplicationPause() override { Note("pause"); }
  void OnApplicationResume() override { Note("resume"); }
  void OnApplicationQuit() override { Note("quit"); }

  std::vector<Ref<Node>> links;
};

struct FrameProbe : Component {
  void OnFirstShown() override { Probe::Note("first"); }
  void OnFrame() override { Probe::Note("frame"); }
  void OnLateFrame() override { Probe::Note("late"); }
};

// Both parameters are taken by value because a coroutine keeps its parameters in its own frame;
// references could dangle once StartRoutine has returned and the wait is still pending.
template <class Wait>
Routine NoteAfter(Wait wait, std::string line) {
  co_await wait;
  Probe::Note(line);
}

using Scene = BareWorld;

TEST_F(Scene, HooksFollowActivityInTheHierarchy) {
  // Neither the template nor its children run hooks. Its copy does, and the whole copy is created
  // before any part of it is shown.
  Node& screen = world.CreateTemplate("screen");
  screen.Add<Probe>();
  screen.AddChild("button").Add<Probe>();
  Node& canvas = Node::Create("canvas");
  canvas.SetActive(false);
  EXPECT_THAT(Probe::Take(), IsEmpty());

  Node& copy = screen.Copy();
  EXPECT_THAT(Probe::Take(), ElementsAre("screen created", "button created", "screen shown", "button shown"));
  copy.SetParent(&canvas);
  EXPECT_THAT(Probe::Take(), ElementsAre("screen hidden", "button hidden"));
  EXPECT_TRUE(copy.IsActiveSelf());
  // The button is already hidden through canvas, so switching it off notes nothing, and it stays
  // hidden when canvas comes on.
  copy.Child(0).SetActive(false);
  canvas.SetActive(true);
  EXPECT_THAT(Probe::Take(), ElementsAre("screen shown"));
}

TEST_F(Scene, AFrameRunsItsStepsInOrder) {
  Node& node = Node::Create("node");
  node.Add<FrameProbe>().StartRoutine(NoteAfter(NextFrame{}, "routine"));
  TweenScale(node, kZero, 0).OnComplete([] { Probe::Note("tween"); });
  world.AfterRealSeconds(0, [] {
    Probe::Note("delay");
    // A delay of zero set from inside a delay is due in the next frame, so delays that renew
    // themselves can't keep one frame going without end.
    World::Current().AfterRealSeconds(0, [] { Probe::Note("next delay"); });
  });
  Step();
  EXPECT_THAT(Probe::Take(), ElementsAre("delay", "first", "frame", "routine", "tween", "late"));
  Step();
  EXPECT_THAT(Probe::Take(), ElementsAre("next delay", "frame", "late"));
}

// StartRoutine runs the body up to its first co_await before it returns, which is why "started" is
// noted before "returned".
Routine StartsWaitsOfNoLength(Node* node) {
  Probe::Note("started");
  TweenScale(*node, kZero, 0).OnComplete([] { Probe::Note("tween"); });
  co_await Seconds{0};
  Probe::Note("routine");
}

TEST_F(Scene, ARoutineStartsAtOnceButNoWaitEndsInTheFrameThatSetIt) {
  Node& node = Node::Create("node");
  // Delays run first in a frame, so the routine and tween steps of that same frame are still to
  // come. Setting the zero waits here shows that those steps leave them for the next frame.
  world.AfterRealSeconds(0, [&] {
    node.Add<FrameProbe>().StartRoutine(StartsWaitsOfNoLength(&node));
    Probe::Note("returned");
  });
  Step();
  EXPECT_THAT(Probe::Take(), ElementsAre("started", "returned", "first", "frame", "late"));
  Step();
  EXPECT_THAT(Probe::Take(), ElementsAre("frame", "routine", "tween", "late"));
}

// Destroys its node in the frame's last hook and writes to the store while being disposed. Both
// drawing and the store's commit must therefore follow disposal within the same Step.
struct LastWords : Component {
  void OnLateFrame() override { GetNode().Destroy(); }
  void OnDisposed() override { GetWorld().GetDevice().store.Set("last words", 1); }
};

TEST_F(Scene, WhatIsDestroyedLateInAFrameIsNotDrawnAndItsLastWriteIsCommitted) {
  Node& node = Node::Create("node");
  node.Add<MeshRenderer>(Share(BlocksMesh({"#"})), std::vector<Material>(1));
  Step();
  EXPECT_THAT(world.LastDrawList().meshes, testing::SizeIs(1));
  node.Add<LastWords>();
  Step();
  EXPECT_THAT(world.LastDrawList().meshes, IsEmpty());
  EXPECT_TRUE(device.store.committed.contains("last words"));
}

TEST_F(Scene, DestructionWaitsForTheFramesEndAndLeavesRefsAbsent) {
  Node& node = Node::Create("node");
  const Ref<Probe> probe = node.AddChild("child").Add<Probe>();
  TweenScale(node, kZero, 0.1f).OnComplete([] { Probe::Note("tween"); });
  Probe::Take();

  // Destroying a node twice, and a child whose parent is already going, must still hide and
  // dispose the child just once.
  node.Destroy();
  node.Destroy();
  node.Child(0).Destroy();
  EXPECT_TRUE(probe);
  // Thirty steps last about half a second, well past the tween's 0.1, so a tween that outlived its
  // node would have noted its end here.
  Step(30);
  EXPECT_THAT(Probe::Take(), ElementsAre("child hidden", "child disposed"));

  // New nodes may reuse what the destroyed ones left behind. The old Ref must still read as
  // absent, and following it must throw instead of reaching a newcomer.
  for (int i = 0; i < 3; ++i) Node::Create("takes a freed slot");
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->GetNode(), std::logic_error);
}

TEST_F(Scene, ACopyRefersToItselfAndHasItsOwnMaterials) {
  Node& outside = Node::Create("outside");
  Node& original = Node::Create("original");
  Node& inside = original.AddChild("inside");
  // The links cover a node inside the copied tree, one outside it and the root itself. The copy
  // redirects the first and last to its own nodes and keeps the one to outside.
  original.Add<Probe>().links = {inside, outside, original};
  inside.Add<MeshRenderer>(Share({}), std::vector<Material>(1));

  Node& copy = original.Copy();
  EXPECT_THAT(copy.Require<Probe>().links, ElementsAre(Ref(copy.Child(0)), Ref(outside), Ref(copy)));
  EXPECT_EQ(original.Require<Probe>().links[0].Get(), &inside);

  MeshRenderer& renderer = *copy.FindBelow<MeshRenderer>();
  renderer.materials[0].color = kBlack;
  // Original and copy share the mesh but hold separate materials, so blackening the copy's leaves
  // the original's white.
  EXPECT_EQ(renderer.mesh, inside.Require<MeshRenderer>().mesh);
  EXPECT_EQ(inside.Require<MeshRenderer>().materials[0].color, kWhite);
}

TEST_F(Scene, SearchesBelowANodeIgnoreItsAncestors) {
  Node& hidden = Node::Create("hidden");
  hidden.SetActive(false);
  Node& part = hidden.AddChild("part");
  Node& off = part.AddChild("off");
  off.Add<Probe>();
  off.SetActive(false);
  Probe& on = part.AddChild("on").Add<Probe>();

  // Activity is judged from part downwards: "on" is found although the inactive hidden stands
  // above it, and "off" is skipped because it is switched off itself. Find by name returns
  // inactive nodes as well.
  EXPECT_THAT(part.AllBelow<Probe>(), ElementsAre(&on));
  EXPECT_EQ(world.Find("off"), &off);
}

TEST_F(Scene, ANewParentKeepsTheScenePoseAndAppendsLast) {
  Node& from = Node::Create("from");
  from.SetLocalPose({1, 2, 3}, FromEuler({-25, 40, 0}), Vec3(2));
  Node& to = Node::Create("to");
  // Both parents are scaled uniformly. Uneven scales under a rotation would shear the node, which
  // a position, rotation and scale can't express, so its pose couldn't be kept exactly.
  to.SetLocalPose({0, -1, 0}, FromEuler({0, 0, 90}), Vec3(0.25f));
  to.AddChild("first");
  Node& node = from.AddChild("node");
  node.SetLocalPose({1, 0, 0}, FromEuler({0, 90, 0}));
  const Vec3 corner = node.ToScene(kOne);

  node.SetParent(&to);
  EXPECT_THAT(node.ToScene(kOne), IsNear(corner));
  EXPECT_EQ(node.SiblingIndex(), 1);
  // Moving the parent from y -1 to 0 must carry the node one unit up, which shows that it really
  // hangs on its new parent.
  to.SetLocalPosition({0, 0, 0});
  EXPECT_THAT(node.ToScene(kOne), IsNear(corner + kUp));
  // The node is now a child of to, so this would close a cycle in the hierarchy.
  EXPECT_THROW(to.SetParent(&node), std::logic_error);
}

TEST_F(Scene, PausingHoldsGameTimeButNotRealTime) {
  Probe& probe = Node::Create("node").Add<Probe>();
  Probe::Take();
  probe.StartRoutine(NoteAfter(Seconds{0.25f}, "game"));
  probe.StartRoutine(NoteAfter(RealSeconds{0.25f}, "real"));
  world.SetTimeScale(0);
  Step(15);
  EXPECT_THAT(Probe::Take(), ElementsAre("real"));
  world.SetTimeScale(1);
  // A wait of 0.25 ends on the 15th step at about a sixtieth of a second each. Fourteen steps fall
  // just short, provided the 15 paused ones added nothing to game time.
  Step(14);
  EXPECT_THAT(Probe::Take(), IsEmpty());
  Step();
  EXPECT_THAT(Probe::Take(), ElementsAre("game"));
}

Routine StopsItself(Probe* probe) {
  co_await NextFrame{};
  // The stopped routine is the one running, so it goes on to its next co_await and isn't resumed
  // from there.
  probe->StopAllRoutines();
  Probe::Note("stopping");
  co_await NextFrame{};
  Probe::Note("went on");
}

TEST_F(Scene, RoutinesStopByHandleByThemselvesAndWithTheirNode) {
  Probe& probe = Node::Create("a").Add<Probe>();
  probe.StartRoutine(NoteAfter(NextFrame{}, "stopped by handle")).Stop();
  probe.StartRoutine(StopsItself(&probe));
  Node& other = Node::Create("b");
  other.Add<Probe>().StartRoutine(NoteAfter(NextFrame{}, "stopped with its node"));
  // Switching the node off ends its routines, and switching it on again doesn't bring them back.
  other.SetActive(false);
  other.SetActive(true);
  Probe::Take();
  Step(3);
  EXPECT_THAT(Probe::Take(), ElementsAre("stopping"));
}

struct Thrower : Component {
  static Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("from a routine");
  }
  void OnFrame() override { throw std::runtime_error("from a hook"); }
};

TEST_F(Scene, AnExceptionIsLoggedAndTheFrameGoesOn) {
  LoggedLines log;
  Node& node = Node::Create("node");
  node.Add<Thrower>().StartRoutine(Thrower::Throws());
  // Added after Thrower on the same node, so its lines prove that a throwing hook doesn't keep the
  // next component from its turn. Frame hooks precede routines, which fixes the order of the two
  // errors.
  node.Add<FrameProbe>();
  Step();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("from a hook"), HasSubstr("from a routine")));
  EXPECT_THAT(Probe::Take(), ElementsAre("first", "frame", "late"));
}

TEST_F(Scene, LoadingASceneKeepsOnlyWhatAskedToStay) {
  // LoadSceneAsync("Next") finds this under "Scenes/Next". The children added to scene end up as
  // root nodes, and links between them lead to the loaded nodes.
  world.GetResources().AddTemplate("Scenes/Next", [](Node& scene) {
    Node& first = scene.AddChild("first");
    first.Add<Probe>().links = {scene.AddChild("second")};
  });
  Node::Create("goes");
  Node::Create("stays").KeepAcrossScenes();
  world.LoadSceneAsync("Next");
  EXPECT_FALSE(world.Find("first"));
  Step();
  EXPECT_FALSE(world.Find("goes"));
  EXPECT_TRUE(world.Find("stays"));
  EXPECT_EQ(world.Find("first")->Parent(), nullptr);
  EXPECT_EQ(world.Find("first")->Require<Probe>().links[0].Get(), world.Find("second"));
  EXPECT_THAT(Probe::Take(), ElementsAre("first created", "first shown"));
}

TEST_F(Scene, RaysHitTheNearestActiveColliderOfTheirLayers) {
  Node& holder = Node::Create("holder");
  holder.SetLocalScale(Vec3(2));
  Node& ball = holder.AddChild("ball");
  // The holder's scale of 2 makes the radius 1, so a ray at x 0.9 hits; unscaled, it would miss.
  ball.Add<SphereCollider>(0.5f);
  ball.SetLayer(3);
  Node& wall = Node::Create("wall");
  wall.SetLocalPosition({0, 0, 5});
  wall.Add<BoxCollider>(Vec3(4, 4, 1));

  const Ray ray{{0.9f, 0, -10}};
  EXPECT_EQ(Raycast(ray, ~0u), &ball);
  // Mask 1 is the bit of layer 0. The ball's layer 3 has bit 8, so the ray passes through it to
  // the wall.
  EXPECT_EQ(Raycast(ray, 1), &wall);
  // The wall's front is at z 4.5, which is 14.5 from the ray's start and beyond the limit of 14.
  EXPECT_EQ(Raycast(ray, 1, 14), nullptr);
  // The wall is 4 wide and ends at x 2.
  EXPECT_EQ(Raycast({{2.1f, 0, -10}}, ~0u), nullptr);
  holder.SetActive(false);
  EXPECT_EQ(Raycast(ray, ~0u), &wall);
}

TEST_F(Scene, AFlickWithinOneFrameIsSeenAsPressMoveAndRelease) {
  using enum InputEvent::Kind;
  device.display.Send({TouchDown, 7, {10, 10}});
  device.display.Send({TouchMove, 7, {50, 10}});
  device.display.Send({TouchUp, 7, {90, 10}});
  const Input& input = world.GetInput();
  // Three events sent before one Step are spread over three frames, so code that polls once a
  // frame misses neither press nor release. The second frame already shows the last position, 90,
  // while the release waits for the third.
  Step();
  EXPECT_TRUE(input.PointerPressed() && input.PointerPosition().x == 10);
  Step();
  EXPECT_TRUE(input.PointerHeld() && input.PointerPosition().x == 90);
  Step();
  EXPECT_TRUE(input.PointerReleased() && !input.PointerHeld());
  Step();
  EXPECT_THAT(input.Touches(), IsEmpty());
}

TEST_F(Scene, TheBackgroundLiftsTheFingersAndQuittingTellsTheGame) {
  using enum InputEvent::Kind;
  Node::Create("node").Add<Probe>();
  Probe::Take();
  device.display.Send({TouchDown, 0, {10, 10}});
  Step();
  // No TouchUp is sent, so the release seen after the next Step comes from going to the
  // background.
  device.display.Send({Background});
  Step();
  EXPECT_TRUE(world.GetInput().PointerReleased());
  device.display.Send({Foreground});
  device.display.Send({Quit});
  Step(2);
  EXPECT_TRUE(world.HasQuit());
  EXPECT_THAT(Probe::Take(), ElementsAre("pause", "resume", "quit"));
}

TEST(Stage, TakesItsHeightFromTheFirstScreenAndKeepsIt) {
  // The canvas is 1080 wide and its height follows the screen's shape within 1920 and 2520. For
  // 720 by 1560 it is 1080 * 1560 / 720 = 2340; 768 by 1024 would give 1440 and is raised to 1920;
  // 400 by 1200 would give 3240 and is cut to 2520.
  const std::pair<Size, float> heights[] = {
      {{540, 960}, 1920}, {{720, 1560}, 2340}, {{768, 1024}, 1920}, {{400, 1200}, 2520}};
  for (const auto& [screen, height] : heights) {
    Camera camera(screen);
    camera.SetScreenSize({100, 200});
    EXPECT_EQ(camera.CanvasSize(), Vec2(1080, height));
    // The screen's far corner lies half a canvas from the centre, at 192 canvas units to a scene
    // unit. A height of 1920 gives y = 1 + 5 = 6.
    EXPECT_THAT(camera.ScreenToScene({100, 200}), IsNear(Vec3(540 / 192.f, 1 + height / 384, -10)));
  }
}

TEST(Event, RemovesOneListenerAtATimeAndNotFromARunningRaise) {
  struct Counter {
    void Add(int amount) { total += amount; }
    int total = 0;
  } counter;
  Event<int> event;
  // This listener runs first and removes one of the two Adds, yet the running raise still calls
  // those it began with. Raising 1 adds 2, raising 10 adds 10 through the one left, and raising
  // 100 finds none, which makes 12.
  event.Add([&](int) { event.Remove(&counter, &Counter::Add); });
  event.Add(&counter, &Counter::Add);
  event.Add(&counter, &Counter::Add);
  for (int amount : {1, 10, 100}) event(amount);
  EXPECT_EQ(counter.total, 12);
}

}  // namespace
}  // namespace kitbloom
