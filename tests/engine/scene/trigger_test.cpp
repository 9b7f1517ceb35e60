/*
 * Moves colliders through a thin, tilted gate and checks which entries its Trigger reports to the
 * Doorman beside it, then casts rays at a mesh with a hole. Positions are given in the gate's own
 * space and converted with ToScene, so the expected distances don't depend on its tilt.
 */
#include "engine/scene/trigger.h"

#include "engine/bare_world.h"
#include "engine/math/random.h"
#include "engine/scene/collider.h"
#include "support/sample_meshes.h"

namespace kitbloom {
namespace {

using testing::ElementsAre;

struct Doorman : Component, TriggerListener {
  void OnTriggerEntered(Node& other) override { entered.push_back(other.Name()); }

  std::vector<std::string> entered;
};

class Triggers : public BareWorld {
 protected:
  Triggers() {
    gate.SetLocalPose({1, 2, 3}, FromEuler({20, 40, 60}));
    gate.Add<BoxCollider>(kGateSize);
    gate.Add<Trigger>();
  }

  static constexpr Vec3 kGateSize{4, 2, 0.01f};
  // Members are initialised in order of declaration, after the BareWorld base and before the
  // constructor's body. The gate must therefore stay above doorman, which is added to it.
  Node& gate = Node::Create("gate");
  Doorman& doorman = gate.Add<Doorman>();
};

TEST_F(Triggers, ReportEachEntryOnce) {
  Node& crate = Node::Create("crate");
  crate.Add<MeshCollider>(Share(BlocksMesh({"#"})));
  crate.SetRotation(gate.Rotation());
  // The crate reaches 0.5 to either side. It is clear of the gate at 2, enters at 0.4, is still
  // inside at 0, has left at -0.6 and enters again at -0.4: two reports.
  for (const float depth : {2.f, 0.4f, 0.f, -0.6f, -0.4f}) {
    crate.SetPosition(gate.ToScene({2.3f, 0, depth}));
    Step(2);
  }
  EXPECT_THAT(doorman.entered, ElementsAre("crate", "crate"));
}

TEST_F(Triggers, FeelABallExactlyWhenItReachesThem) {
  Random random(1);
  for (int i = 0; i < 300; ++i) {
    const Vec3 local = random.InsideUnitSphere() * Vec3(3.5f, 2.5f, 1.5f);
    // The distance from the ball's centre to the nearest point of the gate, or 0 if the centre
    // lies inside.
    const float gap = glm::distance(local, glm::clamp(local, -kGateSize / 2.f, kGateSize / 2.f));
    Node& ball = Node::Create("ball");
    ball.SetLocalPose(gate.ToScene(local), kNoRotation, Vec3(2));
    // The ball's scale of 2 undoes the halving, so the radius is 0.95 or 1.05 times the gap: even
    // rounds fall just short and odd ones just touch.
    ball.Add<SphereCollider>(gap / 2 * (i % 2 == 0 ? 0.95f : 1.05f));
    // Destruction waits for the frame's end, so the ball takes part in this one Step and is gone
    // before the next round.
    ball.Destroy();
    Step();
    EXPECT_EQ(std::exchange(doorman.entered, {}).size(), gap == 0 ? 1 : i % 2) << i;
  }
}

TEST_F(BareWorld, RaysPassThroughTheHoleOfAMeshCollider) {
  Node& frame = Node::Create("frame");
  frame.SetLocalPose({0, 0, 5}, kNoRotation, Vec3(2));
  const auto& collider = frame.Add<MeshCollider>(Share(BlocksMesh({"###", "#.#", "###"})));

  EXPECT_EQ(collider.Intersect({kZero}), std::nullopt);
  // Blocks are 2 deep after scaling, so the front face is at z 4. From z 5 the ray starts inside
  // the block, and leaving through its back doesn't count as a hit.
  EXPECT_EQ(collider.Intersect({{2, 0.3f, 0}}), 4);
  EXPECT_EQ(collider.Intersect({{2, 0.3f, 5}}), std::nullopt);
}

}  // namespace
}  // namespace kitbloom
