// The small scene that the game opens with, which gives way to the main scene after a moment.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace kitbloom {

class LoadingMgr : public Component {
 public:
  /// What may be set before the loading scene is opened.
  struct Plan {
    /// Empty for the main scene.
    std::string targetSceneName;
    std::function<void()> actionInScene;
    std::function<void()> actionOutScene;
  };

  static Plan& CurrentPlan();

  void OnFirstShown() override;
  void OnHidden() override;

  /// Seconds of game time before the target scene is loaded.
  float timeFakeLoading = 0.6f;

 private:
  Routine ieLoadScene() const;
};

}  // namespace kitbloom
