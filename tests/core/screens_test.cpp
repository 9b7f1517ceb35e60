/*
 * Drives a whole game by taps, the back key and events, and checks which screens, pooled nodes,
 * sounds and adverts result. The early tests take the pool, the child search and single popups by
 * themselves, with Notice as a small screen of their own. The later ones go back and forth between
 * home and play, where ChooseFirstModel has to set the play mode and the model before the gameplay
 * scene is loaded. Waits stand just before and just after the moment when something is due.
 */
#include <gmock/gmock.h>

#include "core/ads/ads_mgr.h"
#include "core/data/game_data_mgr.h"
#include "core/game_events.h"
#include "core/game_mgr.h"
#include "core/pool/simple_pool.h"
#include "core/prefs_mgr.h"
#include "core/scenes/scene_mgr.h"
#include "core/screens/base_ui.h"
#include "core/screens/popup_mgr.h"
#include "core/text/localize_mgr.h"
#include "engine/resources/files.h"
#include "player/game.h"
#include "player/home_player.h"
#include "support/logged_lines.h"
#include "templates/kit/buttons.h"
#include "templates/kit/elements.h"

namespace kitbloom {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using enum PopupName;
using enum CanvasType;

bool IsOpen(PopupName name) {
  return Popups().CheckPopupActive(name);
}

TEST(Pool, ReusesTheInstanceReturnedLastAndSkipsDestroyedOnes) {
  Game game;
  const Node& prefab = game.GetWorld().CreateTemplate("Toy");
  Node& first = SimplePool::Spawn(prefab);
  Node& second = SimplePool::Spawn(prefab);
  Node& third = SimplePool::Spawn(prefab);
  EXPECT_EQ(third.Name(), "Toy (3)");

  SimplePool::Despawn(first);
  SimplePool::Despawn(third);
  // The second return of the same node must be ignored. If it were noted twice, two later spawns
  // could hand out one node.
  SimplePool::Despawn(third);
  // The first and third are back in the pool, so the second is the last one still out.
  EXPECT_EQ(SimplePool::GetLastActiveobj(prefab), &second);
  EXPECT_EQ(&SimplePool::Spawn(prefab, {1, 2, 3}), &third);
  EXPECT_TRUE(third.IsActive());
  EXPECT_EQ(third.Position(), Vec3(1, 2, 3));

  first.Destroy();
  // The step lets the destruction take effect. The destroyed node is still known to the pool,
  // which has to pass over it and make a new one, numbered 4 because three were made before.
  game.Step();
  EXPECT_EQ(SimplePool::Spawn(prefab).Name(), "Toy (4)");
}

TEST(Pool, DestroysWhatItDidNotMake) {
  Game game;
  const LoggedLines log;
  // The reference turns false once its node is gone, which is how the test sees the destruction.
  const Ref stray = Node::Create("Stray");
  SimplePool::Despawn(*stray);
  game.Step();
  EXPECT_FALSE(stray);
  EXPECT_THAT(log.lines, Contains("Object 'Stray' wasn't spawned from a pool. Destroying it instead."));
}

TEST(ChildSearch, TriesEveryDirectChildBeforeGoingDownEachChildInTurn) {
  const Game game;
  Node& root = Node::Create("root");
  // This x lies three levels down and the one below "b" only two, yet this one is found: the
  // search finishes everything below "a" before it looks into "b".
  const Node& deepUnderFirst = root.AddChild("a").AddChild("a1").AddChild("x");
  root.AddChild("b").AddChild("x");
  EXPECT_EQ(TransformUltil::FindTransformRecursive(root, "x"), &deepUnderFirst);

  // A direct child wins although it was added last and is inactive. Names are compared with their
  // case, and the root itself is never a match.
  Node& direct = root.AddChild("x");
  direct.SetActive(false);
  EXPECT_EQ(TransformUltil::FindTransformRecursive(root, "x"), &direct);
  EXPECT_EQ(TransformUltil::FindTransformRecursive(root, "X"), nullptr);
  EXPECT_EQ(TransformUltil::FindTransformRecursive(root, "root"), nullptr);
}

// A small screen with one button, one translated text and one subscription, enough to observe what
// BaseUI does for its screens.
class Notice final : public BaseUI {
 public:
  int goldChanges = 0;

