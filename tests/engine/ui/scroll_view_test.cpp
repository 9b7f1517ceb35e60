/*
 * Drives a horizontal strip nested in a vertical page with simulated touches and wheel turns, and
 * checks how far each has scrolled. Each test gets a fresh pair of views from the fixture, moves
 * them through the driver and reads both offsets as one vector. Tests of movement that goes on
 * after the finger has left first wait for both views to rest.
 */
#include "engine/ui/scroll_view.h"

#include "ui_fixture.h"

namespace kitbloom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A page of 4000 that scrolls in a window of 1000, with a strip of 3000 along its top.
class Scrolling : public UiFixture {
 protected:
  Scrolling() {
    AddButton(strip.Content().GetNode(), "near", {0, 0}, {1000, 400});
    AddButton(strip.Content().GetNode(), "far", {2800, 0}, {200, 400});
    AddButton(outer.Content().GetNode(), "last", {0, 0}, {1000, 100});
  }

  static ScrollView& AddView(Node& window, Vec2 contentSize, ScrollView::Axes axes) {
    window.Add<Clip>();
    UiRect& content = UiRect::Of(window.AddChild("content")).Place(anchor::kTopLeft, {}, contentSize);
    return window.Add<ScrollView>(content, axes);
  }

  // Content moves left to show what lies right and up to show what lies below, so x is negated and
  // both offsets grow from 0.
  Vec2 Scrolled() const {
    return {-strip.Content().AnchoredPosition().x, outer.Content().AnchoredPosition().y};
  }
  bool ComesToRest() {
    return driver.WaitUntil([&] { return !outer.IsMoving() && !strip.IsMoving(); }, 3);
  }

  // Must stay declared before `strip`, which is built inside this view's content; the constructor
  // then fills both.
  ScrollView& outer =
      AddView(AddBox(page, "outer", {}, {1000, 1000}), {1000, 4000}, ScrollView::Axes::Vertical);
  ScrollView& strip = AddView(AddBox(outer.Content().GetNode(), "strip", {0, 3600}, {1000, 400}), {3000, 400},
                              ScrollView::Axes::Horizontal);
};

TEST_F(Scrolling, ADragGoesToTheViewOfItsAxisAndCancelsTheClick) {
  // Of the 300 travelled, 50 pass before the view follows, which leaves 250.
  driver.Drag({800, 700}, {500, 730}, 0.1f);
  EXPECT_THAT(Scrolled(), IsNear(Vec2(250, 0)));
  // Starts on the strip too, at y 650 of its 600 to 1000, yet moves the page.
  driver.Drag({500, 650}, {470, 950}, 0.1f);
  EXPECT_THAT(Scrolled(), IsNear(Vec2(250, 250)));
  EXPECT_THAT(TakeHeard(), IsEmpty());

  driver.Drag({500, 900}, {510, 905});
  EXPECT_THAT(TakeHeard(), ElementsAre("near"));
}

TEST_F(Scrolling, ASwipeGlidesOnUntilItRestsOrIsStopped) {
  driver.Swipe({500, 100}, {500, 400});
  const float released = Scrolled().y;
  ASSERT_TRUE(ComesToRest());
  EXPECT_GT(Scrolled().y, released + 500);
  // Once at rest, no further frame may be presented.
  const int presented = driver.GetDevice().display.presentCount;
  driver.Wait(1);
  EXPECT_EQ(driver.GetDevice().display.presentCount, presented);

  driver.Swipe({500, 100}, {500, 400});
  const Vec2 caught = Scrolled();
  driver.TapAt({500, 500});
  driver.Wait(0.5f);
  EXPECT_EQ(Scrolled(), caught);

  driver.Swipe({500, 400}, {500, 100});
  // A position set from outside ends the glide.
  outer.Content().SetAnchoredY(1234);
  driver.Wait(0.5f);
  EXPECT_EQ(Scrolled().y, 1234);
}

TEST_F(Scrolling, TheEndsGiveALittleAndSpringBack) {
  driver.Press({500, 550});
  driver.SlideTo({500, 50}, 0.2f);
  EXPECT_THAT(Scrolled().y, testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
  driver.Release();
  ASSERT_TRUE(ComesToRest());
  EXPECT_NEAR(Scrolled().y, 0, 0.02f);

  outer.Content().SetAnchoredY(2500);
  driver.Swipe({500, 100}, {500, 900});
  ASSERT_TRUE(ComesToRest());
  EXPECT_NEAR(Scrolled().y, 3000, 0.02f);

  outer.Content().SetHeight(600);
  // The view gets a frame to react to its new height; ComesToRest could otherwise succeed before
  // the movement starts.
  driver.Step();
  ASSERT_TRUE(ComesToRest());
  EXPECT_NEAR(Scrolled().y, 0, 0.02f);
}

TEST_F(Scrolling, AnAxisCanBeSwitchedInTheMiddleOfADragWithoutAJump) {
  driver.Press({900, 800});
  for (const float x : {850.f, 750.f}) driver.MoveTo({x, 800});
  strip.horizontal = false;
  // These 450 are dropped for good: once the axis is on again only 300 to 280 counts, so 100
  // becomes 120.
  driver.MoveTo({300, 800});
  EXPECT_THAT(Scrolled(), IsNear(Vec2(100, 0)));
  strip.horizontal = true;
  driver.MoveTo({280, 800});
  EXPECT_THAT(Scrolled(), IsNear(Vec2(120, 0)));
}

TEST_F(Scrolling, TheWheelScrollsTheOutermostViewThatCanMoveAndIsNoPinchThere) {
  driver.Wheel({500, 800}, -1);
  EXPECT_THAT(Scrolled(), IsNear(Vec2(0, 150)));
  outer.vertical = false;
  // With the page switched off the turn falls to the strip, which stops at its end, 3000 - 1000 =
  // 2000.
  driver.Wheel({500, 800}, -100);
  EXPECT_THAT(Scrolled(), IsNear(Vec2(2000, 150)));
  driver.Step();
  EXPECT_THAT(driver.GetWorld().GetInput().Touches(), IsEmpty());
}

TEST_F(Scrolling, TheDriverScrollsThroughNestedViewsToAControl) {
  for (const char* name : {"last", "far", "near"}) {
    // Reaching each control hides the next: the page's bottom hides the strip, and the strip's far
    // end hides "near".
    EXPECT_FALSE(driver.CanTap(name));
    driver.ScrollIntoView(name);
    driver.Tap(name);
  }
  EXPECT_THAT(TakeHeard(), ElementsAre("last", "far", "near"));
}

}  // namespace
}  // namespace kitbloom
