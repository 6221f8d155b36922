// A real car with its sounds on a flat street: the engine follows the revs and the pedal, the
// tyres follow the speed, a hard stop squeals, and only siren cars carry a siren.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "game/sound/car_audio.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/vehicle_fixture.h"
#include "game/vehicle/vehicle_hud_links.h"
#include "scenes/sound/sound_bank.h"
#include "scenes/sound/sound_wiring.h"

namespace game::testing_support {
namespace {

// Calls carAudioMix directly, with no world or car. Each input is a copy of an earlier one with a
// field or two changed, so a failed check points at the field that differs.
TEST(CarAudioMix, FollowsEngineThrottleAndSpeed) {
  CarAudioInput idle{.engineRunning = true, .rpm = 0};
  CarAudioInput revving = idle;
  revving.rpm = 2500;
  revving.throttle = 1;
  // Copied from the revving input, so revs stay at 2500 and the pedal stays down. Silence must
  // then come from engineRunning alone, not from zero revs.
  CarAudioInput off = revving;
  off.engineRunning = false;
  CarAudioInput rolling = idle;
  rolling.speed = 40;

  CarAudioMix atIdle = carAudioMix(idle);
  EXPECT_GT(atIdle.idleVolume, 0.3f);
  EXPECT_EQ(atIdle.loadVolume, 0.0f);
  EXPECT_EQ(atIdle.roadVolume, 0.0f);
  CarAudioMix pulling = carAudioMix(revving);
  EXPECT_GT(pulling.loadVolume, pulling.idleVolume);
  EXPECT_GT(pulling.enginePitch, 1.8f * atIdle.enginePitch);
  CarAudioMix silent = carAudioMix(off);
  EXPECT_EQ(silent.idleVolume + silent.loadVolume, 0.0f);
  CarAudioMix moving = carAudioMix(rolling);
  EXPECT_GT(moving.roadVolume, 0.3f);
  EXPECT_GT(moving.roadPitch, atIdle.roadPitch);
  // Revs past the cut-off never send the pitch beyond what a voice can play.
  revving.rpm = 1e6f;
  EXPECT_LE(carAudioMix(revving).enginePitch, engine::AudioSource::kMaxPitch);
}

class CarSoundTest : public VehicleTest {
 protected:
  CarSoundTest() {
    world.addSystem<engine::AudioSystem>(engine::AudioSettings{.silent = true});
    VehicleHudLinks& hud = vehicleHud();
    hud.present = [] { return true; };
    hud.engineStarted = [this] { return engineOn; };
  }
  // The engineStarted link captures this fixture, so the links are reset here. Left in place, a
  // later call through them would reach a destroyed object.
  ~CarSoundTest() override { resetVehicleHud(); }

  // Builds the named car, dresses it with its sounds and leaves its VehicleControl in car. The
  // tests and skidding() read car, so this has to run first.
  CarAudio& spawnWithSound(const std::string& name) {
    CarModel model = loadCarModel(KB_ASSET_DIR, name);
    engine::Object* root = nullptr;
    {
      engine::World::BuildScope scope(world);
      root = buildCarRig(world.persistentScene(), model).root;
      root->setName(name);
      root->setPosition({0, 0.55f, 0});
      scenes::sound::dressCarAudio(*root);
    }
    car = root->get<VehicleControl>();
    car->maxSpeed = kCatalogueSpeed;
    return *root->get<CarAudio>();
  }

  // True when at least one of the car's particle objects is playing the skid clip. Empty slots and
  // particles without a source are passed over, and the clip is compared because a source playing
  // another sound must not count as a squeal.
  bool skidding() const {
    for (const auto& particle : car->Particle) {
      auto* sound = particle ? particle->get<engine::AudioSource>() : nullptr;
      if (sound != nullptr && sound->isPlaying() &&
          sound->clip() == scenes::sound::soundBank().skid) {
        return true;
      }
    }
    return false;
  }

  bool engineOn = true;
};

TEST_F(CarSoundTest, EngineRoadAndSkidFollowTheDriving) {
  CarAudio& audio = spawnWithSound("Ford_Mustang");
  run(5);  // settled, past the gearbox's start-up lock
  const CarAudioMix rest = audio.mix();
  EXPECT_GT(rest.idleVolume, 0.3f);
  EXPECT_LT(rest.roadVolume, 0.02f);
  EXPECT_TRUE(audio.idle->isPlaying());
  EXPECT_FALSE(audio.road->isPlaying());

  // The highest pitch is kept rather than the last one, so a pitch that has dropped again by the
  // end of the four seconds doesn't fail the check.
  float highestPitch = 0;
  run(4, [&] {
    pedals(kForwardPedal, 0);
    highestPitch = std::max(highestPitch, audio.mix().enginePitch);
    return true;
  });
  EXPECT_GT(audio.mix().loadVolume, audio.mix().idleVolume);
  EXPECT_GT(highestPitch, 1.5f * rest.enginePitch);
  EXPECT_GT(audio.mix().roadVolume, 0.15f);
  EXPECT_TRUE(audio.road->isPlaying());

  // Braking through a full turn: the front tyres slide and squeal.
  bool squealed = false;
  run(1.5, [&] {
    pedals(0, kBrakePedal);
    car->steerAmount = 1;
    // Latches once true. A squeal heard at one moment of the stop is enough, even if the tyres are
    // quiet when the run ends.
    squealed = squealed || skidding();
    return true;
  });
  EXPECT_TRUE(squealed);

  // The engineStarted link reads this flag on each call, so changing it stops the engine as far as
  // the sounds can tell. The sum is held below 0.01 rather than to exact zero.
  engineOn = false;
  run(1);
  EXPECT_LT(audio.mix().idleVolume + audio.mix().loadVolume, 0.01f);
}

TEST_F(CarSoundTest, OnlySirenCarsCarryASiren) {
  for (const auto& [name, siren] : {std::pair{"Fire_Truck", true}, {"Ford_Mustang", false}}) {
    SCOPED_TRACE(name);
    spawnWithSound(name);
    Cars* cars = car->object().get<Cars>();
    ASSERT_NE(cars, nullptr);
    EXPECT_EQ(static_cast<bool>(cars->PoliceSiren), siren);
    if (siren) {
      EXPECT_EQ(cars->PoliceSiren->clip(), scenes::sound::soundBank().siren);
      EXPECT_TRUE(cars->PoliceSiren->loop());
      EXPECT_FALSE(cars->PoliceSiren->isPlaying());  // the HUD sounds it when the level opens
    }
    // Both cars spawn at the same spot, so the first is destroyed and a frame is run before the
    // next is built. The car pointer must not be used again until spawnWithSound sets it.
    world.destroy(&car->object());
    world.frame(kFrame);
  }
}

}  // namespace
}  // namespace game::testing_support
