/*
 * Builds the baked tables in one pass and gives up at the first broken rule. BakeTables first has
 * JoinTexts run the text files, the category names and the recipe listings through a single
 * TextTable, which checks each row before it appends it. It then copies the two XML tables through
 * unchanged, parsing them just for their checks. The rules throw through RequireRule, and the
 * Concerning calls around them put the file or key in front of the message.
 */
#include "bake/output/tables.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>

#include <pugixml.hpp>

#include "bake/rule.h"
#include "core/text/csv_serializer.h"
#include "engine/resources/files.h"

namespace kitbloom {
namespace {

namespace fs = std::filesystem;

constexpr int kDaysInWeek = 7;

void CheckDailyRewards(const pugi::xml_document& table) {
  // Zero is ruled out separately because 0 % 7 is 0 too: 14 days pass, while 10 or none are
  // refused.
  const auto days = std::ranges::distance(table.child("DailyReward").children("Day"));
  RequireRule(days > 0 && days % kDaysInWeek == 0, "it has {} days, which is not a multiple of {}", days,
              kDaysInWeek);
}

void CheckShop(const pugi::xml_document& table) {
  constexpr std::array kPrices{"PriceGold", "PriceGem"}, kRewards{"RewardGold", "RewardGem"};
  // The most of the other currency that one coin, and one gem, can be turned into.
  std::array<double, 2> bestRate{};
  for (const pugi::xml_node pack : table.child("DataShop").children("Pack")) {
    // A missing element reads as 0, so a pack that leaves out a price or a reward counts as having
    // none.
    const auto amount = [&](const char* name) { return pack.child(name).text().as_double(); };
    const char* id = pack.attribute("id").value();
    RequireRule(amount(kPrices[0]) == 0 || amount(kPrices[1]) == 0, "{}: a pack has one price at most", id);
    for (int paid = 0; paid < 2; ++paid) {
      if (amount(kPrices[paid]) == 0) continue;
      // The net price, after what the pack gives back in the currency it takes: 100 gold that
      // returns 20 costs 80. Being above zero, it can also divide below; with 4 gems in the pack
      // the rate is 4 / 80 = 0.05.
      const double cost = amount(kPrices[paid]) - amount(kRewards[paid]);
      RequireRule(cost > 0, "{}: buying it makes a profit", id);
      bestRate[paid] = std::max(bestRate[paid], amount(kRewards[1 - paid]) / cost);
    }
  }
  // The best pack each way makes the best round trip, so one product covers all pairs. At 0.05
  // gems per gold, 20 gold per gem gives 1 and passes, and 21 gives 1.05 and fails. With nothing
  // to buy one way the product is 0.
  RequireRule(bestRate[0] * bestRate[1] <= 1, "buying gems with gold and gold with gems makes a profit");
}

class TextTable {
 public:
  explicit TextTable(const Lettering& lettering) : lettering_(lettering) {}

  /// A key, an English text and a Japanese one.
  void Add(const CsvRow::Cells& row) {
    Concerning(row.at(0), [&] {
      RequireRule(row.size() <= 3, "it has too many cells: a text with a comma needs quotes");
      RequireRule(row.size() == 3 && std::ranges::none_of(row, &std::string::empty), "a text is missing");
      // The set lasts as long as the table, so a key may not recur in another file or among the
      // category and model names either.
      RequireRule(keys_.insert(row[0]).second, "two texts have this key");
      lettering_.RequireGlyphs(row[1]);
      lettering_.RequireGlyphs(row[2]);
    });
    csv_ += fmt::format("{},{},{}\n", Cell(row[0]), Cell(row[1]), Cell(row[2]));
  }

  void AddFile(const fs::path& file) {
    const CSVSerializer::Rows rows = CSVSerializer::ParseCSV(ReadWholeFile(file), ',');
    RequireRule(!rows.empty() && rows[0] == CsvRow::Cells{"key", "en_us", "jp"},
                "its header must be key,en_us,jp");
    for (std::size_t i = 1; i < rows.size(); ++i) Add(rows[i]);
  }

  const std::string& Csv() const { return csv_; }

 private:
  static std::string Cell(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string quoted = "\"";
    // A quote is doubled and a line break becomes a backslash and an n, which keeps the row on one
    // line.
    for (const char c : text) quoted += c == '"' ? "\"\"" : c == '\n' ? "\\n" : std::string(1, c);
    return quoted + '"';
  }

  const Lettering& lettering_;
  std::set<std::string> keys_;
  std::string csv_ = "key,en_us,jp\n";
};

std::string JoinTexts(const fs::path& folder, const Recipes& catalogue, const Lettering& lettering) {
  TextTable table(lettering);
  // With an error code, a folder that can't be opened gives no files instead of throwing.
  std::error_code noFolder;
  // The set sorts the paths, so the order of the rows doesn't depend on how the file system lists
  // them.
  for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder, noFolder), {})) {
    if (file.extension() == ".csv") Concerning(file.filename(), [&] { table.AddFile(file); });
  }
  for (const BakedCategory& category : AllCategories())
    table.Add({category.key, category.english, category.japanese});
  for (const Recipe* recipe : catalogue) {
    table.Add({recipe->listing.key, recipe->listing.english, recipe->listing.japanese});
  }
  return table.Csv();
}

}  // namespace

BakedFiles BakeTables(const std::string& tablesFolder, const Recipes& catalogue, const Lettering& lettering) {
  BakedFiles files{{"localizekitbloom.csv", JoinTexts(tablesFolder + "/texts", catalogue, lettering)}};
  const auto copy = [&](const std::string& name, void (*check)(const pugi::xml_document&)) {
    const std::string& text = files[name] = ReadWholeFile(tablesFolder + '/' + name);
    pugi::xml_document table;
    RequireRule(table.load_string(text.c_str()), "{}: it is not XML", name);
    Concerning(name, [&] { check(table); });
  };
  copy("ShopData.xml", CheckShop);
  copy("DailyRewardData.xml", CheckDailyRewards);
  return files;
}

}  // namespace kitbloom
