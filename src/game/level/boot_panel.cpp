/*
 * Registers LoadMain before scheduling it by name; the delayed call then opens kNextScene.
 */
#include "game/level/boot_panel.h"

#include "engine/scene/world.h"

namespace game {

void BootPanel::start() {
  action("LoadMain", [this](std::string_view) { world().loadScene(kNextScene); });
  invoke("LoadMain", kShowSeconds);
}

}  // namespace game
