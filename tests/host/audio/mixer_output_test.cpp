// The real mixer, playing into SDL's dummy device.

#include "host/audio/mixer_output.h"

#include <atomic>
#include <cstdlib>
#include <span>

#include <gtest/gtest.h>

#include "engine/resources/files.h"
#include "process/child_process.h"
#include "support/eventually.h"

namespace kitbloom {
namespace {

class Mixer : public testing::Test {
 protected:
  /// A tenth of a second at a steady half of full level, so that any gap or change of volume shows.
  Mixer() {
    std::string samples;
    // The two bytes are the little-endian sample 0x4000, or 16384 of 32768, which is half of full
    // level. The length is passed because the string begins with a null byte.
    for (int i = 0; i < 4410; ++i) samples.append("\0\x40", 2);
    WriteWholeFile(folder_ / "clip.raw", samples);
    EXPECT_EQ(ChildProcess({"oggenc", "-Q", "-r", "-C", "1", "-q", "10", folder_ / "clip.raw"}).AwaitExit(),
              0);
  }

  /// The lowest and the highest level, from 0 to 1, of the next third of a second that is played.
  static std::pair<float, float> Listen() {
    struct Heard {
      std::atomic<int> buffers = 0;
      float low = 1, high = 0;
    } heard;
    // SDL calls this on its audio thread, hence the atomic count. The plain low and high are read
    // only once the callback has been removed, which also keeps it from touching `heard` after
    // this function returns.
    Mix_SetPostMix(
        [](void* data, Uint8* bytes, int length) {
          auto& heard = *static_cast<Heard*>(data);
          for (const Sint16 sample : std::span(reinterpret_cast<Sint16*>(bytes), length / 2)) {
            heard.low = std::min(heard.low, sample / 32768.f);
            heard.high = std::max(heard.high, sample / 32768.f);
          }
          ++heard.buffers;
        },
        &heard);
    EXPECT_TRUE(Eventually([&] { return heard.buffers >= 14; }));
    Mix_SetPostMix(nullptr, nullptr);
    return {heard.low, heard.high};
  }

  TempFolder folder_;
  std::string clip_ = folder_ / "clip.ogg";
};

TEST_F(Mixer, MusicLoopsWithoutAGapUntilItsOwnVoiceIsStopped) {
  MixerOutput audio;
  const auto older = audio.Play(clip_, AudioGroup::Music, true);
  const auto newer = audio.Play(clip_, AudioGroup::Music, true);
  audio.Stop(older);
  // The lowest level is the one that shows a gap. A third of a second takes in several rounds of
  // the clip, and stopping the older voice must not have silenced the newer.
  EXPECT_GT(Listen().first, 0.4f);
  audio.Stop(newer);
  EXPECT_EQ(Listen().second, 0);
}

TEST_F(Mixer, EachGroupHasItsOwnVolumeInDecibels) {
  MixerOutput audio;
  audio.SetVolume(AudioGroup::Music, -6);
  audio.SetVolume(AudioGroup::Sound, -20);
  // -6 dB is a factor of about 0.5 and -20 dB one of 0.1, so the half-level clip peaks at 0.25 and
  // 0.05.
  for (const auto& [group, level] : {std::pair(AudioGroup::Music, 0.25f), {AudioGroup::Sound, 0.05f}}) {
    const auto voice = audio.Play(clip_, group, true);
    EXPECT_NEAR(Listen().second, level, level / 8);
    audio.Stop(voice);
  }
}

TEST_F(Mixer, StoppingASoundThatHasEndedLeavesItsSuccessorAlone) {
  MixerOutput audio;
  const auto ended = audio.Play(clip_, AudioGroup::Sound, false);
  // The clip lasts a tenth of a second, so it ends while Listen is still running and the level
  // drops to 0. The old voice is then stale when it is stopped below.
  EXPECT_EQ(Listen().first, 0);
  audio.Play(clip_, AudioGroup::Sound, true);
  audio.Stop(ended);
  EXPECT_GT(Listen().first, 0.4f);
}

TEST_F(Mixer, AMissingDeviceOrFileIsOnlySilence) {
  // SDL has no driver called "none", so the first round runs without a device. "dummy" comes last
  // and is what stays set for the tests that follow.
  for (const char* driver : {"none", "dummy"}) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    MixerOutput audio;
    for (const AudioGroup group : {AudioGroup::Music, AudioGroup::Sound}) {
      audio.SetVolume(group, -3);
      const auto voice = audio.Play(folder_ / "missing.ogg", group, false);
      EXPECT_NE(voice, 0u);
      audio.Stop(voice);
    }
    // The length must be right without a device too: 4410 samples at 44100 a second. The raw file
    // has no header to decode and counts as 0.
    EXPECT_FLOAT_EQ(audio.Length(clip_), 0.1f);
    EXPECT_EQ(audio.Length(folder_ / "clip.raw"), 0);
  }
}

}  // namespace
}  // namespace kitbloom
