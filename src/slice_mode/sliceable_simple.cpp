/*
 * Cuts a node's mesh in two along a plane and hangs the halves under new pivots. Slice checks the
 * box, moves the plane into mesh space, splits the mesh, and copies the node for the positive
 * half. Because each piece carries the section submesh's index and material, later cuts add their
 * faces to that same submesh. Volume and ThinnerSide let a caller judge a cut beforehand.
 */
#include "slice_mode/sliceable_simple.h"

#include <algorithm>
#include <stdexcept>

#include "core/text/ultils_funtion.h"
#include "engine/geometry/slicer.h"
#include "engine/resources/pack.h"
#include "engine/scene/mesh_renderer.h"

namespace kitbloom {
namespace {

const Mesh& MeshOf(const Node& node) {
  const SharedMesh& mesh = node.Require<MeshRenderer>().mesh;
  if (!mesh) throw std::runtime_error(node.Name() + " has no mesh to cut");
  return *mesh;
}

}  // namespace

void SliceableSimple::Read(Node& node, const ComponentFields& fields) {
  auto& sliceable = node.Add<SliceableSimple>();
  const std::vector<float> rgba = fields.Numbers("SectionViewMaterial");
  // A missing colour is accepted here and leaves the material unset, which makes a later Slice
  // throw.
  if (rgba.empty()) return;
  if (rgba.size() != 4) throw std::runtime_error("SectionViewMaterial is no colour");
  const Vec4 color = glm::clamp(Vec4(rgba[0], rgba[1], rgba[2], rgba[3]), 0.f, 1.f);
  sliceable.SectionViewMaterial = Material{{color.x, color.y, color.z, color.w}};
}

bool SliceableSimple::Slice(const Plane& plane, float minVolume) {
  if (!SectionViewMaterial) throw std::logic_error("SectionViewMaterial == null");
  if (!CheckBounds(plane) || Volume() < minVolume) return false;

  Node& self = GetNode();
  // The first cut puts its faces in a new submesh after the existing ones: a mesh with two gets
  // index 2, and later cuts reuse 2.
  const std::size_t section = sectionSubmesh_.value_or(MeshOf(self).submeshes.size());
  std::optional<Halves> halves = SliceMesh(MeshOf(self), InMeshSpace(plane), section);
  if (!halves) return false;

  sectionSubmesh_ = section;
  auto& renderer = self.Require<MeshRenderer>();
  // On a later cut this drops the old section material, so the one pushed next lands at index
  // `section` again.
  renderer.materials.resize(section);
  renderer.materials.push_back(*SectionViewMaterial);

  // Copied after the section index and the materials are set, so the clone starts with both; then
  // the two meshes are replaced.
  Node& clone = self.Copy(self.Parent());
  renderer.mesh = Share(std::move(halves->negative));
  clone.Require<MeshRenderer>().mesh = Share(std::move(halves->positive));
  InvokeEvents(self, clone);

  OutObjectsNegative = {self};
  OutObjectsPositive = {clone};
  PartUp = SetPartToCenterMesh(Node::Create("partObject"), self);
  PartDown = SetPartToCenterMesh(Node::Create("partObject"), clone);
  return true;
}

bool SliceableSimple::CheckBounds(const Plane& plane) const {
  constexpr int kCorners = 8;
  const Bounds box = GetNode().Require<MeshRenderer>().SceneBounds();
  int above = 0;
  for (int corner = 0; corner < kCorners; ++corner) above += plane.Distance(box.Corner(corner)) > 0;
  // Corners on the plane count as not above. Crossing the box doesn't prove that the mesh is
  // crossed, so SliceMesh can still refuse.
  return above > 0 && above < kCorners;
}

float SliceableSimple::ThinnerSide(const Plane& plane) const {
  const Plane local = InMeshSpace(plane);
  float below = 0, above = 0;
  for (Vec3 position : MeshOf(GetNode()).positions) {
    const float distance = local.Distance(position);
    below = std::max(below, -distance);
    above = std::max(above, distance);
  }
  // The local normal isn't of unit length: in a node scaled by 2 its length is 2, and the division
  // turns scene distances into mesh units. A plane that misses the mesh gives 0.
  return std::min(below, above) / glm::length(local.normal);
}

float SliceableSimple::Volume() const {
  return UltilsFuntion::VolumeVector(MeshOf(GetNode()).bounds.Extent());
}

Node& SliceableSimple::SetPartToCenterMesh(Node& pivot, Node& piece) {
  pivot.SetPosition(piece.ToScene(MeshOf(piece).bounds.Center()));
  piece.SetParent(&pivot);
  return pivot;
}

void SliceableSimple::InvokeEvents(Node& source, Node& clone) {
  for (SliceListener* listener : source.GetAll<SliceListener>()) listener->OnSliced(source, source, clone);
}

Plane SliceableSimple::InMeshSpace(const Plane& plane) const {
  // A plane times the matrix, as a row vector, gives the same distance for a mesh point as the
  // scene plane gives for that point in the scene, so no inverse is needed.
  const Vec4 local = Vec4(plane.normal, -plane.offset) * GetNode().LocalToScene();
  return {Vec3(local), -local.w};
}

}  // namespace kitbloom
