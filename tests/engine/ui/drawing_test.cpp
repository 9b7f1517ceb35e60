/*
 * Checks drawing in two ways: UiPicture tests render a page and read pixels back, while Repeating
 * tests compare the draw list kept from frame to frame with one made afresh. In both, the driver's
 * Step has to run before a change shows up. The last two tests leave the page out and check line
 * breaking and kerning on fonts loaded from the content folder.
 */
#include <functional>

#include "engine/draw/painter.h"
#include "engine/resources/files.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/type/paragraph.h"
#include "ui_fixture.h"

namespace kitbloom {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};

class UiPicture : public UiFixture {
 protected:
  void Shoot() {
    driver.Step();
    picture = driver.TakePicture();
  }
  // Canvas coordinates count y from the bottom and the picture's rows from the top, so y 0 reads
  // the last row.
  Color At(int x, int y) const { return Color::From(picture.At(x, picture.height - 1 - y)); }

  /// The box around what isn't black.
  Rect Drawn() const {
    // Starts inside out, so that the first pixel's union replaces both corners. Only the lowest
    // 400 rows are searched, and a pixel counts when its red is above one half.
    Rect box{Vec2(1e9f), Vec2(0)};
    for (int y = 0; y < 400; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        if (At(x, y).r > 0.5f) box = box.Union({Vec2(x, y), Vec2(x + 1, y + 1)});
      }
    }
    return box;
  }

  Picture picture;
};

TEST_F(UiPicture, ImagesAreRoundedFilledClippedFadedGreyedAndRaised) {
  const Sprite round = LoadSprite("round");
  // Half of 1000 fills up to x 500, and the filled end is rounded like the other. With radius 50
  // the corner's centre is (450, 50), so (495, 95) is about 64 away and black, while (495, 50) is
  // red.
  AddBox(page, "bar", {0, 0}, {1000, 100}).Add<Image>(round, kRed, 50).SetFillAmount(0.5f);
  // Keeping the sprite's aspect leaves the sides of this wide box bare: (90, 250) is inside the
  // box and yet black.
  AddBox(page, "icon", {0, 200}, {300, 100}).Add<Image>(round, kRed).SetKeepsAspect(true);
  AddBox(page, "grey", {400, 200}, {100, 100}).Add<Image>(round, kRed).SetMaterial({.shader = Shader::Grey});
  // Clip cuts the 300 wide child at x 100, so (105, 450) is black, while the fade on the same node
  // leaves half brightness at (95, 450).
  Node& window = AddBox(page, "window", {0, 400}, {100, 100}).Add<Clip>().GetNode();
  window.Add<FadeGroup>(0.5f);
  AddBox(window, "wide", {0, 0}, {300, 100}).Add<Image>();
  AddBox(page, "raised", {0, 600}, {100, 100})
      .Add<Image>(Sprite{}, kGreen)
      .GetNode()
      .Add<UiLayer>(DrawLayer::Raised);
  // Added later in the same place, so it would cover the green box if the Raised layer didn't lift
  // that one above it.
  AddBox(page, "later", {0, 600}, {100, 100}).Add<Image>(Sprite{}, kRed);
  Shoot();

  const std::pair<Size, Color> expected[] = {
      {{60, 95}, kRed},   {{5, 95}, kBlack},   {{495, 50}, kRed},    {{495, 95}, kBlack}, {{505, 50}, kBlack},
      {{150, 295}, kRed}, {{90, 250}, kBlack}, {{105, 450}, kBlack}, {{50, 650}, kGreen},
  };
  for (const auto& [at, color] : expected) EXPECT_EQ(At(at.x, at.y), color) << at.x << ", " << at.y;
  EXPECT_NEAR(At(95, 450).r, 0.5f, 0.01f);
  EXPECT_GT(At(450, 250).g, 0.2f);
  EXPECT_NEAR(At(450, 250).g, At(450, 250).r, 0.06f) << "the grey is only a little warm";
}

TEST_F(UiPicture, CapitalsStandInTheMiddleAlsoAfterManyPagesOfGlyphs) {
  Text& text = AddBox(page, "label", {100, 100}, {600, 200}).Add<Text>("HIH", TextStyle{.size = 100});
  Shoot();
  const Picture before = picture;
  EXPECT_LE(glm::distance(Drawn().Center(), Vec2(400, 200)), 1.5f);

  // More large ideographs than a page holds, in one text and over several.
  Text& flood = page.AddChild("flood").Add<Text>("", TextStyle{.size = 180});
  // Composes three-byte UTF-8: the lead byte picks the block, and i runs through 128 characters in
  // it. With E5, i = 0 gives U+5400 and i = 65 gives bytes E5 91 81, U+5441.
  for (const char block : {'\xE5', '\xE6', '\xE7'}) {
    std::string ideographs;
    for (int i = 0; i < 128; ++i)
      ideographs += {block, static_cast<char>(0x90 + i / 64), static_cast<char>(0x80 + i % 64)};
    flood.SetText(ideographs);
    driver.Step();
  }
  // Emptied so that the second picture holds nothing but the label and can be compared pixel by
  // pixel.
  flood.SetText("");
  // Changed and changed back, so that it takes its glyphs from the newest page.
  for (const char* letters : {"", "HIH"}) text.SetText(letters);
  Shoot();
  EXPECT_TRUE(picture == before);
}

