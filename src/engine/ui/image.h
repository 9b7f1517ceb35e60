// A sprite or a plain colour that fills its rectangle.
#pragma once

#include <utility>

#include "engine/draw/material.h"
#include "engine/draw/texture.h"
#include "engine/ui/ui_rect.h"

namespace kitbloom {

class Image final : public UiComponent {
 public:
  explicit Image(Sprite sprite = {}, Color color = kWhite, float cornerRadius = 0)
      : sprite(std::move(sprite)), color(color), cornerRadius(cornerRadius) {}

  void OnDraw(Painter& painter) override;

  /// Without one, the rectangle is plain `color`.
  Sprite sprite;
  Color color;
  /// Canvas units. Above 0, the sprite's quarters become corners of this size (or as large as fits) and its
  /// middle is stretched between them.
  float cornerRadius;
  /// The share of the width that is shown, from the left. With corners the shape is shortened, and so stays
  /// round; without, it is cut off.
  float fillAmount = 1;
  /// Fits the sprite into the rectangle's middle without distorting it.
  bool keepAspect = false;
  /// Whether it stops touches from reaching what is under it, as a popup's dimmer does. Controls need no
  /// image for that.
  bool takesTouches = false;
  /// Shader::Grey drains the colours, and the material's colour tints them.
  Material material;
};

}  // namespace kitbloom
