/*
 * Bakes a tiny game, one brick and a few tables in a temporary folder, and checks the files that
 * come out or the words of the refusal. The fixture writes the smallest input that passes, and a
 * test then spoils one thing or bakes again with one thing changed. Models() runs the bake of
 * models with its cache, and Tables() that of texts, rewards and shop. Both take their recipes
 * from Recipe::All(), which lists a Recipe from the moment it is constructed, so a test adds a
 * model just by making one.
 */
#include <deque>
#include <filesystem>

#include "bake/kit/kit.h"
#include "bake/output/model_files.h"
#include "bake/output/tables.h"
#include "bake/refusal.h"
#include "core/text/csv_serializer.h"
#include "engine/resources/files.h"
#include "engine/resources/model_file.h"
#include "engine/resources/picture_file.h"
#include "engine/resources/temp_folder.h"

namespace kitbloom {
namespace {

namespace fs = std::filesystem;

// A recipe's function is given only the model, so the colour reaches Brick through this global.
// Whoever changes it must set it back, or later tests bake another brick.
Color brickColor = kRed;

// The brick reaches from -2.5 to 2.5, so four cuts, one apart, leave five pieces of length 1.
void Brick(SliceModel& model) {
  model += Box(5, 1, 1, 0).Paint(brickColor);
  model.section = kSun;
  for (const float x : {-1.5, -0.5, 0.5, 1.5}) model.Cut({x, 0, 0}, kRight);
}

std::string Days(int count) {
  std::string days;
  for (int i = 0; i < count; ++i) days += "<Day/>";
  return "<DailyReward>" + days + "</DailyReward>";
}

class Bake : public testing::Test {
 protected:
  Bake() {
    fs::create_directory(content);
    // The real fonts are needed because the lettering checks look for glyphs and measure names. A
    // link saves copying them.
    fs::create_directory_symlink(FindContentFolder() + "/Fonts", content + "/Fonts");
    // 512 is the width of a thumbnail, so the shorter side of this background is only just large
    // enough.
    WriteWholeFile(content + "/Backgrounds/save_a.png", EncodePng(Picture({512, 600})));
    WriteSoundTables();
    recipes.emplace_back(Listing{"Fruits", 1, "brick", "Brick", "れんが"}, Brick);
  }

  // Also puts the tables back to a state that passes, after a test has overwritten one of them.
  void WriteSoundTables() const {
    WriteWholeFile(folder / "tables/DailyRewardData.xml", Days(14));
    WriteWholeFile(folder / "tables/ShopData.xml", "<DataShop/>");
    // The quoted field holds a comma, doubled quotes and a backslash with an n, which must come
    // out as a comma, single quotes and a line break.
    WriteWholeFile(folder / "tables/texts/a.csv", "key,en_us,jp\nhello,\"Hi, \"\"you\"\"\\nthere\",やあ\n");
  }

  // The tool's name goes into the cache, so another name stands for a changed baker.
  void Models(std::set<std::string> served = {}, const std::string& tool = "one") const {
    BakeModels(CheckedCatalogue(Recipe::All()), {content, std::move(served), folder / "packs"},
               BakeCache(folder / "cache", tool));
  }
  BakedFiles Tables() const { return BakeTables(folder / "tables", Recipe::All(), Lettering(content)); }
  std::string Baked(const std::string& path) const { return ReadWholeFile(content + '/' + path); }

  std::vector<fs::path> CacheEntries() const {
    std::vector<fs::path> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder / "cache")) {
      if (entry.is_regular_file()) entries.push_back(entry);
    }
    return entries;
  }

  // Declared before content, whose path is made from it: members are initialised in this order.
  const TempFolder folder;
  const std::string content = folder / "content";
  // A deque leaves its elements where they are when one is added at the end, so recipes that are
  // already listed don't move.
  std::deque<Recipe> recipes;
};

