#include "game/sound/car_audio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/vehicle_control.h"
#include "game/vehicle/vehicle_hud_links.h"

namespace game {

namespace {

constexpr float kIdlePitch = 0.75f;     // the loop's firing rate times this at idle
constexpr float kPitchPerBand = 1.25f;  // added from idle to the upshift point
constexpr float kMaxEnginePitch = 3.2f;
constexpr float kEngineLevel = 0.55f;
constexpr float kIdleUnderLoad = 0.45f;  // the idle layer's share left at full throttle
constexpr float kFullRevsSpeed = 40.0f;  // HUD speed that sounds like the top of the band
constexpr float kRoadFullSpeed = 60.0f;  // HUD speed at which the road is at full level
constexpr float kRoadLevel = 0.5f;
constexpr float kThrottleSeconds = 0.15f;  // how fast the growl follows the pedal
constexpr float kLevelSeconds = 0.08f;     // and every level follows its target
constexpr std::array<std::string_view, 6> kSirenCars{
    "Dodge_Charger_Police", "Ford_Mustang_1969_PoliceCar", "GMC_Yukov_PoliceCar",
    "Hummer_H3_PoliceCar",  "Lamborghini_PoliceCar",       "Fire_Truck"};

float approach(float now, float target, float seconds, float dt) {
  float t = seconds > 0 ? 1.0f - std::exp(-dt / seconds) : 1.0f;
  return now + (target - now) * t;
}

void spread(engine::AudioSource& source) {
  source.setSpatialBlend(1);
  source.setDistances(CarAudio::kNearMetres, CarAudio::kFarMetres);
}

}  // namespace

CarAudioMix carAudioMix(const CarAudioInput& in) {
  CarAudioMix mix;
  float band = std::max(in.shiftUpRPM - in.idleRPM, 1.0f);
  // The revs of the gearbox's band, or of the road speed when the gears keep the engine low
  // (most models pull their whole range in first): whichever is higher is what one hears.
  float geared = (std::max(in.rpm, in.idleRPM) - in.idleRPM) / band;
  float paced = std::abs(in.speed) / kFullRevsSpeed;
  float revs = std::clamp(std::max(geared, paced), 0.0f, 2.0f);
  mix.enginePitch = std::min(kIdlePitch + kPitchPerBand * revs, kMaxEnginePitch);
  if (in.engineRunning) {
    float throttle = std::clamp(in.throttle, 0.0f, 1.0f);
    mix.idleVolume = kEngineLevel * (1.0f - (1.0f - kIdleUnderLoad) * throttle);
    mix.loadVolume = kEngineLevel * throttle * (0.6f + 0.2f * std::min(revs, 2.0f));
  }
  float pace = std::clamp(std::abs(in.speed) / kRoadFullSpeed, 0.0f, 1.0f);
  mix.roadVolume = kRoadLevel * std::pow(pace, 0.8f);
  mix.roadPitch = 0.8f + 0.6f * pace;
  return mix;
}

bool carHasSiren(std::string_view carName) {
  return std::find(kSirenCars.begin(), kSirenCars.end(), carName) != kSirenCars.end();
}

CarAudio& addCarAudio(engine::Object& car, const CarAudioClips& clips) {
  engine::Object& holder = car.world().create("CarAudio", &car);
  auto loop = [&holder](const engine::AudioClipPtr& clip) {
    engine::AudioSource& source = holder.add<engine::AudioSource>();
    source.setClip(clip);
    source.setLoop(true);
    source.setVolume(0);
    spread(source);
    return &source;
  };
  CarAudio& audio = car.add<CarAudio>();
  audio.idle = loop(clips.engineIdle);
  audio.load = loop(clips.engineLoad);
  audio.road = loop(clips.road);
  return audio;
}

void CarAudio::awake() {
  control_ = object().get<VehicleControl>();
}

float CarAudio::throttleNow() const {
  const VehicleControl* control = control_.get();
  return control != nullptr && control->accel > 0 && !control->brake ? 1.0f : 0.0f;
}

void CarAudio::update() {
  const VehicleControl* control = control_.get();
  if (control == nullptr) {
    return;
  }
  auto dt = static_cast<float>(world().time().deltaTime);
  throttle_ = approach(throttle_, throttleNow(), kThrottleSeconds, dt);
  CarAudioInput input;
  input.engineRunning = hudEngineStarted();
  input.rpm = control->motorRPM;
  input.idleRPM = control->carSetting.idleRPM;
  input.shiftUpRPM = control->carSetting.shiftUpRPM;
  input.throttle = throttle_;
  input.speed = control->speed;
  CarAudioMix target = carAudioMix(input);
  mix_.idleVolume = approach(mix_.idleVolume, target.idleVolume, kLevelSeconds, dt);
  mix_.loadVolume = approach(mix_.loadVolume, target.loadVolume, kLevelSeconds, dt);
  mix_.roadVolume = approach(mix_.roadVolume, target.roadVolume, kLevelSeconds, dt);
  mix_.enginePitch = approach(mix_.enginePitch, target.enginePitch, kLevelSeconds, dt);
  mix_.roadPitch = target.roadPitch;
  struct Voice {
    engine::AudioSource* source;
    float volume, pitch;
  };
  for (const Voice& voice : {Voice{idle.get(), mix_.idleVolume, mix_.enginePitch},
                             Voice{load.get(), mix_.loadVolume, mix_.enginePitch},
                             Voice{road.get(), mix_.roadVolume, mix_.roadPitch}}) {
    if (voice.source == nullptr) {
      continue;
    }
    voice.source->setVolume(voice.volume);
    voice.source->setPitch(voice.pitch);
    // A loop that cannot be heard needs no voice; it starts again where it would have been.
    if (voice.volume > 0.001f && !voice.source->isPlaying()) {
      voice.source->play();
    } else if (voice.volume <= 0.001f && voice.source->isPlaying()) {
      voice.source->stop();
    }
  }
  placeOtherSources();
}

// The horn, the tick and the wheels' skid sources are made by the car itself, some only once a
// wheel first touches the ground; each gets the car's hearing distances when it appears.
void CarAudio::placeOtherSources() {
  if (!placedHorn_) {
    if (Cars* cars = object().get<Cars>(); cars != nullptr && cars->honk) {
      spread(*cars->honk);
      placedHorn_ = true;
    }
  }
  if (placedWheelSources_ == static_cast<int>(control_->Particle.size())) {
    return;
  }
  placedWheelSources_ = 0;
  for (const engine::Ref<engine::Object>& particle : control_->Particle) {
    if (engine::AudioSource* sound = particle ? particle->get<engine::AudioSource>() : nullptr) {
      spread(*sound);
      ++placedWheelSources_;
    }
  }
}

}  // namespace game
