// The crossroads blinker check: a turn out of the crossroads with the matching blinker pays.
#include "game/rules/blinker_reward.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/hud/ui_manager.h"
#include "game/rules/zone_steps.h"
#include "game/services/ad_show.h"
#include "game/services/game_services_helper.h"
#include "game/state/prefs.h"
#include "game/state/zel_game_constants.h"
#include "game/vehicle/vehicle_control.h"

namespace game {

bool BlinkerReward::blinkerTutorialComplete() {
  return Prefs::arrays().getBool(kTutorialKey, false);
}

void BlinkerReward::setBlinkerTutorialComplete(bool done) {
  Prefs::arrays().setBool(kTutorialKey, done);
  // Saved at once, so the notice is not left depending on a later save.
  Prefs::save();
}

void BlinkerReward::onTriggerEnter(engine::Collider& other) {
  // A held myCar means the zone is occupied, so another collider of the car entering does not
  // repeat the steps below.
  if (!zone::isPlayerCar(other) || myCar) {
    return;
  }
  if (!blinkerTutorialComplete()) {
    if (UIManager::ui != nullptr) {
      UIManager::ui->ShowBlinkersNotification();
    }
    setBlinkerTutorialComplete(true);
  }
  myCar = zone::playerControl();
  isActive = true;
}

void BlinkerReward::onTriggerStay(engine::Collider& other) {
  if (!zone::isPlayerCar(other) || !myCar) {
    return;
  }
  // With both blinkers off neither branch runs, so the flags keep the last side shown.
  if (myCar->isLeftBlinkerOn) {
    leftBlinkerStarted = true;
    rightBlinkerStarted = false;
  } else if (myCar->isRightBlinkerOn) {
    leftBlinkerStarted = false;
    rightBlinkerStarted = true;
  }
}

void BlinkerReward::onTriggerExit(engine::Collider& other) {
  if (zone::isPlayerCar(other)) {
    myCar = {};
    isActive = false;
  }
}

void TurnSubColliders::awake() {
  if (engine::Object* parent = object().parent()) {
    rewardCol_ = parent->get<BlinkerReward>();
  }
}

void TurnSubColliders::onTriggerEnter(engine::Collider& other) {
  if (!zone::isPlayerCar(other) || !rewardCol_) {
    return;
  }
  // The zone is not active yet, so the car is arriving from outside and this is its way in. Once
  // the zone is active, the same trigger is read as the way out.
  if (!rewardCol_->isActive) {
    enterFromThisSide = true;
    return;
  }
  VehicleControl* car = rewardCol_->myCar.get();
  if (car == nullptr) {
    return;
  }
  // The test is made on the exit side, looking back at where the car came in. A car entering from
  // the south and leaving by the west has turned left; seen from the west side facing the
  // crossroads, south is on the right, hence rightSide for the left blinker.
  const bool left = car->isLeftBlinkerOn && rightSide && rightSide->enterFromThisSide;
  // Left is settled first, so one exit matches one direction at most and pays once.
  const bool right = !left && car->isRightBlinkerOn && leftSide && leftSide->enterFromThisSide;
  if (!left && !right) {
    return;
  }
  GameServicesHelper::UnlockAchievements(ZelGameConstants::ACH_Quick_Learner);
  zone::Reward(zone::BlinkerReward(),
               AdShow::AdFanYi("转向灯使用正确！", "Blinkers used correctly!"));
}

}  // namespace game
