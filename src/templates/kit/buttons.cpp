/*
 * Builds the tappable controls out of three layers: a touch area that carries the name and the
 * Button, the visible look inside it, and a caption or text on top. The size of the first two
 * comes from one and the same place, which is grown for the finger and then inset again by the
 * same margin. Buttons and toggles give their Button a face to move, whereas tabs and cards give
 * it none and so do not sink. Looks that a screen switches between are sibling nodes, of which the
 * active one starts hidden.
 */
#include "templates/kit/buttons.h"

#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "templates/kit/elements.h"
#include "templates/kit/panels.h"

namespace kitbloom {
namespace {

/// A little of the lip still shows under a pressed face.
constexpr float kSinkDepth = kLip - 3;
constexpr float kCaptionPadding = 28;
constexpr float kCaptionSpacing = 12;

/// Sinks a second face along with the one that the Button moves.
class SinkAlong final : public UiComponent {
 public:
  explicit SinkAlong(UiRect& leader) : leader_(leader) {}

  void OnLateFrame() override {
    const Vec2 position = leader_->AnchoredPosition();
    // Writes only on a change, so a face at rest is not set again in every frame. Copying the
    // position as it is works because both faces are laid out from the same place.
    if (GetRect().AnchoredPosition() != position) GetRect().SetAnchoredPosition(position);
  }

 private:
  Ref<UiRect> leader_;
};

/// How far `place` must grow on each side to be large enough for a finger.
Vec2 TouchMargin(const Place& place) {
  // A place 20 units short of kTouchSize gets 10 on either side. One that is large enough would
  // come out negative and is held at 0, so nothing ever shrinks.
  Vec2 margin = glm::max((kTouchSize - (place.offsetMax - place.offsetMin)) / 2.f, 0.f);
  for (int axis : {0, 1}) {
    // On a stretched axis the offsets are insets from the parent's edges and do not tell the size.
    // Fill() has a difference of 0 there and would wrongly grow by half of kTouchSize.
    if (place.anchorMin[axis] != place.anchorMax[axis]) margin[axis] = 0;
  }
  return margin;
}

Node& AddTouchArea(Node& parent, std::string name, Place place) {
  const Vec2 margin = TouchMargin(place);
  place.offsetMin -= margin;
  place.offsetMax += margin;
  return AddBox(parent, std::move(name), place);
}

/// Where what is seen of a control lies in its touch area.
Place Visible(const Place& place) {
  // Takes the caller's place and not the grown one, whose margin would be 0 and would let the slab
  // fill the whole touch area.
  const Vec2 margin = TouchMargin(place);
  return Fill({margin.x, margin.y, margin.x, margin.y});
}

UiRect& AddCaptionedSlab(Node& button, std::string name, const Place& place, const ButtonLook& look) {
  Node& face = AddSlab(button, std::move(name), Visible(place), look.tone, look.radius);
  Node& caption =
      AddRow(face, "caption", Fill({kCaptionPadding, 0, kCaptionPadding, 0}), {.spacing = kCaptionSpacing});
  if (!look.icon.empty()) AddIcon(caption, "icon", Centered(Vec2(look.iconSize)), look.icon, look.tone.ink);
  if (!look.textName.empty()) AddSnugText(caption, look.textName, look.text, look.style, look.tone.ink);
  return UiRect::Of(face);
}

}  // namespace

Node& AddButton(Node& parent, std::string name, const Place& place, const ButtonLook& look) {
  Node& button = AddTouchArea(parent, std::move(name), place);
  button.Add<Button>(AddCaptionedSlab(button, "slab", place, look), kSinkDepth);
  return button;
}

// Searches by name and uses the result unchecked, so `button` must hold a slab. A toggle holds two
// of them, and this does not tell them apart.
Node& FaceOf(Node& button) {
  return *button.FindDescendant("face");
}

Node& CaptionOf(Node& button) {
  return *button.FindDescendant("caption");
}

Node& AddButtonRow(Node& parent, const Place& place) {
  return AddRow(parent, "buttons", place, {.spacing = kGap, .sharesLength = true});
}

Node& AddToggleButton(Node& parent, std::string name, const Place& place, const ButtonLook& on,
                      const ButtonLook& off) {
  Node& button = AddTouchArea(parent, std::move(name), place);
  UiRect& offFace = AddCaptionedSlab(button, "off", place, off);
  Node& onFace = AddCaptionedSlab(button, "on", place, on).GetNode();
  // The Button moves only the "off" face. The "on" face copies it, so that the press looks the
  // same in either state.
  onFace.Add<SinkAlong>(offFace);
  Hidden(*onFace.Parent());
  button.Add<Button>(offFace, kSinkDepth);
  return button;
}

Node& AddCloseButton(Node& parent, std::string name, const Place& place) {
  return AddButton(parent, std::move(name), place,
                   {.tone = tone::kCoral, .icon = "icon_close", .iconSize = 68, .radius = kPill});
}

Node& AddTab(Node& parent, std::string name, const Place& place, const TabLook& look) {
  Node& tab = AddTouchArea(parent, std::move(name), place);
  const Place seen = Visible(place);
  if (look.folder) {
    AddSheet(tab, look.idleName, seen, Color::Hex(0xE3DCEE, 0.85f), kCardRadius);
    Hidden(AddSheet(tab, look.activeName, seen, kWhite, kCardRadius).GetNode());
  } else {
    // A pill has no idle look, but an empty node keeps the name, so a screen can switch both kinds
    // of tab in the same way.
    AddBox(tab, look.idleName, seen);
    Hidden(*AddSlab(tab, look.activeName, seen, tone::kPlain, kPill, kLip / 2).Parent());
  }
  const TextStyle style = look.folder ? text_style::kCaption : text_style::kLabel;
  // Added after both looks, so the one text lies over whichever is shown.
  AddText(tab, look.textName, Fill({12, 0, 12, 0}), look.text, style);
  tab.Add<Button>();
  return tab;
}

Node& MakeCard(Node& card, const CardLook& look) {
  constexpr float kCardLip = 6;
  constexpr float kNameHeight = 88;
  card.Add<Image>(LoadSprite("round"), palette::kInk.WithAlpha(0.08f), kCardRadius);
  // Ends 6 units above the card's bottom edge, where the card's own darker Image shows as the lip.
  // The name starts twice as high, at 12, and so clears it.
  AddBox(card, look.backName, Fill({.bottom = kCardLip}))
      .Add<Image>(LoadSprite(look.back), kWhite, kCardRadius);
  AddPicture(card, look.pictureName, Fill({16, 24, 16, kNameHeight}), look.picture);
  TextStyle style = text_style::Wrapping(text_style::kCaption);
  style.lineSpacing = 1.05f;
  AddText(card, look.textName, BottomBand(2 * kCardLip, kNameHeight, 10), look.text, style);
  card.Add<Button>();
  return card;
}

}  // namespace kitbloom
