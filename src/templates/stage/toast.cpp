// The toast: a line or two on a dark pill, which rises into view over everything and fades before it is
// taken.

#include "core/game_config.h"
#include "core/screens/popup_mgr.h"
#include "core/screens/popup_text.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "templates/kit/elements.h"
#include "templates/kit/motion.h"
#include "templates/stage/stage.h"

namespace kitbloom {
namespace {

constexpr Vec2 kMostTextSize{820, 200};
constexpr Vec2 kPadding{60, 44};

/// Keeps its rectangle snug around whatever the text says.
class Backing final : public UiComponent {
 public:
  explicit Backing(Text& text) : text_(text) {}

  void OnLateFrame() override { GetRect().SetExtent(text_->InkRect().Extent() + 2.f * kPadding); }

 private:
  Ref<Text> text_;
};

void BuildToast(Node& root) {
  Put(root, Fill());
  root.Add<PopupText>();
  root.Add<UiLayer>(DrawLayer::Effects);
  root.Add<FadeGroup>(1.f, false);

  Node& toast = AddBox(root, "toast", Centered(kMostTextSize));
  Node& backing = AddBox(toast, "backing", Centered(kMostTextSize));
  // The rim sets it off from a dark background.
  AddShape(backing, "rim", Fill(Insets::All(-6)), palette::kCream, kPanelRadius + 6);
  AddShape(backing, "pill", Fill(), palette::kInk, kPanelRadius);
  backing.Add<Backing>(AddText(toast, "txt_content", Fill(), "", text_style::kBody, kWhite));

  constexpr float kEnd = GameConfig::TIME_HIDE_POPUP_TEXT;
  Animator& animator = root.Add<Animator>();
  animator.realTime = true;
  animator.defaultState = "show";
  animator.AddState("show")
      .Track(root, property::Alpha, {{0, 0}, {0.08f, 1}, {kEnd - 0.1f, 1}, {kEnd, 0}})
      .Track(toast, property::AnchoredY, {{0, -50}, {0.2f, 0, ease::OutBack}});
}

}  // namespace

void RegisterToast(Resources& resources) {
  resources.AddTemplate(PopupMgr::kToastPath, BuildToast);
}

}  // namespace kitbloom
