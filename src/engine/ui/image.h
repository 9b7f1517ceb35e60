// A sprite or a plain colour that fills its rectangle.
#pragma once

#include <utility>

#include "engine/draw/material.h"
#include "engine/draw/texture.h"
#include "engine/ui/ui_rect.h"

namespace kitbloom {

class Image final : public UiComponent {
 public:
  /// It tells its node when it changes, so the painter may repeat what it drew.
  static constexpr bool kReportsChanges = true;

  explicit Image(Sprite sprite = {}, Color color = kWhite, float cornerRadius = 0)
      : sprite_(std::move(sprite)), color_(color), cornerRadius_(cornerRadius) {}

  void OnDraw(Painter& painter) override;

  /// Without one, the rectangle is plain colour.
  const Sprite& GetSprite() const { return sprite_; }
  Image& SetSprite(Sprite sprite);
  Color GetColor() const { return color_; }
  Image& SetColor(Color color);
  /// Canvas units. Above 0, the sprite's quarters become corners of this size (or as large as fits) and its
  /// middle is stretched between them.
  float CornerRadius() const { return cornerRadius_; }
  Image& SetCornerRadius(float radius);
  /// The share of the width that is shown, from the left. With corners the shape is shortened, and so stays
  /// round; without, it is cut off.
  float FillAmount() const { return fillAmount_; }
  Image& SetFillAmount(float amount);
  /// Fits the sprite into the rectangle's middle without distorting it.
  bool KeepsAspect() const { return keepAspect_; }
  Image& SetKeepsAspect(bool keeps);
  /// Shader::Grey drains the colours, and the material's colour tints them.
  const Material& GetMaterial() const { return material_; }
  Image& SetMaterial(const Material& material);

  /// Whether it stops touches from reaching what is under it, as a popup's dimmer does. Controls need no
  /// image for that.
  bool takesTouches = false;

 private:
  /// Sets a field, and tells the painter if that changes it.
  template <class T>
  Image& Change(T& field, T value);

  Sprite sprite_;
  Color color_;
  float cornerRadius_;
  float fillAmount_ = 1;
  bool keepAspect_ = false;
  Material material_;
};

}  // namespace kitbloom
