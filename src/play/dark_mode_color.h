// Gives a text or an image one colour in light mode and another in dark mode.
#pragma once

#include "core/subscriptions.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace kitbloom {

class DarkModeColor : public Component {
 public:
  DarkModeColor(Color light, Color dark) : light_(light), dark_(dark) {}

  void OnShown() override;
  void OnHidden() override { subscriptions_.Clear(); }

 private:
  void Apply();

  Color light_;
  Color dark_;
  Subscriptions subscriptions_;
};

}  // namespace kitbloom
