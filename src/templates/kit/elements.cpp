/*
 * Makes the basic visible nodes, each an AddBox with an Image, a Text or a layout on it. AddIcon
 * goes through AddPicture, and AddAmount combines a row, an icon and a snug text. SnugWidth is the
 * one part that keeps working after building: late in a frame it refits its text's width when the
 * wording or the room has changed.
 */
#include "templates/kit/elements.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/resources.h"

namespace kitbloom {
namespace {

constexpr float kMostSnugWidth = 900;

/// Keeps a text's rectangle as wide as its line, or as wide as its row has room for.
class SnugWidth final : public UiComponent {
 public:
  SnugWidth(Text& text, HorizontalLayout& row) : text_(text), row_(row) {}

  // Measuring is skipped while the text is the same and the room has moved by less than half a
  // unit. `room_` starts at 0 and Room() returns at least 1, so the first call measures even an
  // empty text.
  void OnLateFrame() override {
    const float room = Room();
    if (std::abs(room - room_) < 0.5f && measured_ == text_->GetText()) return;
    room_ = room;
    measured_ = text_->GetText();
    // The full room comes first, so that the text is fitted to it and not to the width left by the
    // previous wording. Ink 200 wide at a fitted size of 46 then ends up 200 + 11.5 = 211.5 wide.
    GetRect().SetWidth(room);
    // Letters need a little more room than their ink, or they would shrink.
    GetRect().SetWidth(std::min(room, text_->InkRect().Width() + text_->FittedSize() / 4));
  }

 private:
  float Room() const {
    // Such a row takes its width from its children, this text included, so its width can't serve
    // as the limit and a fixed one stands in.
    if (row_->Options().fitsContent) return kMostSnugWidth;
    const Node& row = row_->GetNode();
    float room = row_->GetRect().Width();
    for (int i = 0; i < row.ChildCount(); ++i) {
      const Node& other = row.Child(i);
      // Each active neighbour costs its width and one spacing: a row of 600 with a 60 icon and a
      // spacing of 24 leaves 516. Hidden neighbours take no room.
      if (&other != &GetNode() && other.IsActiveSelf())
        room -= other.Require<UiRect>().Width() + row_->Spacing();
    }
    return std::max(room, 1.f);
  }

  Ref<Text> text_;
  Ref<HorizontalLayout> row_;
  float room_ = 0;
  std::string measured_;
};

}  // namespace

Image& AddShape(Node& parent, std::string name, const Place& place, Color color, float radius) {
  const Sprite& sprite = LoadSprite(radius > 0 ? "round" : "solid");
  return AddBox(parent, std::move(name), place).Add<Image>(sprite, color, radius);
}

Image& AddSheet(Node& parent, std::string name, const Place& place, Color color, float radius) {
  return AddBox(parent, std::move(name), place).Add<Image>(LoadSprite("round_top"), color, radius);
}

Image& AddPicture(Node& parent, std::string name, const Place& place, const std::string& sprite, Color tint) {
  Node& node = AddBox(parent, std::move(name), place);
  Image& image = node.Add<Image>(sprite.empty() ? Sprite{} : LoadSprite(sprite), tint);
  image.SetKeepsAspect(true);
  return image;
}

Image& AddBackdrop(Node& parent, std::string name, const std::string& sprite) {
  return AddBox(parent, std::move(name)).Add<Image>(LoadSprite(sprite));
}

Image& AddIcon(Node& parent, std::string name, const Place& place, const std::string& sprite, Color ink) {
  // The test is on the name's prefix, so "coin" stays white-tinted whatever `ink` says, and so
  // does an empty name.
  return AddPicture(parent, std::move(name), place, sprite, sprite.starts_with("icon_") ? ink : kWhite);
}

Text& AddText(Node& parent, std::string name, const Place& place, std::string text, const TextStyle& style,
              Color color) {
  return AddBox(parent, std::move(name), place).Add<Text>(std::move(text), style, color);
}

Text& AddSnugText(Node& row, std::string name, std::string text, const TextStyle& style, Color color) {
  // The width is 0 until SnugWidth first runs. `row` must already carry a HorizontalLayout, which
  // the component needs to find its room.
  const Place place = Centered({0, style.size * 1.5f});
  Text& label = AddText(row, std::move(name), place, std::move(text), style, color);
  label.GetNode().Add<SnugWidth>(label, row.Require<HorizontalLayout>());
  return label;
}

Node& AddRow(Node& parent, std::string name, const Place& place, const LineOptions& options) {
  return AddBox(parent, std::move(name), place).Add<HorizontalLayout>(options).GetNode();
}

Node& AddColumn(Node& parent, std::string name, const Place& place, const LineOptions& options) {
  return AddBox(parent, std::move(name), place).Add<VerticalLayout>(options).GetNode();
}

Node& AddAmount(Node& parent, std::string name, const Place& place, const AmountLook& look) {
  const float size = look.style.size;
  // `fitsContent` makes the text's limit the fixed one in SnugWidth. At size 54 the spacing is
  // 6.75 and the icon's box 72.9.
  Node& row = AddRow(parent, std::move(name), place, {.spacing = size / 8, .fitsContent = true});
  AddIcon(row, "icon", Centered(Vec2(size * 1.35f)), look.sprite, look.ink);
  AddSnugText(row, look.textName, look.text, look.style, look.ink);
  return row;
}

Node& Hidden(Node& node) {
  node.SetActive(false);
  return node;
}

}  // namespace kitbloom
