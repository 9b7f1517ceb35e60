/*
 * Builds the categories and models of a play mode from packaged files, the server's document and
 * the stored statuses, and then keeps unlocks, counts and the two gallery lists up to date.
 * Loading runs category by category, because each one's unlock depends on the finished models of
 * the one before. After that, changes come in through SaveCurrentModel, which counts a first
 * completion and raises the events. The catalogue listens to its own model event and uses it to
 * move the current model between the lists.
 */
#include "core/catalogue/catalogue.h"

#include <algorithm>

#include "core/data/game_data_mgr.h"
#include "core/game_mgr.h"
#include "core/general_variables.h"
#include "core/prefs_mgr.h"
#include "core/text/packaged_text.h"
#include "core/text/ultils_funtion.h"
#include "engine/device/log.h"

namespace kitbloom {
namespace {

bool Holds(const ModelList& list, const CatalogueModel& model) {
  return std::ranges::find(list, &model) != list.end();
}

/// Only the completion that meets the next category's condition exactly has the home screen celebrate it.
void CheckNewCategoryUnlock(GeneralVariables& run, const CatalogueCategory& next, int indexNext,
                            int finished) {
  // With a condition of 3, the third completion is announced; the fourth isn't, as the category is
  // open by then.
  if (next.conditionUnlock != finished) return;
  run.indexNewCategoryUnlock = indexNext;
  run.modeNewCategoryUnlock = run.playMode;
}

}  // namespace

Catalogue::Catalogue(GameMgr& gameMgr, std::vector<std::string> keys, std::string_view pathCategory,
                     Event<>& modelChange, Event<>& categoryChange)
    : onModelChange(modelChange),
      onCategoryChange(categoryChange),
      key_categories(std::move(keys)),
      gameMgr_(gameMgr),
      pathCategory_(pathCategory) {
  // The lists and the gallery therefore follow whenever onModelChange is raised, without a direct
  // call from SaveCurrentModel.
  onModelChange.Add(this, &Catalogue::OnModelChange);
}

void Catalogue::LoadData() {
  // The count doubles as the mark that loading has begun.
  if (maxCategory > 0) return;
  maxCategory = static_cast<int>(key_categories.size());
  dataServer = ReadServerDocument();
  // The order matters: IsConditionMet reads the number of finished models in the category before,
  // which must be complete by then.
  for (int index = 0; index < maxCategory; ++index) LoadCategory(index);
  OnLoaded();
}

// Reads the files afresh and keeps nothing but the keys, because one catalogue asks for the
// other's keys while that one may not be loaded yet.
CatalogueKeys Catalogue::PackagedKeys() const {
  CatalogueKeys keys;
  for (const std::string& key : key_categories) {
    ReadPackagedText(UltilsFuntion::Format(pathCategory_, {key}),
                     [&](const std::string& xml) { keys.push_back(ReadCategory(xml)->keyModels); });
  }
  return keys;
}

std::optional<DataCategoryServer> Catalogue::ReadServerDocument() const {
  const std::string json = gameMgr_.prefsMgr->DataCategoryServer();
  if (json.empty()) return std::nullopt;
  // The two catalogues keep their models' statuses and packs under one set of keys.
  const GameDataMgr& data = *gameMgr_.gameDataMgr;
  const CatalogueKeys catalogues[] = {data.dataCategoryV1.PackagedKeys(), data.dataCategoryV2.PackagedKeys()};
  return DataCategoryServer::Read(json, catalogues);
}

void Catalogue::LoadCategory(int index) {
  const std::string& key = key_categories[index];
  // One entry must be added for each key, since the position in dataCategories has to match the
  // position in key_categories.
  ReadPackagedText(UltilsFuntion::Format(pathCategory_, {key}),
                   [&](const std::string& xml) { dataCategories.push_back(ReadCategory(xml)); });
  CatalogueCategory& category = GetDataCategory(index);
  category.key_categoty = key;
  category.maxModel = static_cast<int>(category.keyModels.size());
  // Open if it was stored as unlocked, if it has no condition, or if the packaged condition is met
  // now. The result stays in memory here; CheckUnlockCategory is what stores an unlock.
  category.isUnlock =
      gameMgr_.prefsMgr->IsCategoryUnlock(key) || category.conditionUnlock < 1 || IsConditionMet(index);
  for (int indexModel = 0; indexModel < category.maxModel; ++indexModel) LoadModel(index, indexModel);

  // The server's condition counts only from the next completion on.
  if (const ModelDataCategoryServer* server = FindServerCategory(index)) {
    category.name = server->name;
    category.conditionUnlock = server->conditionUnlock;
    category.urlImageUI = server->urlImageUI;
    category.indexImageBar = server->indexImageBar;
  }
}

void Catalogue::LoadModel(int indexCate, int indexModel) {
  CatalogueCategory& category = GetDataCategory(indexCate);
  CatalogueModel& model = *category.dataModels.emplace_back(MakeModel());
  model.indexCate = indexCate;
  model.indexModel = indexModel;
  // The packaged key comes first, because the information and the resource paths are found by it.
  // The overlay may then replace it with the server's.
  model.key_model = category.keyModels[indexModel];
  model.LoadBaseInfo(category);
  model.SetPathConfig(category);
  // Before the status is read, since that is stored under the key that the server gives.
  if (const ServerModel* server = FindServerModel(indexCate, indexModel)) model.Overlay(*server);
  // Follows the overlay, since the server's prices decide the unlock type.
  model.SetPriceType();
  model.LoadStatusModel();

  if (model.IsFinished()) ++category.cntModelComplete;
  if (model.IsStarted()) {
    // A model that was finished once but is being built again goes to the working list, though it
    // still counts for its category above.
    ModelList& list = model.IsFinished() && model.WasLeftComplete() ? listComplete : listWorking;
    // Adding at the front reverses the catalogue's order: if A and B are both in progress, the
    // list starts as B, A.
    list.insert(list.begin(), &model);
  }
}

const ModelDataCategoryServer* Catalogue::FindServerCategory(int index) const {
  return dataServer && index < std::ssize(dataServer->categories) ? &dataServer->categories[index] : nullptr;
}

const ServerModel* Catalogue::FindServerModel(int indexCate, int indexModel) const {
  if (!dataServer) return nullptr;
  const ServerModel* model = dataServer->ModelAt(indexCate, indexModel);
  // The key names the pack's file and the stored status, so an entry whose key isn't a plain name
  // is passed over and the packaged model stands.
  if (!model || model->HasPlainKey()) return model;
  LogWarning("The server's model {} of \"{}\" is ignored: its key is no plain name", indexModel,
             dataServer->categories[indexCate].id);
  return nullptr;
}

CatalogueModel& Catalogue::GetDataModel(int indexCate, int indexModel) const {
  return *GetDataCategory(indexCate).dataModels.at(indexModel);
}

CatalogueCategory& Catalogue::GetCurrentCategory() const {
  return GetDataCategory(gameMgr_.generalVariables->index_category);
}

CatalogueModel& Catalogue::GetCurrentModel() const {
  return GetDataModel(gameMgr_.generalVariables->index_category, gameMgr_.generalVariables->index_model);
}

bool Catalogue::IsConditionMet(int index) const {
  // The first category has none before it, so it can only be open through a condition below 1 or a
  // stored unlock.
  return index > 0 && GetDataCategory(index - 1).cntModelComplete >= GetDataCategory(index).conditionUnlock;
}

void Catalogue::CheckUnlockCategory(int index) {
  // An index just past the end is allowed, as completing a model of the last category leads to
  // one.
  if (index >= maxCategory || !IsConditionMet(index)) return;
  GetDataCategory(index).isUnlock = true;
  // Once stored, the category stays open even if the server later asks for more finished models.
  gameMgr_.prefsMgr->SaveCategoryUnlock(key_categories[index]);
}

void Catalogue::SaveCurrentModel(bool gameEnded) {
  // A screen that fails to follow must not cost the player the save.
  CatalogueModel& model = GetCurrentModel();
  // Building a finished model again must not raise the category's count, so the flag is tested
  // before it is set.
  if (gameEnded && !model.IsFinished()) {
    CountFirstCompletion(model);
    Guarded("onCategoryChange", onCategoryChange);
  }
  // Raised after the flag is set, because OnModelChange files the model by it.
  Guarded("onModelChange", onModelChange);
  model.SaveGame();
}

void Catalogue::CountFirstCompletion(CatalogueModel& model) {
  model.MarkFinished();
  // The count must rise before CheckUnlockCategory, which compares it with the next category's
  // condition.
  const int finished = ++GetDataCategory(model.indexCate).cntModelComplete;
  const int next = model.indexCate + 1;
  if (next < maxCategory)
    CheckNewCategoryUnlock(*gameMgr_.generalVariables, GetDataCategory(next), next, finished);
  CheckUnlockCategory(next);
}

void Catalogue::OnModelChange() {
  CatalogueModel& model = GetCurrentModel();
  // Both tests are needed: a finished model that is being rebuilt has parts missing and belongs
  // with the working ones.
  if (model.IsFinished() && model.IsAllPlaced()) {
    MoveToList(model, listComplete, listWorking);
  } else if (model.IsStarted()) {
    MoveToList(model, listWorking, listComplete);
  }
  if (Gallery* gallery = FindGallery()) gallery->UpdateUIModel(model);
}

void Catalogue::MoveToList(CatalogueModel& model, ModelList& list, ModelList& other) {
  const bool stays = Holds(list, model);
  // A model that changes lists goes to the front, while one that is already in the list keeps its
  // place.
  if (!stays) list.insert(list.begin(), &model);

  // The gallery finds the card by the model's position in the list that it leaves, so that is changed last.
  if (Gallery* gallery = FindGallery()) {
    if (stays) {
      gallery->UpdateUIModel(model);
    } else if (Holds(other, model)) {
      gallery->MoveItemModel(model, list);
    } else {
      gallery->AddNewItemModel(model, list);
    }
  }
  std::erase(other, &model);
}

}  // namespace kitbloom
