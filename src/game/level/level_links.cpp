/*
 * Keeps one shared table of hooks, built on first use with only the car lookup filled in and
 * assigned afresh on reset.
 */
#include "game/level/level_links.h"

#include "engine/scene/object.h"

namespace game {

namespace {

LevelLinks defaults() {
  LevelLinks links;
  links.carOf = [](engine::Object& car) { return car.getInChildren<CarLink>(true); };
  return links;
}

}  // namespace

LevelLinks& levelLinks() {
  static LevelLinks links = defaults();
  return links;
}

HudLink* levelHud() {
  const auto& find = levelLinks().hud;
  // Calling an empty std::function throws, so an unconnected hook reads as no HUD.
  return find ? find() : nullptr;
}

void resetLevelLinks() {
  levelLinks() = defaults();
}

}  // namespace game
