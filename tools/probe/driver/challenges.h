#pragma once
// What the test driver does in the challenges that hand the drive on: in a relay or a multi-car
// level every spot before the last is a hand-over, reached at rest. The driver stops there, holds
// until the level has counted the spot (and so has put it in the next car), then drives on from
// wherever the new car stands. In a race it drives at the limits.
#include "driver/level_plan.h"

namespace game::levels {
struct LevelLayout;
}

namespace probe {

// Adds the hand-over stops of a relay or multi-car level; other levels' plans pass unchanged.
LevelPlan forHandOvers(LevelPlan plan, const game::levels::LevelLayout& layout);
// In a race against a rival, drives at the level's limits rather than at its easy pace.
LevelPlan forRivals(LevelPlan plan, const game::levels::LevelLayout& layout);

}  // namespace probe