TEST_F(Bake, ThumbnailFillsATransparentPicture) {
  Models();
  const Picture thumbnail = DecodePicture(Baked("Thumbnails/brick.png"));
  ASSERT_EQ(thumbnail.width, 512);
  // The brick is five times as long as it is high, so it fills the width and leaves the top clear.
  // Its left end must lie between pixels 5 and 25.
  EXPECT_EQ(thumbnail.At(256, 20).a, 0);
  EXPECT_EQ(thumbnail.At(5, 256).a, 0);
  EXPECT_EQ(thumbnail.At(25, 256).a, 255);
  EXPECT_GT(thumbnail.At(25, 256).r, 2 * thumbnail.At(25, 256).b);
}

TEST_F(Bake, ServedModelBecomesAPackWithItsCutAndStaysInTheCatalogue) {
  Models();
  // Kept from a bake in which the model isn't served, to compare with the cut inside the pack.
  const std::string cut = Baked("ModelV1/DataFixedSlice/brick_handlecut.xml");
  // The first bake left brick.glb in the content folder, so this one must also take it away, not
  // merely write the pack.
  Models({"brick"});
  EXPECT_FALSE(FileExists(content + "/ModelV1/brick.glb"));
  EXPECT_EQ(ReadModelFile(ReadWholeFile(folder / "packs/kitbloom/brick")).texts.at("brick_handlecut"), cut);
  EXPECT_TRUE(FileExists(content + "/ModelV1/brick_config.glb"));
  EXPECT_THAT(Baked("DataCategoryV1/Fruits.xml"), testing::HasSubstr("<KeyModel>brick</KeyModel>"));
  EXPECT_THAT([&] { Models({"brock"}); }, IsRefusedWith("brock"));
}

TEST_F(Bake, CacheServesAModelUntilItOrTheToolChanges) {
  Models();
  const std::string fresh = Baked("ModelV1/brick.glb");
  const fs::path entry = CacheEntries().at(0);
  std::string marked = ReadWholeFile(entry);
  // The entry is marked by hand, so a later "Trick" proves that the result came from the cache.
  // The new word is as long as the old one, so nothing in the file shifts.
  marked.replace(marked.find(">Brick<"), 7, ">Trick<");
  WriteWholeFile(entry, marked);
  Models();
  EXPECT_THAT(Baked("ModelV1/Info/brick.xml"), testing::HasSubstr("Trick"));
  // Nothing but the tool's name has changed, and that alone must pass the marked entry by.
  Models({}, "two");
  EXPECT_THAT(Baked("ModelV1/Info/brick.xml"), testing::HasSubstr("Brick"));

  brickColor = kBlue;
  Models();
  brickColor = kRed;
  EXPECT_NE(Baked("ModelV1/brick.glb"), fresh);

  // Half an entry can't be used: the bake has to notice and make the model anew. The brick is red
  // again by now, as it was when the entry was written.
  fs::resize_file(entry, marked.size() / 2);
  Models();
  EXPECT_EQ(Baked("ModelV1/brick.glb"), fresh);
}

TEST_F(Bake, RefusesABrokenModelByItsKeyAndASmallSaveBackground) {
  recipes.emplace_back(
      Listing{"Cars", 1, "ghost", "Ghost", "おばけ"}, +[](SliceModel&) {});
  EXPECT_THAT([&] { Models(); }, IsRefusedWith("ghost: it has no shape"));
  // The ghost is still listed, yet the refusal now names the background, so backgrounds are
  // checked before any model is built. At 511 it is one pixel too low.
  WriteWholeFile(content + "/Backgrounds/save_b.png", EncodePng(Picture({600, 511})));
  EXPECT_THAT([&] { Models(); }, IsRefusedWith("save_b.png: a thumbnail is larger"));
}

