/*
 * Synthesises the music's notes sample by sample into mono buffers. renderNote picks a voice:
 * pitched voices size their buffer to the note plus a release, so the tail has room to fade, while
 * drums have fixed lengths. The voices are built from a sine table read in cycles, exponentially
 * falling levels, a gate that opens and closes the note, and simple filters. Only the table
 * outlives a note, and noise is seeded from constants or the pitch, so a note renders the same way
 * each time.
 */
#include "scenes/sound/instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace scenes::sound {

namespace synth = engine::synth;

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr int kSineTableSize = 4096;
constexpr double kEdgeSeconds = 0.004;  // every note fades in and out at least this long

// A sine by table: the music renders millions of partials at start-up.
class SineTable {
 public:
  SineTable() {
    // Runs to 4096 inclusive: the extra entry closes the cycle, so at() can read index + 1 from
    // the last step without wrapping.
    for (int i = 0; i <= kSineTableSize; ++i) {
      table_[static_cast<std::size_t>(i)] =
          static_cast<float>(std::sin(kTwoPi * i / kSineTableSize));
    }
  }
  // Takes cycles, not radians, and drops the whole part: 2.25 cycles becomes 0.25 * 4096 = entry
  // 1024, the crest. Values between two entries are interpolated linearly. Negative phases work as
  // well, since floor turns -0.25 into 0.75.
  float at(double cycles) const {
    double place = (cycles - std::floor(cycles)) * kSineTableSize;
    auto index = static_cast<std::size_t>(place);
    auto along = static_cast<float>(place - static_cast<double>(index));
    return table_[index] + along * (table_[index + 1] - table_[index]);
  }

 private:
  std::array<float, kSineTableSize + 1> table_{};
};

const SineTable& sine() {
  // Built on first use. Voices fetch the reference once before their loop, which keeps the
  // static's initialisation check out of the per-sample work.
  static const SineTable table;
  return table;
}

double secondsAt(std::size_t frame) {
  return static_cast<double>(frame) / synth::kSampleRate;
}

// Rises over `attack`, holds, and falls to zero over `release` after the note's end.
float gate(double t, double attack, double noteSeconds, double release) {
  if (t < attack) {
    return static_cast<float>(t / attack);
  }
  if (t < noteSeconds) {
    return 1.0f;
  }
  // With a 0.5 s note and a 0.12 s release, t = 0.56 gives 1 - 0.06 / 0.12 = 0.5. The clamp holds
  // the level at zero once the release is over.
  return static_cast<float>(std::max(0.0, 1.0 - (t - noteSeconds) / release));
}

float decay(double t, double tau) {
  return static_cast<float>(std::exp(-t / tau));
}

// A level that falls by e every `tau` seconds, stepped by one multiply a sample.
class Fall {
 public:
  explicit Fall(double tau)
      : step_(static_cast<float>(std::exp(-1.0 / (tau * synth::kSampleRate)))) {}
  // Returns the level before stepping it, so the first sample gets the full 1.0. Call it exactly
  // once a sample: a second call would make the level fall twice as fast.
  float next() {
    float now = level_;
    level_ *= step_;
    return now;
  }

 private:
  float step_;
  float level_ = 1.0f;
};

// Two operators: a carrier whose phase a modulator at `ratio` times its pitch bends by
// `index` radians, the index falling away with time constant `indexTau`.
Samples fm(float hertz, double seconds, double ratio, double index, double indexTau, double ampTau,
           double release) {
  Samples out(synth::frames(seconds + release));
  const SineTable& s = sine();
  Fall bendFall(indexTau);
  Fall ampFall(ampTau);
  const double step = hertz / static_cast<double>(synth::kSampleRate);
  // The table counts in cycles, so the index in radians is divided by two pi.
  const auto depth = static_cast<float>(index / kTwoPi);
  double cycles = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    // The modulator reads the unbent phase, so the bend never feeds back into the pitch. As its
    // level falls, the tone loses its overtones and ends near a plain sine.
    double bend = depth * bendFall.next() * s.at(ratio * cycles);
    out[i] =
        s.at(cycles + bend) * ampFall.next() * gate(secondsAt(i), kEdgeSeconds, seconds, release);
    cycles += step;
  }
  return out;
}

Samples electricPiano(float hertz, double seconds, float velocity) {
  constexpr double kRelease = 0.25;
  // Softer notes are rounder: the tine's brightness follows the strike.
  Samples body = fm(hertz, seconds, 1.0, 0.6 + 1.4 * velocity, 0.35, 1.6, kRelease);
  // Two octaves up and gone quickly (0.12 s against the body's 1.6 s), so it colours only the
  // strike. Both share kRelease and therefore have equal lengths.
  Samples tine = fm(hertz * 4.0f, seconds, 1.0, 0.4, 0.05, 0.12, kRelease);
  synth::mixInto(body, tine, 0.18f * velocity);
  return body;
}

