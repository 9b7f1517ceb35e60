/*
 * Turns a slice model's texts into records and back, and delivers its thumbnail. Information and
 * status are read from XML, and the counts of pieces are derived from the status's lists. A
 * hand-authored cut passes through ReadCut wherever it was kept, so the loaders here hand on only
 * cuts whose lists agree. The thumbnail is either at hand or downloaded once into spriteUI, which
 * later requests then use.
 */
#include "core/catalogue/data_model_3d_v1.h"

#include <stdexcept>

#include "core/catalogue/server_catalogue.h"
#include "core/game_config.h"
#include "core/game_mgr.h"
#include "core/prefs_mgr.h"
#include "core/services/server_mgr.h"
#include "core/text/localize_mgr.h"
#include "core/text/ultils_funtion.h"
#include "core/text/xml_serializer.h"
#include "engine/device/http.h"
#include "engine/device/log.h"
#include "engine/resources/pack.h"
#include "engine/resources/picture_file.h"

namespace kitbloom {
namespace {

using FixedSliceData = DataModel3DV1::FixedSliceData;
using Model = DataModel3DV1::ModelContainData;

// An unset list is read as the empty text, so a status without a saved game needs no case of its
// own.
int CountItems(const std::optional<std::string>& list) {
  return static_cast<int>(UltilsFuntion::ParseList<int>(list.value_or("")).size());
}

/// None for the empty text, and for a cut that couldn't be made.
std::optional<FixedSliceData> ReadCut(const std::string& xml, const std::string& key) {
  if (xml.empty()) return std::nullopt;
  try {
    FixedSliceData cut = XMLSerializer::DeserializeXML<FixedSliceData>(xml);
    // Called only for its checks, and the result is dropped. Lists that parse as XML but don't fit
    // together are thus refused at loading, not when the model is being cut.
    cut.Cuts();
    return cut;
  } catch (const std::runtime_error& fault) {
    LogWarning("A cut of {} is ignored: {}", key, fault.what());
    return std::nullopt;
  }
}

}  // namespace

// The id and the two addresses have no element here, so ReadInfo leaves them at their defaults.
// With no urlImageUI, GetSpriteUI answers at once.
void DataModel3DV1::ModelDataInfo::Describe(XmlFields& xml) {
  xml.Element("ModelName", name);
  xml.Element("IsSpecial", isSpecial);
  xml.Element("MaxMarkRotate", maxMarkRotate);
  xml.Element("MinPartSlice", minPartSclice);
  xml.Element("MaxPartSlice", maxPartSclice);
  xml.Element("PriceWatchVideo", priceWatchvideo);
  xml.Element("PriceGold", priceGold);
  xml.Element("PriceGem", priceGem);
  xml.Element("PriceGoldUnlockVideo", priceGoldUnlockVideo);
  xml.Element("ShowIconRotate", isShowIconRotate);
  xml.Element("FixedSliceAvailable", fixedSliceAvailable);
  xml.Element("MaxPartHidePreview", maxPartHidePreview);
  xml.Element("IsNew", isNew);
}

// The element names are what stored statuses are read back by, so a member can be renamed freely
// but its text can't.
void DataModel3DV1::ModelDataStatus::Describe(XmlFields& xml) {
  xml.Element("Unlock", isUnlock);
  xml.Element("Complete", isComplete);
  xml.Element("HasPlayed", hasPlayed);
  xml.Element("RandomCutDirection", randomCutDirection);
  xml.Element("ShuffleIndexParts", shuffleIndexsParts);
  xml.Element("ProcessStatus", processStatus);
  xml.Element("CountWatchVideo", cntWatchVideo);
  xml.Element("IsRandomSlide", isRandomSlice);
}

void FixedSliceData::Describe(XmlFields& xml) {
  xml.Element("FixedCutDirection", fixedCutLocalDirection);
  xml.Element("FixedCutLocalPos", fixedCutLocalPos);
  xml.Element("FixedSequencePartCut", sequencePartCutIndex);
}

std::vector<FixedSliceData::Cut> FixedSliceData::Cuts() const {
  const std::vector<Vec3> directions = UltilsFuntion::ParseListVector3(fixedCutLocalDirection);
  const std::vector<Vec3> points = UltilsFuntion::ParseListVector3(fixedCutLocalPos);
  const std::vector<int> pieces = UltilsFuntion::ParseList<int>(sequencePartCutIndex);
  // The loop below indexes all three lists by the length of the first. Three empty lists pass, and
  // give no cuts.
  if (points.size() != directions.size() || pieces.size() != directions.size()) {
    throw std::runtime_error("its three lists differ in length");
  }

  std::vector<Cut> cuts;
  // With pieces 0, 1, 0 the first cut splits the whole, the second takes one of two pieces and the
  // third one of three, which leaves four. With 0, 2, 1 the second cut throws, as 2 is above its
  // index 1.
  for (int i = 0; i < std::ssize(directions); ++i) {
    // Each cut makes one more piece, so there are i + 1 before this one.
    if (pieces[i] < 0 || pieces[i] > i) throw std::runtime_error("it cuts a piece that isn't there");
    if (Normalized(directions[i]) == kZero) throw std::runtime_error("a plane has no direction");
    // The direction is kept as written: normalizing served only the test above.
    cuts.push_back({directions[i], points[i], pieces[i]});
  }
  return cuts;
}

void Model::ReadInfo(std::string_view text) {
  baseInfo = XMLSerializer::DeserializeXML<ModelDataInfo>(text);
}

void Model::Overlay(const ServerModel& server) {
  CatalogueModel::Overlay(server);
  // Assigning through the base type replaces the three piece numbers alone, and leaves the rest of
  // baseInfo as the call above made it.
  static_cast<PieceCounts&>(baseInfo) = server;
}

void Model::ReadStatus(std::string_view text) {
  ModelDataStatus status = XMLSerializer::DeserializeXML<ModelDataStatus>(text);
  status.countParts = CountItems(status.shuffleIndexsParts);
  status.countProcess = CountItems(status.processStatus);
  // Placed pieces prove that the model was played, even if the stored flag says otherwise. With
  // two placed, IsNew is false and the category doesn't count it.
  if (status.countProcess > 0) status.hasPlayed = true;
  // Comes last, so that a text that throws earlier leaves the present status whole.
  statusModel = std::move(status);
}

std::string Model::WriteStatus() const {
  return XMLSerializer::SerializeXML(statusModel);
}

// The lists in the status refer to pieces of one particular cut, so a hand-authored cut is stored
// along with them.
void Model::SaveGame() const {
  SaveStatusModel();
  SaveFixedSliceModel();
}

std::string Model::DisplayName() const {
  // A key that came from the server has no row in the packaged table.
  return LocalizeMgr::HasKey(key_model) ? LocalizeMgr::GetLocalizeString(key_model) : baseInfo.name;
}

// Of 8 pieces, 1 to 7 placed count as under way; 0 and 8 don't.
bool Model::IsUnderWay() const {
  return statusModel.countProcess > 0 && statusModel.countProcess < statusModel.countParts;
}

void Model::LoadFixedSliceLocal() {
  std::string xml;
  // A downloaded pack takes the place of the package entirely. If it has no cut file, the text
  // stays empty and the package isn't tried.
  if (const Pack* pack = DownloadedPack()) {
    const std::string name = UltilsFuntion::Format(GameConfig::ModelHandleCutFileFomat, {key_model});
    if (const std::string* text = pack->FindText(name)) xml = *text;
  } else {
    xml = UltilsFuntion::LoadTextFile(UltilsFuntion::Format(GameConfig::PATH_FIXED_SLICE, {key_model}));
  }
  std::optional<FixedSliceData> cut = ReadCut(xml, key_model);
  // After a failed read the flag is false while fixedSliceLocal keeps what it held, so the flag is
  // the one to ask.
  baseInfo.fixedSliceAvailable = cut.has_value();
  if (cut) fixedSliceLocal = std::move(cut);
}

void Model::LoadFixedSlicePref() {
  // Assigned in either case, so a missing or damaged copy clears the cut held before.
  fixedSlicePref = ReadCut(gameMgr_.prefsMgr->GetXMLFixedModel(key_model), key_model);
}

void Model::SaveFixedSliceModel() const {
  if (fixedSlicePref)
    gameMgr_.prefsMgr->SaveXMLFixedModel(key_model, XMLSerializer::SerializeXML(*fixedSlicePref));
}

Sprite Model::Thumbnail() {
  return spriteUI ? spriteUI : CatalogueModel::Thumbnail();
}

void Model::GetSpriteUI(const SpriteCallback& callbackgetdone) {
  if (spriteUI || baseInfo.urlImageUI.empty()) {
    // Kept, so that the next request is answered from spriteUI.
    spriteUI = Thumbnail();
    callbackgetdone(spriteUI);
  } else if (!downloadingSprite_) {
    DownloadSpriteUI(callbackgetdone);
  }
}

// The request's callback holds `this`, so the model has to outlive the download.
void Model::DownloadSpriteUI(SpriteCallback callbackgetdone) {
  downloadingSprite_ = true;
  gameMgr_.serverMgr->DownloadImageServer(
      baseInfo.urlImageUI,
      [this, done = std::move(callbackgetdone)](const HttpRequest& request, HttpRequestCallback outcome) {
        // Cleared before the outcome is looked at, so that after a failure or a damaged picture
        // the next GetSpriteUI can try again.
        downloadingSprite_ = false;
        if (outcome != HttpRequestCallback::Success) return;
        try {
          spriteUI = UltilsFuntion::CreateSpriteFromTexture(Texture(DecodePicture(request.body)));
        } catch (const std::runtime_error& fault) {
          LogWarning("The downloaded thumbnail of {} is ignored: {}", key_model, fault.what());
          return;
        }
        done(spriteUI);
      });
}

}  // namespace kitbloom
