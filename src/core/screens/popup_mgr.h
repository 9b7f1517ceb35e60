// Puts screens, popups and toasts from the pool on the main scene's canvases, and takes them off again.
#pragma once

#include <array>
#include <string>

#include "core/screens/popup_name.h"
#include "engine/scene/node.h"

namespace kitbloom {

class GameMgr;

class PopupMgr {
 public:
  static constexpr char kToastPath[] = "UI/PopupText";

  /// Finds the canvases, puts up the start-up cover and measures the canvas into GeneralVariables.
  explicit PopupMgr(GameMgr& gameMgr);

  /// Shows one more instance, whether or not one is shown already. Its OnCreated, if it is new, and its
  /// OnShown run before it is put on the canvas, which it fills; on a popup canvas it goes on top.
  Node& ShowPopup(PopupName name, CanvasType canvas);
  /// Returns the instance shown last to the pool, if any is out.
  void HidePopUp(PopupName name) const;
  /// Whether an instance is out and its own flag is on; its canvas may be off.
  bool CheckPopupActive(PopupName name) const;
  /// A toast, for one second of real time.
  void ShowPopupText(std::string text, CanvasType canvas) const;

  // Each switches a page canvas together with its popup canvas.
  void ActiveCanvasHome() const;
  void DeactiveCanvasHome() const;
  void ActiveCanvasGameplay() const;
  void DeactiveCanvasGameplay() const;

  Ref<Node> trCanvasHome;
  Ref<Node> trCanvasPopupHome;
  Ref<Node> trCanvasGameplay;
  Ref<Node> trCanvasPopupGameplay;
  /// Covers the home screen while the game starts.
  Ref<Node> firstLoading;

 private:
  Node* LastShown(PopupName name) const;
  void PlaceOn(CanvasType canvas, Node& screen, float depth) const;

  GameMgr& gameMgr_;
  Ref<Node> popupTextPrefab_;
  /// By PopupName; each is absent until the screen is first shown.
  std::array<Ref<Node>, kPopupCount> uiPrefabs_;
};

PopupMgr& Popups();

}  // namespace kitbloom
