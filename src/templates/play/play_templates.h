// What the templates of both play modes share: the frame of the in-game screen, the stage that the model
// stands on, and the victory screen. Lengths are canvas units unless they say otherwise.
#pragma once

#include <string>

#include "engine/scene/camera.h"
#include "templates/kit/kit.h"

namespace kitbloom {

class AssembleLogic;

/// In the scene: the middle of what the header and the part list leave free, on a canvas of any height.
inline constexpr Vec3 kModelCenter{0, 2.35f, 0};
/// The same place, from the middle of the canvas.
inline constexpr Vec2 kModelOffset{0, (kModelCenter.y - Camera::kPosition.y) / kCanvasScale};

/// The tray in dark mode.
inline constexpr Color kNightSheet = Color::Hex(0x5A4E78);

/// The boxes of an in-game screen that a mode fills. Each is as large as the screen.
struct InGameFrame {
  /// Behind the meshes: the part lists. It slides away at the victory.
  Node& tray;
  /// In front of the meshes: the buttons. It fades away at the victory.
  Node& controls;
};

/// Builds the background, the model's name, "bt_pause", "bt_hint", "bt_ads", "bt_back", "icon_rotate", the
/// loading cover and the screen's animator. "bt_view" and "bt_undo" are left to the mode.
InGameFrame BuildInGameFrame(Node& root);
/// The places of the column of buttons on the left; the pause button has row 0.
Place LeftButtonPlace(int row);
/// What follows a list up and down lives in the tray with it, so these two draw themselves in front.
Node& AddUndoButton(Node& parent, const Place& place);
Node& AddAutoAssembleButton(Node& parent, const Place& place, std::string text);

/// The white sheet that a part list lies on.
Image& AddTraySheet(Node& parent, const Place& place, float opacity);
/// Keeps a text on the background or on the tray readable in dark mode.
Text& FollowDarkMode(Text& text);

/// The part of the scene that the screen shows but for the insets.
Rect SceneArea(Insets insets);
/// Fills in the designer's fields that both controllers have.
void BuildStage(Node& root, AssembleLogic& logic);
/// The colliders in which a press arms a turn: from `bottom` above the screen's bottom edge up to the header,
/// clear of the buttons at the sides.
Node& AddTurnArea(Node& root, std::string name, float bottom);

/// Everything but the screen's own component. The ribbon's text is "txt_title".
void BuildVictoryScreen(Node& root);

}  // namespace kitbloom
