/*
 * Runs the set-up steps that screens and popups share, and offers helpers that find a control by
 * its path and act on it. Creation loads, finds and binds; the first showing fills in the texts
 * and subscribes to the language change, which fills them in again.
 */
#include "core/screens/base_ui.h"

#include "core/game_events.h"
#include "core/pool/simple_pool.h"
#include "core/text/localize_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace kitbloom {

void BaseUI::OnCreated() {
  GetNode().KeepAcrossScenes();
  LoadPrefab();
  GetAllComponents();
  SetUIEvents();
}

void BaseUI::OnFirstShown() {
  SetlocalizeText();
  AddDelegateEvent();
}

void BaseUI::OnDisposed() {
  RemoveDelegateEvent();
}

void BaseUI::Despawn() const {
  SimplePool::Despawn(GetNode());
}

void BaseUI::AddDelegateEvent() {
  Subscribe(Events().onLanguageChange, &BaseUI::SetlocalizeText);
}

void BaseUI::RemoveDelegateEvent() {
  // Reached from OnDisposed and not from Despawn, so a screen waiting in the pool still follows a
  // language change.
  subscriptions_.Clear();
}

Button& BaseUI::Bind(std::string_view path, std::function<void()> onClick) const {
  Button& button = Find<Button>(path);
  button.onClick.Add(std::move(onClick));
  return button;
}

void BaseUI::SetText(std::string_view path, std::string text) const {
  Find<Text>(path).SetText(std::move(text));
}

void BaseUI::Localize(std::string_view path, const std::string& key) const {
  SetText(path, LocalizeMgr::GetLocalizeString(key));
}

}  // namespace kitbloom
