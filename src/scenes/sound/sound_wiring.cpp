/*
 * Hands the sound bank's clips to the game's components: shared services for a scene, a music
 * source for a level manager, and engine, skid and siren sounds for a car. Each of the three
 * public functions fetches the bank first, so whichever runs earliest waits until rendering is
 * done.
 */
#include "scenes/sound/sound_wiring.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/level/audio_manager.h"
#include "game/screens/settings.h"
#include "game/sound/car_audio.h"
#include "game/sound/menu_music.h"
#include "game/sound/ui_sounds.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/vehicle_control.h"
#include "scenes/sound/sound_bank.h"

namespace scenes::sound {

namespace {

// Ground the tyres meet: hard surfaces squeal and smoke, loose ones crunch and throw dust.
struct Ground {
  const char* tag;
  bool loose;
  glm::vec4 dust;
};
// Each row becomes one HitGround entry, in this order; "Untagged" repeats the street's values.
constexpr Ground kGrounds[] = {
    {"street", false, {0.86f, 0.86f, 0.88f, 0.55f}},
    {"Untagged", false, {0.86f, 0.86f, 0.88f, 0.55f}},
    {"grass", true, {0.45f, 0.38f, 0.26f, 0.6f}},
    {"dirt", true, {0.62f, 0.5f, 0.34f, 0.7f}},
};

void skidTable(engine::Object& car, game::VehicleControl& control, const SoundBank& bank) {
  // The default table is only for a car that has none, so entries set earlier are kept and a
  // second call adds no duplicates.
  if (control.carSetting.hitGround.empty()) {
    for (const Ground& ground : kGrounds) {
      game::HitGround entry;
      entry.tag = ground.tag;
      entry.grounded = ground.loose;
      entry.brakeSound = ground.loose ? bank.gravel : bank.skid;
      // Loose ground uses the gravel clip for both sounds; hard ground gets the skid clip for
      // braking and no ground sound.
      entry.groundSound = ground.loose ? bank.gravel : nullptr;
      entry.brakeColor = ground.dust;
      control.carSetting.hitGround.push_back(entry);
    }
  }
  if (!control.carParticles.brakeParticlePerfab) {
    // The wheels' dust and skid sources are made after this; it only has to exist.
    engine::Object& dust = car.world().create("BrakeParticle", &car);
    dust.setActive(false);
    control.carParticles.brakeParticlePerfab = &dust;
  }
}

void siren(engine::Object& car, game::Cars& cars, const SoundBank& bank) {
  // The siren has a child object to itself, which keeps its source apart from any on the car.
  engine::Object& holder = car.world().create("Siren", &car);
  engine::AudioSource& source = holder.add<engine::AudioSource>();
  source.setClip(bank.siren);
  source.setLoop(true);
  source.setSpatialBlend(1);
  source.setDistances(game::CarAudio::kNearMetres, game::CarAudio::kFarMetres);
  // Nothing here starts the siren; Cars only receives a pointer to the source.
  cars.PoliceSiren = &source;
}

}  // namespace

void addSoundServices(engine::Scene& scene) {
  // The reference stays good after this call because the shared future holding the bank lives for
  // the rest of the program.
  const SoundBank& bank = soundBank();
  auto& shared = scene.create("AudioManager").add<game::AudioManager>();
  shared.BGAudio = bank.drivingMusic;
  shared.honkAudio = bank.horn;
  shared.blipAudio = bank.tick;
  scene.create("MenuMusic").add<game::MenuMusic>().track = bank.menuMusic;
  scene.create("EffectsVolume").add<game::EffectsVolume>();
  auto& screens = scene.create("UiSounds").add<game::UiSounds>();
  screens.click = bank.click;
  screens.coin = bank.coin;
  screens.win = bank.win;
}

void addLevelMusic(engine::Object& manager) {
  const SoundBank& bank = soundBank();
  engine::AudioSource& music = manager.add<engine::AudioSource>();
  // front() on an empty list is undefined, so without tracks the source is still set up but gets
  // no clip here.
  if (!bank.drivingMusic.empty()) {
    music.setClip(bank.drivingMusic.front());
  }
  music.setLoop(true);
  music.setGroup(engine::AudioGroup::Music);
  // The source is set up and disabled before ControlMusic joins the same object.
  music.setEnabled(false);
  manager.add<game::ControlMusic>();
}

void dressCarAudio(engine::Object& car) {
  const SoundBank& bank = soundBank();
  game::addCarAudio(car, {bank.engineIdle, bank.engineLoad, bank.road});
  // A car without VehicleControl still gets its engine and road sounds and just skips the skid
  // table.
  if (auto* control = car.get<game::VehicleControl>()) {
    skidTable(car, *control, bank);
  }
  game::Cars* cars = car.get<game::Cars>();
  // Both are needed: the Cars component to receive the source and a name that counts as having a
  // siren.
  if (cars != nullptr && game::carHasSiren(car.name())) {
    siren(car, *cars, bank);
  }
}

}  // namespace scenes::sound
