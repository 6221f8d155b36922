#pragma once
// What the player hears of a car: the engine, pitched by its revs and growling under throttle,
// and the tyres on the road, louder and higher the faster it goes. The car's controller keeps
// its own engine source silent; these sources carry the sound instead.
//
// addCarAudio gives a car its sources, on a child object, and the component that sets their
// levels every frame from the controller's rpm, throttle and speed.
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
}

namespace game {

class VehicleControl;

// Levels and pitches for a given moment of driving, 0..1 levels, pitch 1 as recorded.
struct CarAudioMix {
  float idleVolume = 0, loadVolume = 0, enginePitch = 1;
  float roadVolume = 0, roadPitch = 1;
};

struct CarAudioInput {
  bool engineRunning = false;
  float rpm = 0;        // the controller's motorRPM
  float idleRPM = 500;  // the model's idle and upshift points
  float shiftUpRPM = 2500;
  float throttle = 0;  // 0..1, smoothed
  float speed = 0;     // the controller's speed, as the HUD shows it
};

CarAudioMix carAudioMix(const CarAudioInput& input);

class CarAudio : public engine::Component {
 public:
  // Sounds nearer than this are at full level: the chase camera and the seat both hear the car
  // whole. Silent from kFarMetres.
  static constexpr float kNearMetres = 8.0f;
  static constexpr float kFarMetres = 160.0f;

  engine::Ref<engine::AudioSource> idle, load, road;  // the engine's two layers, the tyres

  void awake() override;
  void update() override;

  const CarAudioMix& mix() const { return mix_; }

 private:
  void placeOtherSources();
  float throttleNow() const;

  engine::Ref<VehicleControl> control_;
  CarAudioMix mix_;
  float throttle_ = 0;
  int placedWheelSources_ = 0;
  bool placedHorn_ = false;
};

struct CarAudioClips {
  engine::AudioClipPtr engineIdle, engineLoad, road;
};
CarAudio& addCarAudio(engine::Object& car, const CarAudioClips& clips);

// Whether this catalogue car carries a siren (the police cars and the fire truck).
bool carHasSiren(std::string_view carName);

}  // namespace game
