#include "slice_mode/model_cutter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/text/ultils_funtion.h"
#include "engine/device/log.h"
#include "engine/math/random.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/world.h"
#include "slice_mode/sliceable_simple.h"

namespace kitbloom {
namespace {

/// A part is only cut while it has this much of its even share of the model's volume.
constexpr float kLeastShare = 0.1f;
/// A plane through the middle of a bent piece's box can miss the piece, or shave off a crumb that nobody
/// would see in the list. A half is at least this thick, in edges of a cube as big as the piece's box.
constexpr float kThinnestHalf = 0.15f;
constexpr int kMostDirections = 50;

SliceableSimple& SliceableOf(const Node& part) {
  auto* sliceable = part.FindBelow<SliceableSimple>();
  if (!sliceable) throw std::runtime_error(part.Name() + " can't be cut");
  return *sliceable;
}

}  // namespace

void ModelCutter::CheckModel(const Node& model) {
  const auto sliceables = model.AllBelow<SliceableSimple>();
  if (sliceables.size() != 1 || &sliceables[0]->GetNode() == &model)
    throw std::runtime_error("it needs exactly one SliceableSimple, below its root");
  if (!sliceables[0]->SectionViewMaterial) throw std::runtime_error("SectionViewMaterial == null");

  const auto* renderer = sliceables[0]->GetNode().Get<MeshRenderer>();
  if (!renderer || !renderer->mesh) throw std::runtime_error("it has no mesh to cut");
  if (!std::isnormal(UltilsFuntion::VolumeVector(renderer->SceneBounds().Extent())))
    throw std::runtime_error("it has no size");
}

void ModelCutter::ClearDataCut() {
  for (const Ref<Node>& part : partsCut) {
    if (part) part->Destroy();
  }
  partsCut.clear();
  cutRandomDirections.clear();
}

void ModelCutter::Begin(const Node& model) {
  ClearDataCut();
  Node& copy = model.Copy();
  copy.SetLocalPose(kZero);
  partsCut = {copy};
  modelVolume_ = SliceableOf(copy).Volume();
}

void ModelCutter::CutRandomObject(int maxPart) {
  while (CutBiggestPart(maxPart)) continue;
}

bool ModelCutter::CutBiggestPart(int maxPart) {
  if (std::ssize(partsCut) >= maxPart) return false;
  const int index = GetIndexBiggestPart();
  const Node& part = *partsCut[index];
  const SliceableSimple& sliceable = SliceableOf(part);
  const float thinnest = kThinnestHalf * std::cbrt(sliceable.Volume());
  const float minVolume = kLeastShare * modelVolume_ / static_cast<float>(maxPart);

  for (int drawn = 0; drawn < kMostDirections; ++drawn) {
    // Rounded first, or a restored game would be cut by other planes.
    const Vec3 direction = AsStored(Normalized(World::Current().GetRandom().InsideUnitSphere()));
    const Plane plane = Plane::Through(part.Position(), direction);
    if (sliceable.ThinnerSide(plane) >= thinnest && Divide(index, plane, minVolume)) {
      cutRandomDirections.push_back(direction);
      return true;
    }
  }
  return false;
}

// Only directions that did cut are stored, so none of the limits on drawing them is needed here.
void ModelCutter::SetCutDataToObject(std::span<const Vec3> directions) {
  for (Vec3 direction : directions) {
    LogDebug("{}", UltilsFuntion::ConvertListToString(std::vector{direction}));
    const int index = GetIndexBiggestPart();
    if (!Divide(index, Plane::Through(partsCut[index]->Position(), direction)))
      throw std::runtime_error("a stored plane misses its piece");
    cutRandomDirections.push_back(direction);
  }
}

void ModelCutter::SetFixedCutToObject(std::span<const FixedCut> cuts) {
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    LogDebug("{}", i);
    if (!Apply(cuts[i])) throw std::runtime_error("an authored plane misses its piece");
  }
}

bool ModelCutter::Apply(const FixedCut& cut) {
  const Node& part = *partsCut.at(cut.piece);
  return Divide(cut.piece, Plane::Through(part.ToScene(cut.localPos), part.Rotation() * cut.direction));
}

Vec3 ModelCutter::AsStored(Vec3 vector) {
  return UltilsFuntion::ParseVector3(UltilsFuntion::ConvertListToString(std::vector{vector}));
}

int ModelCutter::GetIndexBiggestPart() const {
  const auto volume = [](const Ref<Node>& part) { return SliceableOf(*part).Volume(); };
  return static_cast<int>(std::ranges::max_element(partsCut, {}, volume) - partsCut.begin());
}

bool ModelCutter::Divide(int index, const Plane& plane, float minVolume) {
  SliceableSimple& sliceable = SliceableOf(*partsCut[index]);
  if (!sliceable.Slice(plane, minVolume)) return false;
  partsCut[index]->Destroy();
  partsCut.erase(partsCut.begin() + index);
  partsCut.push_back(sliceable.PartUp);
  partsCut.push_back(sliceable.PartDown);
  return true;
}

}  // namespace kitbloom
