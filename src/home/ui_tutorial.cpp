/*
 * Writes the step texts into the pages once, then shows the one page that belongs to the announced
 * step.
 */
#include "home/ui_tutorial.h"

#include "core/game_events.h"
#include "core/tutorial_mgr.h"
#include "engine/ui/text.h"

namespace kitbloom {

void UITutorial::GetAllComponents() {
  trSteps_ = Find("steps");
  for (int step = 0; step < trSteps_->ChildCount(); ++step) {
    FindIn<Text>(trSteps_->Child(step), "txt_tut").SetText(Tutorial().TutDescriptions.at(step));
  }
}

void UITutorial::AddDelegateEvent() {
  BaseUI::AddDelegateEvent();
  Subscribe(Events().onRunTutStep, &UITutorial::OnRunTutStep);
}

void UITutorial::OnShown() {
  OnRunTutStep(Tutorial().currentStep);
}

// With a maxStep of 3, steps 0 to 2 show their page and step 3 takes the overlay away.
void UITutorial::OnRunTutStep(int step) {
  if (step >= Tutorial().maxStep) return Despawn();
  const Node& current = trSteps_->Child(step);
  for (Node* page : trSteps_->Children()) page->SetActive(page == &current);
}

}  // namespace kitbloom
