/*
 * Records the cuts made to a model, writes them out as XML, and loads such a record to make the
 * cuts again. Begin names the model and empties the record, and SliceSimple adds to it. Order
 * matters: each cut names its piece by the index it had just before that cut, so a replay has to
 * follow the same sequence.
 */
#include "slice_mode/cut_authoring.h"

#include <algorithm>

#include "core/text/file_ultil.h"
#include "core/text/ultils_funtion.h"
#include "core/text/xml_serializer.h"
#include "engine/device/log.h"
#include "engine/device/services.h"
#include "engine/scene/world.h"

namespace kitbloom {
namespace {

using FixedSliceData = DataModel3DV1::FixedSliceData;

constexpr char kSavedCut[] = "{0}/MainGame/Model/Resources/DataFixedSlice/{1}.xml";
constexpr char kPackagedCut[] = "DataModels/{0}_FixedDataSlice";
constexpr float kSecondsBetweenCuts = 0.1f;

}  // namespace

void CutAuthoring::Begin(const Node& model) {
  cuts_.clear();
  key_model_ = model.Name();
  cutter_.Begin(model);
}

// The cut is made with the rounded plane, so that the designer sees what the player will get.
bool CutAuthoring::SliceSimple(const Node& target) {
  // Direction and point are stored in the piece's own space, so the cut doesn't depend on how the
  // piece stands in the scene. The index is taken here because Apply may change the list of parts.
  const ModelCutter::FixedCut cut{ModelCutter::AsStored(Inverse(target.Rotation()) * trPlane->Up()),
                                  ModelCutter::AsStored(target.ToLocal(trPlane->Position())),
                                  GetIndexPart(target)};
  // A cut that fails stays out of the record.
  if (!cutter_.Apply(cut)) return false;
  cuts_.push_back(cut);
  return true;
}

std::string CutAuthoring::SaveSliceData() const {
  // Three parallel lists: entry i of each belongs to cut i.
  std::vector<Vec3> directions, points;
  std::vector<int> pieces;
  for (const ModelCutter::FixedCut& cut : cuts_) {
    LogDebug("cutindex :{}", cut.piece);
    directions.push_back(cut.direction);
    points.push_back(cut.localPos);
    pieces.push_back(cut.piece);
  }
  const FixedSliceData data{UltilsFuntion::ConvertListToString(directions),
                            UltilsFuntion::ConvertListToString(points),
                            UltilsFuntion::ConvertListToString(pieces)};
  std::string path =
      UltilsFuntion::Format(kSavedCut, {GetWorld().GetDevice().system.DataFolder(), key_model_});
  FileUltil::WriteFile(path, XMLSerializer::SerializeXML(data));
  return path;
}

void CutAuthoring::LoadFixedSliceData(const Node& targetModel) {
  // Has to come first, as it sets key_model_, from which the resource's name is built.
  Begin(targetModel);
  const std::string xml = UltilsFuntion::LoadTextFile(UltilsFuntion::Format(kPackagedCut, {key_model_}));
  // Filling cuts_ as well lets further cuts be added to the loaded ones and saved with them.
  cuts_ = XMLSerializer::DeserializeXML<FixedSliceData>(xml).Cuts();
  cutter_.SetFixedCutToObject(cuts_);
}

void CutAuthoring::ClearDataCut() {
  cuts_.clear();
  cutter_.ClearDataCut();
}

// Makes one cut every 0.1 seconds until CutBiggestPart returns false. These cuts go through
// cutter_ alone and don't enter cuts_.
Routine CutAuthoring::ieCutRandomObject(int maxPart) {
  while (cutter_.CutBiggestPart(maxPart)) co_await Seconds{kSecondsBetweenCuts};
}

int CutAuthoring::GetIndexPart(const Node& part) const {
  const auto found = std::ranges::find(Parts(), &part, &Ref<Node>::Get);
  return found == Parts().end() ? 0 : static_cast<int>(found - Parts().begin());
}

}  // namespace kitbloom
