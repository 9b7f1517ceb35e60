/*
 * Scales and shifts one node so that the shown layer fills the stage. AddLayer turns the area that
 * a layer sweeps in a full turn into a view, and Show picks one by the order of adding, to be
 * applied in OnLateFrame. Call Reset before measuring, since the areas are taken in scene units.
 */
#include "layer_mode/layer_framing.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/mesh_renderer.h"
#include "engine/scene/node.h"

namespace kitbloom {
namespace {

/// What the meshes cover on the screen in the course of a full turn, measured from the pivot.
Rect SweptArea(const Node& pivot) {
  const Vec3 axis = pivot.Up(), origin = pivot.Position();
  const float tilt = std::abs(axis.z);
  Rect area;
  for (const MeshRenderer* renderer : pivot.AllBelow<MeshRenderer>()) {
    if (!renderer->mesh) continue;
    const Mat4& toScene = renderer->GetNode().LocalToScene();
    for (const Vec3 position : renderer->mesh->positions) {
      const Vec3 arm = TransformPoint(toScene, position) - origin;
      // Turning carries a point round a circle, seen as an ellipse: radius 2 and axis.z 0.5 reach
      // 2 sideways and 1 up and down.
      const float height = glm::dot(arm, axis), radius = glm::length(arm - axis * height);
      area.min = glm::min(area.min, Vec2(-radius, height * axis.y - radius * tilt));
      area.max = glm::max(area.max, Vec2(radius, height * axis.y + radius * tilt));
    }
  }
  return area;
}

}  // namespace

void LayerFraming::Reset() {
  layers_.clear();
  next_.reset();
  Apply({});
}

void LayerFraming::AddLayer(const Node& pivot) {
  const Rect area = SweptArea(pivot);
  // Raising the area to stage / mostScale_ caps the scale and avoids dividing by zero. With a
  // stage of 12 and a cap of 3, an area of 2 counts as 4 and gives 3; one of 24 gives 0.5, which
  // is raised to 1.
  const Vec2 room = stage_.Extent() / glm::max(area.Extent(), stage_.Extent() / mostScale_);
  layers_.push_back({std::max(std::min(room.x, room.y), 1.f), area.Center().y});
}

void LayerFraming::OnLateFrame() {
  if (next_) Apply(*next_);
  next_.reset();
}

void LayerFraming::Apply(View view) const {
  // The middle was measured at scale 1, so it is scaled too before it is moved onto the stage's
  // centre.
  GetNode().SetLocalPose(Vec3(stage_.Center(), 0) - kUp * view.middle * view.scale, kNoRotation,
                         Vec3(view.scale));
}

}  // namespace kitbloom
