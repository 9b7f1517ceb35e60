/*
 * Tests the window from the outside and its parts by themselves. ResizedWindow opens a real window
 * on a virtual X server, resizes it and drives it with xdotool, so screenshots and polled events
 * show the whole path from X to InputEvent. The other tests need no window: they hand made-up SDL
 * events to an InputTranslator and plain numbers to PictureSizeFor and FramePacer.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "host/window/letterbox.h"
#include "host/window/window_display.h"
#include "support/eventually.h"
#include "support/near.h"
#include "support/pixels.h"
#include "support/virtual_desktop.h"

namespace kitbloom {
namespace {

using Kind = InputEvent::Kind;
using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::Optional;

auto Is(Kind kind) {
  return Field(&InputEvent::kind, kind);
}

auto IsAt(Kind kind, Vec2 position, int finger = 0) {
  return AllOf(Is(kind), Field(&InputEvent::position, IsNear(position)), Field(&InputEvent::finger, finger));
}

auto IsKey(Key key) {
  return AllOf(Is(Kind::KeyDown), Field(&InputEvent::key, key));
}

/// A window of 180 x 320 in the top left corner of a real X server, once it has been made 400 x 640.
class ResizedWindow : public testing::Test {
 protected:
  // SDL reads these variables when its video starts, so they are set before the display is built;
  // that is why display_ is an optional.
  ResizedWindow() {
    setenv("DISPLAY", desktop_.Name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    display_.emplace("Test", Size(180, 320));
    // Windows that later tests open in this process then need no X server.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);

    AddQuad(list_.behind, list_.view, kTeal);
    // Nothing is presented after this, so the picture seen at the new size can only come from
    // polling.
    display_->Present(list_);
    desktop_.Xdotool("search --name ^Test$ windowmove 0 0 windowsize 400 640 windowfocus");
    EXPECT_TRUE(Eventually([&] {
      display_->PollInput(events_);
      const Picture screen = desktop_.Screenshot();
      // 180 x 320 fits twice into 400 x 640 and takes 360 x 640, which leaves bars of 20: teal
      // runs from x = 20 to 379.
      return screen.At(379, 639) == kTeal.Packed() && screen.At(380, 639) == kBlack.Packed();
    })) << "the last picture is drawn again, scaled";
  }

  static constexpr Color kTeal = Color::Hex(0x1FB5A3);

  // Declared before display_, so that the server outlives the window.
  VirtualDesktop desktop_{{640, 700}};
  DrawList list_{.view = {{0, 0}, {9, 16}}};
  std::optional<WindowDisplay> display_;
  std::vector<InputEvent> events_;
};

TEST_F(ResizedWindow, LetterboxesThePictureAndTakesRealInputInItsPixels) {
  EXPECT_EQ(display_->Resolution(), Size(180, 320));
  EXPECT_THAT(desktop_.Screenshot().At(19, 0), Shows(kBlack));
  EXPECT_THAT(desktop_.Screenshot().At(20, 0), Shows(kTeal));

  // The click at x = 5 falls on a bar and gives nothing, nor do the right button and the x key.
  // (120, 100) becomes (120 - 20) / 2 = 50 and 320 - 100 / 2 = 270, as y counts upwards. The drag
  // to x = 390 would give 185 and is held at the edge, 180.
  desktop_.Xdotool("mousemove 5 100 click 1 mousemove 120 100 click 3 click 4 mousedown 1");
  desktop_.Xdotool("mousemove 390 200 mouseup 1 key x key h key Escape");
  ASSERT_TRUE(Eventually([&] {
    display_->PollInput(events_);
    return events_.size() >= 6;
  }));
  EXPECT_THAT(events_, ElementsAre(AllOf(IsAt(Kind::Wheel, {50, 270}), Field(&InputEvent::notches, 1)),
                                   IsAt(Kind::TouchDown, {50, 270}), IsAt(Kind::TouchMove, {180, 220}),
                                   IsAt(Kind::TouchUp, {180, 220}), IsKey(Key::H), IsKey(Key::Back)));
}

TEST(InputTranslator, NumbersFingersFromZeroOnADenseDisplay) {
  InputTranslator input;
  input.SetSizes({900, 1600}, {450, 800});
  const auto finger = [&](Uint32 type, SDL_FingerID id) {
    return input.Translate({.tfinger = {.type = type, .fingerId = id, .x = 0.5f, .y = 0.25f}});
  };
  const Vec2 place{450, 1200};
  EXPECT_THAT(finger(SDL_FINGERDOWN, 71), Optional(IsAt(Kind::TouchDown, place, 0)));
  EXPECT_THAT(finger(SDL_FINGERDOWN, 72), Optional(IsAt(Kind::TouchDown, place, 1)));
  EXPECT_THAT(finger(SDL_FINGERUP, 71), Optional(IsAt(Kind::TouchUp, place, 0)));
  EXPECT_FALSE(finger(SDL_FINGERMOTION, 71));
  EXPECT_THAT(finger(SDL_FINGERMOTION, 72), Optional(IsAt(Kind::TouchMove, place, 1)));
  // Finger 71 has given back number 0, and the next finger takes it while 72 keeps its 1.
  EXPECT_THAT(finger(SDL_FINGERDOWN, 73), Optional(IsAt(Kind::TouchDown, place, 0)));
}

TEST(InputTranslator, OnlyMinimisingIsTheBackground) {
  InputTranslator input;
  const auto window = [&](Uint8 event) {
    return input.Translate({.window = {.type = SDL_WINDOWEVENT, .event = event}});
  };
  EXPECT_FALSE(window(SDL_WINDOWEVENT_FOCUS_LOST));
  // Restoring counts only after a minimise, so the same event gives nothing here and Foreground
  // below.
  EXPECT_FALSE(window(SDL_WINDOWEVENT_RESTORED));
  EXPECT_THAT(window(SDL_WINDOWEVENT_MINIMIZED), Optional(Is(Kind::Background)));
  EXPECT_THAT(window(SDL_WINDOWEVENT_RESTORED), Optional(Is(Kind::Foreground)));
}

TEST(Letterbox, ThePictureKeepsAPhonesShapeInAnyWindow) {
  // Each window with its picture. Height is held between 16/9 and 21/9 of the width: 960 high
  // allows 540 of the 1920, and 540 wide allows 1260 of the 2000.
  const std::pair<Size, Size> cases[] = {{{540, 960}, {540, 960}},
                                         {{540, 1170}, {540, 1170}},
                                         {{1920, 960}, {540, 960}},
                                         {{540, 2000}, {540, 1260}}};
  for (const auto& [window, picture] : cases) EXPECT_EQ(PictureSizeFor(window), picture);
}

TEST(FramePacer, KeepsTheBeatAndDoesntRushAfterAStall) {
  FramePacer pacer;
  EXPECT_EQ(pacer.Rest(100, 10), 0);
  EXPECT_EQ(pacer.Rest(103, 10), 7);
  // The beat stays at 100, 110, 120, so a call that comes 4 late rests 6, not 10. After the stall
  // a new beat starts at 200.
  EXPECT_EQ(pacer.Rest(114, 10), 6);
  EXPECT_EQ(pacer.Rest(200, 10), 0);
  EXPECT_EQ(pacer.Rest(201, 10), 9);
}

}  // namespace
}  // namespace kitbloom
