#include <gtest/gtest.h>

#include "scenes/sound/signal_checks.h"
#include "scenes/sound/sound_bank.h"

namespace scenes::sound {
namespace {

struct Expected {
  const char* name;
  engine::AudioClipPtr SoundBank::*clip;
  bool loops;
  double minSeconds, maxSeconds;
  float lowHz, highHz;  // where most of its energy must lie
  float share;          // how much of it, at least
};

// Each sound: its length, a clean level, no clicks at its ends or seam, and its energy where
// that sound belongs (a horn in the middle, road rumble low, a squeal high).
TEST(SoundEffects, EachSoundIsCleanAndSoundsLikeItself) {
  const SoundBank& bank = soundBank();
  const Expected table[] = {
      {"engine idle", &SoundBank::engineIdle, true, 1.0, 3.0, 20, 700, 0.9f},
      {"engine load", &SoundBank::engineLoad, true, 1.0, 3.0, 20, 2500, 0.9f},
      {"road", &SoundBank::road, true, 1.5, 4.0, 20, 800, 0.8f},
      {"skid", &SoundBank::skid, true, 1.0, 3.0, 800, 2500, 0.8f},
      {"gravel", &SoundBank::gravel, true, 1.0, 3.0, 30, 6000, 0.9f},
      {"siren", &SoundBank::siren, true, 3.0, 6.0, 550, 1700, 0.8f},
      {"horn", &SoundBank::horn, false, 0.3, 0.8, 300, 3000, 0.8f},
      {"tick", &SoundBank::tick, false, 0.02, 0.1, 400, 4000, 0.7f},
      {"click", &SoundBank::click, false, 0.02, 0.1, 500, 2000, 0.8f},
      {"coin", &SoundBank::coin, false, 0.4, 3.0, 800, 12000, 0.8f},
      {"win", &SoundBank::win, false, 1.2, 5.0, 40, 12000, 0.9f},
  };
  for (const Expected& sound : table) {
    SCOPED_TRACE(sound.name);
    const engine::AudioClipPtr& clip = bank.*(sound.clip);
    ASSERT_NE(clip, nullptr);
    soundcheck::writeSheet(*clip, std::string("effect-") + sound.name);
    soundcheck::Measures m = soundcheck::measure(*clip);
    EXPECT_GE(m.seconds, sound.minSeconds);
    EXPECT_LE(m.seconds, sound.maxSeconds);
    EXPECT_GT(m.peak, 0.3f);
    EXPECT_LE(m.peak, 0.85f);
    EXPECT_EQ(m.clipped, 0.0f);
    EXPECT_LT(std::abs(m.offset), 0.003f);
    if (sound.loops) {
      EXPECT_LE(m.seamStep, m.largestStep);
      // A loop never drops out: no tenth of a second is near silence.
      for (float slice : soundcheck::loudnessOverTime(*clip, 0.1)) {
        EXPECT_GT(slice, m.rms / 5);
      }
    } else {
      EXPECT_LT(m.firstSample, 0.01f);
      EXPECT_LT(m.lastSample, 0.01f);
    }
    EXPECT_GE(soundcheck::energyShare(*clip, sound.lowHz, sound.highHz), sound.share);
  }
}

// The horn sounds its two notes, and the siren's pitch really sweeps between its two ends.
TEST(SoundEffects, HornAndSirenHaveTheirPitches) {
  const SoundBank& bank = soundBank();
  EXPECT_GT(soundcheck::energyShare(*bank.horn, 360, 530), 0.3f);
  EXPECT_GT(soundcheck::energyShare(*bank.siren, 600, 900), 0.15f);
  EXPECT_GT(soundcheck::energyShare(*bank.siren, 1200, 1600), 0.15f);
}

}  // namespace
}  // namespace scenes::sound
