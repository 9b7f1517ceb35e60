/*
 * Checks where rectangles end up under anchors, stretching and layout groups on a page of 1080 by
 * 1920. Most positions are read straight after a change without a Step, so they must be current at
 * the moment of reading. Anchored positions refer to a rectangle's own pivot and anchor, whereas
 * the driver's PositionOf gives its centre on the canvas.
 */
#include "engine/ui/layout_group.h"
#include "ui_fixture.h"

namespace kitbloom {
namespace {

using Layout = UiFixture;

Vec2 AnchoredAt(Node& group, int child) {
  return UiRect::Of(group.Child(child)).AnchoredPosition();
}

TEST_F(Layout, ARectangleFollowsItsAnchorsAndItsNode) {
  UiRect& panel = UiRect::Of(page.AddChild("panel")).Stretch({.left = 40, .top = 100, .right = 40});
  UiRect& badge =
      UiRect::Of(panel.GetNode().AddChild("badge")).Place(anchor::kTopRight, {-10, -20}, {100, 60});
  EXPECT_THAT(panel.Extent(), IsNear(Vec2(1000, 1820)));
  // The panel's top right corner is (1040, 1820). The badge's own corner sits 10 and 20 inside it,
  // and its centre another 50 and 30: (980, 1770).
  EXPECT_THAT(driver.PositionOf("badge"), IsNear(Vec2(980, 1770)));

  // The height changes about the panel's centre at y 910, so its top drops to 910 + 410 = 1320 and
  // the badge's centre to 1320 - 20 - 30 = 1270.
  panel.SetHeight(820);
  EXPECT_THAT(driver.PositionOf("panel"), IsNear(Vec2(540, 910)));
  EXPECT_THAT(driver.PositionOf("badge"), IsNear(Vec2(980, 1270)));

  badge.GetNode().SetPosition(badge.GetNode().Position() + Vec3(-1, 0, -2));
  // A scene unit is 192 canvas units: -10 - 192 = -202, and two units in depth make -384.
  EXPECT_THAT(badge.AnchoredPosition(), IsNear(Vec2(-202, -20)));
  EXPECT_NEAR(badge.GetNode().LocalPosition().z, -384, 1e-3f);
}

TEST_F(Layout, ACopiedTemplateFillsTheParentItIsMovedTo) {
  Node& blueprint = driver.GetWorld().CreateTemplate("screen");
  UiRect::Of(blueprint.AddChild("header")).Place(anchor::kTop, {0, -50}, {400, 100});
  UiRect::Of(blueprint).Stretch();

  Node& moved = blueprint.Copy();
  moved.SetParent(&page);
  // SetParent keeps the scene pose, which leaves the copy with the scale and offsets of its old
  // place. Both are reset before it can fill the page as the copy made directly under it does.
  moved.SetLocalScale(kOne);
  UiRect::Of(moved).SetOffsets({}, {}).SetAnchoredPosition3D({0, 0, -500});
  for (Node* screen : {&moved, &blueprint.Copy(&page)}) {
    EXPECT_THAT(driver.PositionOf(screen->Child(0)), IsNear(Vec2(540, 1820)));
  }
  // With no parent to stretch over, the template itself has no extent.
  EXPECT_THAT(UiRect::Of(blueprint).Extent(), IsNear(Vec2(0)));
}

TEST_F(Layout, ARowSkipsHiddenChildrenAndIsUpToDateWhenReadEvenWhileInactive) {
  Node& row = AddBox(page, "row", {}, {0, 300});
  row.SetActive(false);
  auto& layout = row.Add<HorizontalLayout>(
      LineOptions{.spacing = 10, .padding = {.left = 30, .right = 20}, .fitsContent = true});
  for (int i = 0; i < 3; ++i) UiRect::Of(row.AddChild("slot")).SetSizeDelta({200, 100});
  // Padding, two slots with their gaps and half the third: 30 + 210 + 210 + 100 = 550.
  EXPECT_THAT(AnchoredAt(row, 2), IsNear(Vec2(550, -150)));

  row.Child(1).SetActive(false);
  layout.SetSpacing(50);
  // Without the hidden slot the last one is centred at 30 + 200 + 50 + 100 = 380, and the row's
  // width is 30 + 200 + 50 + 200 + 20 = 500.
  EXPECT_THAT(row.Child(2).LocalPosition(), IsNear(Vec3(380, 150, 0)));
  EXPECT_EQ(UiRect::Of(row).Width(), 500);

  // The layout overrules a position set by hand: as first child the slot returns to 30 + 100 =
  // 130.
  UiRect::Of(row.Child(2)).SetAnchoredPosition3D(kZero);
  row.Child(2).SetSiblingIndex(0);
  EXPECT_THAT(AnchoredAt(row, 0), IsNear(Vec2(130, -150)));
}

TEST_F(Layout, AGridThatGrowsMovesTheRowsBelowIt) {
  Node& column = AddBox(page, "column", {}, {1000, 0});
  column.Add<VerticalLayout>(LineOptions{.spacing = 20, .fitsContent = true});
  Node& grid = UiRect::Of(column.AddChild("grid")).Stretch({.left = 50, .right = 50}).GetNode();
  grid.Add<GridLayout>(GridOptions{
      .cellSize = {300, 200}, .spacing = {40, 10}, .alignment = anchor::kTop, .fitsContent = true});
  AddBox(column, "footer", {}, {100, 100});

  for (int i = 0; i < 3; ++i) UiRect::Of(grid.AddChild("card"));
  // The grid is 900 wide, room for two cells (640) but not three (980). Centred, they start at
  // 130, so the second is at 130 + 340 + 150 = 620 and the third wraps to 280.
  EXPECT_THAT(AnchoredAt(grid, 1), IsNear(Vec2(620, -100)));
  EXPECT_THAT(AnchoredAt(grid, 2), IsNear(Vec2(280, -310)));
  // Two rows make the grid 410 high. The footer's pivot is its lower left corner, hence 410 + 20 +
  // 100 = 530 down and (1000 - 100) / 2 = 450 across.
  EXPECT_THAT(AnchoredAt(column, 1), IsNear(Vec2(450, -530)));

  grid.Child(0).Destroy();
  // The card goes at the frame's end. One row remains: 200 + 20 + 100 = 320.
  driver.Step();
  EXPECT_EQ(UiRect::Of(column).Height(), 320);
}

TEST_F(Layout, AGridOfFixedRowsFillsColumnsAndTabsShareTheirBar) {
  Node& grid = AddBox(page, "grid", {}, {1000, 200});
  grid.Add<GridLayout>(GridOptions{.constraint = GridOptions::Constraint::Rows});
  Node& bar = AddBox(page, "bar", {}, {920, 100});
  bar.Add<HorizontalLayout>(LineOptions{.spacing = 10, .sharesLength = true});
  for (int i = 0; i < 3; ++i) {
    UiRect::Of(grid.AddChild("card"));
    UiRect::Of(bar.AddChild("tab"));
  }
  // The second card goes below the first and the third starts a new column.
  EXPECT_THAT(AnchoredAt(grid, 1), IsNear(Vec2(50, -150)));
  EXPECT_THAT(AnchoredAt(grid, 2), IsNear(Vec2(150, -50)));
  // Three tabs share 920 - 2 * 10, so each is 300 wide and the third is centred at 620 + 150 =
  // 770.
  EXPECT_THAT(AnchoredAt(bar, 2), IsNear(Vec2(770, -50)));
}

}  // namespace
}  // namespace kitbloom
