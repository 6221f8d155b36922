// Per-wheel dust and skid sound, chosen by the ground's tag from the model's table.
#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/vehicle/vehicle_control.h"
#include "game/vehicle/wheel_dust.h"

namespace game {

namespace {

constexpr float kSkidSlip = 0.5f;      // m/s sideways: the skid sound
constexpr float kSkidDustSlip = 0.6f;  // m/s sideways: dust
constexpr float kLooseGroundSpeed = 5.0f;
constexpr float kLooseGroundVolume = 0.5f;
constexpr float kSkidFullVolumeSpeed = 60.0f;
constexpr float kFadeRate = 10.0f;  // per second

// The emitter hangs on the car rather than on the wheel, so the wheel's spin does not carry it
// round. Its looping sound is fully positional.
engine::Object& makeParticle(engine::Object& car, const engine::Object& wheel) {
  engine::Object& particle = car.world().create("WheelParticle", &car);
  particle.setPosition(wheel.position());
  particle.add<WheelDust>();
  engine::AudioSource& sound = particle.add<engine::AudioSource>();
  sound.setSpatialBlend(1);
  sound.setLoop(true);
  return particle;
}

}  // namespace

void VehicleControl::wheelDust(WheelComponent& wheel, int index, const std::string& groundTag,
                               float sidewaysSlip) {
  if (!carParticles.brakeParticlePerfab || !wheel.wheel) {
    return;
  }
  auto slot = static_cast<std::size_t>(index);
  // Each wheel's emitter is made on first need and then reused from its slot.
  if (!Particle[slot]) {
    Particle[slot] = &makeParticle(object(), *wheel.wheel);
  }
  engine::Object& particle = *Particle[slot];
  engine::AudioSource* sound = particle.get<engine::AudioSource>();
  WheelDust* dust = particle.get<WheelDust>();
  if (sound == nullptr || dust == nullptr) {
    return;
  }
  float slide = std::abs(sidewaysSlip);
  bool loose = false;
  // A tag the table lacks leaves loose false, and the clip and colour as they were. The brake clip
  // goes in at once, the ground clip only while the source is not playing.
  for (const HitGround& ground : carSetting.hitGround) {
    if (ground.tag != groundTag) {
      continue;
    }
    loose = ground.grounded;
    if ((brake || slide > kSkidSlip) && speed > 1) {
      if (sound->clip() != ground.brakeSound) {
        sound->setClip(ground.brakeSound);
      }
    } else if (sound->clip() != ground.groundSound && !sound->isPlaying()) {
      sound->setClip(ground.groundSound);
    }
    dust->color = ground.brakeColor;
  }
  if (loose && speed > kLooseGroundSpeed && !brake) {
    dust->on = true;
    sound->setVolume(kLooseGroundVolume);
    if (!sound->isPlaying()) {
      sound->play();
    }
  } else if ((brake || slide > kSkidDustSlip) && speed > 1) {
    // Under braking or in a slide, the rear wheels (index 2 and 3) raise dust; the front ones join
    // in only while accel is negative.
    bool skid = accel < 0 || index >= 2;
    if (skid) {
      if (!sound->isPlaying()) {
        sound->play();
      }
      dust->on = true;
      // Speed 30 gives volume 0.5; 60 and above gives 1.
      sound->setVolume(std::clamp(speed / kSkidFullVolumeSpeed, 0.0f, 1.0f));
    }
  } else {
    dust->on = false;
    float seconds = static_cast<float>(world().time().deltaTime);
    // A 0.02 s frame gives t = 0.2 and keeps 80% of the volume; the clamp stops a frame longer
    // than 0.1 s from turning the volume negative.
    float t = std::clamp(kFadeRate * seconds, 0.0f, 1.0f);
    sound->setVolume(sound->volume() * (1 - t));
  }
}

}  // namespace game
