/*
 * Downloads model packs into a running game and checks what is stored, shown and played
 * afterwards. The fixture mirrors the baked content folder with links and takes two packs out, so
 * tapping either of those cards has to fetch its pack. Tests that start the game through `Options`
 * go over real sockets to the local server and are stepped in real time. The others leave the http
 * option unset and script the reply through the fake device's `answers`. The failure cases share
 * one expectation: a toast, the home screen and no stored file.
 */
#include <atomic>
#include <chrono>
#include <filesystem>

#include "core/catalogue/catalogue_model.h"
#include "core/data/game_data_mgr.h"
#include "core/game_config.h"
#include "core/game_mgr.h"
#include "core/general_variables.h"
#include "core/screens/popup_mgr.h"
#include "engine/resources/files.h"
#include "engine/resources/model_file.h"
#include "engine/ui/image.h"
#include "host/services/curl_http.h"
#include "player/home_player.h"
#include "player/layer_player.h"
#include "player/slice_player.h"
#include "shop_popups/popups_fixture.h"
#include "support/content_server.h"
#include "support/eventually.h"
#include "support/logged_lines.h"

namespace kitbloom {
namespace {

namespace fs = std::filesystem;

constexpr char kSliceKey[] = "apple";
constexpr char kLayeredKey[] = "duck_pond";
constexpr char kNoInternet[] = "No internet connection. Please check it and try again.";

// Only `kLayeredKey` maps to ModelV2; any other key, "watermelon" for instance, becomes
// "ModelV1/watermelon.glb". Another layered model would need its own case here.
std::string FileOf(const std::string& key) {
  return (key == kLayeredKey ? "ModelV2/" : "ModelV1/") + key + ".glb";
}

// Reads from the baked folder and not from the fixture's copy, so it still finds the two packs
// that the fixture has removed.
std::string PackOf(const std::string& key) {
  return ReadWholeFile(FindContentFolder() + '/' + FileOf(key));
}

/// The game's own content but for two models, a real server, and real sockets between them.
class Download : public testing::Test {
 protected:
  // Directories are created for real and files are only linked, so the removals below take away
  // links and leave the baked content whole. The iterator yields a directory before its contents,
  // so the parent of a link exists by the time the link is made.
  Download() {
    const fs::path baked = FindContentFolder();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(baked)) {
      const fs::path twin = content.Path() / entry.path().lexically_relative(baked);
      // The cast to void gives both branches the same type, since create_directory returns a bool
      // and create_symlink nothing.
      entry.is_directory() ? void(fs::create_directory(twin)) : fs::create_symlink(entry, twin);
    }
    for (const char* key : {kSliceKey, kLayeredKey}) fs::remove(content / FileOf(key));
    fs::remove(content / "ModelV1/DataFixedSlice/apple_handlecut.xml");
  }
  // Runs before the members are destroyed, so a handler still waiting in `ServeInHalves` is let go
  // before the server is torn down.
  ~Download() override { held = false; }

  // The game gets a pointer to the fixture's `http`, so settings for it must be assigned before
  // the game is made, and the game must end before the fixture does.
  GameOptions Options(const std::string& address) {
    return {.maker = {.contentServer = address}, .driver = {.contentFolder = content.Path(), .http = &http}};
  }

  /// Sends half of the pack, and the rest once `held` is false.
  void ServeInHalves(const std::string& key) {
    // Set before the handler is in place, or a quick request could get the whole pack at once.
    held = true;
    // The pack is captured by value here and again in the provider, because both run on the
    // server's side after this function has returned.
    server.Handle("/kitbloom/" + key, [this, pack = PackOf(key)](httplib::Response& response) {
      response.set_content_provider(
          pack.size(), "model/gltf-binary",
          [this, pack](std::size_t sent, std::size_t rest, httplib::DataSink& sink) {
            // The provider is called again until the whole length is sent. For a pack of 1001
            // bytes the first call has sent 0 and writes 500; the second has sent 500, waits for
            // the release and writes the other 501.
            if (sent > 0) Eventually([this] { return !held; });
            return sink.write(pack.data() + sent, sent > 0 ? rest : rest / 2);
          });
    });
  }

