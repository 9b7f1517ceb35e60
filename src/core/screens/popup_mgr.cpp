/*
 * Puts pooled screens and toasts on one of four canvases and returns them to the pool. A screen's
 * template is loaded at its first showing and kept by PopupName; the same entry later leads to the
 * instance shown last, for hiding it or asking whether it is open. Toasts have a template of their
 * own and go back by timer.
 */
#include "core/screens/popup_mgr.h"

#include "core/game_config.h"
#include "core/game_mgr.h"
#include "core/general_variables.h"
#include "core/pool/simple_pool.h"
#include "core/screens/popup_text.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"

namespace kitbloom {
namespace {

/// Canvas units.
constexpr float kToastDepthOverPopups = -500;

bool IsPopupCanvas(CanvasType canvas) {
  return canvas == CanvasType::CanvasPopupHome || canvas == CanvasType::CanvasPopupGameplay;
}

}  // namespace

// FindIn throws for a missing node, so the scene must already hold the four canvases and the
// cover. generalVariables must exist too, as the measurements are written into it.
PopupMgr::PopupMgr(GameMgr& gameMgr) : gameMgr_(gameMgr) {
  const Node& scene = gameMgr.GetWorld().Scene();
  trCanvasHome = FindIn(scene, "CanvasHome");
  trCanvasPopupHome = FindIn(scene, "CanvasPopupHome");
  trCanvasGameplay = FindIn(scene, "CanvasGameplay");
  trCanvasPopupGameplay = FindIn(scene, "CanvasPopupGameplay");
  firstLoading = FindIn(scene, "CanvasLoading/firstLoading");
  firstLoading->SetActive(true);

  gameMgr.generalVariables->mainCanvasScale = trCanvasHome->LocalScale().x;
  gameMgr.generalVariables->sizeCanvas = trCanvasHome->Child(0).Require<UiRect>().Extent();
  popupTextPrefab_ = gameMgr.GetWorld().GetResources().Template(kToastPath);
}

Node& PopupMgr::ShowPopup(PopupName name, CanvasType canvas) {
  Ref<Node>& prefab = uiPrefabs_[static_cast<int>(name)];
  if (!prefab) prefab = gameMgr_.GetWorld().GetResources().Template(ResourcePath(name));

  Node& screen = SimplePool::Spawn(*prefab);
  PlaceOn(canvas, screen, 0);
  if (IsPopupCanvas(canvas)) screen.MoveToLast();
  return screen;
}

void PopupMgr::HidePopUp(PopupName name) const {
  if (Node* screen = LastShown(name)) SimplePool::Despawn(*screen);
}

bool PopupMgr::CheckPopupActive(PopupName name) const {
  const Node* screen = LastShown(name);
  return screen && screen->IsActiveSelf();
}

// A screen that was never shown has no template yet, and the answer is null without loading one.
Node* PopupMgr::LastShown(PopupName name) const {
  const Ref<Node>& prefab = uiPrefabs_[static_cast<int>(name)];
  return prefab ? SimplePool::GetLastActiveobj(*prefab) : nullptr;
}

void PopupMgr::ShowPopupText(std::string text, CanvasType canvas) const {
  Node& toast = SimplePool::Spawn(*popupTextPrefab_);
  // ShowPopup moves later popups to last on the same canvas, so the toast relies on its depth here
  // and not on its place among the siblings.
  PlaceOn(canvas, toast, IsPopupCanvas(canvas) ? kToastDepthOverPopups : 0);
  toast.Require<PopupText>().SetContent(std::move(text));
  // Each toast has its own timer, so several can be out at once without cutting each other short.
  gameMgr_.DelayAction(GameConfig::TIME_HIDE_POPUP_TEXT,
                       [toast = Ref(toast)] { SimplePool::Despawn(*toast); });
}

void PopupMgr::PlaceOn(CanvasType canvas, Node& screen, float depth) const {
  // In the order of CanvasType, whose value is the index: CanvasGameplay is 2 and picks
  // trCanvasGameplay. A change to the enum's order must be made here too.
  const std::array canvases = {trCanvasHome, trCanvasPopupHome, trCanvasGameplay, trCanvasPopupGameplay};
  screen.SetParent(canvases[static_cast<int>(canvas)].Get());
  screen.SetLocalScale(kOne);
  UiRect::Of(screen).Stretch().SetAnchoredPosition3D({0, 0, depth});
}

void PopupMgr::ActiveCanvasHome() const {
  trCanvasHome->SetActive(true);
  trCanvasPopupHome->SetActive(true);
}

void PopupMgr::DeactiveCanvasHome() const {
  trCanvasHome->SetActive(false);
  trCanvasPopupHome->SetActive(false);
}

void PopupMgr::ActiveCanvasGameplay() const {
  trCanvasGameplay->SetActive(true);
  trCanvasPopupGameplay->SetActive(true);
}

void PopupMgr::DeactiveCanvasGameplay() const {
  trCanvasGameplay->SetActive(false);
  trCanvasPopupGameplay->SetActive(false);
}

PopupMgr& Popups() {
  return *GameMgr::Instance().popupMgr;
}

}  // namespace kitbloom