 private:
  void SetUIEvents() override {
    Bind("panel/bt_ok", [this] { Despawn(); });
  }
  void SetlocalizeText() override { Localize("txt_note", "no_internet"); }
  void AddDelegateEvent() override {
    // Keeps the subscriptions of the base class and adds one to them.
    BaseUI::AddDelegateEvent();
    Subscribe(Events().onGoldChange, &Notice::OnGoldChange);
  }
  void OnGoldChange() { ++goldChanges; }
};

// Builds the tree that Notice expects: its button is bound as "panel/bt_ok", so it has to lie
// below the panel. The text starts empty, so what is read later can only come from the
// localization.
void BuildNotice(Node& root) {
  root.Add<Notice>();
  AddText(root, "txt_note", TopBand(0, 200), "");
  AddButton(AddBox(root, "panel"), "bt_ok", Centered({300, 150}), {});
}

TEST(Screens, FollowTheLanguageAndTheBusWhileHiddenButNotOnceDestroyed) {
  Game game({.templates = {{"UI/PopupRate", BuildNotice}}});
  Node& popup = Popups().ShowPopup(PopupRate, CanvasPopupHome);
  game.Step();
  const std::string english = game.TextOf("txt_note");
  EXPECT_EQ(english, LocalizeMgr::GetLocalizeString("no_internet"));
  game.Tap("bt_ok");
  EXPECT_FALSE(IsOpen(PopupRate));

  // The popup is hidden while the language changes. The assertion that the same instance comes
  // back makes sure that the new text was set on it and not on a fresh copy.
  Prefs().SetGameLanguage(Language::Japanese);
  Events().onLanguageChange();
  ASSERT_EQ(&Popups().ShowPopup(PopupRate, CanvasPopupHome), &popup);
  game.Step();
  EXPECT_NE(game.TextOf("txt_note"), english);
  Prefs().AddGold(1);
  // The popup has been shown twice by now, and a subscription made at each showing would count 2
  // here.
  EXPECT_EQ(popup.Require<Notice>().goldChanges, 1);

  // Events raised after the destruction must not reach the screen, whose subscriptions would
  // otherwise call into an object that no longer exists.
  popup.Destroy();
  game.Step();
  Events().onLanguageChange();
  Prefs().AddGold(1);
  EXPECT_FALSE(IsOpen(PopupRate));
}

TEST(Screens, EveryNameHasATemplateWithAScreenOnIt) {
  const Game game;
  // Casts each number below kPopupCount to a name, so the names have to run from 0 without gaps.
  for (int name = 0; name < kPopupCount; ++name) {
    const char* path = ResourcePath(static_cast<PopupName>(name));
    EXPECT_NE(game.GetWorld().GetResources().Template(path).Get<BaseUI>(), nullptr) << path;
  }
}

TEST(Screens, AMissingControlIsReportedByName) {
  const Game game({.templates = {{"UI/PopupRate", [](Node& root) {
                                    root.Add<Notice>();
                                    // The panel is there but its button isn't. The text is missing
                                    // as well, yet the one error expected is about the button.
                                    root.AddChild("panel");
                                  }}}});
  LoggedLines log;
  Popups().ShowPopup(PopupRate, CanvasPopupHome);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("\"bt_ok\" below \"panel\"")));
}

TEST(Screens, FillTheirCanvasWherePopupsGoOnTopAndPagesKeepTheirPlace) {
  const Game game;
  for (CanvasType canvas : {CanvasMainHome, CanvasPopupHome}) {
    const Node& first = Popups().ShowPopup(UIShop, canvas);
    const Node& second = Popups().ShowPopup(UISetting, canvas);
    // Hides the lower of two screens and shows it again. On the popup canvas it must come back
    // above the other, and on the main one it returns to its old place below.
    Popups().HidePopUp(UIShop);
    ASSERT_EQ(&Popups().ShowPopup(UIShop, canvas), &first);
    EXPECT_EQ(first.SiblingIndex() > second.SiblingIndex(), canvas == CanvasPopupHome);
    EXPECT_EQ(first.Require<UiRect>().Extent(), Variables().sizeCanvas);
    EXPECT_EQ(first.Position(), first.Parent()->Position());
  }
  // Each is out twice by now.
  Popups().HidePopUp(UIShop);
  // Hiding by name closes one instance, so with one on each canvas the shop stays open until the
  // second call.
  EXPECT_TRUE(IsOpen(UIShop));
  Popups().HidePopUp(UIShop);
  EXPECT_FALSE(IsOpen(UIShop));
}

