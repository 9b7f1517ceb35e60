/*
 * Runs the slice and layered catalogues through whole starts of the game. A test puts packaged
 * categories, stored statuses or a server's document in place, calls StartAndLoad to have them
 * read, and then checks keys, locks, lists and prices. What is in device.store outlives a restart,
 * so a second StartAndLoad shows what was really saved. Games are played by choosing a model
 * through the shared indices, editing its status in place and saving the current model. Models are
 * told apart by key, and the lists are compared as short strings.
 */
#include <fmt/core.h>

#include "core/data/data_fixture.h"
#include "core/game_events.h"
#include "core/general_variables.h"
#include "core/screens/ui_mgr.h"
#include "support/logged_lines.h"

namespace kitbloom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Joins the keys with single spaces in list order, so one string comparison checks both the
// members and their order. An empty list gives an empty string.
std::string Keys(const ModelList& list) {
  std::string keys;
  for (const CatalogueModel* model : list) keys += (keys.empty() ? "" : " ") + model->key_model;
  return keys;
}

/// A letter for each category: 'o' when it is open.
std::string Locks(const Catalogue& catalogue) {
  std::string locks;
  for (const auto& category : catalogue.dataCategories) locks += category->isUnlock ? 'o' : '-';
  return locks;
}

/// Notes each call, with the lists as they stand at that moment: in progress, then finished.
class RecordingGallery : public Gallery {
 public:
  explicit RecordingGallery(const Catalogue& catalogue) : catalogue_(catalogue) {}

  void AddNewItemModel(CatalogueModel& model, const ModelList& list) override { Note("add", model, list); }
  void MoveItemModel(CatalogueModel& model, const ModelList& list) override { Note("move", model, list); }
  void UpdateUIModel(CatalogueModel& model) override { calls.push_back("update " + model.key_model); }

  std::vector<std::string> calls;

 private:
  void Note(std::string_view verb, const CatalogueModel& model, const ModelList& list) {
    calls.push_back(fmt::format("{} {} to {} [{}|{}]", verb, model.key_model,
                                &list == &catalogue_.listWorking ? "working" : "complete",
                                Keys(catalogue_.listWorking), Keys(catalogue_.listComplete)));
  }

  const Catalogue& catalogue_;
};

class Catalogues : public DataFixture {
 protected:
  // Writes the raw XML under the key that the model's status is read from. It takes effect at the
  // next StartAndLoad, so call it before that.
  void StoreStatus(const std::string& key, const std::string& elements) {
    device.store.Set("PrefDataModel" + key, "<ModelStatus>" + elements + "</ModelStatus>");
  }

  /// Those of every model of both catalogues.
  std::string AllKeys() const {
    std::string keys;
    for (const Catalogue* catalogue : std::initializer_list<Catalogue*>{&Slices(), &Layered()}) {
      for (const auto& category : catalogue->dataCategories) {
        for (const auto& model : category->dataModels) keys += model->key_model + ' ';
      }
    }
    return keys;
  }

  // Both catalogues take their current model from these indices, so after a slice game at (0, 1)
  // the layered catalogue's current model is its own (0, 1).
  void Choose(int category, int model) const {
    game->generalVariables->index_category = category;
    game->generalVariables->index_model = model;
  }

  /// Saves a game of two pieces of a slice model in the first category.
  void PlaySlices(int model, int placed) const {
    Choose(0, model);
    // A reference, so that the edits below land in the status that SaveCurrentModel stores.
    DataModel3DV1::ModelDataStatus& status = Slices().GetCurrentModel().statusModel;
    status.isUnlock = true;
    status.randomCutDirection = "";
    status.shuffleIndexsParts = "1:0";
    status.processStatus = std::array{"", "0", "1:0"}[placed];
    status.countParts = 2;
    status.countProcess = placed;
    Slices().SaveCurrentModel(placed == 2);
  }
};

