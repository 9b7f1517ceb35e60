/*
 * Drags content in a clamped scroll view and a freely movable picture, and compares where they end
 * with where the finger went. Each case starts its own driver and builds a view of 400 by 400 in
 * the middle of the canvas. Travel is given in screen pixels and scroll positions in canvas units,
 * so on the default screen a finger's 60 count as 120.
 */
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "engine/ui/canvas.h"
#include "home/drag/image_preview_controller.h"
#include "home/drag/my_scroll_rect.h"

namespace kitbloom {
namespace {

/// Of the default screen, on which a pixel is two canvas units.
constexpr Vec2 kMiddle{270, 480};

UiRect& AddView() {
  Node& canvas = Node::Create("canvas").Add<Canvas>(DrawLayer::Page).GetNode();
  return UiRect::Of(canvas.AddChild("view")).Place(anchor::kCenter, {0, 0}, {400, 400});
}

/// Anchored and pivoted at `point`, and scrolling both ways.
UiRect& AddScrolledContent(Vec2 point, Vec2 size) {
  Node& view = AddView().GetNode();
  UiRect& content = UiRect::Of(view.AddChild("content")).Place(point, {0, 0}, size);
  MyScrollRect& scroll = view.Add<MyScrollRect>();
  scroll.content = content;
  // Both ways are on, so an axis that stays still does so because its content fits.
  scroll.Horizontal = scroll.Verticle = true;
  return content;
}

TEST(MyScrollRect, FollowsTheFingerWithinTheContentAndStopsDead) {
  // Content may move only by what exceeds the view: 600 - 400 leaves 200, so a travel of 350, or
  // 700 units, ends at 200. Centred content of 500 has 50 to each side, and content of 300 does
  // not move.
  const struct {
    Vec2 point, size, travel, end;
  } cases[] = {{anchor::kTop, {300, 600}, {50, 60}, {0, 120}},
               {anchor::kTop, {300, 600}, {0, 350}, {0, 200}},
               {anchor::kTop, {300, 600}, {0, -100}, {0, 0}},
               {anchor::kBottomLeft, {500, 600}, {-200, -45}, {-100, -90}},
               {anchor::kCenter, {500, 500}, {200, -200}, {50, -50}},
               {anchor::kCenter, {300, 300}, {80, 80}, {0, 0}}};
  for (const auto& [point, size, travel, end] : cases) {
    Driver driver;
    const UiRect& content = AddScrolledContent(point, size);
    driver.Swipe(kMiddle, kMiddle + travel);
    driver.Wait(0.5f);
    EXPECT_LT(glm::distance(content.AnchoredPosition(), end), 0.01f) << end.x << ", " << end.y;
  }
}

TEST(MyScrollRect, LetsGoAtTheScreensEdge) {
  Driver driver;
  const UiRect& content = AddScrolledContent(anchor::kTop, {300, 1000});
  driver.Press(kMiddle);
  driver.MoveTo(kMiddle + Vec2(0, 40));
  // Touching the edge at x 0 ends the drag. The next move would add 260 pixels, or 520 units,
  // still within the range of 600, so only the letting go can keep the content at 80.
  driver.MoveTo({0, kMiddle.y + 40});
  driver.MoveTo({10, kMiddle.y + 300});
  EXPECT_EQ(content.AnchoredPosition().y, 80);
}

TEST(ImagePreviewController, KeepsItsPictureUnderTheFingerOnAnyScreen) {
  for (const Size screen : {Size{540, 960}, Size{1080, 1920}, Size{1440, 3200}}) {
    Driver driver({.screen = screen});
    Node& picture = AddView().GetNode();
    picture.Add<ImagePreviewController>();
    for (const Vec2 travel : {Vec2(40, 150), Vec2(-120, -60)}) {
      // The pan starts only once the press has become a drag.
      const Vec2 grip = driver.PositionOf(picture) + Vec2(0, 60);
      driver.Press(driver.PositionOf(picture));
      driver.MoveTo(grip);
      // Measured after the move that starts the drag, so that its 60 pixels do not count. The
      // second travel goes on from where the first left the picture.
      const Vec2 before = driver.PositionOf(picture);
      driver.MoveTo(grip + travel);
      driver.Release();
      EXPECT_LT(glm::distance(driver.PositionOf(picture), before + travel), 0.1f) << screen.x;
    }
  }
}

}  // namespace
}  // namespace kitbloom
