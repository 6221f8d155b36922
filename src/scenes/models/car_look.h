#pragma once
// The materials and sounds of a car: glossy paint in each colour variant with a contrasting
// stripe, trim, chrome, glass, lamp lenses and the glows of lit lamps; the engine's hum, the
// horn and the blinker tick, made by code once and shared by every car.
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "game/vehicle/car_model.h"

namespace scenes::models {

struct CarMaterials {
  std::vector<engine::MaterialPtr> paint;   // one per colour variant
  std::vector<engine::MaterialPtr> stripe;  // one per variant, contrasting with its paint
  engine::MaterialPtr trim, chrome, glass, headLens, tailLens, amberLens;
  engine::MaterialPtr tyre, rim, interior;
  engine::MaterialPtr brakeGlow, reverseGlow, blinkerGlow, headGlow;
  engine::MaterialPtr canvas, dark;  // white under vertex colours; matte black
  engine::MaterialPtr beaconRed, beaconBlue, accentGlow, flame;
  engine::MaterialPtr beaconRedDark, beaconBlueDark;  // the light bar's lenses while it rests
};

CarMaterials makeCarMaterials(const game::CarModel& model);

struct CarSounds {
  engine::AudioClipPtr engine;  // a seamless loop, pitched by the controller
  engine::AudioClipPtr horn;
  engine::AudioClipPtr tick;
};

const CarSounds& carSounds();

}  // namespace scenes::models
