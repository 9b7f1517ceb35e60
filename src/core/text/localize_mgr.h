// Every text that the player reads in more than one language, from the table "localizekitbloom".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kitbloom {

class CsvRow;
class GameMgr;
enum class Language;

class LocalizeMgr {
 public:
  struct ModelLocalize {
    std::string key;
    std::string en_us;
    std::string jp;

    /// English where there is no Japanese.
    const std::string& GetStringLocalize(Language language) const;
    void Describe(const CsvRow& row);
  };

  /// Loads the table at once.
  explicit LocalizeMgr(GameMgr& gameMgr);

  /// Replaces the table. A broken one ends as ReadPackagedText says.
  void LoadData();

  /// In the language of the moment. Throws std::out_of_range when the table lacks the key.
  static const std::string& GetLocalizeString(std::string_view key);
  static bool HasKey(std::string_view key);

  GameMgr& gameMgr;
  /// In file order.
  std::vector<ModelLocalize> datacsv;
};

}  // namespace kitbloom
