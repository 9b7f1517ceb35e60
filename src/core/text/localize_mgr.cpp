/*
 * Loads the table of translations and answers lookups by key. An instance does the loading, but
 * the static lookups read a table held by the current World, which also remembers the game whose
 * language setting is read at each call.
 */
#include "core/text/localize_mgr.h"

#include <map>
#include <stdexcept>

#include <fmt/core.h>

#include "core/game_mgr.h"
#include "core/general_variables.h"
#include "core/text/csv_serializer.h"
#include "core/text/packaged_text.h"
#include "engine/scene/world.h"

namespace kitbloom {
namespace {

using RowsByKey = std::map<std::string, LocalizeMgr::ModelLocalize, std::less<>>;

/// The loaded table, and the game whose language it answers in.
struct SharedTable {
  RowsByKey dataLocalize;
  Ref<GameMgr> gameMgr;
};

SharedTable& Shared() {
  return World::Current().Static<SharedTable>();
}

}  // namespace

const std::string& LocalizeMgr::ModelLocalize::GetStringLocalize(Language language) const {
  return language == Language::Japanese && !jp.empty() ? jp : en_us;
}

void LocalizeMgr::ModelLocalize::Describe(const CsvRow& row) {
  row.Field("key", key);
  row.Field("en_us", en_us);
  row.Field("jp", jp);
}

LocalizeMgr::LocalizeMgr(GameMgr& gameMgr) : gameMgr(gameMgr) {
  LoadData();
}

void LocalizeMgr::LoadData() {
  ReadPackagedText("localizekitbloom", [&](const std::string& text) {
    datacsv = CSVSerializer::Deserialize<ModelLocalize>(text);
    RowsByKey rows;
    for (const ModelLocalize& row : datacsv) {
      // Counts the header as row 1: with one row already stored, the next is row 3. Dropped blank
      // lines aren't counted.
      if (row.key.empty()) throw std::runtime_error(fmt::format("row {} has no key", rows.size() + 2));
      if (!rows.emplace(row.key, row).second) {
        throw std::runtime_error(fmt::format("the key \"{}\" comes twice", row.key));
      }
    }
    // Replaced only after every row has passed, so a throw above leaves the earlier shared table
    // in use.
    Shared() = {std::move(rows), gameMgr};
  });
}

// The reference points into the shared table and ends with the next LoadData. Before the first
// load the map is empty, so this throws before it reaches `gameMgr`.
const std::string& LocalizeMgr::GetLocalizeString(std::string_view key) {
  const RowsByKey& rows = Shared().dataLocalize;
  const auto found = rows.find(key);
  if (found == rows.end()) throw std::out_of_range(fmt::format("there is no text \"{}\"", key));
  return found->second.GetStringLocalize(Shared().gameMgr->generalVariables->currentLanguage);
}

bool LocalizeMgr::HasKey(std::string_view key) {
  return Shared().dataLocalize.contains(key);
}

}  // namespace kitbloom
