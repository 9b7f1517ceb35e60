// The real game, opened on a small model whose every part has a known name, turn and requirement:
//
//   Hut    wall; roof, which rests on the wall; door, turned by 90; beam, turned by 90, which flips
//   Yard   tree, tall; pebble, tiny, turned by 90, which fits at any turn; the Hut; flag, which rests on the
//   Hut
#pragma once

#include <functional>
#include <string>

#include "core/catalogue/data_model_3d_v2.h"
#include "layer_mode/assemble_v2_main_logic.h"
#include "player/game.h"
#include "player/layer_player.h"
#include "support/near.h"

namespace kitbloom {

/// The catalogue entry whose template the toy replaces.
inline constexpr char kToyKey[] = "toadstool_glade";
inline constexpr int kHut = 0, kYard = 1;

/// `change` is given the template's root once it is whole.
GameOptions WithToy(GameOptions options = {}, std::function<void(Node& model)> change = {});

class ToyGame : public Game {
 public:
  /// Stays at the home screen.
  explicit ToyGame(const GameOptions& options = WithToy()) : Game(options) {}

  /// Opens the toy and waits until it can be played.
  void Open();
  /// Through the pause popup.
  void Leave();
  void StartOver();

  LayerPlayer::Move MoveOf(const std::string& part) const;
  Node& Part(const std::string& name) const { return player.Part(MoveOf(name)); }
  void Place(const std::string& part) { player.Place(MoveOf(part)); }
  /// Takes the part to its home without turning the layer, and keeps the finger down.
  void HoldAtHome(const std::string& part);
  /// The same, lets go, and waits for the part to settle. Tells whether it stayed.
  bool DropAtHome(const std::string& part);
  /// Waits for parts to end their glides.
  void Settle() { Wait(0.5f); }

  /// Of the selected layer.
  std::string Progress() const { return TextOf("txt_process"); }
  Node& Pivot(int layer) const { return *player.Layer(layer).pointContainHorizontal; }
  Node& Container() const { return *player.Logic().trContainLayers; }
  /// On the screen.
  Vec2 ModelCenter() const { return PositionOf(Container()); }
  DataModel3DV2::ModelDataStatus& Status() const;
  std::string StoredStatus() const { return Stored<std::string>(std::string("PrefDataModel") + kToyKey); }

  LayerPlayer player{*this};
};

}  // namespace kitbloom