TEST_F(Bake, RefusesListingsThatBreakARule) {
  // Each listing breaks one rule beside the fixture's brick, which already holds the key "brick"
  // and the first place in Fruits.
  const std::pair<const char*, Listing> cases[] = {
      {"brick: two models have this key", {"Cars", 1, "brick", "A", "あ"}},
      {"a: another model has its place", {"Fruits", 1, "a", "A", "あ"}},
      {"a: there is no category", {"Boats", 1, "a", "A", "あ"}},
      {"a: House is a category of the other mode", {"House", 1, "a", "A", "あ"}},
      {"lower-case", {"Cars", 1, "../a", "A", "あ"}},
      {"a: a name is missing", {"Cars", 1, "a", "A", ""}},
      {"a: a model has one price", {"Cars", 1, "a", "A", "あ", {.gold = 5, .gems = 1}}},
      {"a: the first category starts with a free model", {"Fruits", 0, "a", "A", "あ", {.gold = 5}}},
  };
  for (const auto& [words, listing] : cases) {
    // The recipe lives for one pass only, so that the next case isn't refused for this one's
    // fault.
    const Recipe recipe(listing, Brick);
    EXPECT_THAT([] { CheckedCatalogue(Recipe::All()); }, IsRefusedWith(words));
  }
  // Fruits now has six models, but only brick and number 2 come without videos. That is one short
  // of the three after which Vegetables opens.
  for (int order = 2; order <= 6; ++order) {
    recipes.emplace_back(Listing{"Fruits", order, std::to_string(order), "A", "あ", {.videos = order > 2}},
                         Brick);
  }
  EXPECT_THAT([] { CheckedCatalogue(Recipe::All()); }, IsRefusedWith("Vegetables: it opens after 3 models"));
}

TEST_F(Bake, JoinsTheTextsWithTheNamesOfModelsAndCategories) {
  EXPECT_THAT(CSVSerializer::ParseCSV(Tables().at("localizekitbloom.csv"), ','),
              testing::IsSupersetOf(CSVSerializer::Rows{{"hello", "Hi, \"you\"\nthere", "やあ"},
                                                        {"brick", "Brick", "れんが"},
                                                        {"Fruits", "Fruits", "くだもの"}}));
}

TEST_F(Bake, RefusesTablesThatBreakARule) {
  const std::string header = "key,en_us,jp\n";
  // In the second case the bare comma makes four fields under a header of three. In the last, 100
  // gold buys 10 gems and those buy 101 gold, so a player could go round for ever and gain 1 each
  // time.
  const struct {
    const char* words;
    const char* file;
    std::string text;
  } cases[] = {
      {"a.csv: bye: a text is missing", "texts/a.csv", header + "bye,Bye,\n"},
      {"needs quotes", "texts/a.csv", header + "bye,Bye, then,またね\n"},
      {"lacks the glyph U+1F34E", "texts/a.csv", header + "bye,Bye,\U0001F34E\n"},
      {"brick: two texts have this key", "texts/a.csv", header + "brick,A,あ\n"},
      {"header", "texts/a.csv", "bye,Bye,またね\n"},
      {"8 days", "DailyRewardData.xml", Days(8)},
      {"0 days", "DailyRewardData.xml", Days(0)},
      {"p: a pack has one price", "ShopData.xml",
       "<DataShop><Pack id='p'><PriceGold>1</PriceGold><PriceGem>1</PriceGem></Pack></DataShop>"},
      {"makes a profit", "ShopData.xml",
       "<DataShop><Pack><PriceGold>100</PriceGold><RewardGem>10</RewardGem></Pack>"
       "<Pack><PriceGem>10</PriceGem><RewardGold>101</RewardGold></Pack></DataShop>"},
  };
  for (const auto& [words, file, text] : cases) {
    // Undoes the case before, so that only one table is wrong at a time.
    WriteSoundTables();
    WriteWholeFile(folder / "tables/" + file, text);
    EXPECT_THAT([&] { Tables(); }, IsRefusedWith(words));
  }
}

TEST_F(Bake, LayerNamesMustFitTabsThatNarrowAsThereAreMore) {
  const Lettering lettering(content);
  // The same long name passes among three tabs and fails among six, so it is the number of tabs
  // that decides.
  EXPECT_NO_THROW(lettering.RequireFitOnTabs({"Lighthouse", "B", "C"}));
  EXPECT_THAT(
      [&] {
        lettering.RequireFitOnTabs({"Lighthouse", "B", "C", "D", "E", "F"});
      },
      IsRefusedWith("doesn't fit"));
}

}  // namespace
}  // namespace kitbloom
