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

class Comb {
 public:
  Comb(int frames, float feedback, float damping)
      : buffer_(static_cast<std::size_t>(frames)), feedback_(feedback), damping_(damping) {}
  float process(float input) {
    float out = buffer_[at_];
    store_ = out * (1 - damping_) + store_ * damping_;
    buffer_[at_] = input + store_ * feedback_;
    if (++at_ == buffer_.size()) {
      at_ = 0;
    }
    return out;
  }

 private:
  Samples buffer_;
  float feedback_, damping_;
  float store_ = 0;
  std::size_t at_ = 0;
};

class Allpass {
 public:
  explicit Allpass(int frames) : buffer_(static_cast<std::size_t>(frames)) {}
  float process(float input) {
    float delayed = buffer_[at_];
    float out = delayed - input;
    buffer_[at_] = input + delayed * kAllpassGain;
    if (++at_ == buffer_.size()) {
      at_ = 0;
    }
    return out;
  }

 private:
  Samples buffer_;
  std::size_t at_ = 0;
};

// The room runs at half the rate: its echoes are dull by nature, and it costs half as much.
Samples room(const Samples& dry, float seconds, float damping, int spread) {
  constexpr int kRate = synth::kSampleRate / 2;
  std::vector<Comb> combs;
  for (int frames : kCombFrames) {
    // Feedback for a 60 dB fall over `seconds`: g^(T / d) = 1e-3.
    int length = (frames + spread) / 2;
    float delay = static_cast<float>(length) / kRate;
    float feedback = std::pow(1e-3f, delay / std::max(seconds, 0.05f));
    combs.emplace_back(length, feedback, damping);
  }
  std::vector<Allpass> allpasses;
  allpasses.reserve(std::size(kAllpassFrames));
  for (int frames : kAllpassFrames) {
    allpasses.emplace_back((frames + spread) / 2);
  }
  Samples wet(dry.size());
  float last = 0;
  for (std::size_t i = 0; i + 1 < dry.size(); i += 2) {
    float input = 0.5f * (dry[i] + dry[i + 1]);
    float sum = 0;
    for (Comb& comb : combs) {
      sum += comb.process(input);
    }
    for (Allpass& allpass : allpasses) {
      sum = allpass.process(sum);
    }
    sum /= static_cast<float>(combs.size());
    wet[i] = 0.5f * (last + sum);  // back to the full rate, midway between two outputs
    wet[i + 1] = sum;
    last = sum;
  }
  return wet;
}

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

void addPanned(Stereo& into, const Samples& sound, std::size_t atFrame, float gain, float pan) {
  float angle = kQuarterPi * (std::clamp(pan, -1.0f, 1.0f) + 1.0f);
  float toLeft = gain * std::cos(angle);
  float toRight = gain * std::sin(angle);
  std::size_t end = std::min(into.size(), atFrame + sound.size());
  for (std::size_t i = atFrame; i < end; ++i) {
    into.left[i] += toLeft * sound[i - atFrame];
    into.right[i] += toRight * sound[i - atFrame];
  }
}

void addStereo(Stereo& into, const Stereo& sound, float gain) {
  std::size_t end = std::min(into.size(), sound.size());
  for (std::size_t i = 0; i < end; ++i) {
    into.left[i] += gain * sound.left[i];
    into.right[i] += gain * sound.right[i];
  }
}

Stereo reverb(const Stereo& dry, float seconds, float damping) {
  Stereo wet;
  wet.left = room(dry.left, seconds, damping, 0);
  wet.right = room(dry.right, seconds, damping, kRightSpread);
  return wet;
}

Stereo pingPong(const Stereo& dry, double delaySeconds, float feedback) {
  std::size_t delay = std::max<std::size_t>(1, synth::frames(delaySeconds));
  Stereo wet(dry.size());
  for (std::size_t i = delay; i < dry.size(); ++i) {
    // The first repeat comes from the left; each side then echoes the other's last repeat.
    float mono = 0.5f * (dry.left[i - delay] + dry.right[i - delay]);
    wet.left[i] = mono + feedback * wet.right[i - delay];
    wet.right[i] = feedback * wet.left[i - delay];
  }
  return wet;
}

Stereo foldLoop(const Stereo& mix, std::size_t loopFrames) {
  Stereo loop(loopFrames);
  if (loopFrames == 0) {
    return loop;
  }
  for (std::size_t i = 0; i < mix.size(); ++i) {
    loop.left[i % loopFrames] += mix.left[i];
    loop.right[i % loopFrames] += mix.right[i];
  }
  return loop;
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
  Samples interleaved(2 * mix.size());
  for (std::size_t i = 0; i < mix.size(); ++i) {
    interleaved[2 * i] = mix.left[i];
    interleaved[2 * i + 1] = mix.right[i];
  }
  return engine::AudioClip::fromFloats(interleaved, 2, std::move(name));
}

}  // namespace scenes::sound
