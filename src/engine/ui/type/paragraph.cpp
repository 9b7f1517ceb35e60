/*
 * Turns bytes into measured letters once, so that a text can be broken at many widths without
 * measuring again. The constructor decodes UTF-8, picks glyphs and stores advances with kerning;
 * Break then cuts the letters into lines, with EndOfLine finding each cut and MayBreakBetween
 * telling where one is allowed.
 */
#include "engine/ui/type/paragraph.h"

#include <bit>

namespace kitbloom {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！ー〜～…‥々ゝゞヽヾ）］｝」』】〉》〕ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.:;?"
    U"!)]}%％";
constexpr std::u32string_view kNeverLast = U"（［｛「『【〈《〔([{";

/// Takes one character off the front of `text`, which isn't empty.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return U'?';

  char32_t character = lead & (0x7Fu >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte stays in the text, so it is read again as the start of the next
    // character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return U'?';
    // The bytes E3 81 82 start as 3, become 0xC1 and then 0x3042.
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character < 0x80 ? U'?' : character;
}

bool IsBlank(char32_t character) {
  return character <= U' ' || character == U'\u3000';
}

/// Kana, ideographs, and the full-width forms and punctuation that go with them.
bool IsJapanese(char32_t character) {
  return (character >= 0x3000 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
  // Blanks stay with the line before them, where Break trims them.
  if (IsBlank(after) || kNeverFirst.find(after) != kNeverFirst.npos) return false;
  if (kNeverLast.find(before) != kNeverLast.npos) return false;
  return IsBlank(before) || before == U'-' || IsJapanese(before) || IsJapanese(after);
}

}  // namespace

Paragraph::Paragraph(std::string_view text, const Font& font) {
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    // A newline or other control character keeps its code but is measured as a space.
    const unsigned glyph = font.GlyphOf(character < U' ' ? U' ' : character);
    if (!letters_.empty()) letters_.back().advance += font.KerningBetween(letters_.back().glyph, glyph);
    letters_.push_back({character, glyph, font.Advance(glyph)});
  }
}

std::vector<Paragraph::Line> Paragraph::Break(float width, bool splitsWords) const {
  std::vector<Line> lines;
  // A newline at the very end starts no further line, while two in a row between words leave an
  // empty line.
  for (std::size_t first = 0, end = 0; first < letters_.size(); first = end) {
    end = EndOfLine(first, width, splitsWords);
    Line line{std::span(letters_).subspan(first, end - first)};
    while (!line.letters.empty() && IsBlank(line.letters.back().character)) {
      line.letters = line.letters.first(line.letters.size() - 1);
    }
    for (const Letter& letter : line.letters) line.width += letter.advance;
    lines.push_back(line);
  }
  return lines;
}

std::size_t Paragraph::EndOfLine(std::size_t first, float width, bool splitsWords) const {
  std::size_t lastBreak = first;
  float used = 0;
  for (std::size_t i = first; i < letters_.size(); ++i) {
    const char32_t character = letters_[i].character;
    if (character == U'\n') return i + 1;
    if (i > first && MayBreakBetween(letters_[i - 1].character, character)) lastBreak = i;
    used += letters_[i].advance;
    // Blanks may overrun, as they are trimmed later, and the first letter is taken however wide,
    // so that each line moves on.
    if (used <= width || IsBlank(character) || i == first) continue;
    if (lastBreak > first) return lastBreak;
    if (splitsWords) return i;
  }
  return letters_.size();
}

}  // namespace kitbloom