TEST(Toasts, EachLastsItsOwnSecondEvenWhilePausedAndLetsTouchesThrough) {
  Game game({.templates = {{"UI/PopupRate", BuildNotice}}});
  Popups().ShowPopup(PopupRate, CanvasPopupHome);
  Events().onPauseGame();
  Popups().ShowPopupText("first", CanvasPopupHome);
  game.Wait(0.5f);
  Popups().ShowPopupText("second", CanvasPopupHome);
  // The first toast is 0.8 seconds old here and the second 0.3. After the next wait they are at
  // 1.1 and 0.6, so only the first has ended, although the game is paused throughout.
  game.Wait(0.3f);
  EXPECT_EQ(game.TextOf("PopupText (1)"), "first");
  EXPECT_TRUE(game.IsVisible("PopupText (1)/txt_content"));
  // The button lies under the toast and must still take a tap.
  EXPECT_TRUE(game.CanTap("bt_ok"));

  game.Wait(0.3f);
  EXPECT_FALSE(game.Get("PopupText (1)").IsActive());
  EXPECT_EQ(game.TextOf("PopupText (2)"), "second");
  game.Wait(0.5f);
  EXPECT_FALSE(game.Get("PopupText (2)").IsActive());
}

/// Chooses the first model of a play mode, as a tap on its card does.
CatalogueModel& ChooseFirstModel(PlayMode mode) {
  // CurrentCatalogue takes no argument and goes by the play mode, so the mode has to be set first.
  Variables().playMode = mode;
  Catalogue& catalogue = *GameMgr::Instance().gameDataMgr->CurrentCatalogue();
  catalogue.LoadData();
  return catalogue.GetCurrentModel();
}

void PlayAndComeHome(Game& game) {
  game.OpenModel(ChooseFirstModel(PlayMode::FixedModel).key_model);
  // Raised before the home scene is loaded, the order in which the other trips home in these tests
  // go too.
  Events().onLeaveGameplay();
  Scenes().LoadSceneHome();
}

TEST(SceneFlow, PlayAndHomeSwapScreensMusicAndAdverts) {
  const struct {
    PlayMode mode;
    PopupName screen;
    const char* controller;
  } kModes[] = {{PlayMode::SliceModel, UIGameplayV1, "LogicGameV1Prefab (1)"},
                {PlayMode::FixedModel, UIGameplayV2, "LogicGameV2Prefab (1)"}};
  Game game({.adverts = Adverts::All});
  FakeDevice& device = game.GetDevice();
  for (const auto& [mode, screen, controller] : kModes) {
    game.Step();
    // Leaves a page open at home, to show that entering play closes it.
    Popups().ShowPopup(UIShop, CanvasMainHome);
    game.OpenModel(ChooseFirstModel(mode).key_model);
    EXPECT_EQ(device.ads.Covering(), AdFormat::Interstitial);
    game.CloseAdvert();
    // The back key must neither leave the play scene nor offer to quit.
    game.Back();
    EXPECT_TRUE(IsOpen(screen) && game.Get("CanvasGameplay").IsActive() && game.Get(controller).IsActive());
    EXPECT_FALSE(game.IsAtHome() || IsOpen(UIMainHome) || IsOpen(UIShop) || IsOpen(PopupQuit));
    EXPECT_THAT(device.audio.Unstopped(AudioGroup::Music), ElementsAre(HasSubstr("music_bggameplay")));

    // Sets up what leaving has to clear away: a banner, an open pause popup and two unlocked aids.
    Ads().ShowAds(AdsNetwork::DefaultAds, AdsType::Banner);
    Popups().ShowPopup(PopupPause, CanvasPopupGameplay);
    Variables().unlock_easymode = Variables().unlock_showpreview = true;
    Events().onLeaveGameplay();
    Scenes().LoadSceneHome();
    EXPECT_TRUE(game.IsAtHome() && IsOpen(UIMainHome));
    EXPECT_FALSE(IsOpen(screen) || IsOpen(PopupPause) || game.Get("CanvasPopupGameplay").IsActive());
    EXPECT_FALSE(Variables().unlock_easymode || Variables().unlock_showpreview || device.ads.IsBannerShown());
    // Exactly one piece of music may be unstopped, so the gameplay track has to end when the home
    // track starts.
    EXPECT_THAT(device.audio.Unstopped(AudioGroup::Music), ElementsAre(HasSubstr("music_bghome")));
  }
  EXPECT_TRUE(GameMgr::Instance().gameDataMgr->dataCategoryV1.GetCurrentModel().statusModel.hasPlayed);
}