  // The game moves on only when stepped while the transfer runs in real time, so each poll steps
  // first and then looks at the result of that step.
  static bool StepUntil(Game& game, const std::function<bool()>& condition) {
    return Eventually([&] {
      game.Step();
      return condition();
    });
  }

  // The label must be visible before its text counts. With `held` set, the transfer rests at half,
  // so this state lasts long enough for polling to find it.
  static bool ReachesHalf(Game& game) {
    return StepUntil(game, [&] {
      return game.IsVisible("txt_progess") && game.TextOf("txt_progess") == "Downloading 50%";
    });
  }

  // The assertion inside leaves only this helper, so a caller that loops goes on to its next case.
  static void ExpectFailure(Game& game) {
    TapCard(game, kSliceKey);
    ASSERT_TRUE(StepUntil(game, [&] { return Toast(game) == kNoInternet; }));
    EXPECT_FALSE(game.IsVisible("txt_progess"));
    EXPECT_TRUE(game.IsAtHome());
    EXPECT_FALSE(FileExists(FindModel(kSliceKey).PackPath()));
    // Lets the toast go away. Otherwise the next failure, which waits for the same text, would be
    // satisfied at once by this one.
    game.Wait(1.2f);
  }

  TempFolder content;
  // Atomic because the test writes it while the server's handler reads it. It is declared before
  // `server`, so it is destroyed after it.
  std::atomic<bool> held = false;
  ContentServer server;
  CurlHttp http;
};

TEST_F(Download, AModelComesWithVisibleProgressIsPlayedAndThenPlaysOffline) {
  // The server is shared by both rounds, so its list of requests grows over the whole test.
  for (const std::string key : {kSliceKey, kLayeredKey}) {
    SCOPED_TRACE(key);
    ServeInHalves(key);
    Game game(Options(server.Url()));
    TapCard(game, key);
    ASSERT_TRUE(ReachesHalf(game));
    EXPECT_EQ(game.TextOf("txt_title"), FindModel(key).DisplayName());
    EXPECT_NEAR(game.Get("bar/img_progress").Require<Image>().FillAmount(), 0.5f, 0.01f);
    // Back, unlike the close button, must not cancel the download: the pack still has to arrive
    // and open once the second half is let go.
    game.Back();

    held = false;
    ASSERT_TRUE(StepUntil(game, [&] { return !game.IsAtHome(); }));
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both binary packs on a mismatch.
    EXPECT_TRUE(ReadWholeFile(FindModel(key).PackPath()) == PackOf(key));
    SlicePlayer slices(game);
    LayerPlayer layers(game);
    key == kSliceKey ? slices.WaitUntilReady() : layers.WaitUntilReady();
    key == kSliceKey ? void(slices.MakeMove()) : layers.MakeMove();
    game.Quit();

    // Changed between the runs, so the second one starts without a connection and has only the
    // stored pack to play from.
    game.GetDevice().system.reachable = false;
    game.Restart();
    TapCard(game, key);
    key == kSliceKey ? slices.WaitUntilReady() : layers.WaitUntilReady();
    key == kSliceKey ? slices.PlayToVictory() : void(layers.PlayToVictory());
    EXPECT_TRUE(FindModel(key).IsFinished());
  }
  // One request for each model shows that the offline run fetched nothing again.
  EXPECT_THAT(server.Requests(), testing::ElementsAre("/kitbloom/apple", "/kitbloom/duck_pond"));
}

TEST_F(Download, AFailureStoresNothingAndALaterTapTriesAgain) {
  const std::string path = "/kitbloom/apple";
  const std::string pack = PackOf(kSliceKey);
  const std::string other = PackOf("watermelon");
  // The larger of the two packs, so neither the right pack nor the other model's is refused for
  // its size. Only the body padded with `limit` extra spaces goes over.
  const std::size_t limit = std::max(pack.size(), other.size());
  const std::pair<const char*, std::function<void()>> failures[] = {
      {"an error status",
       [&] {
         server.Handle(path, [&](httplib::Response& response) {
           // The body is the correct pack, so the status alone has to make this a failure.
           response.set_content(pack, "model/gltf-binary");
           response.status = 500;
         });
       }},
      {"a broken transfer", [&] { server.ServeTruncated(path, pack); }},
      {"an oversized body", [&] { server.Serve(path, pack + std::string(limit, ' ')); }},
      {"a web page", [&] { server.Serve(path, "<html>Please log in</html>"); }},
      {"half a pack", [&] { server.Serve(path, pack.substr(0, pack.size() / 2)); }},
      {"another model", [&] { server.Serve(path, other); }},
      {"an empty model", [&] { server.Serve(path, WriteModelFile({.nodes = {{.name = kSliceKey}}})); }},
      {"a stall", [&] { ServeInHalves(kSliceKey); }},
      // Never a stall, but the pack would take minutes.
      {"a drip", [&] { server.ServePaced(path, pack, {.gap = std::chrono::milliseconds(5)}); }},
  };
  // The stall's first half comes at once, which keeps its average above the slowest rate well past the stall.
  http =
      CurlHttp({.stallSeconds = 1, .bodyBytes = limit, .graceSeconds = 0.5, .slowestBytesPerSecond = 1000});
  // One game lives through all the failures, which shows that each of them leaves the card ready
  // for another tap.
  Game game(Options(server.Url()));
  for (const auto& [name, serve] : failures) {
    SCOPED_TRACE(name);
    serve();
    ExpectFailure(game);
  }
  // Nine failures and nine requests: a tap asks once, and nothing retries by itself.
  EXPECT_EQ(server.Requests().size(), std::size(failures));

  server.Serve(path, pack);
  TapCard(game, kSliceKey);
  EXPECT_TRUE(StepUntil(game, [&] { return !game.IsAtHome(); }));
}

/// The first node with that component.
ModelNode& NodeWith(ModelFile& pack, const char* component) {
  // Some node must have the component, since the result is dereferenced as it comes. The reference
  // points into `pack.nodes` and is lost when that vector grows or is replaced.
  return *std::ranges::find_if(pack.nodes,
                               [&](const ModelNode& node) { return node.components.contains(component); });
}

ModelNode& Body(ModelFile& pack) {
  return NodeWith(pack, "SliceableSimple");
}

void SwapForPackOf(ModelFile& pack, const char* other) {
  // The root's name is saved before the pack is replaced and then put back. With the expected name
  // the pack gets through the download, so the game meets the wrong content only when it builds
  // the model.
  const std::string key = pack.nodes[0].name;
  pack = ReadModelFile(PackOf(other));
  pack.nodes[0].name = key;
}

TEST_F(Download, APackThatIsWrongInsideLeavesTheGameEmptyAndItsStatusAlone) {
  struct Case {
    const char* key;
    const char* rule;
    void (*spoil)(ModelFile&);
  };
  const Case cases[] = {
      {kSliceKey, "exactly one", [](ModelFile& p) { SwapForPackOf(p, kLayeredKey); }},
      {kSliceKey, "exactly one", [](ModelFile& p) { p.nodes.push_back(ModelNode(Body(p))); }},
      {kSliceKey, "below its root",
       [](ModelFile& p) {
         // The sliceable node becomes the only one and takes the root's name and parent, so it is
         // the root itself and not below it.
         p.nodes = {ModelNode(Body(p))};
         p.nodes[0].name = kSliceKey;
         p.nodes[0].parent = -1;
       }},
      {kSliceKey, "SectionViewMaterial", [](ModelFile& p) { Body(p).components["SliceableSimple"] = "{}"; }},
      {kSliceKey, "no mesh",
       [](ModelFile& p) {
         // The components are moved and not copied. There is still just one sliceable node, so the
         // "exactly one" rule holds and the missing mesh is what gets reported.
         p.nodes.push_back({.parent = 0, .components = std::exchange(Body(p).components, {})});
       }},
      {kSliceKey, "no size", [](ModelFile& p) { Body(p).scale = kZero; }},
      {kLayeredKey, "no node \"Layers\"", [](ModelFile& p) { SwapForPackOf(p, kSliceKey); }},
      {kLayeredKey, "no LayerModelConfig",
       [](ModelFile& p) { NodeWith(p, "LayerModelConfig").components.clear(); }},
      {kLayeredKey, "no fixed part",
       [](ModelFile& p) {
         NodeWith(p, "LayerModelConfig").components["LayerModelConfig"] = R"({"fixedPart": 0})";
       }},
  };
  for (const auto& [key, rule, spoil] : cases) {
    SCOPED_TRACE(rule);
    Game game({.driver = {.contentFolder = content.Path()}});
    ModelFile pack = ReadModelFile(PackOf(key));
    spoil(pack);
    // The fixture has removed both packs, so opening the model has to go through this scripted
    // answer.
    game.GetDevice().http.answers[FindModel(key).PackAddress()] = {.body = WriteModelFile(pack)};
    // Starts listening before the model is opened, so that the broken rule is caught when it is
    // logged.
    LoggedLines log;
    game.OpenModel(key);

    // A finished model is the one that even an empty game would be saved over.
    GameMgr::Instance().gameDataMgr->CurrentCatalogue()->SaveCurrentModel(true);
    const std::string statusKey = std::string("PrefDataModel") + key;
    // Read after the save above, as the value that the visit to the empty game must leave
    // unchanged.
    const auto status = game.Stored<std::string>(statusKey);
    ASSERT_TRUE(game.WaitUntil([&] { return !game.IsAtHome(); }));
    game.Wait(1);
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr(rule)));

