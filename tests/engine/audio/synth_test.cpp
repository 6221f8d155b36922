/*
 * Checks generated sound by its numbers: tones, noise, sweeps, envelopes, filters, mixing and
 * loops are built in memory and measured, not played. Zero crossings stand for frequency, the root
 * mean square for loudness, and the largest step between neighbouring samples for smoothness. The
 * tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/synth.h"

namespace engine::synth {
namespace {

// Counts a cycle where a negative sample is followed by one at or above zero. A sound that starts
// at zero and rises has no negative sample before it, so the total can be one short.
int risingZeroCrossings(const Samples& samples) {
  int count = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    if (samples[i - 1] < 0 && samples[i] >= 0) {
      ++count;
    }
  }
  return count;
}

// Averages over what is left after the first skip samples, so skip must be smaller than the sample
// count; an equal one would divide zero by zero.
float rms(const Samples& samples, std::size_t skip = 0) {
  double sum = 0;
  for (std::size_t i = skip; i < samples.size(); ++i) {
    sum += samples[i] * samples[i];
  }
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size() - skip)));
}

float largestStep(const Samples& samples) {
  float largest = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  }
  return largest;
}

TEST(Synth, OneSecondToneHasItsFrequency) {
  for (Wave wave : {Wave::Sine, Wave::Square, Wave::Saw, Wave::Triangle}) {
    Samples second = tone(wave, 440, 1.0, 0.8f);
    ASSERT_EQ(second.size(), 44100u);
    EXPECT_NEAR(risingZeroCrossings(second), 440, 1) << static_cast<int>(wave);
    EXPECT_NEAR(*std::max_element(second.begin(), second.end()), 0.8f, 1e-3f);
  }
}

TEST(Synth, NoiseIsBoundedCentredAndRepeatable) {
  Samples noise = tone(Wave::Noise, 0, 1.0, 1.0f, 7);
  EXPECT_EQ(noise, tone(Wave::Noise, 0, 1.0, 1.0f, 7));
  EXPECT_NE(noise, tone(Wave::Noise, 0, 1.0, 1.0f, 8));
  double sum = 0;
  for (float sample : noise) {
    ASSERT_LE(std::abs(sample), 1.0f);
    sum += sample;
  }
  // The mean of 44100 independent samples with a deviation of 0.577 scatters by about 0.577 / 210
  // = 0.003, so 0.02 leaves wide room.
  EXPECT_NEAR(sum / static_cast<double>(noise.size()), 0.0, 0.02);
  EXPECT_NEAR(rms(noise), 1.0f / std::sqrt(3.0f), 0.02f);  // uniform in [-1, 1]
}

TEST(Synth, SweepEndsAtItsTargetFrequency) {
  Samples rising = sweep(Wave::Sine, 200, 800, 2.0);
  Samples lastTenth(rising.end() - static_cast<std::ptrdiff_t>(frames(0.1)), rising.end());
  // A linear sweep covers 770 to 800 Hz in this stretch, 785 on average, which makes 78.5 cycles.
  EXPECT_NEAR(risingZeroCrossings(lastTenth), 78, 3);  // near 800 Hz over its last 0.1 s
}

TEST(Synth, EnvelopeLevels) {
  Adsr envelope{.attack = 0.1, .decay = 0.2, .sustain = 0.5f, .release = 0.4};
  struct Case {
    double t;
    double note;
    float level;
  };
  // At 0.2 the decay is half done: 1 - 0.5 * 0.5 = 0.75. At 1.2 a note of length 1 is 0.2 s into
  // its 0.4 s release, so half of the sustain level is left: 0.25.
  const Case cases[] = {
      {0.0, 1.0, 0.0f},   {0.05, 1.0, 0.5f},   {0.1, 1.0, 1.0f}, {0.2, 1.0, 0.75f},
      {0.5, 1.0, 0.5f},   {1.2, 1.0, 0.25f},   {1.4, 1.0, 0.0f}, {-1, 1.0, 0.0f},
      {0.05, 0.05, 0.5f}, {0.25, 0.05, 0.25f},  // let go during the attack: fades from there
      {0.45, 0.05, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(envelope.level(c.t, c.note), c.level, 1e-5f) << c.t << " of " << c.note;
  }
  Samples held(frames(1.0), 1.0f);
  applyEnvelope(held, envelope, 0.5);
  EXPECT_NEAR(held[frames(0.05)], 0.5f, 1e-3f);
  EXPECT_NEAR(held[frames(0.7)], 0.25f, 1e-3f);
  EXPECT_EQ(held[frames(0.95)], 0.0f);  // silent once released
}

TEST(Synth, FiltersPassTheirBandAndCutTheRest) {
  enum class Kind { Low, High, Band };
  struct Case {
    Kind kind;
    float frequency;  // of the test tone, Hz
    float minGain;
    float maxGain;
  };
  // Cutoffs and the band's centre at 1 kHz (band Q 2).
  const Case cases[] = {
      {Kind::Low, 100, 0.95f, 1.0f},   {Kind::Low, 1000, 0.6f, 0.8f},
      {Kind::Low, 10000, 0.0f, 0.15f}, {Kind::High, 10000, 0.9f, 1.01f},
      {Kind::High, 100, 0.0f, 0.15f},  {Kind::Band, 1000, 0.95f, 1.01f},
      {Kind::Band, 100, 0.0f, 0.1f},   {Kind::Band, 10000, 0.0f, 0.1f},
  };
  for (const Case& c : cases) {
    Samples input = tone(Wave::Sine, c.frequency, 0.5);
    Samples output = input;
    if (c.kind == Kind::Low) {
      lowPass(output, 1000);
    } else if (c.kind == Kind::High) {
      highPass(output, 1000);
    } else {
      bandPass(output, 1000, 2);
    }
    // A filter needs a moment to settle after the sudden start, so both measurements skip the same
    // 0.05 s.
    std::size_t settle = frames(0.05);
    float gain = rms(output, settle) / rms(input, settle);
    EXPECT_GE(gain, c.minGain) << static_cast<int>(c.kind) << " at " << c.frequency;
    EXPECT_LE(gain, c.maxGain) << static_cast<int>(c.kind) << " at " << c.frequency;
  }
}

TEST(Synth, MixingAndLevels) {
  Samples bed(4, 0.25f);
  mixInto(bed, {1.0f, 1.0f}, 0.5f, 3);
  // Sample 3 becomes 0.25 + 0.5 * 1 = 0.75; sample 4 lies past the old end, so the bed grows and
  // holds 0.5 there.
  EXPECT_EQ(bed, (Samples{0.25f, 0.25f, 0.25f, 0.75f, 0.5f}));
  normalize(bed, 0.5f);
  EXPECT_FLOAT_EQ(*std::max_element(bed.begin(), bed.end()), 0.5f);
  Samples silence(10, 0.0f);
  // The peak is zero here, so scaling by target over peak would give NaN.
  normalize(silence);
  EXPECT_EQ(silence, Samples(10, 0.0f));
}

// A loop whose length holds no whole number of cycles clicks at the seam; the helper removes it.
TEST(Synth, SeamlessLoopHasNoClick) {
  Samples rumble = tone(Wave::Noise, 0, 1.0, 0.3f, 3);
  lowPass(rumble, 400);
  mixInto(rumble, tone(Wave::Sine, 97.25f, 1.0, 0.6f));  // ends a quarter cycle in
  auto seamStep = [](const Samples& loop) { return std::abs(loop.front() - loop.back()); };
  // Without a clear click in the input, the checks below would also pass for a helper that changes
  // nothing.
  ASSERT_GT(seamStep(rumble), 4 * largestStep(rumble));  // the raw sound does click

  Samples loop = seamlessLoop(rumble, 0.1);
  EXPECT_EQ(loop.size(), frames(0.9));
  EXPECT_LE(seamStep(loop), largestStep(loop));
  // The slope runs on across the seam: it turns no more sharply there than anywhere inside.
  auto bend = [&](std::size_t a, std::size_t b, std::size_t c) {
    return std::abs(loop[c] - 2 * loop[b] + loop[a]);
  };
  float sharpest = 0;
  for (std::size_t i = 2; i < loop.size(); ++i) {
    sharpest = std::max(sharpest, bend(i - 2, i - 1, i));
  }
  std::size_t last = loop.size() - 1;
  // The two triples that straddle the seam: one centred on the last sample, one on the first.
  EXPECT_LE(bend(last - 1, last, 0), sharpest);
  EXPECT_LE(bend(last, 0, 1), sharpest);
}

}  // namespace
}  // namespace engine::synth