TEST_F(Catalogues, AFirstStartOpensOnlyTheFreeCategoryAndPricesTheModels) {
  StartAndLoad();
  // A second load on top of the first: had it appended instead of starting afresh, maxModel, the
  // lists or cntNewItem would come out too large.
  Slices().LoadData();
  EXPECT_EQ(Locks(Slices()), "o--------");
  EXPECT_EQ(Locks(Layered()), "o----");
  for (const Catalogue* catalogue : std::initializer_list<Catalogue*>{&Slices(), &Layered()}) {
    EXPECT_EQ(Keys(catalogue->listWorking) + Keys(catalogue->listComplete), "");
    EXPECT_EQ(catalogue->GetDataCategory(0).maxModel, 3);
    EXPECT_EQ(catalogue->GetDataModel(0, 0).unlockType, UnlockModelType::Free);
    EXPECT_EQ(catalogue->GetDataModel(0, 1).unlockType, UnlockModelType::RewardVideo);
    EXPECT_EQ(catalogue->GetDataModel(0, 2).unlockType, UnlockModelType::UnlockGold);
    EXPECT_EQ(catalogue->GetDataModel(1, 0).unlockType, UnlockModelType::UnlockGem);
    EXPECT_TRUE(catalogue->GetDataModel(0, 0).IsOpen());
    EXPECT_FALSE(catalogue->GetDataModel(0, 1).IsOpen());
    EXPECT_EQ(catalogue->GetDataModel(0, 1).Info().priceGoldUnlockVideo, 1500);
    // The category holds three models, so 3 is the first index past the end; a negative index has
    // to throw too, not wrap round.
    EXPECT_THROW(catalogue->GetDataModel(0, 3), std::out_of_range);
    EXPECT_THROW(catalogue->GetDataModel(-1, 0), std::out_of_range);
  }
  EXPECT_EQ(Slices().GetDataCategory(0).cntNewItem, 2);
  EXPECT_EQ(Slices().GetDataCategory(0).indexImageBar, 0);
  EXPECT_EQ(Layered().GetDataCategory(0).indexImageBar, 3);
  EXPECT_THAT(device.store.uncommitted, IsEmpty());
}

TEST_F(Catalogues, StoredSliceGamesFillTheListsCountsAndLocks) {
  const std::string three = "<ShuffleIndexParts>2:0:1</ShuffleIndexParts>";
  // Complete alone does not decide the list. Apple has all 3 of its pieces placed and counts as
  // complete, while plum was completed once but has 1 of 3 placed, so it is under way again and
  // belongs to the working list.
  StoreStatus("apple", three + "<Complete>true</Complete><ProcessStatus>0:1:2</ProcessStatus>");
  StoreStatus("plum", three + "<Complete>true</Complete><ProcessStatus>0</ProcessStatus>");
  StoreStatus("leek", three + "<ProcessStatus>2:1</ProcessStatus><HasPlayed>false</HasPlayed>");
  // Opens a category by its own stored entry, without any finished models. It is the seventh 'o'
  // below; the second category opens because apple and plum make two completions.
  device.store.Set("CategoryUnlockSky", 1);
  StartAndLoad();

  // The lists run from the latest added to the earliest: leek stands in the second category and is
  // loaded after plum, yet comes first.
  EXPECT_EQ(Keys(Slices().listWorking), "leek plum");
  EXPECT_EQ(Keys(Slices().listComplete), "apple");
  EXPECT_EQ(Locks(Slices()), "oo----o--");
  EXPECT_EQ(Slices().GetDataCategory(0).cntNewItem, 1);
  EXPECT_FALSE(Slices().GetDataModel(0, 0).IsUnderWay());
  EXPECT_TRUE(Slices().GetDataModel(1, 0).IsUnderWay());
  EXPECT_FLOAT_EQ(Slices().GetDataModel(1, 0).Progress(), 2.f / 3);
}

TEST_F(Catalogues, StoredLayeredGamesAreCountedFromTheirLists) {
  StoreStatus("tree", "<FirstComplete>true</FirstComplete><Done>true</Done>");
  StoreStatus("pond", "<FirstComplete>true</FirstComplete>");
  // Each ShuffleIndexParts is one layer, 3 and 2 parts, and one part is placed, so the progress is
  // 1 / 5 = 0.2. The stored totals of -9 and 99 contradict the lists and must be disregarded.
  StoreStatus("hill",
              "<ShuffleIndexParts>0:1:2</ShuffleIndexParts><ProcessStatus/><countAllPart>-9</countAllPart>"
              "<ShuffleIndexParts>1:0</ShuffleIndexParts><ProcessStatus>1</ProcessStatus>"
              "<countProcess>99</countProcess>");
  // Unlocked but never started, so it appears in neither list.
  StoreStatus("hut", "<Unlock>true</Unlock>");
  StartAndLoad();

  EXPECT_EQ(Keys(Layered().listWorking), "hill pond");
  EXPECT_EQ(Keys(Layered().listComplete), "tree");
  EXPECT_EQ(Locks(Layered()), "oo---");
  EXPECT_FLOAT_EQ(Layered().GetDataModel(0, 2).Progress(), 0.2f);
  // Pond has no stored parts, so a plain division would be 0 / 0; the progress has to be 0
  // instead.
  EXPECT_EQ(Layered().GetDataModel(0, 1).Progress(), 0);
}

