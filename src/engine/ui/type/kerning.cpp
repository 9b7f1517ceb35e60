/*
 * Looks up pair kerning straight from the big-endian bytes of a GPOS table. The constructor walks
 * from the kern features to their lookups and notes the offsets of the pair subtables; Between
 * then asks these in order. Numbers are read through Word, whose zero past the end turns the
 * counts of a cut-off table into empty loops.
 */
#include "engine/ui/type/kerning.h"

#include <bit>
#include <cstdint>
#include <set>
#include <utility>

namespace kitbloom {

constexpr unsigned kPairLookup = 2;
constexpr unsigned kExtensionLookup = 9;
/// The bit of a value format that says its records hold a horizontal advance.
constexpr unsigned kHasAdvance = 4;

Kerning::Kerning(std::string gpos) : gpos_(std::move(gpos)) {
  const Offset features = Link(0, 6), lookups = Link(0, 8);
  // Several features may name the same lookup; the set keeps it once, and in ascending order, in
  // which lookups apply.
  std::set<unsigned> indices;
  for (Offset i = 0; i < Word(features); ++i) {
    const Offset record = 2 + 6 * i, feature = Link(features, record + 4);
    // The comparison throws when it starts beyond the end, hence the size test before it.
    if (features + record > gpos_.size() || gpos_.compare(features + record, 4, "kern") != 0) continue;
    for (Offset j = 0; j < Word(feature + 2); ++j) indices.insert(Word(feature + 4 + 2 * j));
  }
  for (const Offset index : indices) AddLookup(Link(lookups, 2 + 2 * index));
}

void Kerning::AddLookup(Offset lookup) {
  for (Offset i = 0; i < Word(lookup + 4); ++i) {
    const Offset subtable = Link(lookup, 6 + 2 * i);
    if (Word(lookup) == kPairLookup) subtables_.push_back(subtable);
    if (Word(lookup) == kExtensionLookup && Word(subtable + 2) == kPairLookup) {
      // An extension holds a 32-bit offset from its own start, read here as two halves.
      subtables_.push_back(subtable + (Word(subtable + 4) << 16 | Word(subtable + 6)));
    }
  }
}

int Kerning::Between(unsigned left, unsigned right) const {
  for (const Offset subtable : subtables_) {
    // The first answer wins, even a zero, so an exception for one pair can stand before a subtable
    // of classes.
    if (const auto adjustment = Adjustment(subtable, left, right)) return *adjustment;
  }
  return 0;
}

std::optional<int> Kerning::Adjustment(Offset subtable, unsigned left, unsigned right) const {
  const unsigned format = Word(subtable + 4);
  const auto covered = CoverageIndex(Link(subtable, 2), left);
  if (!covered || !(format & kHasAdvance)) return {};
  const Offset valueSize = 2 * Offset(std::popcount(format) + std::popcount(Word(subtable + 6)));
  // Each set bit of a format is a two-byte field, in bit order: with format 5 one field precedes
  // the advance, which then lies 2 bytes in.
  const Offset advance = 2 * Offset(std::popcount(format & (kHasAdvance - 1)));

  const bool byClasses = Word(subtable) == 2;
  if (byClasses) {
    const Offset cell =
        ClassOf(Link(subtable, 8), left) * Word(subtable + 14) + ClassOf(Link(subtable, 10), right);
    // The cast restores the sign: 0xFFCE is -50.
    return static_cast<std::int16_t>(Word(subtable + 16 + cell * valueSize + advance));
  }
  const Offset pairs = Link(subtable, 10 + 2 * Offset(*covered));
  for (Offset i = 0; i < Word(pairs); ++i) {
    const Offset record = pairs + 2 + i * (2 + valueSize);
    if (Word(record) == right) return static_cast<std::int16_t>(Word(record + 2 + advance));
  }
  return {};
}

std::optional<unsigned> Kerning::CoverageIndex(Offset coverage, unsigned glyph) const {
  if (Word(coverage) == 1) {
    for (Offset i = 0; i < Word(coverage + 2); ++i) {
      if (Word(coverage + 4 + 2 * i) == glyph) return i;
    }
  } else if (const auto range = RangeOf(coverage, glyph)) {
    return Word(*range + 4) + glyph - Word(*range);
  }
  return {};
}

unsigned Kerning::ClassOf(Offset classes, unsigned glyph) const {
  if (Word(classes) == 1) {
    // A glyph below the first wraps to a huge index and so falls to class 0.
    const Offset index = glyph - Word(classes + 2);
    return index < Word(classes + 4) ? Word(classes + 6 + 2 * index) : 0;
  }
  const auto range = RangeOf(classes, glyph);
  return range ? Word(*range + 4) : 0;
}

std::optional<Kerning::Offset> Kerning::RangeOf(Offset table, unsigned glyph) const {
  for (Offset i = 0; i < Word(table + 2); ++i) {
    const Offset range = table + 4 + 6 * i;
    if (Word(range) <= glyph && glyph <= Word(range + 2)) return range;
  }
  return {};
}

unsigned Kerning::Word(Offset at) const {
  if (at + 2 > gpos_.size()) return 0;
  return static_cast<unsigned char>(gpos_[at]) << 8 | static_cast<unsigned char>(gpos_[at + 1]);
}

}  // namespace kitbloom
