// Speed camera, roll-over curve, slippery stretch and the challenge levels' speed-zone switch.
#include "game/rules/speed_hazards.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/level/game_manager.h"
#include "game/rules/zone_steps.h"
#include "game/services/ad_show.h"
#include "game/state/game_constants.h"
#include "game/state/zel_game_constants.h"
#include "game/vehicle/vehicle_control.h"

namespace game {

void PhotoEnforced_Trigger::awake() {
  reason = AdShow::AdFanYi("限速！", "Speed limit!");
}

// The speed is judged at the moment of entry and there is no stay handler, so speeding up inside
// the zone is not fined.
void PhotoEnforced_Trigger::onTriggerEnter(engine::Collider& other) {
  GameManager* gm = zone::manager();
  if (!zone::isPlayerCar(other) || gm == nullptr ||
      !zone::aboveMph(zone::playerSpeed(), allowedSpeedLimit)) {
    return;
  }
  // The camera also fines in free drive, and sets no rule flag.
  zone::Fine(zone::RoadSignPenalty(), reason);
  GameConstants::run.signaldemage += 1;
  gm->notificationTime = kNotificationSeconds;
}

// The action is registered under its name at construction, so it exists before onTriggerStay can
// schedule it with the same string.
TruckRollOver_Trigger::TruckRollOver_Trigger() {
  action("RollOver", [this](std::string_view) {
    ZelGameConstants::run.Level_win_lose = false;
    if (GameManager* gm = zone::manager()) {
      gm->currentGameState = GameManager::AllGameStates::GAMELOSE;
    }
    // Loaded alone at once, so no revive offer is shown.
    world().loadScene(kLossScene);
  });
}

// Judged on stay rather than on entry, so a truck that speeds up inside the curve is caught too.
void TruckRollOver_Trigger::onTriggerStay(engine::Collider& other) {
  if (rolling || !zone::isPlayerCar(other) || zone::manager() == nullptr ||
      !zone::aboveMph(zone::playerSpeed(), allowedSpeedLimit)) {
    return;
  }
  // Set before the countdown is scheduled; later stay calls then return early and cannot queue a
  // second loss.
  rolling = true;
  invoke("RollOver", kRollOverSeconds);
}

void SkidSign::onTriggerStay(engine::Collider& other) {
  if (!zone::isPlayerCar(other)) {
    return;
  }
  if (VehicleControl* car = zone::playerControl()) {
    // The raw reading is compared here, without the mph factor. At the default of 20, a reading of
    // 19 keeps stiffness 3.0, while exactly 20 already drops it to 0.5.
    const bool slow = zone::playerSpeed() < static_cast<float>(skidSpeedLimit);
    car->carSetting.stiffness = slow ? kGrip : kSlipGrip;
  }
}

void SkidSign::onTriggerExit(engine::Collider& other) {
  if (!zone::isPlayerCar(other)) {
    return;
  }
  if (VehicleControl* car = zone::playerControl()) {
    // Stay calls end once the car is out, so the grip must be put back here or the car would go on
    // sliding.
    car->carSetting.stiffness = kGrip;
  }
}

void SpeedCollider::awake() {
  if (ZelGameConstants::run.isMissionMode && SpeedColliders) {
    SpeedColliders->setActive(false);
  }
}

}  // namespace game
