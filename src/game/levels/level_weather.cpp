/*
 * Keeps one set of rain scenes for the whole program; a scene must be marked before its town is
 * asked for, or it gets the town by hour.
 */
#include "game/levels/level_weather.h"

#include <set>

namespace game::levels {

namespace {

// The transparent comparison lets rainsIn search with a string_view without building a string.
std::set<std::string, std::less<>>& rainLevels() {
  static std::set<std::string, std::less<>> levels;
  return levels;
}

}  // namespace

void markRainLevel(const std::string& levelScene) {
  rainLevels().insert(levelScene);
}

bool rainsIn(std::string_view levelScene) {
  return rainLevels().find(levelScene) != rainLevels().end();
}

std::string townSceneFor(std::string_view levelScene, std::string_view byHour) {
  return std::string(rainsIn(levelScene) ? kRainTownScene : byHour);
}

}  // namespace game::levels
