/*
 * Announces an unlocked category with a banner whose picture then flies to the category's place.
 * OnShown puts the picture back to its start, SetContent fills the banner and starts the wait, and
 * FlyTo ends the showing.
 */
#include "shop_popups/unlock/popup_new_category_unlocked.h"

#include "core/game_mgr.h"
#include "core/screens/ui_mgr.h"
#include "core/text/localize_mgr.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/ui/image.h"

namespace kitbloom {
namespace {

constexpr float kStandSeconds = 3;
constexpr Vec3 target_scale{0.2f};

}  // namespace

void PopupNewCategoryUnlocked::OnCreated() {
  BaseUI::OnCreated();
  Screens().popupNewCategoryUnlocked = *this;
}

void PopupNewCategoryUnlocked::OnShown() {
  BaseUI::OnShown();
  Node& picture = Find("img_category");
  // Stops a flight that is still running, which would go on moving and shrinking the picture after
  // the reset below.
  KillTweens(picture);
  GetNode().Require<Animator>().Play("show");
  picture.Require<UiRect>().SetAnchoredPosition(def_pos_imgcategory);
  // The last flight left the picture at a scale of 0.2.
  picture.SetLocalScale(kOne);
}

void PopupNewCategoryUnlocked::SetContent(const Sprite& sprite_cate, const std::string& name_cate,
                                          Vec2 pos_cate) {
  Find<Image>("img_category").SetSprite(sprite_cate);
  SetText("txt_unlock", name_cate + " " + LocalizeMgr::GetLocalizeString("unlocked") + "!");
  GameMgr::Instance().DelayActionUseCoroutine(kStandSeconds,
                                              [banner = Ref(this), pos_cate] { banner->FlyTo(pos_cate); });
}

void PopupNewCategoryUnlocked::FlyTo(Vec2 pos_cate) const {
  GetNode().Require<Animator>().Play("hide");
  Node& picture = Find("img_category");
  TweenScale(picture, target_scale, duration_fly).SetEase(ease::Linear);
  // Both tweens last equally long and run linearly, so the picture reaches its final size as it
  // arrives. Only this one closes the popup, so that happens once.
  TweenPosition(picture, Vec3(pos_cate, 0), duration_fly).SetEase(ease::Linear).OnComplete([this] {
    Despawn();
  });
}

}  // namespace kitbloom
