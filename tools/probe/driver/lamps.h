#pragma once
// The test driver's hand on the lamps and its foot in the weather. After dark it switches the
// lights on and drives on high beam, dipping it while a car comes the other way; in fog and
// snow it drives on dipped beam, as high beam only lights up the fog. On snow it cruises slower,
// below the speed at which the tyres lose their grip.
#include "driver/level_plan.h"

namespace engine {
class World;
}
namespace game {
class VehicleControl;
}

namespace probe {

// The action of the lamp button to tap now ("ToggleHeadlights", "ToggleUpperDipper"), or
// nullptr when the lamps are as the conditions want them.
const char* lampToTap(const engine::World& world, const game::VehicleControl& car);

// True in the night levels, whose day and night limits judge by the night figure.
bool nightDrive();

// The plan as the weather of the running level wants it driven.
LevelPlan forWeather(LevelPlan plan, bool lawful);

}  // namespace probe
