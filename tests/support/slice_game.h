// The real game with a slice model open, and short ways to what its tests do again and again. It is all in
// this header because only some test programs link the game.
#pragma once

#include <string>
#include <vector>

#include "core/data/game_data_mgr.h"
#include "core/game_mgr.h"
#include "core/screens/ui_mgr.h"
#include "engine/scene/mesh_renderer.h"
#include "player/game.h"
#include "player/slice_player.h"
#include "slice_mode/assemble_v1_main_logic.h"
#include "slice_mode/ui_gameplay_v1.h"
#include "support/near.h"

namespace kitbloom {

/// One that is cut at random, and one whose cut is authored.
inline constexpr char kRandomModel[] = "apple";
inline constexpr char kAuthoredModel[] = "watermelon";

class SliceGame : public Game {
 public:
  /// Stays at the home screen.
  explicit SliceGame(const GameOptions& options = {}) : Game(options) {}

  void Open(const std::string& key = kRandomModel) {
    OpenModel(key);
    if (GetDevice().ads.Covering()) CloseAdvert();
    player.WaitUntilReady();
  }
  /// As soon as it has come into view.
  void TapSoon(const Target& target) {
    EXPECT_TRUE(WaitUntil([&] { return CanTap(target); }));
    Tap(target);
  }
  /// One of the pause popup's buttons.
  void PauseAndTap(const char* button) {
    Tap("bt_pause");
    TapSoon(button);
  }
  void Leave() { PauseAndTap("bt_home"); }
  void StartOver() {
    PauseAndTap("bt_replay");
    player.WaitUntilReady();
  }
  void PlaceParts(int count) {
    for (int placed = 0; placed < count; ++placed) ASSERT_TRUE(player.MakeMove());
    player.WaitForTurn();
  }
  /// Plays on until the victory screen has come to rest.
  void Win() {
    player.PlayToVictory();
    Wait(2);
  }
  void Turn(Vec2 direction) {
    player.SwipeModel(direction);
    player.WaitForTurn();
  }

  static AssembleV1MainLogic& Logic() { return SlicePlayer::Logic(); }
  static UIGameplayV1& Screen() { return *Screens().uIGameplayV1; }
  static DataModel3DV1::ModelContainData& Model() {
    return GameMgr::Instance().gameDataMgr->dataCategoryV1.GetCurrentModel();
  }
  static Quat ModelRotation() { return Logic().pointContainHorizontal->Rotation(); }
  static int Placed() { return Logic().PartCorrected(); }
  static bool IsAtItsHome(int slot) {
    const Node& part = Logic().PartIn(slot);
    return glm::distance(part.Position(), Logic().HomeOf(slot).Position()) < 1e-3f &&
           AngleBetween(part.Rotation(), ModelRotation()) < 0.1f && glm::distance(part.Scale(), kOne) < 1e-3f;
  }
  /// In list order.
  static std::vector<Mesh> Pieces() {
    std::vector<Mesh> pieces;
    for (int slot = 0; slot < Logic().MaxPartSlice(); ++slot) {
      pieces.push_back(*Logic().PartIn(slot).FindBelow<MeshRenderer>()->mesh);
    }
    return pieces;
  }
  bool ShowsPreview() const {
    for (const MeshRenderer* renderer : Logic().pointContainHorizontal->AllBelow<MeshRenderer>()) {
      if (renderer->materials[0].shader == Shader::Glass) return true;
    }
    return false;
  }
  std::string StoredStatus(const std::string& key = kRandomModel) const {
    return Stored<std::string>("PrefDataModel" + key);
  }

  SlicePlayer player{*this};
};

inline constexpr Vec2 kLeftward{-1, 0}, kRightward{1, 0}, kUpward{0, 1}, kDownward{0, -1};

}  // namespace kitbloom
