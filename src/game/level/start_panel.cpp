#include "game/level/boot_panel.h"

#include "engine/scene/world.h"
#include "game/services/ad_show.h"

namespace game {

void BootPanel::start() {
  AdShow::AdLoad();
  startRoutine(loadMain());
}

engine::Routine BootPanel::loadMain() {
  co_await engine::WaitRealSeconds{kShowSeconds};
  world().loadScene(kNextScene);
  AdShow::AdLoadEnd();
}

}  // namespace game
