// The pair kerning of an OpenType font. FreeType reads only the old `kern` table, which our fonts don't have,
// so this reads the pair adjustments of their GPOS table, and nothing else of it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kitbloom {

class Kerning {
 public:
  /// Reads nothing outside `gpos`, whatever it holds.
  explicit Kerning(std::string gpos = {});

  /// Font units to add to the advance of the glyph `left`.
  int Between(unsigned left, unsigned right) const;

 private:
  using Offset = std::size_t;

  void AddLookup(Offset lookup);
  /// Nothing when the subtable doesn't deal with the pair.
  std::optional<int> Adjustment(Offset subtable, unsigned left, unsigned right) const;
  std::optional<unsigned> CoverageIndex(Offset coverage, unsigned glyph) const;
  unsigned ClassOf(Offset classes, unsigned glyph) const;
  /// The record (first glyph, last glyph, value) that has `glyph`, in a table of ranges.
  std::optional<Offset> RangeOf(Offset table, unsigned glyph) const;
  /// Zero beyond the end.
  unsigned Word(Offset at) const;
  /// Follows the offset stored `field` bytes into a table.
  Offset Link(Offset table, Offset field) const { return table + Word(table + field); }

  std::string gpos_;
  std::vector<Offset> subtables_;
};

}  // namespace kitbloom
