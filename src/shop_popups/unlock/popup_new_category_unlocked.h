// The banner of a category that has just opened. It closes by itself: the category's picture flies to its
// row.
#pragma once

#include "core/screens/base_ui.h"
#include "engine/draw/texture.h"

namespace kitbloom {

/// Its node has an Animator with the states "show" and "hide".
class PopupNewCategoryUnlocked final : public BaseUI {
 public:
  /// The picture's anchored position while the banner stands.
  static constexpr Vec2 def_pos_imgcategory{0, 300};
  /// Seconds of game time.
  static constexpr float duration_fly = 0.5f;

  /// Enters itself as UIMgr::popupNewCategoryUnlocked.
  void OnCreated() override;
  void OnShown() override;

  /// Also starts the banner's time. `pos_cate` is where the category's row has its picture, in the scene.
  void SetContent(const Sprite& sprite_cate, const std::string& name_cate, Vec2 pos_cate);

 private:
  void FlyTo(Vec2 pos_cate) const;
};

}  // namespace kitbloom