TEST(SceneFlow, AModelThatIsNotBuiltInNeedsASoundPackOrTheNetwork) {
  for (PlayMode mode : {PlayMode::SliceModel, PlayMode::FixedModel}) {
    Game game({.network = false});
    CatalogueModel& model = ChooseFirstModel(mode);
    // Reads a real pack before the path is changed, because the path is what finds it. The new
    // path names nothing in the content folder, so the game has to look for a downloaded pack.
    const std::string pack = ReadWholeFile(FindContentFolder() + '/' + model.pathResoureModel + ".glb");
    model.pathResoureModel = "NotBuiltIn";

    Scenes().LoadSceneGameplay();
    EXPECT_EQ(game.TextOf("PopupText (1)"), mode == PlayMode::FixedModel
                                                ? "No internet connection. Please check and try again!"
                                                : LocalizeMgr::GetLocalizeString("no_internet"));

    game.GetDevice().system.reachable = true;
    // A web page saved in place of a pack must not be played. It is deleted, and the download is
    // offered instead.
    WriteWholeFile(model.PackPath(), "<html>Not found</html>");
    Scenes().LoadSceneGameplay();
    EXPECT_TRUE(game.IsAtHome() && IsOpen(PopupDownloadModel));
    EXPECT_FALSE(FileExists(model.PackPath()));

    Popups().HidePopUp(PopupDownloadModel);
    // With the network off again, only the pack on the disk can open the scene.
    game.GetDevice().system.reachable = false;
    WriteWholeFile(model.PackPath(), pack);
    Scenes().LoadSceneGameplay();
    EXPECT_FALSE(game.IsAtHome());
  }
}

TEST(SceneFlow, TheBackKeyClosesOnePopupAtATimeAndThenOffersToQuit) {
  Game game;
  // Coming home again must not make one press count twice.
  PlayAndComeHome(game);
  for (PopupName name : {UISetting, UIDailyReward, PopupLuckySpin}) Popups().ShowPopup(name, CanvasPopupHome);

  // Settings close first although they were opened first and lie lowest. The next press closes the
  // daily reward, and the third does nothing: the lucky spin stays open and also holds back the
  // offer to quit.
  game.Back();
  EXPECT_TRUE(!IsOpen(UISetting) && IsOpen(UIDailyReward));
  game.Back();
  game.Back();
  EXPECT_TRUE(!IsOpen(UIDailyReward) && IsOpen(PopupLuckySpin) && !IsOpen(PopupQuit));

  Popups().HidePopUp(PopupLuckySpin);
  game.Back();
  EXPECT_TRUE(IsOpen(PopupQuit));
  game.Back();
  EXPECT_FALSE(IsOpen(PopupQuit));
}

TEST(SceneFlow, AsksForARatingOnceARunAfterThreeWinsUntilRated) {
  Game game;
  // Returns whether the popup came about one second after the return home: it must be absent at
  // 0.9 seconds and is looked for at 1.1. It is hidden afterwards so that the next call starts
  // without it.
  const auto asksAfter = [&game](int wins) {
    Variables().cntWinLevel = wins;
    PlayAndComeHome(game);
    game.Wait(0.9f);
    EXPECT_FALSE(IsOpen(PopupRate));
    game.Wait(0.2f);
    const bool asked = IsOpen(PopupRate);
    Popups().HidePopUp(PopupRate);
    return asked;
  };
  EXPECT_FALSE(asksAfter(2));
  EXPECT_TRUE(asksAfter(3));
  EXPECT_FALSE(asksAfter(4));

  // Begins a new run, in which the popup could be shown again. Without it, the last check would
  // pass merely because this run has already asked.
  game.Restart();
  Prefs().SetIsRateGame(true);
  EXPECT_FALSE(asksAfter(3));
}

TEST(SceneFlow, ARatingDueAsPlayBeginsAgainIsAskedForOnlyOnTheNextReturnHome) {
  Game game;
  // Three wins, and no category opened by them to get in the way.
  const auto key = [](PlayMode mode, int index) {
    CatalogueModel& model = *CatalogueOf(mode).GetDataCategory(0).dataModels.at(index);
    model.Status().isUnlock = true;
    return model.key_model;
  };
  for (const std::string& won :
       {key(PlayMode::SliceModel, 0), key(PlayMode::SliceModel, 1), key(PlayMode::FixedModel, 0)}) {
    TapCard(game, won);
    WinAndComeHome(game);
  }
  // Taps the next card straight after the third win, before the second's delay is over. The popup
  // must not appear during play, even after two seconds.
  TapCard(game, key(PlayMode::FixedModel, 1));
  ASSERT_FALSE(game.IsAtHome());
  game.Wait(2);
  EXPECT_FALSE(IsOpen(PopupRate));

  PlaceOnePartAndLeave(game);
  EXPECT_FALSE(IsOpen(PopupRate));
  // The delay starts afresh on this return: nothing at 0.9 seconds, the popup at 1.1.
  game.Wait(0.9f);
  EXPECT_FALSE(IsOpen(PopupRate));
  game.Wait(0.2f);
  EXPECT_TRUE(game.IsVisible("bt_rate"));
}

}  // namespace
}  // namespace kitbloom
