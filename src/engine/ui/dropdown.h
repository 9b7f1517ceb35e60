// A choice of one option from a list that opens at a tap.
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace kitbloom {

/// The template draws the list and its options; the dropdown opens it above everything else, and closes it at
/// a choice or a tap anywhere else. It is opened by its node's Button, which is added if there is none.
class Dropdown final : public UiComponent {
 public:
  /// `caption` shows the chosen option's label. `list` is a child of the dropdown's node.
  Dropdown(Text& caption, Node& list) : caption_(caption), list_(list) {}

  /// For templates. The option's label is the first Text in `button`; `mark` is shown while it is chosen.
  void AddOption(Button& button, Node* mark = nullptr);

  /// The chosen option's index.
  int Value() const { return value_; }
  /// Clamps to the options. Any change raises onValueChanged.
  void SetValue(int index);

  void OnAttached() override;
  void OnCreated() override;
  void OnHidden() override { SetOpen(false); }

  Event<int> onValueChanged;

 private:
  struct Option {
    Ref<Button> button;
    Ref<Node> mark;
  };

  void BindOption(int index);
  void SetOpen(bool open);
  void ShowValue();

  Ref<Text> caption_;
  Ref<Node> list_;
  /// Covers the screen behind the open list.
  Ref<Button> outside_;
  std::vector<Option> options_;
  int value_ = 0;
};

}  // namespace kitbloom
