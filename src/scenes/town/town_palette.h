#pragma once
// The materials of the town at one hour of the day, one per slot, made once per run and shared
// by every scene of that hour.
#include <array>

#include "engine/render/material.h"
#include "scenes/town/sign_atlas.h"
#include "scenes/town/town_scene.h"
#include "scenes/town/town_slots.h"

namespace scenes::town {

struct Palette {
  std::array<engine::MaterialPtr, kSlotCount> materials;
  const engine::MaterialPtr& operator[](Slot slot) const { return materials[index(slot)]; }
};

// `signs` holds every sign face; it is the same for every hour.
const Palette& palette(TimeOfDay time, const SignAtlas& signs, Weather weather = Weather::Clear);

}  // namespace scenes::town
