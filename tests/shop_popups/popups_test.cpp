/*
 * Plays through the popups that open over a model and on the home screen, pressing their buttons
 * as a player would and checking balances, preferences and visibility afterwards. `Play` brings a
 * model to the point where it accepts moves, and `IsPaused` reads the pause from the world's time
 * scale. Tests that need a particular price, category or count of wins write it into the live game
 * data first, and then open the popup that reads it.
 */
#include "core/data/game_data_mgr.h"
#include "core/game_mgr.h"
#include "core/general_variables.h"
#include "core/prefs_mgr.h"
#include "core/screens/popup_mgr.h"
#include "player/home_player.h"
#include "player/layer_player.h"
#include "player/slice_player.h"
#include "shop_popups/popups_fixture.h"
#include "shop_popups/unlock/popup_new_category_unlocked.h"

namespace kitbloom {
namespace {

// An advert may cover the model as it opens and has to be closed before the wait. The play mode is
// read only after opening, because it decides which player has to become ready.
void Play(Game& game, const std::string& key) {
  game.OpenModel(key);
  if (game.GetDevice().ads.Covering()) game.CloseAdvert();
  Variables().playMode == PlayMode::SliceModel ? SlicePlayer(game).WaitUntilReady()
                                               : LayerPlayer(game).WaitUntilReady();
  game.Wait(1);
}

bool IsPaused(const Game& game) {
  return game.GetWorld().GetTime().scale == 0;
}

class PlayPopups : public testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(, PlayPopups, testing::Values("apple", "cottage"));

TEST_P(PlayPopups, EveryButtonOfThePauseEndsIt) {
  Game game({.adverts = Adverts::All});
  Play(game, GetParam());
  const CatalogueModel& model = FindModel(GetParam());
  // One part is placed so that the replay further down has something to take back.
  Variables().playMode == PlayMode::SliceModel ? void(SlicePlayer(game).MakeMove())
                                               : LayerPlayer(game).MakeMove();
  const std::size_t advertsBefore = game.GetDevice().ads.shown.size();
  // "bt_home" must come last, since it leaves the model and there would be no pause button for
  // another round.
  for (const std::string button : {"bt_close", "bt_resume", "bt_replay", "bt_home"}) {
    SCOPED_TRACE(button);
    game.Wait(2);
    Open(game, "bt_pause");
    EXPECT_TRUE(IsPaused(game));
    // `Tap` does not wait as `Open` does, so the pause has to be over and the popup gone at once.
    game.Tap("stage/" + button);
    EXPECT_FALSE(IsPaused(game) || game.IsVisible("bt_resume"));
    EXPECT_EQ(game.IsAtHome(), button == "bt_home");
  }
  EXPECT_FALSE(model.IsUnderWay()) << "the replay should have taken the part back";
  // Of the four ways out of the pause, only one brings an advert.
  EXPECT_EQ(game.GetDevice().ads.shown.size(), advertsBefore + 1);
}

TEST_P(PlayPopups, AWholeVideoBuysAHintThatFliesToItsButton) {
  // With no hints in store, the hint button offers a video instead of giving a hint.
  Game game(WithBalances({}));
  Play(game, GetParam());
  Open(game, "bt_hint");
  game.Tap("bt_watch");
  // A video closed early pays nothing and leaves the popup open and the game paused, so it can be
  // tried again.
  game.CloseAdvert(false);
  EXPECT_TRUE(IsPaused(game));
  game.Tap("bt_watch");
  game.CloseAdvert();
  EXPECT_EQ(game.Stored<int>("hint"), 1);
  // Both videos are counted, the one cut short as well.
  EXPECT_EQ(game.GetDevice().analytics.Count("WatchVideoHint"), 2);
  EXPECT_FALSE(IsPaused(game) || game.IsVisible("bt_watch"));
  Node& bulb = game.Get("easel/icon");
  EXPECT_TRUE(
      game.WaitUntil([&] { return glm::distance(game.PositionOf(bulb), game.PositionOf("bt_hint")) < 5; }));
}

TEST(Pause, ASliderIsHeardAtOnceAndStoredOnClosingOrQuitting) {
  Game game;
  Play(game, "apple");
  Open(game, "bt_pause");
  // Pulls the knob to the left edge at the slider's own height, which gives the lowest volume.
  game.Drag(game.PositionOf("musicSlider/knob"), {0, game.PositionOf("musicSlider").y});
  // The mixer already plays at -90 while the preference is still 0; only the closing below stores
  // it, as -50. The two use different scales.
  EXPECT_EQ(game.GetDevice().audio.volumes[AudioGroup::Music], -90);
  EXPECT_EQ(Prefs().MusicVolume(), 0);
  // Unlike the sliders, the dark mode is stored at each tap, while the pause is still open.
  for (bool dark : {true, false}) {
    game.Tap("bt_darkmode");
    EXPECT_EQ(Prefs().DrakModeOn(), dark);
    EXPECT_EQ(game.IsVisible("bt_darkmode/on"), dark);
  }
  game.Tap("bt_resume");
  EXPECT_EQ(Prefs().MusicVolume(), -50);

  Open(game, "bt_pause");
  // A tap on the middle of the slider gives about -25, half of the -50 stored for the lowest music
  // volume. The game then quits with the pause still open, so quitting is what has to store it.
  game.Tap("soundSlider");
  game.Quit();
  game.Restart();
  EXPECT_EQ(Prefs().MusicVolume(), -50);
  EXPECT_NEAR(Prefs().SoundVolume(), -25, 1);
}

TEST(WithoutVideos, AHintIsRefusedAndTheAidsCostGold) {
  Game game(WithBalances({}, {.adverts = Adverts::None}));
  Play(game, "apple");
  Open(game, "bt_ads");
  Open(game, "bt_watch");
  EXPECT_EQ(Toast(game), kNoVideo);
  EXPECT_TRUE(IsPaused(game));
  game.Tap("stage/bt_close");
  EXPECT_FALSE(IsPaused(game));

  // The preview is free for the first few parts.
  while (!game.IsVisible("bt_view/img_ads")) ASSERT_TRUE(SlicePlayer(game).MakeMove());
  // The "img_ads" mark shows that an aid has to be paid for. Each aid is tried one gold short, 99
  // for a price of 100, and then with the exact price.
  for (const auto& [aid, price] : {std::pair{"bt_view", 100}, std::pair{"bt_easymode", 300}}) {
    SCOPED_TRACE(aid);
    const std::string videoMark = aid + std::string("/img_ads");
    game.Wait(1);
    Prefs().SetGold(price - 1);
    Open(game, aid);
    EXPECT_EQ(game.TextOf("txt_pricegold"), std::to_string(price));
    Open(game, "bt_buy");
    EXPECT_EQ(Toast(game), "Not enough gold!");
    game.Tap("stage/bt_close");
    // A refused purchase takes no gold and leaves the aid locked.
    EXPECT_EQ(game.Stored<int>("gold"), price - 1);
    EXPECT_TRUE(game.IsVisible(videoMark));

    Prefs().SetGold(price);
    Open(game, aid);
    game.Tap("bt_buy");
    // The exact price is enough and leaves nothing: no gold, and gems and hints still at 0.
    EXPECT_EQ(StoredBalances(game), Balances{});
    EXPECT_FALSE(game.IsVisible(videoMark) || game.IsVisible("bt_buy"));
  }
}

TEST(Unlocking, AShortBalanceLeadsToTheShop) {
  Game game(WithBalances({0, 24, 0}));
  CatalogueModel& model = FindModel("apple");
  // The price is set on the live model before its card is tapped, so the popup opens with 25 gems
  // against a balance of 24.
  model.unlockType = UnlockModelType::UnlockGem;
  model.Info().priceGem = 25;
  Open(game, RevealCard(game, "apple"));
  EXPECT_TRUE(game.IsVisible("bt_buy/priceGem") && game.IsVisible("plate/img_preview"));
  EXPECT_FALSE(game.IsVisible("bt_buy/priceGold"));
  EXPECT_EQ(game.TextOf("txt_pricegem"), "25");
  Open(game, "bt_buy");
  Open(game, "bt_goshop");
  // The shop really sells from here: 20 of the 24 gems buy 500 gold and leave 4. The model that
  // led here stays locked.
  game.Tap("gold 1/bt_buy");
  EXPECT_EQ(StoredBalances(game), (Balances{500, 4, 0}));
  EXPECT_FALSE(model.IsOpen());
}

TEST(Unlocking, ALockedCategoryCountsTheModelsOfTheOneBefore) {
  Game game;
  // Rewrites the category before the model's own, so the model must not be in the first one. It
  // returns the description and the progress joined by '|', and confirms the popup so that the
  // next card can be tapped.
  const auto describe = [&](const std::string& key) {
    Node& card = RevealCard(game, key);
    const Catalogue& catalogue = *GameMgr::Instance().gameDataMgr->CurrentCatalogue();
    const int index = FindModel(key).indexCate;
    CatalogueCategory& before = catalogue.GetDataCategory(index - 1);
    before.name = "Toys";
    before.maxModel = 9;
    before.cntModelComplete = 1;
    catalogue.GetDataCategory(index).conditionUnlock = 4;
    Open(game, card);
    const std::string texts = game.TextOf("txt_description") + '|' + game.TextOf("txt_currentProcess");
    game.Tap("bt_confirm");
    return texts;
  };
  // The two kinds of category count differently. With 1 model done, 4 needed and 9 in all, this
  // one shows 1/9, progress against the whole category, while the slice category shows 1/4,
  // progress against what is needed.
  EXPECT_EQ(describe("cottage"),
            "Please complete 4/9 of Toys to unlock this category !|The current progress 1/9");
  // A slice category is named as its row is titled, in the player's language.
  EXPECT_EQ(describe("burger"),
            "Finish 4 of the 9 models in Vegetables to unlock this category.|Finished so far: 1/4");
}

TEST(Unlocking, AJapanesePlayerReadsTheCategoryBeforeNamedAsItsRow) {
  Game game({.language = "Japanese"});
  Open(game, RevealCard(game, "burger"));
  EXPECT_THAT(game.TextOf("txt_description"), testing::HasSubstr("「やさい」"));
}

TEST(Unlocking, TheBannerStandsThreeSecondsAndThenFliesToItsRow) {
  Game game;
  // The second showing finds any position, scale or hidden state that the first flight left on the
  // picture.
  for (int showing = 0; showing < 2; ++showing) {
    Node& banner = Popups().ShowPopup(PopupName::PopupNewCategoryUnlocked, CanvasType::CanvasPopupHome);
    banner.Require<PopupNewCategoryUnlocked>().SetContent(LoadSprite("star"), "Toys", {-2, -1});
    const Node& picture = FindIn(banner, "img_category");
    // The picture rests in the middle at full size at 2.9 seconds, is within 1 of its target at
    // 3.4 and is hidden at 3.6.
    game.Wait(2.9f);
    EXPECT_EQ(game.TextOf("txt_unlock"), "Toys unlocked!");
    EXPECT_TRUE(game.IsVisible("txt_unlock"));
    EXPECT_EQ(picture.LocalScale(), kOne);
    EXPECT_NEAR(picture.Position().x, 0, 0.01f);
    game.Wait(0.5f);
    EXPECT_LT(glm::distance(Vec2(picture.Position()), {-2, -1}), 1);
    game.Wait(0.2f);
    EXPECT_FALSE(picture.IsActive());
  }
}

TEST(Quit, AsksFirst) {
  Game game;
  // Cancel goes first, because the game has to be still running for the second question.
  for (const std::string answer : {"bt_cancel", "bt_ok"}) {
    game.Back();
    game.Wait(0.4f);
    game.Tap(answer);
    EXPECT_EQ(game.GetWorld().HasQuit(), answer == "bt_ok");
  }
}

TEST(Rate, AsksAgainInALaterRunUntilThePlayerHasGoneToTheStore) {
  Game game;
  const auto comeHomeAfterThreeWins = [&] {
    game.Restart();
    Play(game, "apple");
    // Sets the count directly instead of winning three models. It follows the restart, so each run
    // has its own three wins.
    Variables().cntWinLevel = 3;
    Open(game, "bt_pause");
    game.Tap("bt_home");
    game.Wait(1.5f);
  };
  for (const char* answer : {"bt_later", "bt_rate"}) {
    // On the second round this shows that "bt_later" opened no page.
    EXPECT_TRUE(game.GetDevice().system.openedUrls.empty());
    comeHomeAfterThreeWins();
    game.Tap(answer);
    EXPECT_FALSE(game.IsVisible(answer));
  }
  EXPECT_THAT(game.GetDevice().system.openedUrls, testing::ElementsAre("https://store.test/kitbloom"));
  // Three more wins in yet another run bring no prompt once the store has been visited.
  comeHomeAfterThreeWins();
  EXPECT_FALSE(game.IsVisible("bt_rate"));
}

}  // namespace
}  // namespace kitbloom
