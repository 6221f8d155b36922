/*
 * Announces loading, waits in real time so the time scale has no effect, then requests the next
 * scene.
 */
#include "game/level/start_panel.h"

#include "engine/scene/world.h"
#include "game/services/ad_show.h"

namespace game {

void StartPanel::start() {
  AdShow::AdLoad();
  startRoutine(loadMain());
}

engine::Routine StartPanel::loadMain() {
  co_await engine::WaitRealSeconds{kShowSeconds};
  world().loadScene(kNextScene);
  AdShow::AdLoadEnd();
}

}  // namespace game
