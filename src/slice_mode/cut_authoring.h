// A designer's tools for preparing a model's fixed cut by hand. Play never calls them.
#pragma once

#include <string>
#include <vector>

#include "slice_mode/model_cutter.h"

namespace kitbloom {

class CutAuthoring : public Component {
 public:
  /// Starts on an uncut copy of `model`, at the scene's origin.
  void Begin(const Node& model);
  /// Cuts one of the parts by `trPlane` and records that; false when the plane misses it.
  bool SliceSimple(const Node& target);
  /// Writes the recorded planes below the data folder, and returns the file's path.
  std::string SaveSliceData() const;
  /// Begins on `targetModel` and repeats the cut that is packaged for it. Throws when there is none.
  void LoadFixedSliceData(const Node& targetModel);
  void ClearDataCut();
  /// A random cut that is slow enough to watch.
  Routine ieCutRandomObject(int maxPart);

  const std::vector<Ref<Node>>& Parts() const { return cutter_.partsCut; }

  /// The cutting plane goes through this node, and faces its up direction.
  Ref<Node> trPlane;

 private:
  /// 0 when it is none of the parts.
  int GetIndexPart(const Node& part) const;

  std::string key_model_;
  ModelCutter cutter_;
  std::vector<ModelCutter::FixedCut> cuts_;
};

}  // namespace kitbloom
