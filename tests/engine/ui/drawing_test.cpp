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
  Color At(int x, int y) const { return Color::From(picture.At(x, picture.height - 1 - y)); }

  /// The box around what isn't black.
  Rect Drawn() const {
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
  AddBox(page, "bar", {0, 0}, {1000, 100}).Add<Image>(round, kRed, 50).fillAmount = 0.5f;
  AddBox(page, "icon", {0, 200}, {300, 100}).Add<Image>(round, kRed).keepAspect = true;
  AddBox(page, "grey", {400, 200}, {100, 100}).Add<Image>(round, kRed).material.shader = Shader::Grey;
  Node& window = AddBox(page, "window", {0, 400}, {100, 100}).Add<Clip>().GetNode();
  window.Add<FadeGroup>(0.5f);
  AddBox(window, "wide", {0, 0}, {300, 100}).Add<Image>();
  AddBox(page, "raised", {0, 600}, {100, 100})
      .Add<Image>(Sprite{}, kGreen)
      .GetNode()
      .Add<UiLayer>(DrawLayer::Raised);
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
  for (const char block : {'\xE5', '\xE6', '\xE7'}) {
    std::string ideographs;
    for (int i = 0; i < 128; ++i)
      ideographs += {block, static_cast<char>(0x90 + i / 64), static_cast<char>(0x80 + i % 64)};
    flood.SetText(ideographs);
    driver.Step();
  }
  flood.SetText("");
  // Changed and changed back, so that it takes its glyphs from the newest page.
  for (const char* letters : {"", "HIH"}) text.SetText(letters);
  Shoot();
  EXPECT_TRUE(picture == before);
}

TEST_F(UiPicture, TextWrapsWhereThereIsRoomAndShrinksWhereThereIsNone) {
  Text& text = AddBox(page, "label", {}, {400, 300}).Add<Text>("Watch a video for a hint");
  EXPECT_EQ(text.FittedSize(), 44);
  EXPECT_GT(text.InkRect().Height(), 88);

  text.GetRect().SetHeight(50);
  EXPECT_LT(text.InkRect().Height(), 44);
  EXPECT_THAT(text.InkRect().Width(), testing::AllOf(testing::Gt(380), testing::Le(400)));
}

TEST(Paragraph, BreaksWhereAReaderWould) {
  const Font font(FindContentFolder() + "/Fonts/Bold.otf");
  struct Case {
    const char* text;
    float width;
    std::u32string_view lines;
  };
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
    for (const auto& line : paragraph.Break(c.width, /*splitsWords=*/true)) {
      for (const auto& letter : line.letters) lines += letter.character;
      lines += U'|';
    }
    EXPECT_EQ(lines, c.lines) << c.text;
  }
}

TEST(Font, KernsThePairsThatNeedIt) {
  const Font font(FindContentFolder() + "/Fonts/ExtraBold.otf");
  const auto kerning = [&](char32_t a, char32_t b) {
    return font.KerningBetween(font.GlyphOf(a), font.GlyphOf(b));
  };
  for (const char* pair : {"AV", "To", "LT"}) {
    EXPECT_THAT(kerning(pair[0], pair[1]), testing::AllOf(testing::Lt(-0.01f), testing::Gt(-0.2f))) << pair;
  }
  EXPECT_EQ(kerning('H', 'H'), 0);
}

}  // namespace
}  // namespace kitbloom
