/*
 * Opens and closes a list of option buttons and keeps mark and caption in step with the chosen
 * index. OnAttached builds the parts, and OnCreated connects the taps. Choices from the list go
 * through SetValue, as those from code do.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>
#include <utility>

#include "engine/ui/canvas.h"

namespace kitbloom {

/// Canvas units; it reaches the screen's edges from wherever the dropdown stands.
constexpr float kOutsideSize = 10000;

void Dropdown::AddOption(Button& button, Node* mark) {
  options_.push_back({button, mark});
  if (IsShown()) BindOption(static_cast<int>(options_.size()) - 1);
  ShowValue();
}

void Dropdown::SetValue(int index) {
  if (options_.empty()) return;
  // With 3 options, 7 becomes 2 and -1 becomes 0.
  index = std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
  const bool changed = std::exchange(value_, index) != index;
  ShowValue();
  // Raised last, so listeners find the mark and caption up to date.
  if (changed) onValueChanged(index);
}

void Dropdown::OnAttached() {
  UiComponent::OnAttached();
  if (!GetNode().Get<Button>()) GetNode().Add<Button>();

  Node& outside = GetNode().AddChild("outside");
  outside_ = outside.Add<Button>();
  outside_->GetRect().SetSizeDelta(Vec2(kOutsideSize));
  outside.Add<UiLayer>(DrawLayer::Effects);
  list_->Add<UiLayer>(DrawLayer::Effects);
  // Puts the list after `outside` among the children, since both are on the same layer.
  list_->MoveToLast();
  SetOpen(false);
}

void Dropdown::OnCreated() {
  GetNode().Require<Button>().onClick.Add([this] { SetOpen(!list_->IsActiveSelf()); });
  outside_->onClick.Add([this] { SetOpen(false); });
  for (int i = 0; i < static_cast<int>(options_.size()); ++i) BindOption(i);
}

void Dropdown::BindOption(int index) {
  options_[index].button->onClick.Add([this, index] {
    // Closed first, so that listeners to the new value find the list shut.
    SetOpen(false);
    SetValue(index);
  });
}

void Dropdown::SetOpen(bool open) {
  outside_->GetNode().SetActive(open);
  list_->SetActive(open);
}

// Needs at least one option, as `value_` is used as an index unchecked; AddOption has just added
// one, and SetValue returns early when there are none.
void Dropdown::ShowValue() {
  for (const Option& option : options_) {
    if (option.mark) option.mark->SetActive(&option == &options_[value_]);
  }
  if (const Text* label = options_[value_].button->GetNode().FindBelow<Text>())
    caption_->SetText(label->GetText());
}

}  // namespace kitbloom
