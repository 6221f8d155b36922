/*
 * Keeps one shared set of HUD hooks, built on first use; a reset empties it in place, so
 * references already handed out stay valid.
 */
#include "game/vehicle/vehicle_hud_links.h"

namespace game {

VehicleHudLinks& vehicleHud() {
  static VehicleHudLinks links;
  return links;
}

void resetVehicleHud() {
  vehicleHud() = VehicleHudLinks{};
}

bool hudPresent() {
  const VehicleHudLinks& links = vehicleHud();
  return links.present && links.present();
}

bool hudEngineStarted() {
  const VehicleHudLinks& links = vehicleHud();
  return hudPresent() && links.engineStarted && links.engineStarted();
}

}  // namespace game
