// Lets a node's mesh be cut in two by a plane. Both pieces keep the component, so each can be cut again.
#pragma once

#include <optional>
#include <vector>

#include "engine/draw/material.h"
#include "engine/scene/node.h"

namespace kitbloom {

class ComponentFields;

/// For a component that wants to hear when its node has been cut.
class SliceListener {
 public:
  virtual ~SliceListener() = default;
  virtual void OnSliced(Node& source, Node& negative, Node& positive) = 0;
};

/// Its node has a MeshRenderer. Planes are in the scene's space.
class SliceableSimple : public Component {
 public:
  /// Adds the component that a model file describes.
  static void Read(Node& node, const ComponentFields& fields);

  /// Leaves the negative side in this node and gives the positive one to a copy. Returns false, having
  /// changed nothing, when the plane doesn't divide the mesh or its Volume is below `minVolume`. Throws when
  /// there is no section material.
  bool Slice(const Plane& plane, float minVolume = 0);
  /// Whether the plane crosses the box around the mesh.
  bool CheckBounds(const Plane& plane) const;
  /// How far the mesh reaches from the plane on the side where it has less, in its own units.
  float ThinnerSide(const Plane& plane) const;
  /// Of the box around the mesh, in its own units.
  float Volume() const;

  /// Fills the faces that a cut opens.
  std::optional<Material> SectionViewMaterial;

  // What the last cut made.

  std::vector<Ref<Node>> OutObjectsPositive;
  std::vector<Ref<Node>> OutObjectsNegative;
  /// New roots, each in the middle of the piece that it holds: the negative one, and the positive one.
  Ref<Node> PartUp;
  Ref<Node> PartDown;

 private:
  static Node& SetPartToCenterMesh(Node& pivot, Node& piece);
  static void InvokeEvents(Node& source, Node& clone);

  Plane InMeshSpace(const Plane& plane) const;

  /// The submesh of all cut faces, from the first cut on.
  std::optional<std::size_t> sectionSubmesh_;
};

}  // namespace kitbloom
