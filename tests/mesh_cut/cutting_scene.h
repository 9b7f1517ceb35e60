// A scene with things to cut, and with templates for their pieces.
#pragma once

#include <algorithm>
#include <utility>

#include "engine/bare_world.h"
#include "engine/geometry/mesh_transform.h"
#include "engine/scene/collider.h"
#include "engine/scene/skinned_mesh_renderer.h"
#include "support/logged_lines.h"
#include "support/near.h"
#include "support/sample_meshes.h"

namespace kitbloom {

class CuttingScene : public BareWorld {
 protected:
  static constexpr Material kSkin{Color::Hex(0xff8060)};
  static constexpr Material kFlesh{Color::Hex(0xfff0c0)};

  CuttingScene() {
    staticPiece.SetLocalPose({7, 8, 9}, FromEuler({70, 0, 30}), Vec3(2));
    staticPiece.Add<MeshRenderer>();
    staticPiece.Add<MeshCollider>();
    skinnedPiece.Add<SkinnedMeshRenderer>();
  }

  void Press(Key key) {
    device.display.Send({.kind = InputEvent::Kind::KeyDown, .key = key});
    Step();
  }

  static Node& AddSolid(const Mesh& mesh) {
    Node& solid = Node::Create("solid");
    solid.Add<MeshRenderer>(Share(mesh), std::vector{kSkin});
    solid.Add<SphereCollider>(0.5f);
    return solid;
  }

  /// A column from y = -2 to 2 under a node "rig". Its upper half follows the bone "elbow", below "shoulder".
  static SkinnedMeshRenderer& AddArm() {
    std::vector<Vec2> profile{{0, -2}};
    for (int i = -4; i <= 4; ++i) profile.emplace_back(0.4f, i / 2.f);
    profile.emplace_back(0, 2);
    Mesh mesh = TurnedMesh(profile, 12);
    for (const Vec3 position : mesh.positions) {
      const float upper = std::clamp(position.y / 2 + 0.5f, 0.f, 1.f);
      mesh.boneWeights.push_back({{0, 1}, {1 - upper, upper}});
    }
    Node& arm = Node::Create("rig").AddChild("arm");
    Node& shoulder = arm.AddChild("shoulder");
    shoulder.SetPosition(-2.f * kUp);
    Node& elbow = shoulder.AddChild("elbow");
    elbow.SetPosition(kZero);
    mesh.bindPoses = {glm::inverse(shoulder.LocalToScene()), glm::inverse(elbow.LocalToScene())};
    auto& skin = arm.Add<SkinnedMeshRenderer>(Share(mesh), std::vector{kSkin});
    skin.bones = {shoulder, elbow};
    skin.rootBone = shoulder;
    arm.Add<SphereCollider>(2.f);
    return skin;
  }

  /// Every mesh that the last frame drew, in scene space and in the order of the tree. A mirroring node's
  /// triangles are turned over, as the renderer turns over their front faces.
  std::vector<Mesh> Drawn() const {
    std::vector<Mesh> meshes;
    for (const MeshDraw& draw : world.LastDrawList().meshes) {
      Mesh seen = Transformed(*draw.mesh, draw.toScene);
      if (draw.submesh == 0) meshes.emplace_back(seen).submeshes.clear();
      meshes.back().submeshes.push_back(std::move(seen.submeshes[draw.submesh]));
    }
    return meshes;
  }

  /// Expects that each piece drawn now is closed and faces out, and that together they fill the space that
  /// `whole` did.
  void ExpectDrawnPiecesToMakeUp(const Mesh& whole) const {
    double volume = 0;
    Bounds bounds{whole.positions[0], whole.positions[0]};
    for (const Mesh& piece : Drawn()) {
      EXPECT_TRUE(IsClosed(piece));
      EXPECT_GT(VolumeOf(piece), 0);
      volume += VolumeOf(piece);
      bounds.Enclose(Bounds::Around(piece.positions));
    }
    EXPECT_NEAR(volume, VolumeOf(whole), 1e-3);
    EXPECT_THAT(bounds.min, IsNear(Bounds::Around(whole.positions).min));
    EXPECT_THAT(bounds.max, IsNear(Bounds::Around(whole.positions).max));
  }

  LoggedLines log;
  Node& staticPiece = world.CreateTemplate("static piece");
  Node& skinnedPiece = world.CreateTemplate("skinned piece");
};

}  // namespace kitbloom
