// The catalogue of a play mode: its categories and models, what is unlocked, and the two lists that its
// gallery shows. DataCategoryV1 and DataCategoryV2 add only what differs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue/catalogue_category.h"
#include "core/catalogue/gallery.h"
#include "core/catalogue/server_catalogue.h"
#include "engine/scene/event.h"

namespace kitbloom {

class Catalogue {
 public:
  Catalogue(const Catalogue&) = delete;
  Catalogue& operator=(const Catalogue&) = delete;

  /// Reads the category files, the models' information and their stored status, but no model and no picture.
  /// Only the first call does anything. A broken file ends as ReadPackagedText says.
  void LoadData();

  // These throw std::out_of_range for an index that has no entry. "Current" is what GeneralVariables says.

  CatalogueCategory& GetDataCategory(int index) const { return *dataCategories.at(index); }
  CatalogueModel& GetDataModel(int indexCate, int indexModel) const;
  CatalogueCategory& GetCurrentCategory() const;
  CatalogueModel& GetCurrentModel() const;
  /// Keys, not display names.
  const std::string& GetCurrentCategoryName() const { return GetCurrentCategory().key_categoty; }
  const std::string& GetCurrentModelName() const { return GetCurrentModel().key_model; }

  /// Unlocks the category for good when the one before has enough finished models.
  void CheckUnlockCategory(int index);

  /// Reads the category files, whether or not LoadData has been.
  CatalogueKeys PackagedKeys() const;

  /// Ends a save, once the play mode has written its game into the current model's status: all of it but the
  /// "finished at least once" flag. A game that has ended for the first time sets that flag, counts for its
  /// category, may unlock the next and name it in `indexNewCategoryUnlock`, and raises `onCategoryChange`.
  /// Then `onModelChange` is raised, and the status is stored, a slice model's with its cut.
  void SaveCurrentModel(bool gameEnded);

  /// This play mode's two events on the bus.
  Event<>& onModelChange;
  Event<>& onCategoryChange;

  const std::vector<std::string> key_categories;
  /// In the order of the keys.
  std::vector<std::unique_ptr<CatalogueCategory>> dataCategories;
  /// 0 until LoadData.
  int maxCategory = 0;
  ModelList listWorking;
  ModelList listComplete;
  std::optional<DataCategoryServer> dataServer;

 protected:
  /// `pathCategory` is the resource path of a category file, with "{0}" for its key.
  Catalogue(GameMgr& gameMgr, std::vector<std::string> keys, std::string_view pathCategory,
            Event<>& modelChange, Event<>& categoryChange);
  ~Catalogue() = default;

  GameMgr& gameMgr_;

 private:
  virtual std::unique_ptr<CatalogueCategory> ReadCategory(std::string_view xml) const = 0;
  virtual std::unique_ptr<CatalogueModel> MakeModel() const = 0;
  /// Null until the player first opens it.
  virtual Gallery* FindGallery() const = 0;
  virtual void OnLoaded() {}

  std::optional<DataCategoryServer> ReadServerDocument() const;
  void LoadCategory(int index);
  void LoadModel(int indexCate, int indexModel);
  const ModelDataCategoryServer* FindServerCategory(int index) const;
  /// What the server says of the model at that position, if anything that can be used.
  const ServerModel* FindServerModel(int indexCate, int indexModel) const;
  bool IsConditionMet(int index) const;
  void CountFirstCompletion(CatalogueModel& model);
  void OnModelChange();
  void MoveToList(CatalogueModel& model, ModelList& list, ModelList& other);

  std::string pathCategory_;
};

}  // namespace kitbloom
