#include "scenes/sound/effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "engine/time/random.h"

namespace scenes::sound {

namespace synth = engine::synth;

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr float kEffectPeak = 0.8f;

double secondsAt(std::size_t frame) {
  return static_cast<double>(frame) / synth::kSampleRate;
}

// A struck resonance: a sine at `hertz` falling by e every `tau` seconds, from zero.
void addRing(Samples& into, std::size_t at, double hertz, double tau, float gain) {
  const auto length = synth::frames(6 * tau);
  for (std::size_t i = 0; i < length; ++i) {
    double t = secondsAt(i);
    into[(at + i) % into.size()] +=
        gain * static_cast<float>(std::sin(kTwoPi * hertz * t) * std::exp(-t / tau));
  }
}

void addNoiseBurst(Samples& into, std::size_t at, double tau, float gain, engine::Random& random) {
  const auto length = synth::frames(6 * tau);
  for (std::size_t i = 0; i < length; ++i) {
    double t = secondsAt(i);
    float rise = std::min(1.0f, static_cast<float>(i) / 8.0f);  // no step at the burst's start
    into[(at + i) % into.size()] +=
        gain * rise * random.range(-1.0f, 1.0f) * static_cast<float>(std::exp(-t / tau));
  }
}

void removeOffset(Samples& samples) {
  double sum = 0;
  for (float sample : samples) {
    sum += sample;
  }
  auto mean =
      static_cast<float>(sum / static_cast<double>(std::max<std::size_t>(1, samples.size())));
  for (float& sample : samples) {
    sample -= mean;
  }
}

// A filter run twice round a loop, the first time only to settle, so the seam stays smooth.
template <typename Filter>
void filterLoop(Samples& loop, Filter filter) {
  for (float sample : loop) {
    filter.process(sample);
  }
  for (float& sample : loop) {
    sample = filter.process(sample);
  }
}

struct Resonance {
  double hertz;
  double tau;
  float gain;
};

// One firing of a cylinder after another, each a knock that sets the block and the exhaust
// ringing, a little stronger or weaker than the last. Whole firings fill the loop, and every
// ring that runs past its end sounds under its start.
Samples engineLoop(std::span<const Resonance> rings, float rasp, float cutoffHz,
                   std::uint64_t seed) {
  constexpr int kFirings = 64;
  Samples loop(synth::frames(kFirings / kEngineClipFiringHz));
  engine::Random random(seed);
  for (int firing = 0; firing < kFirings; ++firing) {
    auto at =
        static_cast<std::size_t>(std::lround(firing * synth::kSampleRate / kEngineClipFiringHz));
    float strength = random.range(0.75f, 1.0f);
    for (const Resonance& ring : rings) {
      addRing(loop, at, ring.hertz * random.range(0.97f, 1.03f), ring.tau, ring.gain * strength);
    }
    addNoiseBurst(loop, at, 0.004, rasp * strength, random);
  }
  filterLoop(loop, synth::OnePoleLowPass(cutoffHz));
  filterLoop(loop, synth::OnePoleLowPass(cutoffHz * 1.5f));
  removeOffset(loop);
  synth::normalize(loop, kEffectPeak);
  return loop;
}

// Noise coloured by a band, as a loop: its end crossfaded into its start.
Samples noiseLoop(double seconds, float lowHz, float highHz, std::uint32_t seed) {
  Samples noise = synth::tone(synth::Wave::Noise, 1, seconds + 0.5, 1.0f, seed);
  synth::highPass(noise, lowHz);
  synth::lowPass(noise, highHz);
  synth::lowPass(noise, highHz);
  return synth::seamlessLoop(noise, 0.5);
}

}  // namespace

Samples engineIdleLoop() {
  constexpr std::array<Resonance, 3> kRings{
      {{85, 0.014, 1.0f}, {190, 0.009, 0.6f}, {420, 0.004, 0.25f}}};
  return engineLoop(kRings, 0.15f, 700.0f, 5);
}

Samples engineLoadLoop() {
  constexpr std::array<Resonance, 4> kRings{
      {{95, 0.012, 1.0f}, {230, 0.008, 0.8f}, {560, 0.005, 0.5f}, {1150, 0.003, 0.3f}}};
  return engineLoop(kRings, 0.6f, 2400.0f, 9);
}

Samples roadLoop() {
  constexpr double kSeconds = 2.5;
  Samples rumble = noiseLoop(kSeconds, 40.0f, 320.0f, 13);
  Samples hiss = noiseLoop(kSeconds, 700.0f, 2600.0f, 17);
  synth::normalize(rumble, 1.0f);
  synth::normalize(hiss, 1.0f);
  synth::mixInto(rumble, hiss, 0.25f);
  removeOffset(rumble);
  synth::normalize(rumble, 0.7f);
  return rumble;
}

// Two rubber tones a fourth apart that waver as the grip comes and goes, over a hiss.
Samples skidLoop() {
  constexpr double kSeconds = 1.6;
  constexpr std::array<double, 2> kTonesHz{1040.0, 1390.0};
  Samples squeal(synth::frames(kSeconds + 0.3));
  engine::Random random(21);
  for (std::size_t voice = 0; voice < kTonesHz.size(); ++voice) {
    double phase = 0;
    double wobble = 0;
    double wobbleTarget = 0;
    for (std::size_t i = 0; i < squeal.size(); ++i) {
      if (i % 2205 == 0) {
        wobbleTarget = random.range(-0.035f, 0.035f);  // a new grip every 50 ms
      }
      wobble += (wobbleTarget - wobble) * 0.0008;
      phase += kTonesHz[voice] * (1.0 + wobble) / synth::kSampleRate;
      double t = secondsAt(i);
      double swell = 0.75 + 0.25 * std::sin(kTwoPi * (3.1 + voice) * t);
      squeal[i] += static_cast<float>((voice == 0 ? 1.0 : 0.6) * swell * std::sin(kTwoPi * phase));
    }
  }
  Samples hiss = synth::tone(synth::Wave::Noise, 1, kSeconds + 0.3, 0.35f, 23);
  synth::bandPass(hiss, 1800.0f, 0.8f);
  synth::mixInto(squeal, hiss);
  Samples loop = synth::seamlessLoop(squeal, 0.3);
  removeOffset(loop);
  synth::normalize(loop, 0.7f);
  return loop;
}