TEST_F(UiPicture, TextWrapsWhereThereIsRoomAndShrinksWhereThereIsNone) {
  Text& text = AddBox(page, "label", {}, {400, 300}).Add<Text>("Watch a video for a hint");
  EXPECT_EQ(text.FittedSize(), 44);
  // Ink taller than twice the size of 44 means the text runs over at least two lines.
  EXPECT_GT(text.InkRect().Height(), 88);

  // A height of 50 leaves room for one line, so the text must shrink. Ink between 380 and 400 wide
  // shows that it shrank no further than the width demanded.
  text.GetRect().SetHeight(50);
  EXPECT_LT(text.InkRect().Height(), 44);
  EXPECT_THAT(text.InkRect().Width(), testing::AllOf(testing::Gt(380), testing::Le(400)));
}

/// Counts the times it is asked to draw.
struct Counted : Component {
  void OnDraw(Painter&) override { ++asked; }

  int asked = 0;
};

// Promises through kReportsChanges that it calls Redraw when its looks change, so it isn't asked
// to draw in frames without a change. Counted makes no such promise and is asked each frame.
// Redraw is made public for the test to call.
struct Reported : Counted {
  static constexpr bool kReportsChanges = true;
  using Counted::Redraw;
};

// Sets up a small page with a card, nested boxes, text and a button, and lets two frames pass, so
// that the draw list has settled before a test changes anything.
class Repeating : public UiFixture {
 protected:
  Repeating() {
    Node& card = AddBox(page, "card", {100, 100}, {400, 300});
    card.Add<Image>(LoadSprite("round"), kRed, 20);
    card.Add<Button>();
    AddBox(card, "picture", {20, 20}, {100, 100}).Add<Image>(LoadSprite("gift"));
    // Over the picture, so that their order shows.
    AddBox(card, "label", {20, 20}, {200, 60}).Add<Text>("Apple");
    AddBox(page, "other", {600, 100}, {100, 100}).Add<Image>(Sprite{}, kGreen);
    driver.Step(2);
  }

  Node& Get(const char* name) const { return driver.Get(name); }
};

TEST_F(Repeating, WhatChangesIsDrawnAgainAndTheRestAsBefore) {
  // The changes pile up on one page, so their order matters: "switched on" undoes "switched off",
  // a fade and a layer are added before they are changed, and the card's Image goes last because
  // the corners and the fill need it.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a colour", [&] { Get("picture").Require<Image>().SetColor(kGreen); }},
      {"a sprite", [&] { Get("picture").Require<Image>().SetSprite(LoadSprite("star")); }},
      {"the corners", [&] { Get("card").Require<Image>().SetCornerRadius(60); }},
      {"the fill", [&] { Get("card").Require<Image>().SetFillAmount(0.5f); }},
      {"the material", [&] { Get("other").Require<Image>().SetMaterial({.shader = Shader::Grey}); }},
      {"a text", [&] { Get("label").Require<Text>().SetText("Pear"); }},
      {"a text's colour", [&] { Get("label").Require<Text>().SetColor(kGreen); }},
      {"a parent moved",
       [&] {
         Get("card").SetLocalPosition({-200, 0, 0});
       }},
      {"a parent turned", [&] { Get("card").SetLocalRotation(AngleAxis(30, kForward)); }},
      {"a rectangle grown",
       [&] {
         UiRect::Of(Get("label")).SetExtent({300, 90});
       }},
      {"a child switched off", [&] { Get("picture").SetActive(false); }},
      {"a child switched on", [&] { Get("picture").SetActive(true); }},
      {"children reordered", [&] { Get("picture").MoveToLast(); }},
      {"a node gone", [&] { Get("other").Destroy(); }},
      {"a node added",
       [&] {
         AddBox(Get("card"), "more", {0, 0}, {50, 50}).Add<Image>();
       }},
      {"a button switched off", [&] { Get("card").Require<Button>().SetInteractable(false); }},
      {"a fade", [&] { Get("card").Add<FadeGroup>(0.5f); }},
      {"a fade changed", [&] { Get("card").Require<FadeGroup>().SetAlpha(0.25f); }},
      {"a layer", [&] { Get("label").Add<UiLayer>(DrawLayer::Raised); }},
      {"a layer changed", [&] { Get("label").Require<UiLayer>().SetLayer(DrawLayer::Labels); }},
      {"a clip", [&] { UiRect::Of(Get("card")).GetNode().Add<Clip>(); }},
      {"a component gone", [&] { Get("card").Require<Image>().Remove(); }},
  };
  for (const auto& [change, make] : changes) {
    // Copied, because the next Step replaces the list it is compared with.
    const DrawList before = driver.GetWorld().LastDrawList();
    make();
    driver.Step();
    EXPECT_NE(driver.GetWorld().LastDrawList(), before) << change;
    // Differing from before proves that the change was noticed; equalling a fresh drawing proves
    // that nothing stale was kept. The second Step repeats this for a frame in which nothing
    // changes.
    EXPECT_EQ(driver.GetWorld().LastDrawList(), driver.GetWorld().DrawAfresh()) << change;
    driver.Step();
    EXPECT_EQ(driver.GetWorld().LastDrawList(), driver.GetWorld().DrawAfresh())
        << change << ", and then nothing";
  }
}

