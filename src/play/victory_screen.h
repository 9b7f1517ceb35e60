// What the victory screens of both modes share: the reward and its videos, the way on, and the picture to
// save or share.
#pragma once

#include <functional>
#include <string>

#include "core/screens/base_ui.h"
#include "engine/draw/texture.h"

namespace kitbloom {

class Catalogue;
class CatalogueModel;
class Text;

class VictoryScreen : public BaseUI {
 public:
  static constexpr char StateAnimator_victory[] = "victory";
  static constexpr char StateAnimator_default[] = "default";

  /// Fills the screen, and credits at once whatever needs no video. `isDoneBefore` means that a finished
  /// model is only being looked at again.
  void SetInfoReward(bool isFirstVictory, const CatalogueModel& model, bool isDoneBefore);
  /// For the animation: counts a first victory's reward up from nothing.
  void ShowEffectTextReward();

  /// 2, 3 or 4, at odds of 5 to 3 to 2.
  static int RandomBonusReward();
  /// The thumbnail on one of the backgrounds for saved pictures.
  static Texture AddWatermarkToSprite(const Sprite& sprite);

  void OnHidden() override;

 protected:
  /// An amount of gold is drawn from [min, max).
  struct GoldRange {
    int min = 0;
    int max = 0;
  };

  /// Where the modes differ.
  struct Terms {
    /// What a replay pays by itself, and what its video raises that to.
    GoldRange replay;
    GoldRange replayWithVideo;
    /// Whether the bonus button names the whole reward, or only what the video adds.
    bool bonusNamesTotal = false;
  };

  explicit VictoryScreen(const Terms& terms) : terms_(terms) {}

  virtual Catalogue& GetCatalogue() const = 0;
  /// The two toasts.
  virtual std::string NoVideoText() const = 0;
  virtual std::string PictureSavedText() const = 0;

  void GetAllComponents() override;
  void SetUIEvents() override;
  void AddDelegateEvent() override;

 private:
  static int Draw(GoldRange range);

  void ShowFirstVictory(const CatalogueModel& model);
  void ShowReplay();
  void Celebrate(const char* analyticsEvent) const;
  /// Credits what is missing to make the reward `total`.
  void RaiseRewardTo(int total);
  void OfferVideo(const char* analyticsEvent, Node& button, int total);

  void FlyCoins(Vec2 offset) const;
  void OnClickNext() const;
  void OnClickReplay() const;
  void OnRestartGame();
  void OnClickShare() const;
  void OnClickDownload() const;
  /// As a PNG; empty when the model has no thumbnail.
  std::string ComposePicture() const;

  Terms terms_;
  Ref<Text> txt_gold_;
  Ref<Node> bt_x2Gold_;
  Ref<Node> bt_watchfreeGold_;
  Ref<Node> go_reward_;

  /// A first victory's gold, or what a replay's video offers.
  int rewardGoldValue_ = 0;
  int bonusXreward_ = 0;
  /// The gold credited in this showing, which the coins carry home.
  int totalRewardGold_ = 0;
};

}  // namespace kitbloom
