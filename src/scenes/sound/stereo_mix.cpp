#include "scenes/sound/stereo_mix.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace scenes::sound {

namespace synth = engine::synth;

namespace {

constexpr float kQuarterPi = 0.25f * std::numbers::pi_v<float>;
constexpr float kSaturation = 1.4f;  // how hard the peaks are rounded off
constexpr float kAllpassGain = 0.5f;
constexpr int kRightSpread = 23;  // frames the right room's delays are longer
// Comb and allpass lengths in frames at 44.1 kHz: mutually prime, so echoes do not stack up.
constexpr std::array<int, 4> kCombFrames{1557, 1617, 1491, 1422};
constexpr std::array<int, 2> kAllpassFrames{556, 441};

// The room runs at half the rate: its echoes are dull by nature, and it costs half as much.
constexpr int kRoomRate = synth::kSampleRate / 2;

}  // namespace

Reverb::Comb::Comb(int frames, float feedback, float damping)
    : buffer_(static_cast<std::size_t>(frames)), feedback_(feedback), damping_(damping) {}

float Reverb::Comb::process(float input) {
  float out = buffer_[at_];
  store_ = out * (1 - damping_) + store_ * damping_;
  buffer_[at_] = input + store_ * feedback_;
  if (++at_ == buffer_.size()) {
    at_ = 0;
  }
  return out;
}

Reverb::Allpass::Allpass(int frames) : buffer_(static_cast<std::size_t>(frames)) {}

float Reverb::Allpass::process(float input) {
  float delayed = buffer_[at_];
  float out = delayed - input;
  buffer_[at_] = input + delayed * kAllpassGain;
  if (++at_ == buffer_.size()) {
    at_ = 0;
  }
  return out;
}

Reverb::Side::Side(float seconds, float damping, int spread) {
  for (int frames : kCombFrames) {
    // Feedback for a 60 dB fall over `seconds`: g^(T / d) = 1e-3.
    int length = (frames + spread) / 2;
    float delay = static_cast<float>(length) / kRoomRate;
    float feedback = std::pow(1e-3f, delay / std::max(seconds, 0.05f));
    combs.emplace_back(length, feedback, damping);
  }
  allpasses.reserve(std::size(kAllpassFrames));
  for (int frames : kAllpassFrames) {
    allpasses.emplace_back((frames + spread) / 2);
  }
}

void Reverb::Side::process(Samples& samples, std::size_t frames) {
  for (std::size_t i = 0; i + 1 < frames; i += 2) {
    float input = 0.5f * (samples[i] + samples[i + 1]);
    float sum = 0;
    for (Comb& comb : combs) {
      sum += comb.process(input);
    }
    for (Allpass& allpass : allpasses) {
      sum = allpass.process(sum);
    }
    sum /= static_cast<float>(combs.size());
    samples[i] = 0.5f * (last + sum);  // back to the full rate, midway between two outputs
    samples[i + 1] = sum;
    last = sum;
  }
  if (frames % 2 == 1) {
    samples[frames - 1] = 0;  // a track's odd last frame has no pair: the room is silent there
  }
}

Reverb::Reverb(float seconds, float damping)
    : left_(seconds, damping, 0), right_(seconds, damping, kRightSpread) {}

void Reverb::process(Stereo& block, std::size_t frames) {
  left_.process(block.left, frames);
  right_.process(block.right, frames);
}

PingPong::PingPong(double delaySeconds, float feedback)
    : feedback_(feedback),
      dry_(std::max<std::size_t>(1, synth::frames(delaySeconds))),
      wet_(dry_.size()) {}

void PingPong::process(Stereo& block, std::size_t frames) {
  for (std::size_t i = 0; i < frames; ++i) {
    // The first repeat comes from the left; each side then echoes the other's last repeat.
    // The ring holds silence until a whole delay has passed.
    float mono = 0.5f * (dry_.left[at_] + dry_.right[at_]);
    float left = mono + feedback_ * wet_.right[at_];
    float right = feedback_ * wet_.left[at_];
    dry_.left[at_] = block.left[i];
    dry_.right[at_] = block.right[i];
    wet_.left[at_] = block.left[i] = left;
    wet_.right[at_] = block.right[i] = right;
    if (++at_ == dry_.size()) {
      at_ = 0;
    }
  }
}

namespace {

// The mean is the standing offset; taking it out leaves the loop's seam as it was.
void removeOffset(Samples& loop) {
  double sum = 0;
  for (float sample : loop) {
    sum += sample;
  }
  auto mean = static_cast<float>(sum / static_cast<double>(std::max<std::size_t>(loop.size(), 1)));
  for (float& sample : loop) {
    sample -= mean;
  }
}

// A soft knee close to tanh, without its cost: odd, smooth, 1 at 1 after normalising.
float saturate(float x) {
  float k = kSaturation * x;
  return k * (27.0f + k * k) / (27.0f + 9.0f * k * k);
}

float loudest(const Stereo& mix) {
  float peak = 0;
  for (const Samples* side : {&mix.left, &mix.right}) {
    for (float sample : *side) {
      peak = std::max(peak, std::abs(sample));
    }
  }
  return peak;
}

void scaleBoth(Stereo& mix, float gain) {
  synth::scale(mix.left, gain);
  synth::scale(mix.right, gain);
}

}  // namespace

void addPanned(Stereo& into, std::size_t intoStart, std::size_t frames, const Samples& sound,
               std::size_t atFrame, float gain, float pan) {
  const std::size_t begin = std::max(intoStart, atFrame);
  const std::size_t end = std::min(intoStart + frames, atFrame + sound.size());
  if (begin >= end) {
    return;
  }
  float angle = kQuarterPi * (std::clamp(pan, -1.0f, 1.0f) + 1.0f);
  float toLeft = gain * std::cos(angle);
  float toRight = gain * std::sin(angle);
  for (std::size_t i = begin; i < end; ++i) {
    into.left[i - intoStart] += toLeft * sound[i - atFrame];
    into.right[i - intoStart] += toRight * sound[i - atFrame];
  }
}

void addStereo(Stereo& into, const Stereo& sound, std::size_t frames, float gain) {
  for (std::size_t i = 0; i < frames; ++i) {
    into.left[i] += gain * sound.left[i];
    into.right[i] += gain * sound.right[i];
  }
}

void master(Stereo& mix, float peak) {
  removeOffset(mix.left);
  removeOffset(mix.right);
  float top = loudest(mix);
  if (top <= 0) {
    return;
  }
  scaleBoth(mix, 1.0f / top);
  for (Samples* side : {&mix.left, &mix.right}) {
    for (float& sample : *side) {
      sample = saturate(sample);
    }
  }
  scaleBoth(mix, peak / std::max(loudest(mix), 1e-6f));
}

engine::AudioClipPtr toStereoClip(const Stereo& mix, std::string name) {
  return engine::AudioClip::fromStereoFloats(mix.left, mix.right, std::move(name));
}

}  // namespace scenes::sound
