/*
 * Plays the catalogue pages, their cards and the gallery through a whole simulated game, from the
 * taps on a card to the state found after coming home or restarting. Most tests run once for each
 * play mode and pick their models by key from the catalogue, so they depend on the order of its
 * data but not on its names. Several change the catalogue's data or the fake device's answers
 * first, and do so before the card concerned is revealed, so that the card is built from the
 * changed state.
 */
#include <gmock/gmock.h>

#include "core/prefs_mgr.h"
#include "core/screens/transform_ultil.h"
#include "core/text/localize_mgr.h"
#include "engine/device/fakes/fake_http.h"
#include "engine/draw/draw_list.h"
#include "engine/resources/files.h"
#include "engine/resources/picture_file.h"
#include "engine/ui/image.h"
#include "home/home_fixture.h"
#include "home/view_model_ui.h"

namespace kitbloom {
namespace {

// Asks for the active flag only, so it also answers for a node that is scrolled out of view, where
// the game's IsVisible would say no.
bool Shows(const Node& parent, std::string_view path) {
  return FindIn(parent, path).IsActive();
}

// Serves for a row's bar as well as for a card, since both hold an `img_preview`.
bool IsGrey(const Node& card) {
  return FindIn<Image>(card, "img_preview").GetMaterial().shader == Shader::Grey;
}

class CatalogueTabTest : public testing::TestWithParam<PlayMode> {
 protected:
  static GameOptions WithBalances(int gold, int gems, Adverts adverts = Adverts::VideosOnly) {
    return {.stored = {{"firstplay", 1}, {"gold", gold}, {"gem", gems}}, .adverts = adverts};
  }

  static void OpenOwnTab(Game& game) {
    OpenTab(game, mode() == PlayMode::SliceModel ? HomeTab::Slice : HomeTab::Layered);
  }
  static PlayMode mode() { return GetParam(); }

  // The pause lets the offer that the card opens come up before its button is tapped.
  static void Buy(Game& game, Node& card) {
    game.Tap(card);
    game.Wait(0.3f);
    game.Tap("bt_buy");
  }

