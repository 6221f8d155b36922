// The car's sounds come from the game's sound bank, made by code once and shared by every car.
#include "scenes/models/car_look.h"
#include "scenes/sound/sound_bank.h"

namespace scenes::models {

const CarSounds& carSounds() {
  static const CarSounds sounds = [] {
    const sound::SoundBank& bank = sound::soundBank();
    return CarSounds{bank.engineIdle, bank.horn, bank.tick};
  }();
  return sounds;
}

}  // namespace scenes::models
