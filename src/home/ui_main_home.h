// The frame around the four home pages: the tab bar that slides them in and out and so chooses the play mode,
// and the header with the balances and the rewards.
#pragma once

#include <vector>

#include "core/screens/home_screen.h"

namespace kitbloom {

class Animator;
class Text;
class UiRect;
enum class PlayMode;

class UIMainHome final : public HomeScreen {
 public:
  static constexpr int kLayeredTab = 0;
  static constexpr int kSliceTab = 1;
  static constexpr int kMyWorkTab = 2;

  /// The states of a tab's animator, which alone make its look.
  static constexpr char StateTabShow[] = "TabMainhome_show";
  static constexpr char StateTabHide[] = "TabMainhome_hide";

  void OnClickTabEvent(int tabindex, bool noAnim) override;
  void UpdateLuckySpinBadge() const override;

  void RunEffectCurrencyChange(CurrencyType currencyType, int valueAdd) override;
  /// What the counter shows; 0 for a currency that has none.
  int GetValueCurrencyUI(CurrencyType currencyType) const;
  /// Shows the balance as it would be after spending `valueChange`.
  void SetFakeValue(CurrencyType currencyType, int valueChange);

  void OnCreated() override;
  void OnShown() override;
  void OnFirstShown() override;
  void OnHidden() override;
  void OnApplicationResume() override;

 private:
  static constexpr int kNoTab = -1;

  struct ViewMainTab {
    Ref<Animator> animatorTab;
    /// The tab's page; absent until it has been opened once.
    Ref<UiRect> rectTargetObjectTab;
  };

  /// A balance as it is shown: a spending at once, but a gain only as its flying icons arrive.
  struct Counter {
    void Attach(Node& pill, std::string_view textName);
    void Show(int amount);

    Ref<Text> text;
    Ref<Animator> animator;
    Ref<Node> icon;
    int shown = 0;
  };

  void GetAllComponents() override;
  void SetUIEvents() override;
  void AddDelegateEvent() override;

  void OpenPage(int tabindex);
  void OpenGallery(PlayMode mode);
  /// `rectActiveTab` is the page that leaves, if there is one.
  void RunAnimationChangeTab(UiRect* rectActiveTab, int tabindex, bool noAnim, bool isSlideLeft) const;

  void SetUpHeader();
  void StartCounters();
  Counter* CounterOf(CurrencyType currencyType);
  void UpdateUIGold();
  void UpdateUIGem();
  void UpdateDailyRewardBadge() const;

  std::vector<ViewMainTab> mainTabs_;
  Ref<Node> go_contabPlayMode_;
  int indexActiveTab_ = kNoTab;
  int last_active_tab_ = kLayeredTab;
  /// Where pages wait out of view, in canvas units.
  float posXSlideLeft_ = 0;
  float posXSlideRight_ = 0;

  Counter gold_;
  Counter gem_;
};

}  // namespace kitbloom
