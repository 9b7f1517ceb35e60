/*
 * Builds small marks from the shapes, icons and rows of the elements. Dots and video badges have a
 * fixed size and share OnCorner, while count badges are tags, which grow with their text.
 */
#include "templates/kit/marks.h"

#include "engine/resources/resources.h"

namespace kitbloom {

Place OnCorner(float size) {
  // The middle lies 10 in and 10 down from the corner, so a mark of 48 reaches 24 - 10 = 14 past
  // it.
  return Around(anchor::kTopRight, Vec2(-10), Vec2(size));
}

Node& AddDot(Node& parent, std::string name) {
  Node& rim = AddShape(parent, std::move(name), OnCorner(48), kWhite).GetNode();
  AddShape(rim, "dot", Fill(Insets::All(6)), palette::kCoral);
  return rim;
}

Node& AddCountBadge(Node& parent, std::string name, std::string textName) {
  Node& badge =
      AddTag(parent, std::move(name), anchor::kTopRight, Vec2(20), "", std::move(textName), tone::kCoral);
  // AddTag creates its text empty. With no sprite the tag holds just that one Text, so the search
  // can't find another.
  badge.FindBelow<Text>()->SetText("0");
  return badge;
}

Node& AddIconBadge(Node& parent, std::string name, const Place& place, const std::string& icon, Color color) {
  Node& disc = AddShape(parent, std::move(name), place, color).GetNode();
  AddIcon(disc, "icon", {.anchorMin = Vec2(0.17f), .anchorMax = Vec2(0.83f)}, icon, kWhite);
  return disc;
}

Node& AddVideoBadge(Node& parent, std::string name) {
  Node& rim = AddShape(parent, std::move(name), OnCorner(62), kWhite).GetNode();
  AddIconBadge(rim, "disc", Fill(Insets::All(5)), "icon_video", tone::kSky.lip);
  return rim;
}

Node& AddTag(Node& parent, std::string name, Vec2 point, Vec2 offset, const std::string& sprite,
             std::string textName, const Tone& tone) {
  constexpr float kPadding = 17;
  const Insets padding{.left = sprite.empty() ? kPadding : 8, .right = kPadding};
  // The pivot is moved to `point` so that the tag grows away from it: a count badge keeps its
  // right edge 20 past the parent and widens to the left.
  Node& tag = AddRow(parent, std::move(name), At(point, offset, Vec2(kTagHeight)).Pivoted(point),
                     {.spacing = 4, .padding = padding, .fitsContent = true});
  // The image sits on the row's own node, so the pill widens along with the row.
  tag.Add<Image>(LoadSprite("round"), tone.face, kPill);
  if (!sprite.empty()) AddIcon(tag, "icon", Centered(Vec2(50)), sprite, tone.ink);
  AddSnugText(tag, std::move(textName), "", text_style::kCaption, tone.ink);
  return tag;
}

}  // namespace kitbloom