TEST_F(Repeating, OnlyWhatCanChangeUnseenIsAskedEveryFrame) {
  Node& quiet = AddBox(page, "quiet", {0, 0}, {10, 10});
  const Reported& reported = quiet.Add<Reported>();
  const Counted& counted = AddBox(page, "restless", {0, 0}, {10, 10}).Add<Counted>();
  driver.Step();
  // Counted after a first Step, since newly added components have to be drawn once anyway.
  const int reportedAsked = reported.asked, countedAsked = counted.asked;
  driver.Step(3);
  EXPECT_EQ(reported.asked, reportedAsked) << "nothing about it changed";
  EXPECT_EQ(counted.asked, countedAsked + 3);

  reported.Redraw();
  driver.Step();
  EXPECT_EQ(reported.asked, reportedAsked + 1);
}

TEST(Paragraph, BreaksWhereAReaderWould) {
  const Font font(FindContentFolder() + "/Fonts/Bold.otf");
  struct Case {
    const char* text;
    float width;
    std::u32string_view lines;
  };
  // A bar marks the end of a line, and a width of 4.2 holds four kana. Spaces at a break vanish, a
  // hyphen stays on its line and two newlines leave an empty one. A full stop or small kana may
  // not begin a line, nor an opening bracket end one, so "あいうえ。" breaks before え. In the last case
  // a sequence cut short (E3 81) or overlong (C0 80) becomes one question mark, while FF and a
  // stray 80 give one each.
  const Case cases[] = {
      {"one two  three", 4.5f, U"one two|three|"},
      {"one\n\ntwo", 99, U"one||two|"},
      {"well-made", 3.5f, U"well-|made|"},
      {"MMMM", 2, U"MM|MM|"},
      {"あいうえおか", 4.2f, U"あいうえ|おか|"},
      {"あいうえ。おか", 4.2f, U"あいう|え。おか|"},
      {"あいうちょっと", 4.2f, U"あいう|ちょっと|"},
      {"あいう「え」", 4.2f, U"あいう|「え」|"},
      {"a\xFF\x80 \xE3\x81z \xC0\x80 \xF0", 99, U"a?? ?z ? ?|"},
  };
  for (const Case& c : cases) {
    const Paragraph paragraph(c.text, font);
    std::u32string lines;
    // Splitting words lets "MMMM", which offers no other place to break, continue on a second
    // line.
    for (const auto& line : paragraph.Break(c.width, /*splitsWords=*/true)) {
      for (const auto& letter : line.letters) lines += letter.character;
      lines += U'|';
    }
    EXPECT_EQ(lines, c.lines) << c.text;
  }
}

TEST(Font, KernsThePairsThatNeedIt) {
  const Font font(FindContentFolder() + "/Fonts/ExtraBold.otf");
  // Kerning is looked up by glyph, so the characters are first mapped through the font.
  const auto kerning = [&](char32_t a, char32_t b) {
    return font.KerningBetween(font.GlyphOf(a), font.GlyphOf(b));
  };
  for (const char* pair : {"AV", "To", "LT"}) {
    // Negative kerning draws a pair together; the lower bound rejects values too large to be
    // plausible.
    EXPECT_THAT(kerning(pair[0], pair[1]), testing::AllOf(testing::Lt(-0.01f), testing::Gt(-0.2f))) << pair;
  }
  EXPECT_EQ(kerning('H', 'H'), 0);
}

}  // namespace
}  // namespace kitbloom
