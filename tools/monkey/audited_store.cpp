/*
 * Notes what each key held before its first write since the last commit, and at the commit sets
 * old values against new ones to see what was paid and what was got. Writes reach the store
 * beneath at once, so `Get` gives the new value and `Before` the old. Faults are only logged, and
 * the commit goes ahead.
 */
#include "monkey/audited_store.h"

#include <algorithm>

#include "core/data/game_data_mgr.h"
#include "core/game_config.h"
#include "core/game_mgr.h"
#include "core/general_variables.h"
#include "core/prefs_mgr.h"
#include "engine/device/log.h"

namespace kitbloom {
namespace {

bool SaysUnlocked(const std::string& status) {
  return status.find("<Unlock>true</Unlock>") != std::string::npos;
}

}  // namespace

void AuditedStore::Set(std::string_view key, Value value) {
  // Must run before the write, and only for the first one: gold going from 500 to 300 to 100
  // within one commit is judged from 500. A key that was absent is noted as an empty optional.
  if (!before_.contains(key)) before_.emplace(key, store_.Find(key));
  store_.Set(key, std::move(value));
}

void AuditedStore::Commit() {
  const auto taken = [this](const char* key) {
    // Gains count as 0, so that gems won in the same commit can't hide gold that was spent.
    return std::max<long>(long{Before<int>(key)} - Get<int>(key), 0);
  };
  const long gold = taken(PrefsMgr::PrefGold), gems = taken(PrefsMgr::PrefGem);
  // A first start sets the gold, whatever it was.
  if (gold + gems > 0 && !before_.contains(PrefsMgr::PrefFirstPlay)) {
    ++purchases_;
    if (!BoughtModel() && !BoughtPack() && !BoughtAid()) {
      LogError("{} gold and {} gems were taken for nothing", gold, gems);
    }
  }
  if (UsedSpin() &&
      (!before_.contains(PrefsMgr::PrefPrizeSpin) || Get<std::string>(PrefsMgr::PrefPrizeSpin).empty()))
    LogError("a spin of the lucky wheel was used, and what it drew was not kept");
  // Only now, since the checks above read it. The next commit starts with no old values.
  before_.clear();
  store_.Commit();
}

template <class T>
T AuditedStore::Before(const std::string& key) const {
  // A key not written since the last commit still holds its old value. One that was absent or held
  // another type counts as `T{}`.
  const auto found = before_.find(key);
  if (found == before_.end()) return Get<T>(key);
  const std::optional<Value>& old = found->second;
  const T* value = old ? std::get_if<T>(&*old) : nullptr;
  return value ? *value : T{};
}

bool AuditedStore::HasChangedBy(const char* key, int amount) const {
  return Get<int>(key) == SaturatedSum(Before<int>(key), amount);
}

// Both balances must match exactly, so a price in gold alone also requires that the gems haven't
// changed.
bool AuditedStore::HasPaid(int gold, int gems) const {
  return HasChangedBy(PrefsMgr::PrefGold, -gold) && HasChangedBy(PrefsMgr::PrefGem, -gems);
}

bool AuditedStore::BoughtModel() const {
  const Catalogue* catalogue = GameMgr::Instance().gameDataMgr->CurrentCatalogue();
  if (!catalogue) return false;
  for (const auto& category : catalogue->dataCategories) {
    for (const auto& model : category->dataModels) {
      const std::string key = fmt::format(PrefsMgr::PrefDataModel, model->key_model);
      // Passes over models that were open already or are still closed. The first one newly opened
      // decides the answer by its price.
      if (SaysUnlocked(Before<std::string>(key)) || !SaysUnlocked(Get<std::string>(key))) continue;
      const ModelInfo& info = model->Info();
      return HasPaid(info.priceWatchvideo > 0 ? info.priceGoldUnlockVideo : info.priceGold, info.priceGem);
    }
  }
  return false;
}

bool AuditedStore::BoughtPack() const {
  return std::ranges::any_of(
      GameMgr::Instance().gameDataMgr->dataShop.m_datashop.packs, [this](const auto& pack) {
        // The pack's own gold and gems arrive in the same commit, so the net change is compared. A
        // pack for 50 gems that holds 1000 gold must show gold up by 1000 and gems down by 50.
        return HasPaid(pack.priceGold - pack.rewardGold, pack.priceGem - pack.rewardGem) &&
               HasChangedBy(PrefsMgr::PrefHint, pack.rewardHint) &&
               (!pack.rewardRemoveAds || Has(PrefsMgr::PrefRemoveAds));
      });
}

// A new day's spins may be fewer than the day before left.
bool AuditedStore::UsedSpin() const {
  if (before_.contains(PrefsMgr::PrefLastDaySpin)) return false;
  // Either kind of spin counts, and only a decrease does.
  return Get<int>(PrefsMgr::PrefFreeSpin) < Before<int>(PrefsMgr::PrefFreeSpin) ||
         Get<int>(PrefsMgr::PrefAdsSpin) < Before<int>(PrefsMgr::PrefAdsSpin);
}

// An aid lasts for one visit to play, so nothing of it is stored.
bool AuditedStore::BoughtAid() const {
  // The proof is the flag in the running game, so it must be set before the price is committed.
  return (Variables().unlock_easymode && HasPaid(GameConfig::PriceGoldTurnonEasyMode, 0)) ||
         (Variables().unlock_showpreview && HasPaid(GameConfig::PriceGoldTurnonPreview, 0));
}

}  // namespace kitbloom
