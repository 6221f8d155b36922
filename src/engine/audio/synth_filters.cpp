// The filters of synth.h.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/synth.h"

namespace engine::synth {

namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kMinQ = 0.05f;          // a wider band than this is no band at all
constexpr float kNyquistShare = 0.49f;  // cutoffs stay below half the rate

float clampedHz(float hz) {
  return std::clamp(hz, 1.0f, kNyquistShare * kSampleRate);
}

template <typename Filter>
void run(Samples& samples, Filter filter) {
  for (float& sample : samples) {
    sample = filter.process(sample);
  }
}
}  // namespace

OnePoleLowPass::OnePoleLowPass(float cutoffHz)
    : coefficient_(1.0f - std::exp(-kTwoPi * clampedHz(cutoffHz) / kSampleRate)) {}

float OnePoleLowPass::process(float input) {
  state_ += coefficient_ * (input - state_);
  return state_;
}

// The difference of successive inputs, leaking away: passes change, blocks what stays.
OnePoleHighPass::OnePoleHighPass(float cutoffHz)
    : coefficient_(1.0f / (1.0f + kTwoPi * clampedHz(cutoffHz) / kSampleRate)) {}

float OnePoleHighPass::process(float input) {
  state_ = coefficient_ * (state_ + input - lastInput_);
  lastInput_ = input;
  return state_;
}

// A biquad with 0 dB at the centre: b0 = alpha, b1 = 0, b2 = -alpha, normalised by a0.
BandPass::BandPass(float centreHz, float q) {
  float w0 = kTwoPi * clampedHz(centreHz) / kSampleRate;
  float alpha = std::sin(w0) / (2.0f * std::max(q, kMinQ));
  float a0 = 1.0f + alpha;
  b0_ = alpha / a0;
  b2_ = -alpha / a0;
  a1_ = -2.0f * std::cos(w0) / a0;
  a2_ = (1.0f - alpha) / a0;
}

float BandPass::process(float input) {
  float output = b0_ * input + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = input;
  y2_ = y1_;
  y1_ = output;
  return output;
}

void lowPass(Samples& samples, float cutoffHz) {
  run(samples, OnePoleLowPass(cutoffHz));
}

void highPass(Samples& samples, float cutoffHz) {
  run(samples, OnePoleHighPass(cutoffHz));
}

void bandPass(Samples& samples, float centreHz, float q) {
  run(samples, BandPass(centreHz, q));
}

}  // namespace engine::synth