    // Replay closes the pause, so the pause is opened a second time to reach the home button.
    for (const char* button : {"bt_hint", "bt_undo", "bt_pause", "bt_replay", "bt_pause", "bt_home"})
      Open(game, button);
    EXPECT_TRUE(game.IsAtHome());
    EXPECT_EQ(game.Stored<int>("hint"), 3);
    EXPECT_EQ(game.Stored<std::string>(statusKey), status);
  }
}

TEST_F(Download, FailsTheSameWayWithNobodyToAsk) {
  // The temporary server is gone at the end of this statement, which leaves the address of a port
  // where nobody listens.
  const std::string closedPort = ContentServer().Url();
  for (const std::string& address : {closedPort, std::string()}) {
    SCOPED_TRACE(address);
    Game game(Options(address));
    ExpectFailure(game);
  }
}

TEST_F(Download, TheCloseButtonCancelsIt) {
  Game game({.driver = {.contentFolder = content.Path()}});
  FakeHttp::Answer& answer = game.GetDevice().http.answers[FindModel(kSliceKey).PackAddress()];
  answer = {.body = PackOf(kSliceKey), .progress = 0.5f};
  Open(game, RevealCard(game, kSliceKey));
  game.Tap("bt_close");
  EXPECT_EQ(game.GetDevice().http.PendingCount(), 0);
  // Completes the answer after the cancel, to show that a late arrival opens nothing, stores
  // nothing and raises no toast.
  answer.progress = 1;
  game.Wait(0.5f);
  EXPECT_TRUE(game.IsAtHome());
  EXPECT_EQ(Toast(game), "");
  EXPECT_FALSE(FileExists(FindModel(kSliceKey).PackPath()));
}

