// The car's sounds, made by code: a hum that loops, a two-tone horn and a blinker's click.
#include "engine/audio/synth.h"
#include "scenes/models/car_look.h"

namespace scenes::models {

namespace {

namespace synth = engine::synth;

constexpr float kEngineHz = 55.0f;  // the idle's firing note, pitched up by the rpm
constexpr double kEngineSeconds = 1.2;
constexpr float kHornLowHz = 415.0f;
constexpr float kHornHighHz = 523.0f;
constexpr double kHornSeconds = 0.45;
constexpr double kTickSeconds = 0.03;

engine::AudioClipPtr engineHum() {
  synth::Samples hum = synth::tone(synth::Wave::Saw, kEngineHz, kEngineSeconds, 0.5f);
  synth::mixInto(hum, synth::tone(synth::Wave::Square, kEngineHz * 0.5f, kEngineSeconds, 0.3f));
  synth::mixInto(hum, synth::tone(synth::Wave::Noise, 1, kEngineSeconds, 0.15f, 7));
  synth::lowPass(hum, 900);
  synth::normalize(hum, 0.7f);
  return synth::toClip(synth::seamlessLoop(hum, 0.2), "engine");
}

engine::AudioClipPtr horn() {
  synth::Samples blare = synth::tone(synth::Wave::Square, kHornLowHz, kHornSeconds, 0.4f);
  synth::mixInto(blare, synth::tone(synth::Wave::Square, kHornHighHz, kHornSeconds, 0.35f));
  synth::bandPass(blare, 800, 0.9f);
  synth::applyEnvelope(blare, {.attack = 0.01, .decay = 0.05, .sustain = 0.9f, .release = 0.06},
                       kHornSeconds - 0.06);
  synth::normalize(blare, 0.8f);
  return synth::toClip(blare, "horn");
}

engine::AudioClipPtr tick() {
  synth::Samples click = synth::tone(synth::Wave::Noise, 1, kTickSeconds, 0.8f, 3);
  synth::mixInto(click, synth::tone(synth::Wave::Sine, 1800, kTickSeconds, 0.5f));
  synth::highPass(click, 1200);
  synth::applyEnvelope(click, {.attack = 0.001, .decay = 0.02, .sustain = 0.0f, .release = 0.005},
                       kTickSeconds - 0.005);
  synth::normalize(click, 0.6f);
  return synth::toClip(click, "tick");
}

}  // namespace

const CarSounds& carSounds() {
  static const CarSounds sounds{engineHum(), horn(), tick()};
  return sounds;
}

}  // namespace scenes::models
