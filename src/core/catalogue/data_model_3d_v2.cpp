/*
 * Reads a layered model's information from JSON and its status from XML, and writes the status
 * back as XML. The status keeps one list per layer, so its counts are sums over the layers.
 */
#include "core/catalogue/data_model_3d_v2.h"

#include "core/catalogue/json_fields.h"
#include "core/text/ultils_funtion.h"
#include "core/text/xml_serializer.h"

namespace kitbloom {
namespace {

using Model = DataModel3DV2::ModelContainData;

// Layers with 4 and 3 entries give 7; no layers give 0.
int CountOverLayers(const std::vector<std::string>& lists) {
  std::size_t count = 0;
  for (const std::string& list : lists) count += UltilsFuntion::ParseList<int>(list).size();
  return static_cast<int>(count);
}

}  // namespace

void DataModel3DV2::ModelDataStatus::Describe(XmlFields& xml) {
  xml.Element("Unlock", isUnlock);
  xml.Element("FirstComplete", isFirstComplete);
  xml.Element("Done", isDone);
  xml.Elements("ShuffleIndexParts", shuffleIndexsParts);
  xml.Elements("RotationParts", rotationParts);
  xml.Elements("ProcessStatus", processStatus);
  xml.Element("CountWatchVideo", cntWatchVideo);
  xml.Element("countAllPart", countAllPart);
  xml.Element("countProcess", countProcess);
}

void Model::ReadInfo(std::string_view text) {
  // Filled apart from baseInfo, so that a wrong field part-way through doesn't leave a half-read
  // record.
  ModelDataInfo info;
  JsonFields::Read(text, [&](const JsonFields& json) {
    info.ReadJson(json);
    json.Field("isNewDataServer", info.isNewDataServer);
    json.Field("maxLayer", info.maxLayer);
  });
  baseInfo = std::move(info);
}

void Model::ReadStatus(std::string_view text) {
  ModelDataStatus status = XMLSerializer::DeserializeXML<ModelDataStatus>(text);
  // Replaces the stored number. If the file says 5 but the lists hold 3 entries, the count is 3.
  status.countAllPart = CountOverLayers(status.shuffleIndexsParts);
  status.countProcess = CountOverLayers(status.processStatus);
  statusModel = std::move(status);
}

std::string Model::WriteStatus() const {
  return XMLSerializer::SerializeXML(statusModel);
}

}  // namespace kitbloom
