/*
 * Fills in a missing target scene, runs the plan's entry action, then waits and starts an
 * asynchronous load of the target.
 */
#include "core/scenes/loading_mgr.h"

#include "engine/scene/world.h"

namespace kitbloom {

LoadingMgr::Plan& LoadingMgr::CurrentPlan() {
  return World::Current().Static<Plan>();
}

void LoadingMgr::OnFirstShown() {
  Plan& plan = CurrentPlan();
  if (plan.targetSceneName.empty()) plan.targetSceneName = "GamePlay";
  if (plan.actionInScene) plan.actionInScene();
  StartRoutine(ieLoadScene());
}

void LoadingMgr::OnHidden() {
  if (const Plan& plan = CurrentPlan(); plan.actionOutScene) plan.actionOutScene();
}

Routine LoadingMgr::ieLoadScene() const {
  co_await Seconds{timeFakeLoading};
  // The plan is read again after the wait, so a target changed meanwhile still counts.
  GetWorld().LoadSceneAsync(CurrentPlan().targetSceneName);
}

}  // namespace kitbloom
