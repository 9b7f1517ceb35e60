// Stereo sound in memory, and the few things that mastering does to it.
#pragma once

#include <array>
#include <vector>

namespace kitbloom {

inline constexpr int kSampleRate = 44100;

/// Left and right; 1 is full scale.
using Frame = std::array<float, 2>;
using Recording = std::vector<Frame>;

/// Cuts `recording` to `seconds` and adds what rang on beyond that to its start, just as it would sound if
/// the piece were played again at once.
void FoldIntoLoop(Recording& recording, double seconds);
/// Drops the end that is too quiet to hear, and fades out what is left.
void TrimTail(Recording& recording);
void Amplify(Recording& recording, double decibels);

/// In decibels below full scale.
double Peak(const Recording& recording);
/// In LUFS, after ITU-R BS.1770 but without its gates, since nothing here has long silences.
double Loudness(const Recording& recording);

}  // namespace kitbloom