TEST_F(Catalogues, ADamagedStatusIsAFreshOneThatIsUnlocked) {
  using Value = SettingsStore::Value;
  // Left without its closing tag on purpose. The marks of a finished model come first, so a reader
  // that kept what it had parsed before the damage would show the model as started.
  const std::string finished = "<ModelStatus><Complete>true</Complete><FirstComplete>true</FirstComplete>";
  for (const Value& damaged :
       {Value("\xFF rubbish"), Value("<Other/>"), Value(finished),
        Value(finished + "<ProcessStatus>1::2</ProcessStatus></ModelStatus>"),
        Value(finished + "<CountWatchVideo>99999999999</CountWatchVideo></ModelStatus>"),
        Value(finished + "<Unlock /></ModelStatus>"), Value(1), Value(0.5f)}) {
    SCOPED_TRACE(testing::PrintToString(damaged));
    device.store.Set("PrefDataModelpear", damaged);
    device.store.Set("PrefDataModelpond", damaged);
    StartAndLoad();
    for (const CatalogueModel* model : std::initializer_list<CatalogueModel*>{
             &Slices().GetDataModel(0, 1), &Layered().GetDataModel(0, 1)}) {
      // This model costs a reward video in both catalogues and would be locked if its status were
      // merely fresh. Reading must also leave the damaged value in the store as it was.
      EXPECT_TRUE(model->IsOpen());
      EXPECT_FALSE(model->IsStarted());
      EXPECT_EQ(device.store.Find("PrefDataModel" + model->key_model), damaged);
    }
  }
}

