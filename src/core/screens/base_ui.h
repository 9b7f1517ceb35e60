// The base of every screen and popup: a few steps in a fixed order, and short ways to do what all screens do.
//
//   void PopupQuit::SetUIEvents() {
//     Bind("bt_ok", [this] { GetWorld().Quit(); });
//     Bind("bt_cancel", [this] { Despawn(); });
//   }
//   void PopupQuit::SetlocalizeText() { Localize("txt_title", "quit"); }
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/screens/transform_ultil.h"
#include "core/subscriptions.h"

namespace kitbloom {

class Button;

/// An override of one of the engine's hooks, or of AddDelegateEvent, calls its base's first.
class BaseUI : public Component {
 public:
  /// LoadPrefab, GetAllComponents, SetUIEvents.
  void OnCreated() override;
  /// SetlocalizeText, AddDelegateEvent.
  void OnFirstShown() override;
  /// RemoveDelegateEvent.
  void OnDisposed() override;

  /// Returns this screen to the pool.
  void Despawn() const;

 protected:
  virtual void LoadPrefab() {}
  /// Finds the controls.
  virtual void GetAllComponents() {}
  /// Binds the buttons.
  virtual void SetUIEvents() {}
  virtual void ButtonOnclickDefaultEvent() {}
  /// Subscribes to the event bus; here, SetlocalizeText to onLanguageChange.
  virtual void AddDelegateEvent();
  /// Undoes every Subscribe.
  virtual void RemoveDelegateEvent();
  virtual void SetlocalizeText() {}

  // A `path` is a name, or several joined by '/', as in "bt_skip/txt_collect". What is missing throws.

  /// The node at `path` below this screen, or its component of type `T`.
  template <class T = Node>
  T& Find(std::string_view path) const {
    return FindIn<T>(GetNode(), path);
  }
  Button& Bind(std::string_view path, std::function<void()> onClick) const;
  void SetText(std::string_view path, std::string text) const;
  /// Shows the text of a localisation key in the current language.
  void Localize(std::string_view path, const std::string& key) const;

  /// Has a method of this screen called for the event, shown or hidden, until the screen is destroyed.
  template <class Screen, class... Args>
  void Subscribe(Event<Args...>& event, void (Screen::*method)(Args...)) {
    subscriptions_.Add(event, static_cast<Screen*>(this), method);
  }

 private:
  Subscriptions subscriptions_;
};

}  // namespace kitbloom