  /// Wins models of the first category, whatever their prices, until one more would open the second. Returns
  /// the key of that one more.
  static std::string WinAllButOne(Game& game) {
    // With a condition of 3, the models 0 and 1 are won here and the key of model 2 is returned.
    // With a condition of 1 nothing is won and the first key is returned.
    const std::vector<std::string> keys = KeysOf(mode(), 0);
    const int needed = CatalogueOf(mode()).GetDataCategory(1).conditionUnlock;
    // An unlocked model opens at a tap, with no sale in between.
    for (const std::string& key : keys) FindModel(key).Status().isUnlock = true;
    for (int i = 0; i < needed - 1; ++i) {
      TapCard(game, keys[i]);
      WinAndComeHome(game);
    }
    return keys.at(needed - 1);
  }
};

INSTANTIATE_TEST_SUITE_P(, CatalogueTabTest, testing::ValuesIn(kBothModes), [](const auto& mode) {
  return mode.param == PlayMode::SliceModel ? "Slice" : "Layered";
});

TEST_P(CatalogueTabTest, RowsOpenAndCloseByTheirBarsAlone) {
  Game game;
  OpenOwnTab(game);
  Node &first = RowOf(game, mode(), 0), &second = RowOf(game, mode(), 1);
  EXPECT_TRUE(Shows(first, "ScrollViewModels"));
  EXPECT_FALSE(Shows(second, "ScrollViewModels"));
  const float below = game.PositionOf(second).y;

  const Node& cards = FindIn(first, "Content");
  // Halfway between two neighbouring cards the tap meets neither, and the open row must not take
  // it for a tap on its bar.
  game.TapAt((game.PositionOf(cards.Child(0)) + game.PositionOf(cards.Child(1))) / 2.f);
  EXPECT_TRUE(Shows(first, "ScrollViewModels"));

  game.Tap(FindIn(first, "img_bar"));
  EXPECT_FALSE(Shows(first, "ScrollViewModels"));
  // Screen y grows upwards, so a row that moves up into the freed space gets a larger y.
  EXPECT_GT(game.PositionOf(second).y, below + 300);
}

TEST_P(CatalogueTabTest, AnUpwardDragOnACardScrollsThePageAndWhatLeavesIsNotDrawn) {
  Game game;
  const std::string key = KeysOf(mode(), 0).at(1);
  Node& card = RevealCard(game, key);
  // A card counts as drawn when some batch of the last frame uses its thumbnail's texture. That
  // tells a card that is left out from one that is merely clipped away.
  const auto isDrawn = [&] {
    const auto& batches = game.GetWorld().LastDrawList().behind;
    return std::ranges::count(batches, FindModel(key).Thumbnail().texture, &UiBatch::texture) > 0;
  };
  EXPECT_TRUE(isDrawn());
  const Vec2 before = game.PositionOf(card);
  // Part of the 150 goes by before the press becomes a drag, hence the looser bound of 100. Still
  // being at home shows that the drag did not also open the model.
  game.Drag(before, before + Vec2(10, 150));
  EXPECT_GT(game.PositionOf(card).y, before.y + 100);
  EXPECT_TRUE(game.IsAtHome());

  const int last = CatalogueOf(mode()).maxCategory - 1;
  game.ScrollIntoView(RowOf(game, mode(), last));
  // The last row is opened to make the page long enough for the first row's cards to leave the
  // screen.
  game.Tap(RowOf(game, mode(), last));
  game.ScrollIntoView(FindIn(RowOf(game, mode(), last), "tray"));
  EXPECT_FALSE(isDrawn());
}

TEST_P(CatalogueTabTest, ALockedCategoryOnlySaysWhatItTakes) {
  Game game;
  Node& card = RevealCard(game, KeysOf(mode(), 1).at(0));
  EXPECT_TRUE(Shows(card, "img_lock"));
  EXPECT_TRUE(Shows(RowOf(game, mode(), 1), "img_bar/go_lock"));
  EXPECT_FALSE(Shows(RowOf(game, mode(), 1), "txt_progress"));
  game.Tap(card);
  // The text names category 0, the one before the locked row, because that is where the player has
  // to win.
  EXPECT_THAT(game.TextOf("txt_description"),
              testing::HasSubstr(CatalogueOf(mode()).GetDataCategory(0).DisplayName()));
  EXPECT_TRUE(game.IsAtHome());
}

TEST_P(CatalogueTabTest, AModelIsSoldForExactlyItsPriceAndNotForLess) {
  const struct {
    UnlockModelType type;
    int ModelInfo::*price;
    const char* flag;
    // A model sold for videos has a price in gold too. The game runs without adverts here, so the
    // tap on such a card leads to that sale.
    const char* balance;
  } sales[] = {{UnlockModelType::UnlockGold, &ModelInfo::priceGold, "Flag gold", "gold"},
               {UnlockModelType::UnlockGem, &ModelInfo::priceGem, "Flag gem", "gem"},
               {UnlockModelType::RewardVideo, &ModelInfo::priceGoldUnlockVideo, "Flag ads", "gold"}};
  for (const auto& sale : sales) {
    SCOPED_TRACE(sale.flag);
    Game game(WithBalances(0, 0, Adverts::None));
    // Comes before the card is looked up, because it restarts the game. It keeps a locked category
    // from standing in the way of the sale.
    ReachEveryCategory(game);
    const std::string key = KeyPriced(mode(), sale.type);
    const int price = FindModel(key).Info().*sale.price;
    const auto setBalance = sale.type == UnlockModelType::UnlockGem ? &PrefsMgr::SetGem : &PrefsMgr::SetGold;
    Node& card = RevealCard(game, key);

    (Prefs().*setBalance)(price - 1);
    Buy(game, card);
    game.Wait(0.3f);
    game.Tap("bt_cancel");
    EXPECT_EQ(game.Stored<int>(sale.balance), price - 1);
    EXPECT_TRUE(Shows(card, sale.flag));

    (Prefs().*setBalance)(price);
    Buy(game, card);
    EXPECT_EQ(game.Stored<int>(sale.balance), 0);
    EXPECT_FALSE(Shows(card, sale.flag));
    // The sale is settled at once, but the lock goes later: it is bursting after 1.4 and gone 0.2
    // after that.
    game.Wait(1.4f);
    EXPECT_TRUE(Shows(card, "burst"));
    game.Wait(0.2f);
    EXPECT_FALSE(Shows(card, "img_lock"));

    // The purchase has to be stored, so that after a restart the card opens the model without
    // another sale.
    game.Restart();
    TapCard(game, key);
    EXPECT_FALSE(game.IsAtHome());
  }
}

TEST_P(CatalogueTabTest, WholeVideosCountUntilThePriceIsReachedEvenOneThatWasLowered) {
  Game game;
  ReachEveryCategory(game);
  CatalogueModel& model = FindModel(KeyPriced(mode(), UnlockModelType::RewardVideo));
  model.Info().priceWatchvideo = 4;
  Node& card = RevealCard(game, model.key_model);
  // The second video is broken off and adds nothing, so four videos make 3 of 4.
  for (const bool whole : {true, false, true, true}) {
    game.Tap(card);
    game.CloseAdvert(whole);
  }
  EXPECT_EQ(game.TextOf(FindIn(card, "Flag ads")), "3/4");
  EXPECT_FALSE(model.IsOpen());

  // The count of 3 is already past the new price, and the next whole video makes it 4. The model
  // must open although the count never equals 2 after the change.
  model.Info().priceWatchvideo = 2;
  game.Tap(card);
  game.CloseAdvert();
  EXPECT_TRUE(model.IsOpen());
  EXPECT_FALSE(Shows(card, "Flag ads"));
  // The event is sent for each video, the one broken off included: 4 before the price was lowered
  // and 1 after.
  EXPECT_EQ(game.GetDevice().analytics.Count("WatchVideoUnlock"), 5);
}

TEST_P(CatalogueTabTest, ACardGainsItsColourAndABarInPlayAndLosesTheBarWhenWon) {
  Game game;
  const std::string key = KeysOf(mode(), 0).at(0);
  Node& card = RevealCard(game, key);
  EXPECT_TRUE(IsGrey(card));
  EXPECT_FALSE(Shows(card, "process"));

  game.Tap(card);
  PlaceOnePartAndLeave(game);
  EXPECT_FALSE(IsGrey(card));
  EXPECT_TRUE(game.IsVisible(FindIn(card, "process")));
  // One part placed fills one share of the bar, a quarter for a model of 4 parts.
  EXPECT_FLOAT_EQ(FindIn<Image>(card, "img_process").FillAmount(), 1.f / FindModel(key).PartCount());

  game.Tap(card);
  WinAndComeHome(game);
  EXPECT_FALSE(Shows(card, "process"));
  EXPECT_THAT(game.TextOf(FindIn(RowOf(game, mode(), 0), "txt_progress")), testing::StartsWith("1/"));
}

TEST_P(CatalogueTabTest, AWinThatOpensACategoryBreaksItsLockOnItsOwnPageOnly) {
  Game game({.stored = {{"RateGame", 1}}});
  const PlayMode other = mode() == PlayMode::SliceModel ? PlayMode::FixedModel : PlayMode::SliceModel;
  // The last win that the second category needs, so its row is unlocked while the player is away
  // from home.
  TapCard(game, WinAllButOne(game));
  WinAndComeHome(game);

  const Node& bar = FindIn(RowOf(game, mode(), 1), "img_bar");
  // The lock is still whole on coming home and breaks in view: it bursts within 1 and is gone,
  // with the colour back, 1.1 later.
  EXPECT_TRUE(game.IsVisible(FindIn(bar, "go_lock")));
  game.Wait(1);
  EXPECT_TRUE(Shows(bar, "burst"));
  // The popup belongs to the slice mode; in the other mode the breaking lock is the only
  // announcement checked.
  EXPECT_EQ(IsOpen(game, "PopupNewCategoryUnlocked"), mode() == PlayMode::SliceModel);
  game.Wait(1.1f);
  EXPECT_FALSE(Shows(bar, "go_lock"));
  EXPECT_FALSE(IsGrey(bar));

  game.Wait(2);
  OpenTab(game, other == PlayMode::SliceModel ? HomeTab::Slice : HomeTab::Layered);
  // Long enough for a lock to break, so a break wrongly carried over to the other mode's page
  // would show by now.
  game.Wait(2.5f);
  EXPECT_TRUE(Shows(RowOf(game, other, 1), "img_bar/go_lock/badge"));

  // Coming home once more must not bring the lock back.
  TapCard(game, KeysOf(mode(), 0).back());
  PlaceOnePartAndLeave(game);
  EXPECT_FALSE(Shows(bar, "go_lock"));
}

TEST_P(CatalogueTabTest, AnUnlockedRowTakesItsLookEvenIfPlayBeginsBeforeItsLockHasBroken) {
  Game game({.stored = {{"RateGame", 1}}});
  TapCard(game, WinAllButOne(game));
  WinAndComeHome(game);
  const Node& bar = FindIn(RowOf(game, mode(), 1), "img_bar");
  ASSERT_TRUE(Shows(bar, "go_lock"));

  // Play starts with no wait after coming home, which cuts off the breaking of the lock. The row
  // must still end up without lock and grey, and not stay halfway.
  game.OpenModel(KeysOf(mode(), 0).back());
  PlaceOnePartAndLeave(game);
  game.Wait(2.5f);
  EXPECT_FALSE(Shows(bar, "go_lock"));
  EXPECT_FALSE(IsGrey(bar));
}

TEST_P(CatalogueTabTest, ACardThatIsSlidingAwayStartsNoModelOfTheOtherMode) {
  Game game;
  const std::string key = KeysOf(mode(), 0).at(0);
  TapCard(game, key);
  // A model that has been started has a card in the gallery as well, which the second round needs.
  PlaceOnePartAndLeave(game);
  for (const bool inGallery : {false, true}) {
    OpenOwnTab(game);
    // The gallery shows the mode chosen last, so the model's own tab is opened first in both
    // rounds.
    if (inGallery) OpenTab(game, HomeTab::MyWork);
    Node& card = game.Get((inGallery ? "Process/" : "ScrollViewModels/") + ViewModelUI::NameFor(key));
    // Switches to the other mode and taps the card with no wait, while its page is still on the
    // move.
    game.Tap(mode() == PlayMode::SliceModel ? "tab_build" : "tab_slice");
    game.Tap(card);
    ASSERT_TRUE(game.IsAtHome()) << inGallery;
  }
}

TEST(LayeredTab, JumpsToAnUnlockedRowFromAnywhereInItsList) {
  for (const int row : {1, 4}) {
    Game game;
    // Opening these rows makes the list long enough for the wanted bar to lie off the screen,
    // whether above the view or below it.
    for (const int opened : {1, 2, 3, 4}) {
      game.ScrollIntoView(RowOf(game, PlayMode::FixedModel, opened));
      game.Tap(RowOf(game, PlayMode::FixedModel, opened));
    }
    game.ScrollIntoView(RowOf(game, PlayMode::FixedModel, row == 1 ? 4 : 0));
    Node& bar = FindIn(RowOf(game, PlayMode::FixedModel, row), "img_bar");
    ASSERT_FALSE(game.IsVisible(bar));

    game.OpenModel(KeysOf(PlayMode::FixedModel, 0).at(0));
    // Stands in for a win that opens the category: the page reads the row and the mode when the
    // player comes home.
    Variables().indexNewCategoryUnlock = row;
    Variables().modeNewCategoryUnlock = PlayMode::FixedModel;
    PlaceOnePartAndLeave(game);
    game.Wait(1);
    // The default screen is 960 high, so the bar has to land around its middle, at 480.
    EXPECT_THAT(game.PositionOf(bar).y, testing::AllOf(testing::Gt(300), testing::Lt(700))) << row;
  }
}

TEST(SliceTab, FlagsANewModelAndItsRowUntilItIsPlayed) {
  Game game;
  auto& category = static_cast<DataCategoryV1&>(CatalogueOf(PlayMode::SliceModel)).GetDataCategory(0);
  auto& model = static_cast<DataCategoryV1::Model&>(*category.dataModels.at(0));
  model.baseInfo.isNew = true;
  // The row's flag goes by this count and the card's by the model's own mark, so both are set, and
  // before the card is revealed.
  category.cntNewItem = 1;

  Node& card = RevealCard(game, model.key_model);
  const Node& bar = FindIn(RowOf(game, PlayMode::SliceModel, 0), "img_bar");
  EXPECT_TRUE(Shows(card, "Flag_new") && Shows(bar, "Flag_new"));
  game.Tap(card);
  PlaceOnePartAndLeave(game);
  EXPECT_FALSE(Shows(card, "Flag_new") || Shows(bar, "Flag_new"));
}

TEST(SliceTab, ANewModelStaysNewThroughTapsThatOpenNothingUntilPlayBeginsAfterItsDownload) {
  Game game({.network = false});
  auto& category = static_cast<DataCategoryV1&>(CatalogueOf(PlayMode::SliceModel)).GetDataCategory(0);
  CatalogueModel &served = *category.dataModels.at(0), &builtIn = *category.dataModels.at(1);
  for (CatalogueModel* model : {&served, &builtIn})
    static_cast<DataCategoryV1::Model&>(*model).baseInfo.isNew = true;
  category.cntNewItem = 2;
  builtIn.Status().isUnlock = true;
  // The model's file has to be read before the next line replaces the path that leads to it.
  const std::string pack = ReadWholeFile(FindContentFolder() + '/' + served.pathResoureModel + ".glb");
  served.pathResoureModel = "NotBuiltIn";
  FakeHttp::Answer& answer = game.GetDevice().http.answers[served.PackAddress()];
  // Half of the pack arrives and no more, which holds the download open until the player closes
  // it.
  answer = {.body = pack, .progress = 0.5f};

  Node& card = RevealCard(game, served.key_model);
  const Node& bar = FindIn(RowOf(game, PlayMode::SliceModel, 0), "img_bar");
  // Two taps without a connection and one on a stalled download. If each took one off the count of
  // 2, the row would lose its flag too early.
  for (const bool online : {false, false, true}) {
    game.GetDevice().system.reachable = online;
    game.Tap(card);
    game.Wait(0.4f);
    ASSERT_TRUE(game.IsVisible(online ? "txt_progess" : "toast"));
    if (online) game.Tap("bt_close");
    ASSERT_TRUE(game.IsAtHome());
  }
  // Playing the other new model lowers the count from 2 to 1, so the row keeps its flag for the
  // one still waiting.
  TapCard(game, builtIn.key_model);
  PlaceOnePartAndLeave(game);
  EXPECT_TRUE(Shows(bar, "Flag_new"));
  EXPECT_TRUE(Shows(card, "Flag_new"));

  // `answer` refers to the fake's own entry, so this lets the next download finish.
  answer.progress = 1;
  TapCard(game, served.key_model);
  ASSERT_TRUE(game.WaitUntil([&] { return !game.IsAtHome(); }));
  PlaceOnePartAndLeave(game);
  EXPECT_FALSE(Shows(bar, "Flag_new"));
  EXPECT_FALSE(Shows(card, "Flag_new"));
}

TEST(Thumbnails, ACardWhoseDownloadWasAbandonedAsksAgainAtItsNextShowing) {
  // One tap closes the open row and a second opens it, which shows its cards anew.
  const auto tapBar = [](Game& game) {
    Node& bar = FindIn(RowOf(game, PlayMode::SliceModel, 1), "img_bar");
    game.ScrollIntoView(bar);
    game.Tap(bar);
  };
  // Pages stay shown as the tabs slide, and are shown again after play.
  const auto comeBackFromPlay = [](Game& game) {
    game.OpenModel(KeysOf(PlayMode::SliceModel, 0).at(0));
    PlaceOnePartAndLeave(game);
  };
  const struct {
    const char* showing;
    /// Of the first model.
    int category;
    std::function<Node&(Game&, const std::string& key)> reveal;
    std::function<void(Game&)> showAgain;
  } cases[] = {
      {"its row opened again", 1, RevealCard,
       [&](Game& game) {
         tapBar(game);
         tapBar(game);
       }},
      {"its page shown again", 1, RevealCard, comeBackFromPlay},
      {"its gallery shown again", 0,
       [](Game& game, const std::string& key) -> Node& {
         // The gallery lists only models that have been started, so this one is played before its
         // card is looked for.
         TapCard(game, key);
         PlaceOnePartAndLeave(game);
         OpenTab(game, HomeTab::MyWork);
         return game.Get("Process/" + ViewModelUI::NameFor(key));
       },
       comeBackFromPlay},
  };
  for (const auto& [showing, category, reveal, showAgain] : cases) {
    SCOPED_TRACE(showing);
    Game game;
    const std::string key = KeysOf(PlayMode::SliceModel, category).at(0);
    const std::string url = "http://pictures.test/" + key + ".png";
    // Set before the card is revealed, as its first showing is what sends the request.
    FindModel(key).Info().urlImageUI = url;
    FakeHttp& http = game.GetDevice().http;
    // As the desktop's HTTP reports a transfer that it gave up on as too slow.
    http.answers[url] = {.error = "Transfer too slow for its size"};
    const Image& preview = FindIn<Image>(reveal(game, key), "img_preview");
    game.Wait(0.2f);
    ASSERT_THAT(http.requested, testing::Contains(url));
    // What the card shows while it has no picture of its own, kept to tell that the second request
    // replaced it.
    const Sprite before = preview.GetSprite();

    // An odd size of 4 by 2 proves that the sprite comes from this answer.
    http.answers[url] = {.body = EncodePng(Picture({4, 2}))};
    showAgain(game);
    game.Wait(0.2f);
    EXPECT_NE(preview.GetSprite(), before);
    EXPECT_EQ(preview.GetSprite().size, Size(4, 2));

    // A picture that has arrived is kept: a further showing sends no request at all.
    const std::size_t asked = http.requested.size();
    showAgain(game);
    game.Wait(0.2f);
    EXPECT_EQ(http.requested.size(), asked);
  }
}

/// The names of the cards in a section of the gallery that is shown, in their order.
std::vector<std::string> CardsIn(Game& game, const std::string& section) {
  game.Tap(section == "Process" ? "tab_progress" : "tab_finished");
  std::vector<std::string> names;
  for (const Node* card : game.Get(section + "/Content").Children()) names.push_back(card->Name());
  // The note about an empty section shows exactly when there are no cards.
  EXPECT_EQ(game.IsVisible(section + "/txt_empty"), names.empty());
  return names;
}

TEST_P(CatalogueTabTest, TheGalleryFollowsWhatIsPlayedAndEachCardOpensItsOwnModel) {
  using testing::ElementsAre;
  Game game;
  const std::string older = KeysOf(mode(), 0).at(0), newer = KeysOf(mode(), 0).at(1);
  const std::string olderCard = ViewModelUI::NameFor(older), newerCard = ViewModelUI::NameFor(newer);
  // Unlocked so that a tap starts it; the first model needs no such help.
  FindModel(newer).Status().isUnlock = true;
  OpenOwnTab(game);
  OpenTab(game, HomeTab::MyWork);
  EXPECT_THAT(CardsIn(game, "Process"), ElementsAre());

  for (const std::string& key : {older, newer}) {
    TapCard(game, key);
    PlaceOnePartAndLeave(game);
  }
  OpenTab(game, HomeTab::MyWork);
  // The model played last comes first.
  EXPECT_THAT(CardsIn(game, "Process"), ElementsAre(newerCard, olderCard));

  game.Tap("Process/" + olderCard);
  // Opened from the gallery, the card must start its own model and not the one at the top.
  EXPECT_EQ(CatalogueOf(mode()).GetCurrentModelName(), older);
  WinAndComeHome(game);
  EXPECT_THAT(CardsIn(game, "Process"), ElementsAre(newerCard));
  EXPECT_THAT(CardsIn(game, "Finish"), ElementsAre(olderCard));
  // A finished card has no progress bar, while one still in progress has.
  EXPECT_FALSE(game.IsVisible("Finish/process"));

  // Straight to the gallery, with its catalogue's tab never opened.
  game.Restart();
  OpenTab(game, HomeTab::MyWork);
  game.Tap(mode() == PlayMode::SliceModel ? "bt_slicemode" : "bt_fixedmode");
  EXPECT_THAT(CardsIn(game, "Finish"), ElementsAre(olderCard));
  EXPECT_THAT(CardsIn(game, "Process"), ElementsAre(newerCard));
  EXPECT_TRUE(game.IsVisible("Process/process"));
}

}  // namespace
}  // namespace kitbloom
