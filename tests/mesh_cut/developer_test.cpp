/*
 * Runs small scenes frame by frame and checks what the debugging components draw and log. The
 * DeveloperAids tests share the nodes, key presses and log of CuttingScene, where a press also
 * steps one frame. PointerRay runs a whole Game instead, as it needs a screen to press and time to
 * pass. Logs are compared as whole lists, so an extra line fails as well.
 */
#include "mesh_cut/containers/cut_records.h"
#include "mesh_cut/cutting_scene.h"
#include "mesh_cut/developer/draw_bones.h"
#include "mesh_cut/developer/slice_test.h"
#include "mesh_cut/developer/testscript.h"
#include "player/game.h"
#include "support/drawn_quads.h"

namespace kitbloom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class DeveloperAids : public CuttingScene {
 protected:
  // A line is drawn as a quad of four vertices, so 12 vertices count as three lines.
  std::size_t LinesDrawn() const { return VerticesOf(world.LastDrawList()).size() / 4; }
};

TEST_F(DeveloperAids, BoneLinesLastOneFrameAndALoopsLinesLinger) {
  Node& rig = *AddArm().GetNode().Parent();
  rig.Add<DrawBones>();
  const IntersectionLoop loop({1}, {{kUp, kOne}, {kZero, kRight}});
  Step(3);
  // After three frames there are still two bone lines and one from the loop; bone lines that
  // lingered would have added up.
  EXPECT_EQ(LinesDrawn(), 3);
  // Index 1 picks the edge from (0, 0, 0) to (1, 0, 0), whose middle is (0.5, 0, 0).
  EXPECT_EQ(loop.center, kRight / 2.f);

  rig.SetActive(false);
  Step();
  EXPECT_EQ(LinesDrawn(), 1);
}

TEST_F(DeveloperAids, DrawBonesRemovesItselfWhenThereIsNoSkin) {
  Node& node = Node::Create("bare");
  node.Add<DrawBones>();
  node.Add<SliceTest>();
  Press(Key::C);
  Step();

  EXPECT_THAT(node.GetAll<Component>(), ElementsAre(node.Get<SliceTest>()));
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("no skinned mesh renderer")));
}

TEST_F(DeveloperAids, TheScriptCountsPressesTurnsItsTargetAndReports) {
  auto& script = Node::Create("script").Add<testscript>();
  // With no target yet, this press can only count.
  Press(Key::G);
  script.target = Node::Create("target");
  script.target->SetPosition({1, 2, 3});
  Press(Key::G);
  EXPECT_EQ(script.i, 2);
  EXPECT_THAT(script.target->Forward(), IsNear(kRight));

  script.getinfoTransfrom();
  script.SaveJson();
  script.GetCenterPosMesh(Moved(BlocksMesh({"#"}), kUp));
  EXPECT_THAT(log.lines,
              ElementsAre("(0.0, 90.0, 0.0)", "(1.0, 2.0, 3.0)", StartsWith("(1.0"), HasSubstr("-1.0)"),
                          R"({"id":2,"name":"aaaaa"})", "2", "aaaaa", "center mesh:(-0.5, 0.5, -0.5)",
                          "center mesh:(0.5, 1.5, 0.5)", "center mesh:(0.0, 1.0, 0.0)"));
}

TEST(PointerRay, ReportsWhatIsUnderAHeldFingerAfterItsFirstSecond) {
  Game game;
  game.Step();  // Past the start-up's last log line.
  Node& ball = Node::Create("ball");
  ball.SetPosition({0, 1, -2});
  ball.Add<SphereCollider>(1.f);
  auto& script = ball.Add<testscript>();
  script.StartRoutine(script.ieCheckRaycast());
  LoggedLines log;

  game.Press(Vec2(game.GetWorld().GetCamera().ScreenSize()) / 2.f);
  game.Wait(0.9f);
  EXPECT_THAT(log.lines, IsEmpty());
  ASSERT_TRUE(game.WaitUntil([&] { return !log.lines.empty(); }, 0.2f));
  EXPECT_THAT(log.lines, ElementsAre("mouse pos (0.0, 1.0, -10.0)", "hitresult nameball"));

  log.lines.clear();
  // The ball's near side is now 11 units from the logged z of -10, not 7, and the hit line stops.
  ball.SetPosition({0, 1, 2});
  game.Step();
  EXPECT_THAT(log.lines, ElementsAre(StartsWith("mouse pos ")));
}

}  // namespace
}  // namespace kitbloom
