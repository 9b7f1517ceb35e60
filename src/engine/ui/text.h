// Text in a rectangle. It wraps, and shrinks until it fits; a rectangle of no size sets no limit.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/ui/ui_rect.h"

namespace kitbloom {

class GlyphPage;

enum class FontWeight { Bold, ExtraBold };

/// Lengths are canvas units.
struct TextStyle {
  float size = 44;
  FontWeight weight = FontWeight::ExtraBold;
  /// Where the lines gather in the rectangle. Vertically it is the capitals that are aligned.
  Vec2 alignment = anchor::kCenter;
  /// When false, only a '\n' starts a line.
  bool wraps = true;
  /// The share of `size` that it may shrink to; beyond that it overflows.
  float leastScale = 0.5f;
  /// From one baseline to the next, in sizes.
  float lineSpacing = 1.25f;
  float outlineWidth = 0;
  Color outlineColor = kBlack;
  /// A copy of the letters, outline and all, behind them.
  Vec2 shadowOffset{0};
  Color shadowColor = kClear;
};

class Text : public UiComponent {
 public:
  /// It tells its node when it changes, so the painter may repeat what it drew.
  static constexpr bool kReportsChanges = true;

  explicit Text(std::string text = {}, const TextStyle& style = {}, Color color = kWhite)
      : color_(color), text_(std::move(text)), style_(style) {}

  /// UTF-8; bytes that aren't show as '?'.
  const std::string& GetText() const { return text_; }
  void SetText(std::string text);

  /// The size that it has shrunk to, and the box around its lines in the node's space.
  float FittedSize();
  Rect InkRect();

  /// Its alpha fades the outline and the shadow too.
  Color GetColor() const { return color_; }
  void SetColor(Color color);

  void OnDraw(Painter& painter) override;

 private:
  /// In the node's space.
  struct Quad {
    Rect area;
    Rect uv;
  };

  struct Setting;

  /// Sets the text again if it, its rectangle or the screen's resolution has changed.
  void Refresh();
  /// False when the page is full.
  bool TakeGlyphs(const Setting& setting, GlyphPage& page, int pixelsPerEm);

  Color color_;
  std::string text_;
  TextStyle style_;

  bool stale_ = true;
  Rect setInto_;
  int setForScreenWidth_ = 0;
  float fittedSize_ = 0;
  Rect ink_;
  SharedTexture page_;
  std::vector<Quad> letters_;
  std::vector<Quad> outlines_;
};

}  // namespace kitbloom
