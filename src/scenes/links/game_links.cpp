/*
 * Fills the HUD's and the level manager's link tables with functions that reach the camera rig and
 * the player's car. Each function looks its target up when it is called, so the links can be set
 * before a level exists and still work after the level changes. With no target, a camera call does
 * nothing and the car link gives null.
 */
#include "scenes/links/game_links.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/hud/hud_links.h"
#include "game/level/level_links.h"
#include "game/vehicle/car_cameras.h"
#include "scenes/links/player_car_adapter.h"
#include "scenes/models/car_prefab.h"

namespace scenes {

namespace {

// Null when there is no current world or the world has no rig.
game::CarCameras* cameraRig() {
  engine::World* world = engine::World::current();
  return world != nullptr ? world->findComponent<game::CarCameras>() : nullptr;
}

// Runs `act` on the level's camera rig when there is one.
template <typename Act>
void withRig(Act act) {
  if (game::CarCameras* rig = cameraRig()) {
    act(*rig);
  }
}

void connectCameras(game::HudCameras& cameras) {
  cameras.BackCam = [] { withRig([](game::CarCameras& rig) { rig.BackCam(); }); };
  cameras.NormalCam = [] { withRig([](game::CarCameras& rig) { rig.NormalCam(); }); };
  cameras.StartCam = [] { withRig([](game::CarCameras& rig) { rig.StartCam(); }); };
  cameras.setHeadlightsOn = [](bool on) {
    withRig([on](game::CarCameras& rig) { rig.headlightsOn = on; });
  };
  cameras.setWaiting = [](bool waiting) {
    withRig([waiting](game::CarCameras& rig) { rig.isWaiting = waiting; });
  };
  // The clip distance belongs to the camera on the rig's own object; a rig without one ignores the
  // call.
  cameras.setFarClip = [](float metres) {
    withRig([metres](game::CarCameras& rig) {
      if (engine::Camera* lens = rig.object().get<engine::Camera>()) {
        lens->farPlane = metres;
      }
    });
  };
}

}  // namespace

void connectGameLinks() {
  models::connectCarModels();
  game::HudLinks& hud = game::hudLinks();
  // Callers must check for null, which they get until the running level has a car with a
  // controller.
  hud.car = []() -> game::HudCar* { return PlayerCarAdapter::current(); };
  connectCameras(hud.cameras);
  game::levelLinks().normalCam = [] { withRig([](game::CarCameras& rig) { rig.NormalCam(); }); };
}

}  // namespace scenes
