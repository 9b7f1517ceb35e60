// A model of either catalogue, as the screens that both play modes share see it. Its template, pack,
// configuration and thumbnail are each loaded when first asked for, and kept for the run.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/catalogue/model_records.h"
#include "core/data/unlock_model_type.h"
#include "engine/draw/texture.h"

namespace kitbloom {

class GameMgr;
class ModelConfig;
class Node;
class Pack;
struct CatalogueCategory;
struct ServerModel;

class CatalogueModel {
 public:
  using SpriteCallback = std::function<void(const Sprite&)>;

  CatalogueModel(const CatalogueModel&) = delete;
  CatalogueModel& operator=(const CatalogueModel&) = delete;
  virtual ~CatalogueModel();

  /// The common part of the twin's `baseInfo`.
  virtual ModelInfo& Info() = 0;
  const ModelInfo& Info() const { return const_cast<CatalogueModel*>(this)->Info(); }
  /// The common part of the twin's `statusModel`. A change is kept from SaveStatusModel on.
  virtual ModelStatus& Status() = 0;
  const ModelStatus& Status() const { return const_cast<CatalogueModel*>(this)->Status(); }
  void SaveStatusModel() const;

  /// For cards and the in-game screen: a slice model's follows the language, a layered model's doesn't.
  virtual std::string DisplayName() const { return Info().name; }

  /// Free or bought. Its category may still be locked.
  bool IsOpen() const { return unlockType == UnlockModelType::Free || Status().isUnlock; }
  /// Finished at least once.
  virtual bool IsFinished() const = 0;
  /// Finished once or with a part placed: it is shown in colour, and has a game to restore.
  bool IsStarted() const { return IsFinished() || Status().countProcess > 0; }
  /// Whether the saved game is part-way, so that its card shows a progress bar.
  virtual bool IsUnderWay() const = 0;
  /// The parts of the saved game; 0 when there is none.
  virtual int PartCount() const = 0;
  /// The share of those that are placed, from 0 to 1.
  float Progress() const;

  /// Calls back with the thumbnail: at once, unless a slice model's has to be downloaded. Then it may never.
  virtual void GetSpriteUI(const SpriteCallback& callbackgetdone);
  /// The thumbnail now: a downloaded one if it has come, else the packaged one.
  virtual Sprite Thumbnail();
  /// Null when the package has none.
  const ModelConfig* GetModelConfig() const;

  /// Whether the template is built in.
  bool CheckLocalModelAvailable() const;
  /// Whether it is built in or in a stored pack. A stored pack that doesn't load is deleted.
  bool IsContentAvailable() { return GetModelPrefab() != nullptr; }
  /// The template, built in or from the stored pack; null when there is neither.
  Node* GetModelPrefab();
  /// Lets go of the template and of the stored pack; GetModelPrefab brings them back.
  void ForgetModelPrefab();
  /// Keeps downloaded bytes, but only if they are a pack that holds this model. Tells whether it did.
  bool StorePack(std::string_view bytes);
  /// Where the downloaded pack is kept, and where it comes from.
  std::string PackPath() const;
  std::string PackAddress() const;

  /// Safe as a file name.
  std::string key_model;
  int indexCate = 0;
  int indexModel = 0;
  UnlockModelType unlockType = UnlockModelType::Free;
  std::string pathResoureModel;
  std::string pathResourceConfig;

 protected:
  explicit CatalogueModel(GameMgr& gameMgr);

  /// Null for a model that is built in or not downloaded.
  const Pack* DownloadedPack();
  /// Takes what the server says in place of what was packaged, the key included.
  virtual void Overlay(const ServerModel& server);

  GameMgr& gameMgr_;

 private:
  friend class Catalogue;

  void LoadBaseInfo(const CatalogueCategory& category);
  void SetPriceType();
  void SetPathConfig(const CatalogueCategory& category);
  void LoadStatusModel();

  // Both readers throw on a wrong text, and change nothing then.
  virtual void ReadInfo(std::string_view text) = 0;
  virtual void ReadStatus(std::string_view text) = 0;
  virtual std::string WriteStatus() const = 0;

  /// Whether the game that was found stored at the start had reached its end.
  virtual bool WasLeftComplete() const { return IsAllPlaced(); }
  bool IsAllPlaced() const { return Status().countProcess == PartCount(); }
  virtual void MarkFinished() = 0;
  /// Stores all that it takes to restore the game.
  virtual void SaveGame() const { SaveStatusModel(); }

  std::unique_ptr<Pack> pack_;
};

}  // namespace kitbloom
