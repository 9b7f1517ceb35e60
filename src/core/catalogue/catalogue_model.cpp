/*
 * Prepares a model's information, price, paths and status, and finds the template to build it
 * from, either in the game's resources or in a downloaded pack. The catalogue calls the loading
 * steps in a fixed order, since the key and the prices that later steps use may be replaced by the
 * server's. A pack is loaded from disk when first needed and then held in memory until it is
 * forgotten. A pack that fails to load is logged and treated as absent, so callers must be ready
 * for a null template.
 */
#include "core/catalogue/catalogue_model.h"

#include <algorithm>

#include "core/catalogue/catalogue_category.h"
#include "core/catalogue/server_catalogue.h"
#include "core/data/model_config.h"
#include "core/game_mgr.h"
#include "core/general_variables.h"
#include "core/prefs_mgr.h"
#include "core/services/server_mgr.h"
#include "core/text/file_ultil.h"
#include "core/text/packaged_text.h"
#include "core/text/ultils_funtion.h"
#include "core/text/values.h"
#include "engine/device/log.h"
#include "engine/resources/files.h"
#include "engine/resources/resources.h"
#include "engine/scene/mesh_renderer.h"
#include "engine/scene/world.h"

namespace kitbloom {
namespace {

Resources& GameResources() {
  return World::Current().GetResources();
}

std::string EscapedForAddress(std::string_view text) {
  constexpr std::string_view kPlain = "abcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string escaped;
  for (char c : text) {
    // Lower case serves the lookup alone; the letter itself is added unchanged. "Toy Car" becomes
    // "Toy%20Car".
    const bool plain = kPlain.find(ToLower(c)) != std::string_view::npos;
    // The cast keeps a byte above 127 from counting as negative where char is signed.
    escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

/// Throws unless the bytes are a sound pack that holds the model.
std::unique_ptr<Pack> LoadPackOf(const std::string& key, std::string_view bytes) {
  auto pack = std::make_unique<Pack>(GameResources().LoadPack(bytes));
  const Node* model = pack->FindTemplate(key);
  // Checked by key, because GetModelPrefab later looks the template up by that same key and would
  // otherwise find nothing.
  if (!model) throw std::runtime_error("it holds another model");
  if (!model->FindBelow<MeshRenderer>()) throw std::runtime_error("it has no mesh");
  return pack;
}

/// Null, with a line in the log, unless the file is such a pack.
std::unique_ptr<Pack> TryLoadPack(const std::string& path, const std::string& key) {
  try {
    return LoadPackOf(key, ReadWholeFile(path));
  } catch (const std::exception& fault) {
    LogWarning("The pack {} doesn't load: {}", path, fault.what());
    return nullptr;
  }
}

}  // namespace

CatalogueModel::CatalogueModel(GameMgr& gameMgr) : gameMgr_(gameMgr) {}

CatalogueModel::~CatalogueModel() = default;

void CatalogueModel::LoadBaseInfo(const CatalogueCategory& category) {
  ReadPackagedText(UltilsFuntion::Format(category.pathResourceDataModel, {key_model}),
                   [&](const std::string& text) { ReadInfo(text); });
}

void CatalogueModel::SetPriceType() {
  const ModelInfo& info = Info();
  // The first price above 0 wins, in the order video, gold, gem. A model priced at 2 videos and
  // 100 gold is therefore a RewardVideo model.
  unlockType = info.priceWatchvideo > 0 ? UnlockModelType::RewardVideo
               : info.priceGold > 0     ? UnlockModelType::UnlockGold
               : info.priceGem > 0      ? UnlockModelType::UnlockGem
                                        : UnlockModelType::Free;
}

void CatalogueModel::SetPathConfig(const CatalogueCategory& category) {
  // With the path "Models/{0}" and the key "car" this gives "Models/car", and "Models/car_config"
  // for the configuration.
  pathResoureModel = UltilsFuntion::Format(category.pathResourceModel, {key_model});
  pathResourceConfig = pathResoureModel + "_config";
}

void CatalogueModel::Overlay(const ServerModel& server) {
  // How a model turns goes with its packaged template; the server says all the rest.
  ModelInfo overlaid = server;
  // Taken from the packaged information before the line below overwrites it.
  overlaid.maxMarkRotate = Info().maxMarkRotate;
  overlaid.isShowIconRotate = Info().isShowIconRotate;
  Info() = std::move(overlaid);
  // The resource paths were built from the packaged key and aren't rebuilt, so they still lead to
  // the packaged template. The status and the downloaded pack go by the new key.
  key_model = server.id;
}

void CatalogueModel::LoadStatusModel() {
  try {
    if (const std::string text = gameMgr_.prefsMgr->GetXMLStatusModel(key_model); !text.empty())
      ReadStatus(text);
  } catch (const std::runtime_error&) {
    // Damage must never lock a model that the player may have paid for.
    Status().isUnlock = true;
  }

  // The unlock comes with the video that makes the count reach the price, so a count beyond it would never
  // unlock.
  int& watched = Status().cntWatchVideo;
  // With a price of 3, a stored count of 5 becomes 2, so the next video brings it to 3 and unlocks
  // the model.
  if (const int price = Info().priceWatchvideo; price > 0) watched = std::min(watched, price - 1);
  // Catches a negative stored count, also for a model that has no video price.
  watched = std::max(watched, 0);
}

void CatalogueModel::SaveStatusModel() const {
  gameMgr_.prefsMgr->SaveXMLStatusModel(key_model, WriteStatus());
}

float CatalogueModel::Progress() const {
  // Avoids a division by zero for a model without parts.
  if (PartCount() <= 0) return 0;
  // 3 of 12 parts give 0.25. A stored count above the number of parts, say 13 of 12, is held at 1.
  return std::clamp(static_cast<float>(Status().countProcess) / static_cast<float>(PartCount()), 0.f, 1.f);
}

void CatalogueModel::GetSpriteUI(const SpriteCallback& callbackgetdone) {
  // The callback runs before this returns, so a caller must have everything ready that it uses.
  callbackgetdone(Thumbnail());
}

Sprite CatalogueModel::Thumbnail() {
  const ModelConfig* config = GetModelConfig();
  if (!config) throw std::runtime_error("there is no model configuration " + pathResourceConfig);
  return config->spriteUI;
}

const ModelConfig* CatalogueModel::GetModelConfig() const {
  const Node* holder = GameResources().FindTemplate(pathResourceConfig);
  // Null has two causes: no template at that path, or one without a ModelConfig in it. Thumbnail
  // turns either into an exception.
  return holder ? holder->FindBelow<ModelConfig>() : nullptr;
}

bool CatalogueModel::CheckLocalModelAvailable() const {
  return GameResources().FindTemplate(pathResoureModel) != nullptr;
}

Node* CatalogueModel::GetModelPrefab() {
  const Pack* pack = DownloadedPack();
  // A pack that is held goes before the packaged template. The result is null when there is
  // neither.
  return pack ? pack->FindTemplate(key_model) : GameResources().FindTemplate(pathResoureModel);
}

void CatalogueModel::ForgetModelPrefab() {
  // A template that came from the pack goes with it, so it must no longer be in use. The next
  // GetModelPrefab loads the pack from its file again.
  pack_.reset();
  GameResources().ForgetTemplate(pathResoureModel);
}

const Pack* CatalogueModel::DownloadedPack() {
  // A pack in memory is returned at once. A model that has a packaged template needs none, so the
  // disk isn't touched for it.
  if (pack_ || CheckLocalModelAvailable()) return pack_.get();
  const std::string path = PackPath();
  if (!FileUltil::IsFileExists(path)) return nullptr;
  pack_ = TryLoadPack(path, key_model);
  try {
    // With the broken file gone, later calls stop at the check for its existence instead of
    // failing to load it each time.
    if (!pack_) FileUltil::DeleteFile(path);
  } catch (const std::runtime_error& fault) {
    LogWarning("{}", fault.what());
  }
  return pack_.get();
}

bool CatalogueModel::StorePack(std::string_view bytes) {
  try {
    // The bytes must prove loadable before they reach the disk, and pack_ changes only after the
    // write. If either step throws, the pack held before stays in use.
    std::unique_ptr<Pack> pack = LoadPackOf(key_model, bytes);
    FileUltil::WriteFile(PackPath(), bytes);
    pack_ = std::move(pack);
    return true;
  } catch (const std::exception& fault) {
    LogWarning("The downloaded pack of {} isn't stored: {}", key_model, fault.what());
    return false;
  }
}

std::string CatalogueModel::PackPath() const {
  // Nothing is put between the two, so the folder's path has to end with its separator.
  return gameMgr_.generalVariables->Path_Asset_Bundle + key_model;
}

std::string CatalogueModel::PackAddress() const {
  // Only the address is escaped; the file on disk carries the key as it is.
  return ServerConfig::URL_ASSET_BUNDLE() + EscapedForAddress(key_model);
}

}  // namespace kitbloom
