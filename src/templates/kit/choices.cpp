/*
 * Attaches small components that keep a text or a colour in step with a setting. Each one listens
 * to a single event while its node is shown, and rereads the setting instead of being told the new
 * value. The two public functions only add such a component and pass the node on, so calls can be
 * nested.
 */
#include "templates/kit/choices.h"

#include "core/game_events.h"
#include "core/prefs_mgr.h"
#include "core/text/localize_mgr.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kitbloom {
namespace {

/// Brings its node up to date when it is shown, and again at each change while it stays so.
class ChoiceFollower : public Component {
 public:
  void OnShown() override {
    (Events().*change_).Add(this, &ChoiceFollower::Follow);
    // Changes made while the node was hidden went unheard, so it catches up here.
    Follow();
  }
  void OnHidden() override { (Events().*change_).Remove(this, &ChoiceFollower::Follow); }

 protected:
  explicit ChoiceFollower(Event<> GameEvents::*change) : change_(change) {}

 private:
  virtual void Follow() = 0;

  // Points to the member of GameEvents to listen to, so that adding and removing use the same
  // event.
  Event<> GameEvents::*change_;
};

class LanguageFollower final : public ChoiceFollower {
 public:
  LanguageFollower(Text* text, std::string key)
      : ChoiceFollower(&GameEvents::onLanguageChange), text_(text), key_(std::move(key)) {}

 private:
  void Follow() override { text_->SetText(LocalizeMgr::GetLocalizeString(key_)); }

  Ref<Text> text_;
  std::string key_;
};

class ModeFollower final : public ChoiceFollower {
 public:
  ModeFollower(Color light, Color dark)
      : ChoiceFollower(&GameEvents::onDarkmodeChange), light_(light), dark_(dark) {}

 private:
  void Follow() override {
    const Color color = Prefs().DrakModeOn() ? dark_ : light_;
    // An Image takes precedence, and a node without one must have a Text of its own.
    if (auto* image = GetNode().Get<Image>()) {
      image->SetColor(color);
    } else {
      GetNode().Require<Text>().SetColor(color);
    }
  }

  Color light_;
  Color dark_;
};

}  // namespace

Node& Localized(Node& node, std::string key) {
  // The text is looked up now and not at each change, so it must already exist, and one added
  // later is not picked up.
  return node.Add<LanguageFollower>(node.FindBelow<Text>(), std::move(key)).GetNode();
}

Node& TintedByMode(Node& node, Color light, Color dark) {
  return node.Add<ModeFollower>(light, dark).GetNode();
}

}  // namespace kitbloom
