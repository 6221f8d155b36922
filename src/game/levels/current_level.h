#pragma once
// The level whose scene was built last: its layout (route, spots, zones) for the probe's route
// and the test driver, and the town map the level scenes share.
#include <glm/glm.hpp>

#include <filesystem>
#include <vector>

#include "game/levels/level_layout.h"
#include "game/map/map_model.h"

namespace game::levels {

// The lawful path of the current level as [x, z] points at most 2 m apart; empty outside a level.
std::vector<glm::vec2> currentRoute();
// The layout of the level built last, or null.
const LevelLayout* currentLevel();
void setCurrentLevel(LevelLayout layout);

// The town map, loaded once from the assets folder on first use.
const map::MapModel& townMap(const std::filesystem::path& assetRoot);

// Forgets the current level (a new run in the same process); the map stays loaded.
void resetCurrentLevel();

}  // namespace game::levels