Samples bell(float hertz, double seconds, float velocity) {
  constexpr double kRelease = 0.6;
  // A ratio of 3.5 puts the first side tones at 2.5 and 4.5 times the pitch, outside the harmonic
  // series, which gives the metallic ring.
  Samples out = fm(hertz, seconds, 3.5, 1.2 + 1.5 * velocity, 0.4, 0.9, kRelease);
  synth::mixInto(out, fm(hertz * 2.0f, seconds, 1.0, 0.3, 0.2, 0.4, kRelease), 0.25f);
  return out;
}

Samples bass(float hertz, double seconds, float velocity) {
  constexpr double kRelease = 0.06;
  Samples out(synth::frames(seconds + kRelease));
  const SineTable& s = sine();
  synth::OnePoleLowPass tone(300.0f + 500.0f * velocity);
  Fall settle(0.18);
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = secondsAt(i);
    double cycles = hertz * t;
    // A sawtooth from -1 to 1 that is zero at phase 0: 0.25 cycles gives 0.5, and 0.5 cycles wraps
    // to -1. Only this part goes through the filter, so velocity changes the edge and not the
    // round body.
    float saw = static_cast<float>(2.0 * (cycles - std::floor(cycles + 0.5)));
    float body = s.at(cycles) + 0.3f * s.at(2 * cycles);
    float level = 0.55f + 0.45f * settle.next();  // a pluck that settles into a hum
    out[i] = (body + 0.35f * tone.process(saw)) * level * gate(t, 0.006, seconds, kRelease);
  }
  return out;
}

// A plucked string: a burst of noise running round a delay line one period long, each lap a
// little duller.
Samples pluck(float hertz, double seconds, float velocity) {
  constexpr double kRelease = 0.08;
  Samples out(synth::frames(seconds + kRelease));
  // The line's length in samples sets the pitch. At least two cells are needed, so that the
  // averaging below has a neighbour to read.
  auto period = static_cast<std::size_t>(std::max(2.0f, synth::kSampleRate / hertz));
  Samples line(period);
  // Seeding from the pitch gives different notes different bursts, yet the same note the same
  // burst.
  synth::Oscillator noise(synth::Wave::Noise, 1, static_cast<std::uint32_t>(hertz * 97));
  synth::OnePoleLowPass soften(2000.0f + 5000.0f * velocity);
  for (float& sample : line) {
    sample = soften.process(noise.next());
  }
  std::size_t at = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    std::size_t next = (at + 1) % period;
    float value = line[at];
    // Averaging neighbours wears away the high partials first, and 0.996 makes the rest fade: 0.8
    // and 0.4 become 0.5976. High notes have shorter lines, make more laps a second and so die
    // sooner.
    line[at] = 0.996f * 0.5f * (line[at] + line[next]);
    at = next;
    out[i] = value * gate(secondsAt(i), kEdgeSeconds, seconds, kRelease);
  }
  // The averaging hardly touches a constant offset left by the noise burst, so it is filtered out
  // here.
  synth::highPass(out, 60.0f);
  return out;
}

Samples pad(float hertz, double seconds, float /*velocity*/) {
  constexpr double kAttack = 0.35;
  constexpr double kRelease = 0.7;
  constexpr std::array<float, 3> kDetune{1.0f, 1.0045f, 0.9955f};  // about 8 cents apart
  Samples out(synth::frames(seconds + kRelease));
  synth::OnePoleLowPass first(1400.0f);
  synth::OnePoleLowPass second(1800.0f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = secondsAt(i);
    float sum = 0;
    for (float detune : kDetune) {
      double cycles = hertz * detune * t + detune;  // a different phase for each voice
      // At 440 Hz the outer voices lie about 2 Hz from the middle one, which is heard as slow
      // beating. Dividing the sum by three keeps it within -1 to 1.
      sum += static_cast<float>(2.0 * (cycles - std::floor(cycles + 0.5)));
    }
    out[i] = second.process(first.process(sum / 3.0f)) * gate(t, kAttack, seconds, kRelease);
  }
  return out;
}

Samples lead(float hertz, double seconds, float velocity) {
  constexpr double kRelease = 0.12;
  constexpr double kVibratoHz = 5.2;
  constexpr double kVibratoDelay = 0.18;  // seconds: long notes start to sing
  Samples out(synth::frames(seconds + kRelease));
  const SineTable& s = sine();
  synth::OnePoleLowPass tone(1500.0f + 1500.0f * velocity);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = secondsAt(i);
    // No vibrato for the first 0.18 s, then a rise to 0.6 percent of the pitch, about 10 cents, at
    // 0.48 s.
    double depth = 0.006 * std::clamp((t - kVibratoDelay) / 0.3, 0.0, 1.0);
    // The pitch moves, so the phase is summed step by step; multiplying the current pitch by t
    // would make the phase jump.
    phase += hertz * (1.0 + depth * s.at(kVibratoHz * t)) / synth::kSampleRate;
    double p = phase - std::floor(phase);
    float triangle = static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
    float square = p < 0.5 ? 0.35f : -0.35f;
    out[i] =
        tone.process(triangle + square + 0.4f * s.at(phase)) * gate(t, 0.012, seconds, kRelease);
  }
  return out;
}

