/*
 * Builds the surfaces that hold other widgets. Slabs underlie panels and ribbons, a popup frame is
 * a popup stage with a panel, ribbon and close button on it, and the three scrolling lists share
 * AddScrollView and differ in axis and layout. Contents belong on the returned face, stage or
 * "Content", not on the named outer node.
 */
#include "templates/kit/panels.h"

#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "templates/kit/buttons.h"
#include "templates/kit/elements.h"
#include "templates/kit/motion.h"

namespace kitbloom {
namespace {

Node& AddScrollView(Node& parent, std::string name, const Place& place, ScrollView::Axes axes) {
  Node& view = AddBox(parent, std::move(name), place);
  view.Add<Clip>();
  // The content starts with no extent along the scrolling axis and spans the view on the other.
  // Its pivot lies on the starting edge, so a vertical list grows downwards and a horizontal one
  // to the right.
  const Place start = axes == ScrollView::Axes::Vertical
                          ? TopBand(0, 0).Pivoted(anchor::kTop)
                          : Place{.anchorMax = anchor::kTopLeft, .pivot = anchor::kLeft};
  Node& content = AddBox(view, "Content", start);
  view.Add<ScrollView>(UiRect::Of(content), axes);
  return content;
}

}  // namespace

Node& AddSlab(Node& parent, std::string name, const Place& place, const Tone& tone, float radius, float lip) {
  Node& slab = AddBox(parent, std::move(name), place);
  // The two shapes are offset by `lip` and the face, added second, covers the rest of the lower
  // one. A slab 148 high with a lip of 12 has a face of 136.
  AddShape(slab, "lip", Fill({.top = lip}), tone.lip, radius);
  return AddShape(slab, "face", Fill({.bottom = lip}), tone.face, radius).GetNode();
}

Node& AddPanel(Node& parent, std::string name, const Place& place) {
  return AddSlab(parent, std::move(name), place, tone::kCream, kPanelRadius, 20);
}

Text& AddRibbon(Node& parent, std::string textName, const Place& place, std::string text, const Tone& tone,
                const TextStyle& style) {
  Node& face = AddSlab(parent, "ribbon", place, tone);
  return AddText(face, std::move(textName), Fill({32, 0, 32, 0}), std::move(text), style, tone.ink);
}

Node& AddPopupStage(Node& root, Vec2 size) {
  Put(root, Fill());
  // Radius 0 selects the square-cornered sprite, so that the dimming reaches into the screen's
  // corners.
  Image& dim = AddShape(root, "dim", Fill(), palette::kDim, 0);
  dim.takesTouches = true;
  Node& stage = AddBox(dim.GetNode(), "stage", Centered(size));
  // The stage is a child of the dimming sheet. Only the stage is scaled, so the sheet covers the
  // whole screen throughout the motion.
  PopInWhenShown(dim.GetNode(), stage);
  return stage;
}

Node& AddPopupFrame(Node& root, const PopupLook& look) {
  Node& stage = AddPopupStage(root, {look.width, look.height});
  Node& face = AddPanel(stage, "panel", Fill());
  if (!look.titleName.empty()) {
    // The ribbon goes on the stage, not on the panel's face, and straddles the top edge: 64 above
    // it and 84 below. Contents that start at `kPopupHeadroom`, 130, clear it by 46.
    AddRibbon(stage, look.titleName, Around(anchor::kTop, {0, -10}, {600, 148}), look.title, look.ribbon);
  }
  if (!look.closeName.empty()) {
    AddCloseButton(stage, look.closeName,
                   Around(anchor::kTopRight, {-36, -30}, {kTouchSize, kTouchSize + kLip}));
  }
  return face;
}

Node& AddScrollRow(Node& parent, std::string name, const Place& place, const LineOptions& options) {
  Node& content = AddScrollView(parent, std::move(name), place, ScrollView::Axes::Horizontal);
  return content.Add<HorizontalLayout>(options).GetNode();
}

Node& AddScrollColumn(Node& parent, std::string name, const Place& place, const LineOptions& options) {
  Node& content = AddScrollView(parent, std::move(name), place, ScrollView::Axes::Vertical);
  return content.Add<VerticalLayout>(options).GetNode();
}

Node& AddScrollGrid(Node& parent, std::string name, const Place& place, const GridOptions& options) {
  // With a fixed number of columns more items mean more rows, so the grid scrolls vertically;
  // otherwise it scrolls sideways.
  const bool growsDown = options.constraint == GridOptions::Constraint::Columns;
  Node& content = AddScrollView(parent, std::move(name), place,
                                growsDown ? ScrollView::Axes::Vertical : ScrollView::Axes::Horizontal);
  return content.Add<GridLayout>(options).GetNode();
}

}  // namespace kitbloom