Samples gravelLoop() {
  constexpr double kSeconds = 1.5;
  constexpr int kStones = 420;
  Samples loop(synth::frames(kSeconds));
  engine::Random random(29);
  for (int stone = 0; stone < kStones; ++stone) {
    auto at = static_cast<std::size_t>(random.range(0, static_cast<int>(loop.size())));
    addRing(loop, at, random.range(1500.0f, 4500.0f), 0.0015, random.range(0.1f, 0.5f));
  }
  Samples rumble = noiseLoop(kSeconds, 50.0f, 400.0f, 31);
  synth::normalize(rumble, 0.4f);
  synth::mixInto(loop, rumble);
  removeOffset(loop);
  synth::normalize(loop, 0.6f);
  return loop;
}

// Up from 650 Hz to 1500 Hz and back, over and over; the rate is nudged so that whole cycles of
// the tone fill the loop and its end meets its start in phase.
Samples sirenLoop() {
  constexpr double kSweepSeconds = 4.0;
  constexpr double kLowHz = 650.0;
  constexpr double kHighHz = 1500.0;
  const std::size_t length = synth::frames(kSweepSeconds);
  auto pitchAt = [&](std::size_t i) {
    double along =
        0.5 - 0.5 * std::cos(kTwoPi * static_cast<double>(i) / static_cast<double>(length));
    return kLowHz * std::pow(kHighHz / kLowHz, along);
  };
  double cycles = 0;
  for (std::size_t i = 0; i < length; ++i) {
    cycles += pitchAt(i) / synth::kSampleRate;
  }
  const double nudge = std::round(cycles) / cycles;
  Samples loop(length);
  double phase = 0;
  for (std::size_t i = 0; i < length; ++i) {
    double p = phase - std::floor(phase);
    // A rounded square: a horn speaker's edge to the sine.
    double wave =
        std::sin(kTwoPi * p) + 0.3 * std::sin(3 * kTwoPi * p) + 0.12 * std::sin(5 * kTwoPi * p);
    loop[i] = static_cast<float>(wave);
    phase += nudge * pitchAt(i) / synth::kSampleRate;
  }
  filterLoop(loop, synth::OnePoleLowPass(3500.0f));
  removeOffset(loop);
  synth::normalize(loop, 0.7f);
  return loop;
}

// Two reeds a major third apart, through a short trumpet that favours the middle.
Samples horn() {
  constexpr double kSeconds = 0.5;
  constexpr double kRelease = 0.07;
  constexpr std::array<float, 2> kNotesHz{392.0f, 494.0f};  // G4 and B4
  Samples blare;
  for (float hertz : kNotesHz) {
    Samples reed = synth::tone(synth::Wave::Saw, hertz, kSeconds, 0.5f);
    synth::mixInto(reed, synth::tone(synth::Wave::Square, hertz, kSeconds, 0.25f));
    synth::mixInto(blare, reed);
  }
  Samples body = blare;
  synth::bandPass(body, 900.0f, 0.7f);
  synth::bandPass(blare, 2400.0f, 1.5f);
  synth::mixInto(body, blare, 0.5f);
  synth::lowPass(body, 4500.0f);
  synth::applyEnvelope(body,
                       {.attack = 0.012, .decay = 0.08, .sustain = 0.85f, .release = kRelease},
                       kSeconds - kRelease);
  removeOffset(body);
  synth::applyEnvelope(body, {.attack = 0.004, .decay = 0, .sustain = 1.0f, .release = 0.004},
                       kSeconds - 0.004);
  synth::normalize(body, kEffectPeak);
  return body;
}

// The relay inside the dashboard: a dry click with a hollow plastic knock under it.
Samples blinkerTick() {
  constexpr double kSeconds = 0.06;
  Samples tick(synth::frames(kSeconds));
  engine::Random random(37);
  addRing(tick, 0, 2600.0, 0.0025, 0.8f);
  addRing(tick, 0, 640.0, 0.008, 0.6f);
  addNoiseBurst(tick, 0, 0.0015, 0.5f, random);
  synth::applyEnvelope(tick, {.attack = 0.0005, .decay = 0, .sustain = 1.0f, .release = 0.01},
                       kSeconds - 0.01);
  removeOffset(tick);
  synth::applyEnvelope(tick, {.attack = 0.0005, .decay = 0, .sustain = 1.0f, .release = 0.005},
                       kSeconds - 0.005);
  synth::normalize(tick, 0.55f);
  return tick;
}

// A soft wooden tap that falls a little in pitch.
Samples uiClick() {
  constexpr double kSeconds = 0.05;
  Samples click = synth::sweep(synth::Wave::Sine, 1500.0f, 700.0f, kSeconds, 1.0f);
  for (std::size_t i = 0; i < click.size(); ++i) {
    click[i] *= static_cast<float>(std::exp(-secondsAt(i) / 0.012));
  }
  synth::applyEnvelope(click, {.attack = 0.001, .decay = 0, .sustain = 1.0f, .release = 0.006},
                       kSeconds - 0.006);
  synth::normalize(click, 0.45f);
  return click;
}

}  // namespace scenes::sound
