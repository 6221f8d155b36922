#include "game/level/reset_level.h"

#include <string>

#include "engine/scene/world.h"

namespace game {

void ResetLevel::awake() {
  action("Reset", [this](std::string_view) { Reset(); });
}

void ResetLevel::Reset() {
  // A copy: the name belongs to the world, which changes it when the load happens.
  const std::string scene = world().activeScene();
  world().loadScene(scene);
}

}  // namespace game
