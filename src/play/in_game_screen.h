// What the in-game screens of both modes share: the background, the header with its buttons, the hint count,
// the loading cover and the banner.
#pragma once

#include <functional>
#include <string_view>

#include "core/screens/play_screen.h"
#include "engine/motion/animator.h"

namespace kitbloom {

class Image;
class Text;

/// Shows "placed/total" and fills a bar in that measure.
void ShowProgress(Image& img_process, Text& txt_process, int cntPartCorrect, int maxPart);

class InGameScreen : public PlayScreen {
 public:
  static constexpr char stateAnimator_default[] = "default";
  static constexpr char stateAnimator_hideScrollView[] = "HideScrollPart";
  static constexpr char stateLoad_hide[] = "hide";

  Vec3 HintButtonPosition() const override { return bt_hint->Position(); }
  void UpdateUIDarkmode();

  void OnShown() override;
  void OnHidden() override { ResetStateUI(); }

  Ref<Node> bt_hint;

 protected:
  /// The buttons that a tutorial can lock.
  enum class Control { Pause, Reward, Undo, View, Hint, EasyMode };

  void GetAllComponents() override;
  void SetUIEvents() override;
  void AddDelegateEvent() override;

  /// Binds a button that ignores taps while it is locked.
  void BindControl(std::string_view name, Control control, std::function<void()> onClick);
  virtual bool IsLocked(Control) const { return false; }

  virtual void OnClickUndo() = 0;
  virtual bool HasHint() const;
  /// Only while the player has a hint to spend.
  virtual void OnClickHint() = 0;
  virtual void OnClickView() = 0;
  /// Brings the part list back. An override calls this one first, as do those of the two below.
  virtual void OnClickBack();
  /// Shows the banner if one is loaded.
  virtual void ShowBanner();
  /// Clears the screen for the victory.
  virtual void HideForVictory();
  /// Empties the part lists.
  virtual void ResetStateUI() = 0;

  /// Whether the lists must leave room for a banner.
  static bool IsBannerLoaded();

  Ref<Node> icon_rotate_;

 private:
  // Both modes raise these two events, and the screen that isn't in use hears them as well.
  void OnRestartGame();
  void OnEndgame(bool isVictory);

  void UpdateUIHint();
  static void OfferHintForVideo();

  Ref<Animator> m_animator_;
  Ref<Animator> animator_load_;
  Ref<Node> bt_back_;
};

}  // namespace kitbloom
