/*
 * Folds, trims, scales and measures stereo recordings, changing them in place. Trimming and the
 * peak both go by the louder channel of a frame, while loudness sums the filtered energy of both.
 * A gain is applied to both channels alike, so the balance between them stays.
 */
#include "master/recording.h"

#include <algorithm>
#include <cmath>

namespace kitbloom {
namespace {

// A share of the recording's own peak, about 54 dB below it.
constexpr float kInaudibleBelowPeak = 0.002f;
constexpr std::size_t kFadeFrames = kSampleRate / 20;
/// The ear sums sound over about this long, so anything shorter seems quieter than it measures.
constexpr std::size_t kShortestHeardFrames = kSampleRate * 2 / 5;

// A second-order filter that remembers its past in `z1` and `z2`, so each channel needs its own
// copy, fed in order.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0;
  double z2 = 0;

  double operator()(double in) {
    const double out = b0 * in + z1;
    // This needs the old `z2`, so it must come before the next line.
    z1 = b1 * in - a1 * out + z2;
    z2 = b2 * in - a2 * out;
    return out;
  }
};

// The two stages of the K-weighting curve.
static_assert(kSampleRate == 44100);
constexpr Biquad kHighShelf{1.53084123, -2.65098000, 1.16907908, -1.66365511, 0.71259543};
constexpr Biquad kHighPass{1, -2, 1, -1.98916967, 0.98919904};

float Level(const Frame& frame) {
  return std::max(std::abs(frame[0]), std::abs(frame[1]));
}

float HighestLevel(const Recording& recording) {
  float highest = 0;
  for (const Frame& frame : recording) highest = std::max(highest, Level(frame));
  return highest;
}

void Scale(Frame& frame, float gain) {
  for (float& sample : frame) sample *= gain;
}

}  // namespace

void FoldIntoLoop(Recording& recording, double seconds) {
  const auto length = static_cast<std::size_t>(std::lround(seconds * kSampleRate));
  for (std::size_t i = length; i < recording.size(); ++i) {
    // The remainder lets a tail longer than the loop wrap round again: with a length of 100, frame
    // 250 is added to frame 50. `seconds` must therefore come to at least one frame.
    for (const int channel : {0, 1}) recording[i % length][channel] += recording[i][channel];
  }
  // A recording shorter than the loop is filled up with silence.
  recording.resize(length);
}

void TrimTail(Recording& recording) {
  // Pure silence makes this 0, and the loop then drops every frame.
  const float inaudible = HighestLevel(recording) * kInaudibleBelowPeak;
  while (!recording.empty() && Level(recording.back()) <= inaudible) recording.pop_back();
  // Counts back from the end: the last frame is multiplied by 0, and the 2205th from the end by
  // 2204/2205.
  for (std::size_t i = 0; i < std::min(kFadeFrames, recording.size()); ++i) {
    Scale(recording[recording.size() - 1 - i], static_cast<float>(i) / kFadeFrames);
  }
}

void Amplify(Recording& recording, double decibels) {
  const auto gain = static_cast<float>(std::pow(10, decibels / 20));
  for (Frame& frame : recording) Scale(frame, gain);
}

double Peak(const Recording& recording) {
  // Minus infinity for a silent or empty recording.
  return 20 * std::log10(HighestLevel(recording));
}

double Loudness(const Recording& recording) {
  double energy = 0;
  for (const int channel : {0, 1}) {
    Biquad shelf = kHighShelf;
    Biquad highPass = kHighPass;
    for (const Frame& frame : recording) energy += std::pow(highPass(shelf(frame[channel])), 2);
  }
  // A sound of 0.1 s is averaged over 0.4 s, and so measures 6 dB lower than its own mean.
  return -0.691 +
         10 * std::log10(energy / static_cast<double>(std::max(recording.size(), kShortestHeardFrames)));
}

}  // namespace kitbloom
