/*
 * Builds the kit's widgets, touches them through a driver and checks their layout, movement and
 * clicks. A test fills the template root_, then calls Show, which copies it onto the canvas and
 * waits half a second; listeners are added and areas measured after that, on the copy. Counted
 * widgets share one click counter, so a test can also tell that a tap reached none of them.
 */
#include "templates/kit/kit.h"

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"

namespace kitbloom {
namespace {

/// Widgets are tried as the game has them: built in a template, and then copied onto a canvas.
class KitTest : public testing::Test {
 protected:
  KitTest() {
    canvas_.Add<Canvas>(DrawLayer::Popup);
    Put(root_, Fill());
  }

  void Show() {
    root_.Copy(&canvas_);
    driver_.Wait(0.5f);
  }

  void CountClicks(const char* name) {
    driver_.Get(name).Require<Button>().onClick.Add([this] { ++clicks_; });
  }

  /// In canvas units.
  Rect AreaOf(const char* path) {
    const Rect area = driver_.Get(path).Require<UiRect>().SceneRect();
    // The canvas's horizontal scale serves both axes, so this holds only while the canvas is
    // scaled evenly.
    return {area.min / canvas_.Scale().x, area.max / canvas_.Scale().x};
  }

  // Declared before root_, whose initialiser already needs the driver's world.
  Driver driver_;
  Node& canvas_ = Node::Create("canvas");
  Node& root_ = driver_.GetWorld().CreateTemplate("screen");
  int clicks_ = 0;
};

TEST_F(KitTest, ASmallButtonIsFingerSizedAndSinksUntilItIsLetGo) {
  AddButton(root_, "small", Centered({60, 60}), {.icon = "icon_plus"});
  Show();
  CountClicks("small");
  const Rect rest = AreaOf("small/face");
  EXPECT_NEAR(rest.Width(), 60, 0.1f);

  const float pixelsPerUnit = 0.5f;
  // The face reaches 30 units from its centre, so 54 units, or 27 pixels, is 24 units outside it
  // on both axes. The press must count all the same: the touch area is larger than the picture.
  driver_.Press(driver_.PositionOf("small") + Vec2(54, 54) * pixelsPerUnit);
  driver_.Wait(0.3f);
  EXPECT_LT(AreaOf("small/face").min.y, rest.min.y - 5);
  driver_.Release();
  driver_.Wait(0.3f);
  EXPECT_NEAR(AreaOf("small/face").min.y, rest.min.y, 0.1f);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(KitTest, AToggleButtonSinksInEitherLook) {
  AddToggleButton(root_, "toggle", Centered(kIconButtonSize), {.icon = "icon_eye"}, {.icon = "icon_eye_off"});
  Show();
  for (const char* look : {"off", "on"}) {
    // Both looks are children of the one button. Each is made active for its own round and hidden
    // again, so that the press is seen to move either slab.
    Node& slab = *driver_.Get("toggle").FindChild(look);
    slab.SetActive(true);
    const float rest = FaceOf(slab).Position().y;
    driver_.Press(driver_.PositionOf("toggle"));
    driver_.Wait(0.3f);
    EXPECT_LT(FaceOf(slab).Position().y, rest) << look;
    driver_.Release();
    driver_.Wait(0.3f);
    slab.SetActive(false);
  }
}

TEST_F(KitTest, IconAndTextStayCentredAndOnTheButtonWhateverItSays) {
  AddButton(AddButtonRow(root_, MiddleBand(0, kButtonHeight, 280)), "button", Fill(),
            {.icon = "icon_home", .textName = "label"});
  Show();
  for (const char* words : {"Go", "Remind me much later", "ダークモード"}) {
    Text& label = driver_.Get("label").Require<Text>();
    label.SetText(words);
    driver_.Step();
    const Rect face = AreaOf("face");
    // The ink is measured from the label's centre. Its end is used, not the label's own edge,
    // because the text may fill only a part of its area.
    const float inkEnd = AreaOf("label").Center().x + label.InkRect().max.x;
    // Icon and ink count as one group: its middle, halfway between the icon's left edge and the
    // ink's right end, may be at most 10 units off the face's centre.
    EXPECT_NEAR((AreaOf("icon").min.x + inkEnd) / 2, face.Center().x, 10) << words;
    EXPECT_LT(inkEnd, face.max.x) << words;
  }
}

TEST_F(KitTest, APopupOpensInAPausedGameAndBlocksWhatIsUnderIt) {
  AddButton(root_, "under", At(anchor::kTopLeft, {0, 0}, kIconButtonSize));
  AddPopupFrame(root_.AddChild("popup"), {.width = 900});
  // Set before Show, so the popup has to open without game time; a panel still growing would miss
  // the width of 900 below.
  driver_.GetWorld().SetTimeScale(0);
  Show();
  CountClicks("under");
  CountClicks("bt_close");

  EXPECT_NEAR(AreaOf("panel").Width(), 900, 0.1f);
  driver_.TapAt(driver_.PositionOf("under"));
  EXPECT_EQ(clicks_, 0);
  driver_.Tap("bt_close");
  EXPECT_EQ(clicks_, 1);
}

TEST_F(KitTest, SettingsAnswerTouches) {
  Node& panel = AddPopupFrame(root_, {});
  AddSlider(AddSetting(panel, 100, "icon_music", "txt_music"), "slider");
  AddDropdown(AddSetting(panel, 100 + kSettingHeight, "icon_globe", "txt_language"), "dropdown", Fill(),
              {"English", "日本語"});
  AddSwitch(AddSetting(panel, 100 + 2 * kSettingHeight, "icon_moon", "txt_dark"), "switch");
  Show();
  CountClicks("switch");

  // The knob is let go at the slider's middle, hence a value of one half.
  driver_.Drag(driver_.PositionOf("slider/knob"), driver_.PositionOf("slider"));
  EXPECT_NEAR(driver_.Get("slider").Require<Slider>().Value(), 0.5f, 0.01f);

  // The open list lies over the switch.
  driver_.Tap("dropdown");
  // Options count from 0, so this is the second entry. The tap must not fall through to the switch
  // beneath, whose click count stays 0.
  driver_.Tap("option 1");
  EXPECT_EQ(driver_.Get("dropdown").Require<Dropdown>().Value(), 1);
  EXPECT_EQ(driver_.TextOf("dropdown"), "日本語");
  EXPECT_EQ(clicks_, 0);
  driver_.Tap("switch");
  EXPECT_EQ(clicks_, 1);
}

TEST_F(KitTest, TheLastCardOfEveryKindOfListCanBeScrolledToAndTapped) {
  const LineOptions line{.spacing = kGap, .fitsContent = true};
  for (Node* content :
       {&AddScrollRow(root_, "row", TopBand(0, 400), line),
        &AddScrollColumn(root_, "column", MiddleBand(0, 600), line),
        &AddScrollGrid(root_, "grid", BottomBand(0, 600), {.cellSize = {300, 360}, .fitsContent = true})}) {
    // Eight cards overflow every list: in the column they need at least 8 * 360 = 2880 units and
    // the band has 600. Without that, the last card would be visible before scrolling.
    for (int i = 0; i < 8; ++i) MakeCard(AddBox(*content, std::to_string(i), Centered({300, 360})));
  }
  Show();
  for (const char* last : {"row/7", "column/7", "grid/7"}) {
    EXPECT_FALSE(driver_.IsVisible(last)) << last;
    CountClicks(last);
    driver_.ScrollIntoView(last);
    driver_.Tap(last);
  }
  EXPECT_EQ(clicks_, 3);
}

}  // namespace
}  // namespace kitbloom
