/*
 * Works out a piece's length by walking its MIDI bytes through ever smaller views: the file yields
 * chunks, a track chunk yields events, and an event yields its data. Taking from a view moves it
 * on, so the order of the reads is the order of the bytes. All tracks write into one `Timing`, so
 * a tempo or metre found in one of them serves the whole piece, and the last one read counts.
 */
#include "master/midi_length.h"

#include <algorithm>
#include <cmath>

namespace kitbloom {
namespace {

constexpr unsigned kNoteOn = 0x90;
constexpr unsigned kProgramChange = 0xC0;
constexpr unsigned kChannelPressure = 0xD0;
constexpr unsigned kMetaEvent = 0xFF;
constexpr unsigned kTempo = 0x51;
constexpr unsigned kMetre = 0x58;

struct Reader {
  std::string_view rest;

  Reader Take(std::size_t count) {
    // `substr` shortens a count that is too large here, but the next line then throws
    // `std::out_of_range`, which is how a truncated file is noticed.
    const Reader taken{rest.substr(0, count)};
    rest = rest.substr(count);
    return taken;
  }
  unsigned Number(int bytes) {
    unsigned value = 0;
    // The highest byte comes first: 07 A1 20 gives 500000. Without the cast, a byte from 0x80 up
    // could turn negative and spoil the higher bits.
    for (const char byte : Take(bytes).rest) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
  }
  // Seven bits to a byte, with the top bit set while more follow: 81 48 gives 1 * 128 + 72 = 200.
  unsigned VariableNumber() {
    unsigned value = 0;
    for (unsigned byte = 0x80; byte & 0x80;) {
      byte = Number(1);
      value = value << 7 | (byte & 0x7F);
    }
    return value;
  }
  Reader Chunk() {
    Take(4);
    return Take(Number(4));
  }
};

struct Timing {
  double secondsPerQuarter = 0.5;
  double quartersPerBar = 4;
  unsigned lastNoteTick = 0;
};

/// Knows only the events that abc2midi writes: no running status, and no system exclusive.
void ReadTrack(Reader track, Timing& timing) {
  for (unsigned tick = 0; !track.rest.empty();) {
    tick += track.VariableNumber();
    const unsigned status = track.Number(1);
    if (status != kMetaEvent) {
      const unsigned kind = status & 0xF0;
      track.Take(kind == kProgramChange || kind == kChannelPressure ? 1 : 2);
      if (kind == kNoteOn) timing.lastNoteTick = std::max(timing.lastNoteTick, tick);
      continue;
    }
    const unsigned type = track.Number(1);
    // Taking the data moves the track past it, so types that aren't handled below are skipped
    // whole.
    Reader data = track.Take(track.VariableNumber());
    if (type == kTempo) timing.secondsPerQuarter = data.Number(3) / 1e6;
    if (type == kMetre) {
      const double beats = data.Number(1);
      // The second byte is a power of two: 6/8 is stored as 6 and 3, and makes 6 * 4 / 8 = 3
      // quarters.
      timing.quartersPerBar = beats * 4 / std::exp2(data.Number(1));
    }
  }
}

}  // namespace

double SecondsOfWholeBars(std::string_view midi) {
  Reader file{midi};
  Reader header = file.Chunk();
  header.Take(4);
  const double ticksPerQuarter = header.Number(2);

  Timing timing;
  while (!file.rest.empty()) ReadTrack(file.Chunk(), timing);
  // A note that begins right on a bar line opens a new bar. At 480 ticks to the quarter in 4/4,
  // tick 1920 gives 1 + 1 = 2 bars.
  const double bars = std::floor(timing.lastNoteTick / ticksPerQuarter / timing.quartersPerBar) + 1;
  return bars * timing.quartersPerBar * timing.secondsPerQuarter;
}

}  // namespace kitbloom
