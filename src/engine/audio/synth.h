#pragma once
// Building blocks for making sounds by code: oscillators, envelopes, filters, mixing and loops.
//
// Everything works on mono floats at the clips' rate (44.1 kHz), roughly in [-1, 1]. A game
// sound is a few lines of these, rendered once at start and kept as a clip:
//
//   synth::Samples beep = synth::tone(synth::Wave::Square, 880, 0.15, 0.4f);
//   synth::applyEnvelope(beep, {.attack = 0.005, .decay = 0.05, .sustain = 0.6f,
//                               .release = 0.05}, 0.1);
//   synth::lowPass(beep, 3000);
//   AudioClipPtr clip = synth::toClip(beep, "beep");
//
// Noise is a fixed sequence from its seed, so the same code makes the same sound every run.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::synth {

using Samples = std::vector<float>;

constexpr int kSampleRate = AudioClip::kSampleRate;  // frames a second

// Whole frames in `seconds` (never negative).
std::size_t frames(double seconds);

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// One cycle of a periodic wave at `phase` cycles; each starts at or through zero, rising, like
// sine. Noise has no shape, and reads 0 here: use an Oscillator.
float waveAt(Wave wave, double phase);

class Oscillator {
 public:
  explicit Oscillator(Wave wave, float frequencyHz = 440.0f, std::uint32_t seed = 1);
  // May change every sample: sweeps and vibrato keep their phase continuous.
  void setFrequency(float frequencyHz);
  float next();

 private:
  Wave wave_;
  double phase_ = 0;  // cycles, in [0, 1)
  double step_ = 0;   // cycles a sample
  std::uint32_t noise_;
};

Samples tone(Wave wave, float frequencyHz, double seconds, float amplitude = 1.0f,
             std::uint32_t seed = 1);
// From one frequency to another, evenly in pitch (exponentially in hertz).
Samples sweep(Wave wave, float fromHz, float toHz, double seconds, float amplitude = 1.0f);

// Attack, decay, sustain, release. Times in seconds; sustain is a level, 0..1.
struct Adsr {
  double attack = 0.01;
  double decay = 0.1;
  float sustain = 0.7f;
  double release = 0.2;

  // The level `t` seconds after the note began, when it is let go after `noteSeconds`.
  float level(double t, double noteSeconds) const;
};
// Shapes `samples` by the envelope of a note held `noteSeconds`. Render the sound at least
// `noteSeconds + release` long; whatever lies past the release falls silent.
void applyEnvelope(Samples& samples, const Adsr& envelope, double noteSeconds);

// First-order filters: 6 dB an octave past the cutoff.
class OnePoleLowPass {
 public:
  explicit OnePoleLowPass(float cutoffHz);
  float process(float input);

 private:
  float coefficient_;
  float state_ = 0;
};

class OnePoleHighPass {
 public:
  explicit OnePoleHighPass(float cutoffHz);
  float process(float input);

 private:
  float coefficient_;
  float lastInput_ = 0;
  float state_ = 0;
};

// Passes a band around `centreHz` at full level; a higher `q` makes the band narrower.
class BandPass {
 public:
  BandPass(float centreHz, float q);
  float process(float input);

 private:
  float b0_, b2_, a1_, a2_;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

void lowPass(Samples& samples, float cutoffHz);
void highPass(Samples& samples, float cutoffHz);
void bandPass(Samples& samples, float centreHz, float q);

// Adds `sound` times `gain` into `into` from frame `atFrame`, lengthening `into` as needed.
void mixInto(Samples& into, const Samples& sound, float gain = 1.0f, std::size_t atFrame = 0);
void scale(Samples& samples, float gain);
// Scales so the loudest sample reaches `peak`; silence stays silence.
void normalize(Samples& samples, float peak = 0.9f);

// Makes a sound loop without a click: its last `crossfadeSeconds` are faded into its start, so
// the end runs on into the first sample. The result is that much shorter.
Samples seamlessLoop(const Samples& samples, double crossfadeSeconds);

AudioClipPtr toClip(const Samples& samples, std::string name = {});

}  // namespace engine::synth
