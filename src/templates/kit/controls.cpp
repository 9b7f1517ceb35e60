/*
 * Builds the controls that show or set a value out of boxes, shapes, texts and icons, then
 * attaches the engine components that drive them. The visual nodes come first, because Slider,
 * Dropdown and the Animator's tracks are given references to them. No value is kept here: a caller
 * works through the node or fill that it gets back.
 */
#include "templates/kit/controls.h"

#include "engine/motion/animator.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "templates/kit/buttons.h"
#include "templates/kit/elements.h"
#include "templates/kit/marks.h"
#include "templates/kit/panels.h"

namespace kitbloom {
namespace {

constexpr float kKnobSize = 72;
constexpr float kKnobLip = 6;
constexpr TextStyle kLeftLabel = text_style::Aligned(text_style::kLabel, anchor::kLeft);

/// A white disc that stands out from cream and white by its shadow.
UiRect& AddKnob(Node& parent, Vec2 point, float offset) {
  // The disc is centred on `point`, so at an end of its parent half of it, 36 units, reaches past
  // that end unless `offset` pulls it back in.
  Node& knob = AddBox(parent, "knob", Around(point, {offset, 0}, Vec2(kKnobSize)));
  AddPicture(knob, "shadow", Centered(Vec2(kKnobSize * 1.6f), {0, -kKnobLip}), "shadow",
             palette::kInk.WithAlpha(0.3f));
  AddShape(knob, "disc", Fill(), kWhite);
  return UiRect::Of(knob);
}

Node& AddSwitchState(Node& button, std::string name, Color color, Vec2 knobSide) {
  constexpr Vec2 kSize{164, 88};
  Node& track = AddShape(button, std::move(name), At(anchor::kRight, {0, 0}, kSize), color).GetNode();
  // The knob's centre stands half the track's height in from its end: +44 at the left, where
  // `knobSide.x` is 0, and -44 at the right, where it is 1. A 72 disc in an 88 track so keeps a
  // margin of 8 at the end as well as above and below.
  AddKnob(track, knobSide, (0.5f - knobSide.x) * kSize.y);
  return track;
}

// Rows start one lip below the sheet's top, so option 2 begins 12 + 2 * 112 = 236 down. The
// dropdown receives the buttons in the order of the calls, which has to match the order of the
// labels.
void AddOption(Dropdown& dropdown, Node& list, int index, const std::string& label) {
  Node& option =
      AddBox(list, "option " + std::to_string(index), TopBand(kLip + index * kTouchSize, kTouchSize));
  AddText(option, "label", Fill({32, 0, 88, 0}), label, kLeftLabel);
  Image& mark = AddIcon(option, "mark", At(anchor::kRight, {-28, 0}, Vec2(56)), "icon_check", palette::kTeal);
  dropdown.AddOption(option.Add<Button>(), &mark.GetNode());
}

}  // namespace

Image& AddProgressBar(Node& parent, std::string name, std::string fillName, const Place& place, Color track) {
  Node& bar = AddShape(parent, std::move(name), place, track).GetNode();
  Image& fill = AddShape(bar, std::move(fillName), Fill(), palette::kTeal);
  fill.SetFillAmount(0);
  return fill;
}

Node& AddSetting(Node& panel, float down, const std::string& icon, std::string textName, std::string text) {
  constexpr float kControlWidth = 370;
  Node& line = AddBox(panel, "setting", TopBand(down, kTouchSize, kPopupPadding));
  AddIcon(line, "icon", At(anchor::kLeft, {0, 0}, Vec2(64)), icon, palette::kViolet);
  // The label ends 12 short of the control's room. In a popup 900 wide the line measures 900 - 2 *
  // 68 = 764, which leaves the label 764 - 84 - 382 = 298.
  AddText(line, std::move(textName), Fill({.left = 84, .right = kControlWidth + 12}), std::move(text),
          kLeftLabel);
  return AddBox(line, "control", At(anchor::kRight, {0, 0}, {kControlWidth, kTouchSize}));
}

Node& AddSlider(Node& parent, std::string name, const Place& place) {
  Node& slider = AddBox(parent, std::move(name), place);
  Image& fill = AddProgressBar(slider, "track", "fill", MiddleBand(0, kBarHeight));
  // The knob hangs in a box inset by 24 at either end, so with its centre at an end of that box it
  // reaches 36 - 24 = 12 past the bar. The box is added after the track, which puts the knob on
  // top.
  Node& travel = AddBox(slider, "travel", MiddleBand(0, kBarHeight, kKnobSize / 3));
  slider.Add<Slider>(fill, AddKnob(travel, anchor::kLeft, 0));
  return slider;
}

Node& AddSwitch(Node& parent, std::string name, const Place& place) {
  Node& button = AddBox(parent, std::move(name), place);
  AddSwitchState(button, "off", tone::kCream.lip, anchor::kLeft);
  // Both looks lie on the same spot, so only one of them may be active at a time.
  Hidden(AddSwitchState(button, "on", palette::kTeal, anchor::kRight));
  button.Add<Button>();
  return button;
}

Node& AddDropdown(Node& parent, std::string name, const Place& place,
                  const std::vector<std::string>& options) {
  Node& button = AddButton(parent, std::move(name), place, {.radius = kCardRadius});
  // The first option is the caption to begin with. `options` must not be empty, or at() throws
  // std::out_of_range.
  Text& caption = AddText(FaceOf(button), "label", Fill({32, 0, 88, 0}), options.at(0), kLeftLabel);
  AddIcon(FaceOf(button), "icon", At(anchor::kRight, {-28, 0}, Vec2(56)), "icon_chevron_down");

  const int count = static_cast<int>(options.size());
  // The three lips are the margin above the rows, the margin below them and the slab's own lip.
  // Three options give 3 * 112 + 36 = 372, and the list then hangs from 8 to 380 below the button.
  const float height = count * kTouchSize + 3 * kLip;
  Node& list = Hidden(AddBox(button, "list", BottomBand(-height - 8, height)));
  Image& shadow =
      AddPicture(list, "shadow", Fill({-50, -36, -50, -64}), "shadow", palette::kInk.WithAlpha(0.3f));
  // AddPicture keeps a sprite's proportions, but this shadow has to stretch with a list of any
  // length.
  shadow.SetKeepsAspect(false);
  shadow.SetCornerRadius(130);
  Node& sheet = AddSlab(list, "slab", Fill(), tone::kPlain, kCardRadius);
  Dropdown& dropdown = button.Add<Dropdown>(caption, list);
  for (int i = 0; i < count; ++i) AddOption(dropdown, sheet, i, options[i]);
  return button;
}

Node& AddCurrencyPill(Node& parent, std::string name, const Place& place, const CurrencyLook& look) {
  constexpr float kIconSize = 76;
  constexpr float kPlusSize = 56;
  Node& pill = AddBox(parent, std::move(name), place);
  const bool sells = !look.buttonName.empty();
  const Place bar = MiddleBand(0, kCurrencyPillSize.y);
  // Both branches yield a slab's face, so the icon and the text are placed the same way whether or
  // not the pill can be pressed.
  Node& face = sells ? FaceOf(AddButton(pill, look.buttonName, bar, {.radius = kPill}))
                     : AddSlab(pill, "slab", bar, tone::kPlain, kPill);
  if (sells) AddIconBadge(face, "plus", At(anchor::kRight, {-18, 0}, Vec2(kPlusSize)), "icon_plus");

  Image& icon = AddPicture(face, look.iconName, At(anchor::kLeft, {12, 0}, Vec2(kIconSize)), look.sprite);
  // The icon ends at 12 + 76 = 88 and the text starts at 94. With a plus, which takes up 18 to 74
  // from the right, the text stops at 78.
  const Place between = Fill({.left = kIconSize + 18, .right = sells ? kPlusSize + 22 : kGap});
  Text& text = AddText(face, look.textName, between, "0", text_style::Line(50));
  pill.Add<Animator>()
      .AddState("bounce")
      .Track(icon.GetNode(), property::Scale, {{0, 1}, {0.07f, 1.3f, ease::Out}, {0.24f, 1}})
      .Track(text.GetNode(), property::Scale, {{0, 1}, {0.07f, 1.12f, ease::Out}, {0.24f, 1}});
  return pill;
}

}  // namespace kitbloom
