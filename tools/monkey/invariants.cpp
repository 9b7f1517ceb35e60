/*
 * Compares what the game shows with what its logic holds, and throws `BrokenInvariant` at the
 * first mismatch. `Check` counts its own calls as frames, so it is meant to run once for each. It
 * looks at the balances, the pause, the picture and the galleries before the game in play. Both
 * modes are brought into the form of a `Tray`, so that one function can check their part lists.
 * Some states are allowed for a few frames after a touch, which is why the count of untouched
 * frames is handed down.
 */
#include "monkey/invariants.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "core/data/game_data_mgr.h"
#include "core/game_config.h"
#include "core/game_mgr.h"
#include "core/general_variables.h"
#include "core/prefs_mgr.h"
#include "core/screens/popup_mgr.h"
#include "core/screens/ui_mgr.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/view_model_ui.h"
#include "layer_mode/assemble_v2_main_logic.h"
#include "layer_mode/ui_gameplay_v2.h"
#include "slice_mode/assemble_v1_main_logic.h"
#include "slice_mode/ui_gameplay_v1.h"

namespace kitbloom {
namespace {

// In frames: until a released part is back in its slot, until every turn and glide has ended, and until a
// game is set up.
constexpr int kReleaseFrames = 3;
constexpr int kRestFrames = 40;
constexpr int kSetUpFrames = 60;

// The message is put together only on failure, but its arguments are evaluated every time, so they
// must be valid even when the rule holds.
template <class... Args>
void Require(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
  if (!holds) throw BrokenInvariant(fmt::format(fault, std::forward<Args>(args)...));
}

bool IsInPlay() {
  return Popups().trCanvasGameplay->IsActive();
}

// Checks both directions: a stopped game needs one of the two popups over a game in play, and
// either popup needs the pause flag. A changed time scale alone counts as stopped, but doesn't
// satisfy a popup.
void CheckPause(const World& world) {
  const bool asked = Popups().CheckPopupActive(PopupName::PopupPause) ||
                     Popups().CheckPopupActive(PopupName::PopupWatchvideoHint);
  const bool stopped = Variables().isPauseGame || world.GetTime().scale != 1;
  Require(!stopped || (asked && IsInPlay()), "the game is paused with no popup");
  Require(!asked || Variables().isPauseGame, "the game runs on under a popup that pauses it");
}

void CheckGallerySection(const Node& section, const ModelList& list) {
  const Node& cards = FindIn(section, "Content");
  // Comes first because the loop below uses the card's number as an index into the list.
  Require(cards.ChildCount() == std::ssize(list), "a gallery has {} cards for {} models", cards.ChildCount(),
          list.size());
  for (int i = 0; i < cards.ChildCount(); ++i) {
    const Node& card = cards.Child(i);
    CatalogueModel& model = *list[i];
    // Card and model are matched by position, so the right cards in the wrong order fail too.
    Require(card.Name() == ViewModelUI::NameFor(model.key_model) &&
                FindIn<Text>(card, "txt_name").GetText() == model.DisplayName() &&
                FindIn<Image>(card, "img_preview").GetSprite() == model.Thumbnail(),
            "the gallery's {} doesn't show {}", card.Name(), model.key_model);
  }
}

void CheckGallery(const Gallery* gallery, const Catalogue& catalogue) {
  if (!gallery) return;
  CheckGallerySection(*gallery->GetNode().FindDescendant("Process"), catalogue.listWorking);
  CheckGallerySection(*gallery->GetNode().FindDescendant("Finish"), catalogue.listComplete);
}

/// A part list with its counter, in either mode.
struct Tray {
  /// Holds the list and the counter.
  const Node& area;
  /// By slot position.
  std::vector<const Node*> parts;
  /// The undo stack, in any order.
  std::vector<int> steps;
  /// The parent of the placed parts.
  const Node& model;
};

// Ties together four accounts of the same parts: the counter, the slots shown, the undo stack and
// the parts' parents.
void CheckTray(const Tray& tray, int untouchedFrames) {
  const auto placed = std::ssize(tray.steps), total = std::ssize(tray.parts);
  const std::string& counter = FindIn<Text>(tray.area, "txt_process").GetText();
  Require(placed <= total && counter == fmt::format("{}/{}", placed, total),
          "the counter reads {}, with {} steps to undo and {} parts", counter, placed, total);

  const auto& list = FindIn<ScrollView>(tray.area, "ScrollViewPart");
  int carried = 0;
  for (int position = 0; position < total; ++position) {
    const Node& slot = list.Content().GetNode().Child(position);
    const Node* holder = tray.parts[position]->Parent();
    // Exactly 1 for a hidden slot and 0 for a shown one, so this finds a placed part that is
    // missing from the stack as well as one that is on it twice.
    const auto steps = std::ranges::count(tray.steps, position);
    Require(steps == (slot.IsActiveSelf() ? 0 : 1), "slot {} is {}, and {} times on the undo stack", position,
            slot.IsActiveSelf() ? "shown" : "hidden", steps);
    Require(steps == 0 || holder == &tray.model, "the placed part of slot {} isn't on the model", position);
    // A loose part belongs under its own slot. One that hangs anywhere else is taken to be under a
    // finger or on its way back.
    carried += steps == 0 && holder != &slot;
  }
  // One part may be out while a finger is down and for the first frames after it lifts; two never.
  Require(carried <= (untouchedFrames < kReleaseFrames ? 1 : 0),
          "a loose part is out of its slot, with no finger to hold it");
}

void CheckSliceGame(const AssembleV1MainLogic& logic, int untouchedFrames) {
  const std::vector<int> loose = logic.LooseSlots();
  Tray tray{.area = Screens().uIGameplayV1->GetNode(), .model = *logic.pointContainHorizontal};
  for (int slot = 0; slot < logic.MaxPartSlice(); ++slot) {
    tray.parts.push_back(&logic.PartIn(slot));
    // The steps are worked out as the slots that aren't loose. The binary search relies on
    // `LooseSlots` being in ascending order.
    if (!std::ranges::binary_search(loose, slot)) tray.steps.push_back(slot);
  }
  // Steps worked out this way can't contain a slot twice, so the logic's own count is compared.
  // With 5 slots of which 1 and 3 are loose, it must be 3.
  Require(logic.PartCorrected() == std::ssize(tray.steps), "the undo stack holds a slot twice");
  CheckTray(tray, untouchedFrames);
  Require(loose.empty() == logic.IsComplete(), "the game's end doesn't go with its last part");
  // A part may lean while it is still turning, and a paused game may hold it in mid-turn.
  if (untouchedFrames < kRestFrames || Variables().isPauseGame) return;

  // Taps and swipes only ever turn a part about the model's own axis.
  for (int slot : loose) {
    // For directions of length 1, this allows a tilt of about 0.6 degrees.
    Require(glm::distance(logic.PartIn(slot).Up(), tray.model.Up()) < 0.01f,
            "the part of slot {} lies askew for good", slot);
  }
}

// A part can go in if it isn't placed yet, its slot isn't locked and all the parts it requires are
// in place.
bool CanBePlaced(const GroupLayerModel& layer, int position) {
  return layer.PartAt(position).Tag() != Tags::PartCorrect && !layer.IsLockedAt(position) &&
         AssembleV2MainLogic::CheckAllRequirePartCorrected(layer.PartAt(position));
}

// The last layer stands for the whole game, so there must be at least one layer.
void CheckLayeredGame(const AssembleV2MainLogic& logic, int untouchedFrames) {
  Require(logic.Layers().back().IsComplete() == logic.IsComplete(),
          "the game's end doesn't go with its last part");
  // The first child is the template of the others. A game that was restored finished has no lists.
  const Node& areas = FindIn(Screens().uIGameplayV2->GetNode(), "viewLayers");
  if (logic.IsComplete() && areas.ChildCount() == 1) return;

  bool hasMove = false;
  for (const GroupLayerModel& layer : logic.Layers()) {
    // The 1 skips the template. Unlike in the slice game, the steps are the layer's own stack.
    Tray tray{.area = areas.Child(1 + layer.indexLayer), .steps = layer.steps, .model = layer.LayerObject()};
    for (int position = 0; position < layer.MaxPart(); ++position) {
      tray.parts.push_back(&layer.PartAt(position));
      // One part that fits in any layer is enough; the other layers may be waiting for it.
      hasMove = hasMove || CanBePlaced(layer, position);
    }
    CheckTray(tray, untouchedFrames);
  }
  // Catches a dead end, where the requirements and locks leave an unfinished game with nothing to
  // place.
  Require(hasMove || logic.IsComplete(), "no part can be placed");
}

/// Whether there is a game to check.
template <class Logic>
bool CheckGame(const Logic* logic, void (*check)(const Logic&, int), PopupName victory, int untouchedFrames) {
  // A game still being set up counts as none, and the caller limits how long that may last.
  if (!logic || !logic->IsReady()) return false;
  Require(IsInPlay(), "a game goes on at home");
  Require(logic->IsComplete() == Popups().CheckPopupActive(victory),
          "the victory screen doesn't go with the game's end");
  check(*logic, untouchedFrames);
  return true;
}

}  // namespace

// A store may come with a debt in it, which the game must not deepen.
void Invariants::CheckBalances() {
  const std::array balances{Prefs().Gold(), Prefs().Gem(), Prefs().Hint()};
  // The first call has nothing earlier, so it compares the balances with themselves.
  const std::array before = std::exchange(balances_, balances).value_or(balances);
  for (std::size_t i = 0; i < balances.size(); ++i) {
    // From 50 a balance may fall to 0 but not below. From -20 it may stay or rise, but not reach
    // -21.
    Require(balances[i] >= std::min(before[i], 0), "a balance has gone from {} to {}", before[i],
            balances[i]);
  }
}

void Invariants::Check(const World& world) {
  const GameMgr& game = GameMgr::Instance();
  // Brought up to date before the checks that depend on it. Any touch sets it back to 0.
  untouchedFrames_ = world.GetInput().Touches().empty() ? untouchedFrames_ + 1 : 0;

  CheckBalances();
  CheckPause(world);
  // The painter repeats what has not changed; a change that it wasn't told of would leave a stale picture.
  Require(world.DrawAfresh() == world.LastDrawList(), "the picture on the screen is out of date");
  CheckGallery(Screens().uIMyWorkV1.Get(), game.gameDataMgr->dataCategoryV1);
  CheckGallery(Screens().uIMyWorkV2.Get(), game.gameDataMgr->dataCategoryV2);

  const bool slice =
      CheckGame(game.logicV1Controller.Get(), CheckSliceGame, PopupName::UISumaryV1, untouchedFrames_);
  const bool layered =
      CheckGame(game.logicV2Controller.Get(), CheckLayeredGame, PopupName::UISumaryV2, untouchedFrames_);
  Require(!slice || !layered, "two games run at once");
  // A finger may be asking for one restart after another.
  gamelessFrames_ = IsInPlay() && !slice && !layered ? gamelessFrames_ + 1 : 0;
  // Both counts must reach the limit. After 70 frames without a game, a touch 10 frames ago still
  // gives min(70, 10) = 10, which passes.
  Require(std::min(gamelessFrames_, untouchedFrames_) < kSetUpFrames, "no game is set up");
}

}  // namespace kitbloom
