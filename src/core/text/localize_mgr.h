// Every text that the player reads in more than one language, from the table "localizekitbloom".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kitbloom {

class CsvRow;
class GameMgr;

class LocalizeMgr {
 public:
  struct ModelLocalize {
    std::string key;
    std::string en_us;
    std::string jp;

    /// In the language of the moment; English where there is no Japanese.
    const std::string& GetStringLocalize() const;
    void Describe(const CsvRow& row);
  };

  /// Loads the table at once.
  explicit LocalizeMgr(GameMgr& gameMgr);

  /// Replaces the table. A broken one ends as ReadPackagedText says.
  void LoadData();

  /// Throws std::out_of_range when the table lacks the key.
  static const std::string& GetLocalizeString(std::string_view key);
  static bool HasKey(std::string_view key);

  GameMgr& gameMgr;
  /// In file order.
  std::vector<ModelLocalize> datacsv;
};

}  // namespace kitbloom