TEST_F(Catalogues, AnyStoredCountOfVideosLeavesTheUnlockWithinReach) {
  // The count is held between 0 and 2 on reading: 3 and the largest int become 2, and -4 becomes
  // 0. Even a huge count leaves the model locked.
  for (const auto& [stored, read] : {std::pair{1, 1}, {3, 2}, {2'147'483'647, 2}, {-4, 0}}) {
    StoreStatus("pond", fmt::format("<CountWatchVideo>{}</CountWatchVideo>", stored));
    StartAndLoad();
    EXPECT_EQ(Layered().GetDataModel(0, 1).statusModel.cntWatchVideo, read);
    EXPECT_FALSE(Layered().GetDataModel(0, 1).IsOpen());
  }
}

TEST_F(Catalogues, StatusesAreStoredInTheirEstablishedForm) {
  StartAndLoad();
  Slices().GetDataModel(0, 1).SaveStatusModel();
  // Lists that were never set are left out of the text, whereas one set to an empty string is
  // written as an empty element, as RandomCutDirection is below. The two states therefore stay
  // distinct in storage.
  EXPECT_EQ(Compact(Stored("PrefDataModelpear")),
            "<ModelStatus><Unlock>false</Unlock><Complete>false</Complete><HasPlayed>false</HasPlayed>"
            "<CountWatchVideo>0</CountWatchVideo><IsRandomSlide>true</IsRandomSlide></ModelStatus>");
  PlaySlices(1, 2);
  EXPECT_EQ(
      Compact(Stored("PrefDataModelpear")),
      "<ModelStatus><Unlock>true</Unlock><Complete>true</Complete><HasPlayed>false</HasPlayed>"
      "<RandomCutDirection /><ShuffleIndexParts>1:0</ShuffleIndexParts><ProcessStatus>1:0</ProcessStatus>"
      "<CountWatchVideo>0</CountWatchVideo><IsRandomSlide>true</IsRandomSlide></ModelStatus>");

  DataModel3DV2::ModelDataStatus& status = Layered().GetCurrentModel().statusModel;
  // One entry per layer, matched by position across the three lists. The first layer's empty
  // ProcessStatus must still be written, or the "0" of the second would be read back as the
  // first's.
  status.shuffleIndexsParts = {"1:0", "0"};
  status.rotationParts = {"0:90", "22.5"};
  status.processStatus = {"", "0"};
  status.countAllPart = 3;
  status.countProcess = 1;
  Layered().SaveCurrentModel(false);
  EXPECT_EQ(Compact(Stored("PrefDataModelpond")),
            "<ModelStatus><Unlock>false</Unlock><FirstComplete>false</FirstComplete><Done>false</Done>"
            "<ShuffleIndexParts>1:0</ShuffleIndexParts><ShuffleIndexParts>0</ShuffleIndexParts>"
            "<RotationParts>0:90</RotationParts><RotationParts>22.5</RotationParts>"
            "<ProcessStatus /><ProcessStatus>0</ProcessStatus><CountWatchVideo>0</CountWatchVideo>"
            "<countAllPart>3</countAllPart><countProcess>1</countProcess></ModelStatus>");
  EXPECT_EQ(Keys(Layered().listWorking), "pond");
}

TEST_F(Catalogues, OnlyFirstCompletionsCountAndTheOneThatMeetsTheConditionAnnouncesTheNextCategory) {
  StartAndLoad();
  int categoryChanges = 0;
  game->gameEvents->onCategoryChangeV1.Add([&] { ++categoryChanges; });
  const struct {
    int model, placed, finished, announced;
  } games[] = {{0, 1, 0, -1}, {0, 2, 1, -1}, {0, 2, 1, -1}, {1, 2, 2, 1}, {2, 2, 3, -1}};
  for (const auto& [model, placed, finished, announced] : games) {
    PlaySlices(model, placed);
    EXPECT_EQ(Slices().GetDataCategory(0).cntModelComplete, finished);
    EXPECT_EQ(categoryChanges, finished);
    // Puts the index back to -1, so that each round sees only an announcement made in that round.
    EXPECT_EQ(std::exchange(game->generalVariables->indexNewCategoryUnlock, -1), announced);
    EXPECT_EQ(Slices().GetDataCategory(1).isUnlock, finished >= 2);
    EXPECT_EQ(device.store.Get<int>("CategoryUnlockVegetables"), finished >= 2);
  }
  // There are nine categories, 0 to 8, so this asks about the one after the last, as finishing the
  // last category would.
  EXPECT_NO_THROW(Slices().CheckUnlockCategory(9));
}

TEST_F(Catalogues, AWinIsStoredEvenWhenAListenerFails) {
  StartAndLoad();
  LoggedLines log;
  for (Event<>* event : {&Slices().onCategoryChange, &Slices().onModelChange}) {
    event->Add([] { throw std::runtime_error("a broken screen"); });
  }
  PlaySlices(0, 2);
  // One error for each failing listener: the first failure must neither stop the other event nor
  // reach the caller.
  EXPECT_THAT(log.TakeErrors(), SizeIs(2));
  StartAndLoad();
  EXPECT_EQ(Keys(Slices().listComplete), "apple");
}

TEST_F(Catalogues, TheGalleryHearsOfAMoveWhileTheModelStandsInBothLists) {
  StartAndLoad();
  // Played before the gallery is attached, so plum is already in the working list and this call is
  // not recorded.
  PlaySlices(2, 1);
  RecordingGallery& gallery = Node::Create("gallery").Add<RecordingGallery>(Slices());
  game->uiMgr->uIMyWorkV1 = gallery;
  const auto callsOf = [&](int model, int placed) {
    PlaySlices(model, placed);
    return std::exchange(gallery.calls, {});
  };

  // A game with nothing placed does not enter a list on its own; the gallery just refreshes the
  // model.
  EXPECT_THAT(callsOf(0, 0), ElementsAre("update apple"));
  EXPECT_THAT(callsOf(0, 1), ElementsAre("add apple to working [apple plum|]", "update apple"));
  // Plum stands in both lists during the call, so the gallery can still find it in the old one.
  // The next line shows it gone from the working list.
  EXPECT_THAT(callsOf(2, 2), ElementsAre("move plum to complete [apple plum|plum]", "update plum"));
  EXPECT_THAT(callsOf(1, 2), ElementsAre("add pear to complete [apple|pear plum]", "update pear"));
  EXPECT_THAT(callsOf(2, 2), ElementsAre("update plum", "update plum"));
  // Unlike a first game with nothing placed, restarting a completed model moves it, and to the
  // front of the working list.
  EXPECT_THAT(callsOf(2, 0), ElementsAre("move plum to working [plum apple|pear plum]", "update plum"));
  EXPECT_EQ(Keys(Slices().listComplete), "pear");
}

TEST_F(Catalogues, TheServersDocumentOverlaysByPositionAndItsKeyHoldsTheStatus) {
  // Where the layered catalogue has no models, the server's are the slice models' alone.
  PackageCategory(2, "Nature", 0, {});
  // The document has ten categories against the nine packaged, and four models against three; the
  // surplus is dropped. Entries replace packaged ones by position, so "fig" takes pear's place,
  // and a condition of 0 does not open the second category at this start.
  device.store.Set("datacategoriesServer", R"({"categories": [
      {"name": "Orchard", "models": [{"id": "apple"}, {"id": "fig", "name": "Fig", "priceGem": 9,
        "maxMarkRotate": 2, "maxPartSclice": 7, "urlModel": null}, {"id": "plum"}, {"id": "extra"}]},
      {"conditionUnlock": 0}, {}, {}, {}, {}, {}, {}, {}, {}]})");
  StartAndLoad();
  EXPECT_EQ(Layered().GetDataCategory(0).name, "Orchard");
  EXPECT_EQ(Slices().GetDataCategory(0).dataModels.size(), 3);
  EXPECT_EQ(Locks(Slices()), "o--------");

  const DataCategoryV1::Model& fig = Slices().GetDataModel(0, 1);
  EXPECT_EQ(fig.DisplayName(), "Fig");
  // Position 1 is packaged as a reward video model; the priceGem of 9 turns it into one bought
  // with gems. Not each number is taken as given: maxPartSclice becomes 7, but maxMarkRotate reads
  // 6 in spite of the 2.
  EXPECT_EQ(fig.unlockType, UnlockModelType::UnlockGem);
  EXPECT_EQ(fig.baseInfo.maxPartSclice, 7);
  EXPECT_EQ(fig.baseInfo.maxMarkRotate, 6);

  PlaySlices(1, 2);
  StartAndLoad();
  EXPECT_EQ(Keys(Slices().listComplete), "fig");
}

