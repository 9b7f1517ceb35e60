// The overlay that explains the first slice-model game: one page for each step. It takes no touches, since
// the steps are taken by playing.
#pragma once

#include "core/screens/base_ui.h"

namespace kitbloom {

class UITutorial final : public BaseUI {
 public:
  /// Shows the current page, whose step was announced before the overlay listened.
  void OnShown() override;

 private:
  void GetAllComponents() override;
  void AddDelegateEvent() override;
  void OnRunTutStep(int step);

  Ref<Node> trSteps_;
};

}  // namespace kitbloom