// Home after the third win, the player goes at once for a model to download, and the prompt comes up over the
// download, which then goes straight into play.
TEST_F(Download, ARatingLeftUnansweredAsPlayBeginsIsAskedForAgainOnTheNextReturnHome) {
  Game game({.driver = {.contentFolder = content.Path()}});
  FakeHttp::Answer& answer = game.GetDevice().http.answers[FindModel(kSliceKey).PackAddress()];
  answer = {.body = PackOf(kSliceKey), .progress = 0.5f};
  // One short of the threshold, so the single win below reaches it.
  Variables().cntWinLevel = GameConfig::MAXLEVELWIN_SHOWRATE - 1;
  TapCard(game, "toadstool_glade");
  WinAndComeHome(game);
  TapCard(game, kSliceKey);
  game.Wait(1.1f);
  ASSERT_TRUE(game.IsVisible("bt_rate") && Popups().CheckPopupActive(PopupName::PopupDownloadModel));

  answer.progress = 1;
  ASSERT_TRUE(game.WaitUntil([&] { return !game.IsAtHome(); }));
  EXPECT_FALSE(Popups().CheckPopupActive(PopupName::PopupRate));
  // The prompt comes about a second after the return home: it is absent at 0.9 seconds and there
  // at 1.1.
  PlaceOnePartAndLeave(game);
  EXPECT_FALSE(game.IsVisible("bt_rate"));
  game.Wait(0.9f);
  EXPECT_FALSE(game.IsVisible("bt_rate"));
  game.Wait(0.2f);
  EXPECT_TRUE(game.IsVisible("bt_rate"));
}

}  // namespace
}  // namespace kitbloom