Samples kick(float velocity) {
  constexpr double kLength = 0.45;
  Samples out(synth::frames(kLength));
  const SineTable& s = sine();
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = secondsAt(i);
    // Starts at 158 Hz, passes about 88 Hz after 35 ms and settles towards 48 Hz.
    double hertz = 48.0 + 110.0 * std::exp(-t / 0.035);  // the thump falls to a low note
    phase += hertz / synth::kSampleRate;
    out[i] = s.at(phase) * decay(t, 0.16) * gate(t, 0.002, kLength - 0.03, 0.03);
  }
  // Velocity scales only this click; the thump is equally loud for every strike.
  Samples click = synth::tone(synth::Wave::Noise, 1, 0.006, 0.4f * velocity, 11);
  synth::lowPass(click, 3000.0f);
  synth::mixInto(out, click);
  return out;
}

// Noise shaped by a band and a fast fall: the cymbals, snare wires and hand claps.
Samples noiseHit(double length, float lowHz, float highHz, double tau, std::uint32_t seed) {
  Samples out = synth::tone(synth::Wave::Noise, 1, length, 1.0f, seed);
  synth::highPass(out, lowHz);
  synth::lowPass(out, highHz);
  for (std::size_t i = 0; i < out.size(); ++i) {
    double t = secondsAt(i);
    // `length` is the whole sound, with the last 10 ms as the fade, so it must be longer than
    // that.
    out[i] *= decay(t, tau) * gate(t, 0.001, length - 0.01, 0.01);
  }
  return out;
}

Samples snare() {
  Samples out = noiseHit(0.3, 1200.0f, 7000.0f, 0.07, 23);
  Samples body = synth::sweep(synth::Wave::Sine, 240.0f, 170.0f, 0.12, 0.9f);
  for (std::size_t i = 0; i < body.size(); ++i) {
    body[i] *= decay(secondsAt(i), 0.04) * gate(secondsAt(i), 0.001, 0.11, 0.01);
  }
  synth::mixInto(out, body);
  return out;
}

Samples clap() {
  // A few hands a hair apart, then the room.
  Samples out;
  constexpr std::array<double, 3> kHands{0.0, 0.011, 0.023};
  for (std::size_t i = 0; i < kHands.size(); ++i) {
    // The first two hands are cut short and the last rings on as the room. Separate seeds keep the
    // three from being copies of one another.
    Samples hand = noiseHit(0.2, 900.0f, 5000.0f, i + 1 < kHands.size() ? 0.008 : 0.06,
                            static_cast<std::uint32_t>(31 + i));
    synth::mixInto(out, hand, 1.0f, synth::frames(kHands[i]));
  }
  return out;
}

}  // namespace

float midiHertz(int note) {
  // Twelve notes double the pitch: 69 gives 440 Hz, 57 gives 220 Hz and 60 about 261.6 Hz.
  return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f);
}

Samples renderNote(Instrument instrument, float hertz, double seconds, float velocity) {
  Samples out;
  // There is no default case: an instrument added to the enum without a case here yields an empty
  // buffer. Snare, clap, hats and shaker ignore pitch, duration and velocity alike.
  switch (instrument) {
    case Instrument::ElectricPiano:
      out = electricPiano(hertz, seconds, velocity);
      break;
    case Instrument::Bass:
      out = bass(hertz, seconds, velocity);
      break;
    case Instrument::Pluck:
      out = pluck(hertz, seconds, velocity);
      break;
    case Instrument::Pad:
      out = pad(hertz, seconds, velocity);
      break;
    case Instrument::Bell:
      out = bell(hertz, seconds, velocity);
      break;
    case Instrument::Lead:
      out = lead(hertz, seconds, velocity);
      break;
    case Instrument::Kick:
      out = kick(velocity);
      break;
    case Instrument::Snare:
      out = snare();
      break;
    case Instrument::Clap:
      out = clap();
      break;
    case Instrument::HiHat:
      out = noiseHit(0.06, 7000.0f, 16000.0f, 0.015, 41);
      break;
    case Instrument::OpenHat:
      out = noiseHit(0.35, 6500.0f, 15000.0f, 0.11, 43);
      break;
    case Instrument::Shaker:
      out = noiseHit(0.09, 4500.0f, 11000.0f, 0.025, 47);
      break;
  }
  return out;
}

}  // namespace scenes::sound