TEST_F(Catalogues, AWrongDocumentOrAKeyThatNamesAnotherPlaceIsIgnored) {
  std::vector<std::string> documents = {"{",
                                        "[]",
                                        R"({"categories": 3})",
                                        R"({"categories": [null]})",
                                        R"({"categories": [{"models": [{"id": "fig", "priceGem": 1e12}]}]})",
                                        std::string(100'000, '[')};
  // Keys name files such as ModelV2/tree.glb, so those that could lead to another folder are
  // refused. The raw strings hold JSON escapes: the sixth key is read as a, backslash, b and the
  // last contains a null character.
  for (const char* key : {"", ".", "..", "../fig", "a/b", R"(a\\b)", "a..b", R"(a\u0000b)"}) {
    documents.push_back(
        fmt::format(R"({{"categories": [{{"models": [{{"id": "{}", "priceGem": 9}}]}}]}})", key));
  }
  for (const std::string& document : documents) {
    // Cut short because one of the documents is 100,000 brackets long.
    SCOPED_TRACE(document.substr(0, 80));
    LoggedLines log;
    device.store.Set("datacategoriesServer", document);
    StartAndLoad();
    EXPECT_EQ(Slices().GetCurrentModelName(), "apple");
    EXPECT_EQ(Layered().GetCurrentModel().unlockType, UnlockModelType::Free);
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("ignored")));
  }
}

TEST_F(Catalogues, ADocumentThatWouldGiveTwoModelsOneKeyIsIgnored) {
  // Models of one key would share their stored status and their pack.
  const auto model = [](std::string_view id) { return fmt::format(R"({{"id": "{}"}})", id); };
  const auto document = [](std::string_view first, std::string_view second = "") {
    return fmt::format(R"({{"categories": [{{"models": [{}]}}, {{"models": [{}]}}]}})", first, second);
  };
  // Kept as a matcher object so that its result can be compared with shared, for documents that
  // must be refused and for those that must be taken.
  const testing::Matcher<const std::vector<std::string>&> ignored =
      testing::Contains(HasSubstr("The server's catalogue is ignored"));
  // In turn, the first category of one catalogue or the other is empty, so that the server's first models
  // are the other's alone. The second category has a model in each.
  const struct {
    std::vector<std::string> fruits, nature;
    const char* keyOfTheOther;
  } layouts[] = {{{"apple", "pear", "plum"}, {}, "hut"}, {{}, {"tree", "pond", "hill"}, "leek"}};
  for (const auto& [fruits, nature, keyOfTheOther] : layouts) {
    PackageCategory(1, "Fruits", 0, fruits);
    PackageCategory(2, "Nature", 0, nature);
    const std::vector<std::string>& own = fruits.empty() ? nature : fruits;
    // Replaces the document left by the previous layout before the packaged keys are noted.
    device.store.Set("datacategoriesServer", "");
    StartAndLoad();
    const std::string packaged = AllKeys();

    // The flag tells whether a key would be shared. Swapping the first two keys is fine, as they
    // stay unique; giving position 0 the key of position 1 is not, as the packaged model at 1
    // keeps it. The fourth "fig" has no place among three models and still counts. In the last
    // document both catalogues have a model at that place, so both would become "fig".
    const std::pair<std::string, bool> documents[] = {
        {document(model("fig")), false},
        {document(model(own[1]) + ", " + model(own[0])), false},
        {document(model(own[1])), true},
        {document(model(keyOfTheOther)), true},
        {document(model("fig") + ", " + model("fig")), true},
        {document(model("fig") + ", " + model("a") + ", " + model("b") + ", " + model("fig")), true},
        {document("", model("fig")), true}};
    for (const auto& [text, shared] : documents) {
      SCOPED_TRACE(text);
      LoggedLines log;
      device.store.Set("datacategoriesServer", text);
      StartAndLoad();
      // Equal keys mean that the document changed nothing: it is refused as a whole, not model by
      // model.
      EXPECT_EQ(AllKeys() == packaged, shared);
      EXPECT_EQ(ignored.Matches(log.lines), shared);
    }
  }
}

TEST_F(Catalogues, ADocumentWithANegativeNumberIsIgnored) {
  // Where the layered catalogue has no models, the server's are the slice models' alone.
  PackageCategory(2, "Nature", 0, {});
  const std::vector<std::string_view> ofCategory = {"conditionUnlock", "indexImageBar"};
  const std::vector<std::string_view> ofModel = {"maxMarkRotate",      "minPartSclice",       "maxPartSclice",
                                                 "maxPartHidePreview", "priceWatchvideo",     "priceGold",
                                                 "priceGem",           "priceGoldUnlockVideo"};
  // Writes each field as 0 except the named one, which becomes -1. Since the rest of the document
  // is the same in each round, a refusal can only come from that sign.
  const auto documentWith = [&](std::string_view negative) {
    const auto fields = [&](const std::vector<std::string_view>& names) {
      std::string text;
      for (std::string_view name : names)
        text += fmt::format(R"(, "{}": {})", name, name == negative ? -1 : 0);
      return text;
    };
    return fmt::format(R"({{"categories": [{{"name": "Orchard"{}, "models": [{{"id": "fig"{}}}]}}]}})",
                       fields(ofCategory), fields(ofModel));
  };
  // The first entry matches no field, giving a document of zeros that must be accepted. It proves
  // that zero is a valid number and that the document is otherwise sound.
  std::vector<std::string_view> negatives = {""};
  negatives.insert(negatives.end(), ofCategory.begin(), ofCategory.end());
  negatives.insert(negatives.end(), ofModel.begin(), ofModel.end());
  for (std::string_view negative : negatives) {
    SCOPED_TRACE(negative);
    LoggedLines log;
    device.store.Set("datacategoriesServer", documentWith(negative));
    StartAndLoad();
    const bool taken = negative.empty();
    EXPECT_EQ(Slices().GetCurrentModelName(), taken ? "fig" : "apple");
    EXPECT_EQ(Slices().GetCurrentCategory().name, taken ? "Orchard" : "Fruits");
    EXPECT_EQ(Slices().GetCurrentModel().Info().priceGoldUnlockVideo, taken ? 0 : 1500);
    if (!taken) {
      EXPECT_THAT(log.lines, testing::Contains(HasSubstr(fmt::format(R"("{}" is negative)", negative))));
    }
  }
}

}  // namespace
}  // namespace kitbloom
