/*
 * Renders sounds into buffers of floats and reshapes them. tone and sweep fill a buffer by
 * stepping an Oscillator once per sample; envelopes, mixing and scaling then work on the buffer in
 * place, while seamlessLoop returns a new one. toClip comes last and turns the result into a mono
 * clip, clamping what lies outside [-1, 1].
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kHalfPi = 0.5 * std::numbers::pi;
constexpr std::uint32_t kNoiseFallbackSeed = 0x9e3779b9u;  // xorshift must not start at zero

// Xorshift: cheap, and the same numbers on every machine.
float nextNoise(std::uint32_t& state) {
  // These shifts never turn a nonzero state into zero, so the sequence cannot get stuck once it
  // has a nonzero seed.
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  // Dividing by two to the 31st maps the state to 0..2, and taking one away centres it on zero.
  return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

}  // namespace

std::size_t frames(double seconds) {
  // Rounds to the nearest frame, so 0.1 seconds is 4410.
  return seconds > 0 ? static_cast<std::size_t>(std::lround(seconds * kSampleRate)) : 0;
}

float waveAt(Wave wave, double phase) {
  // Taking the floor away also wraps negative phases: -0.25 reads as 0.75.
  double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(kTwoPi * p));
    case Wave::Square:
      return p < 0.5 ? 1.0f : -1.0f;
    case Wave::Saw:
      // Shifted half a cycle so it rises through zero at the start, like the others.
      return static_cast<float>(p < 0.5 ? 2.0 * p : 2.0 * p - 2.0);
    case Wave::Triangle:
      if (p < 0.25) {
        return static_cast<float>(4.0 * p);
      }
      // The falling and the last rising part meet at -1 when p is 0.75, and the fall starts from 1
      // at 0.25, so the wave has no jumps.
      return static_cast<float>(p < 0.75 ? 2.0 - 4.0 * p : 4.0 * p - 4.0);
    case Wave::Noise:
      return 0.0f;
  }
  return 0.0f;
}

Oscillator::Oscillator(Wave wave, float frequencyHz, std::uint32_t seed)
    : wave_(wave), noise_(seed != 0 ? seed : kNoiseFallbackSeed) {
  setFrequency(frequencyHz);
}

void Oscillator::setFrequency(float frequencyHz) {
  // The step is in cycles: 441 Hz moves 0.01 of a cycle per sample. Negative frequencies count as
  // zero.
  step_ = std::max(0.0, static_cast<double>(frequencyHz)) / kSampleRate;
}

float Oscillator::next() {
  if (wave_ == Wave::Noise) {
    return nextNoise(noise_);
  }
  // The value is read before the phase moves, so the first sample is the wave at phase zero.
  // Wrapping afterwards keeps the phase small and its precision steady in long sounds.
  float value = waveAt(wave_, phase_);
  phase_ += step_;
  phase_ -= std::floor(phase_);
  return value;
}

Samples tone(Wave wave, float frequencyHz, double seconds, float amplitude, std::uint32_t seed) {
  Oscillator oscillator(wave, frequencyHz, seed);
  Samples out(frames(seconds));
  for (float& sample : out) {
    sample = amplitude * oscillator.next();
  }
  return out;
}

Samples sweep(Wave wave, float fromHz, float toHz, double seconds, float amplitude) {
  Oscillator oscillator(wave, fromHz);
  Samples out(frames(seconds));
  // From 220 to 880 Hz the ratio is 4, so halfway along the frequency is 220 times the root of 4,
  // or 440. If either end is not above zero, the ratio of 1 holds the first frequency throughout.
  double ratio = fromHz > 0 && toHz > 0 ? static_cast<double>(toHz) / fromHz : 1.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    double along = static_cast<double>(i) / static_cast<double>(out.size());
    oscillator.setFrequency(static_cast<float>(fromHz * std::pow(ratio, along)));
    out[i] = amplitude * oscillator.next();
  }
  return out;
}

// The release falls from whatever level the note had reached, so letting go early makes no jump:
// with an attack of 0.01 and a note of 0.005 it starts at 0.5. The strict comparisons skip a stage
// of zero length, which also avoids dividing by it.
float Adsr::level(double t, double noteSeconds) const {
  auto held = [this](double at) {
    if (at < attack) {
      return at / attack;
    }
    if (at < attack + decay) {
      return 1.0 - (1.0 - sustain) * (at - attack) / decay;
    }
    return static_cast<double>(sustain);
  };
  if (t < 0) {
    return 0.0f;
  }
  if (t < noteSeconds) {
    return static_cast<float>(held(t));
  }
  double released = t - noteSeconds;
  if (released >= release) {
    return 0.0f;
  }
  return static_cast<float>(held(noteSeconds) * (1.0 - released / release));
}

void applyEnvelope(Samples& samples, const Adsr& envelope, double noteSeconds) {
  for (std::size_t i = 0; i < samples.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    samples[i] *= envelope.level(t, noteSeconds);
  }
}

void mixInto(Samples& into, const Samples& sound, float gain, std::size_t atFrame) {
  // The buffer only grows, and new frames start silent: 50 frames added at frame 80 of a 100-frame
  // buffer make it 130 long.
  into.resize(std::max(into.size(), atFrame + sound.size()));
  for (std::size_t i = 0; i < sound.size(); ++i) {
    into[atFrame + i] += gain * sound[i];
  }
}

void scale(Samples& samples, float gain) {
  for (float& sample : samples) {
    sample *= gain;
  }
}

void normalize(Samples& samples, float peak) {
  float loudest = 0;
  for (float sample : samples) {
    loudest = std::max(loudest, std::abs(sample));
  }
  // Silent or empty input is left alone, as there is no peak to divide by. A loudest sample of 0.3
  // with a peak of 0.9 scales by 3.
  if (loudest > 0) {
    scale(samples, peak / loudest);
  }
}

Samples seamlessLoop(const Samples& samples, double crossfadeSeconds) {
  // Half the sound is the longest fade, so the faded start always fits in what remains. With 1000
  // samples and a fade of 300 the result has 700; its first sample is the old sample 700, which
  // followed 699, now the last.
  std::size_t fade = std::min(frames(crossfadeSeconds), samples.size() / 2);
  if (fade == 0) {
    return samples;
  }
  std::size_t length = samples.size() - fade;
  Samples out(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(length));
  // The start fades in while the tail that followed the loop's end fades out, so the last
  // sample is followed by the one that followed it originally. Equal power suits noisy sounds.
  for (std::size_t i = 0; i < fade; ++i) {
    double along = kHalfPi * static_cast<double>(i) / static_cast<double>(fade);
    auto in = static_cast<float>(std::sin(along));
    auto away = static_cast<float>(std::cos(along));
    out[i] = samples[i] * in + samples[length + i] * away;
  }
  return out;
}

AudioClipPtr toClip(const Samples& samples, std::string name) {
  return AudioClip::fromFloats(samples, 1, std::move(name));
}

}  // namespace engine::synth
