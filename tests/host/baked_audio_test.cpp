/*
 * Decodes the game's audio clips through SDL_mixer and checks their peak levels, and for music
 * also the level at both ends, where a loop would let silence be heard.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <span>

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "engine/resources/files.h"
#include "host/audio/mixer_output.h"

namespace kitbloom {
namespace {

/// In decibels below full scale.
double Peak(std::span<const Sint16> samples) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  // The negation is done in int, since 32768 doesn't fit a Sint16. A peak of 16384 gives about -6,
  // and pure silence gives minus infinity, which fails every lower bound here.
  return 20 * std::log10(std::max<int>(-lowest, highest) / 32768.0);
}

TEST(BakedAudio, EveryClipDecodesWithHeadroomAndMusicHasNoSilenceWhereItLoops) {
  constexpr std::size_t kEdgeSamples = 400;
  // Not used by name, but Mix_LoadWAV needs an open device and converts each clip to that device's
  // format.
  const MixerOutput mixer;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(FindContentFolder() + "/AudioSources")) {
    if (entry.is_directory()) continue;
    SCOPED_TRACE(entry.path());
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> clip(Mix_LoadWAV(entry.path().c_str()),
                                                                    Mix_FreeChunk);
    ASSERT_TRUE(clip) << Mix_GetError();

    const std::span samples(reinterpret_cast<const Sint16*>(clip->abuf), clip->alen / sizeof(Sint16));
    EXPECT_THAT(Peak(samples), testing::AllOf(testing::Ge(-12), testing::Le(-1)));
    if (entry.path().parent_path().filename() != "Music") continue;
    EXPECT_GT(Peak(samples.first(kEdgeSamples)), -45);
    EXPECT_GT(Peak(samples.last(kEdgeSamples)), -45);
  }
}

}  // namespace
}  // namespace kitbloom
