// Stop and yield lines: a reward for the proper stop, a fault for running into the stopper.
#include "game/rules/stop_signs.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/level/game_manager.h"
#include "game/services/ad_show.h"

namespace game {

namespace {

// Both limits are inclusive: a reading of 20 satisfies a yield sign but not a stop sign.
bool stoppedAt(float speed, bool yield) {
  return speed <= (yield ? kYieldReading : kStoppedReading);
}

void hide(engine::Object* object) {
  if (object != nullptr) {
    object->setActive(false);
  }
}

engine::Ref<CarLink> playerCarLink() {
  GameManager* gm = zone::manager();
  return gm != nullptr ? gm->myCar : engine::Ref<CarLink>();
}

}  // namespace

void StopSign::awake() {
  // The stopper becomes the sign's sibling, so hiding it never hides the sign.
  if (myChild && !isStopper) {
    myChild->setParent(object().parent());
  }
}

void StopSign::onTriggerEnter(engine::Collider& other) {
  if (isStopper || !zone::isPlayerCar(other)) {
    return;
  }
  presence_.arrive();
  // The link is held while the car is in the zone; onTriggerStay does nothing when it is empty.
  playerCar = playerCarLink();
}

void StopSign::onTriggerStay(engine::Collider& other) {
  if (isStopper || !zone::isPlayerCar(other) || !playerCar ||
      !stoppedAt(playerCar->speed(), isYieldStopSign)) {
    return;
  }
  carStopped = true;
  // The stopper is hidden before the reward is considered, so a stop that earns nothing still
  // opens the way.
  hide(myChild.get());
  if (rewarded || collidedWithWrongSide) {
    return;
  }
  // The two flags last differently: onTriggerExit clears collidedWithWrongSide, but nothing here
  // clears rewarded, which keeps the reward to one payment.
  rewarded = true;
  collidedWithWrongSide = true;
  hide(object().parent());
  const int reward = zone::RoadSignReward();
  if (isYieldStopSign) {
    zone::Reward(reward, AdShow::AdFanYi("遵守了让行标志！", "Yield sign followed!"));
  } else {
    zone::Reward(reward, AdShow::AdFanYi("遵守了停车标志！", "Stop sign followed!"));
  }
}

// Resets the pair for the next pass once the last collider is out: the stopper comes back with its
// own carStopped cleared.
void StopSign::onTriggerExit(engine::Collider& other) {
  if (isStopper || !zone::isPlayerCar(other) || !presence_.leave()) {
    return;
  }
  collidedWithWrongSide = false;
  playerCar = {};
  carStopped = false;
  if (myChild) {
    myChild->setActive(true);
    if (auto* stopper = myChild->get<StopSign>()) {
      stopper->carStopped = false;
    }
  }
}

// A child set in the scene is kept. A stopper is left out, so it does not adopt a child of its
// own.
void StopSign1::awake() {
  if (!isStopper && !myChild && !object().children().empty()) {
    myChild = object().children().front();
  }
}

StopSign1* StopSign1::stopper() const {
  return myChild ? myChild->get<StopSign1>() : nullptr;
}

// One class plays both roles. The sign zone records the car, while the stopper judges it; a stop
// in the sign zone hides the stopper, so a car that reaches an active one has not made that stop.
void StopSign1::onTriggerEnter(engine::Collider& other) {
  if (!zone::isPlayerCar(other)) {
    return;
  }
  if (!isStopper) {
    presence_.arrive();
    playerCar = playerCarLink();
    return;
  }
  GameManager* gm = zone::manager();
  // On the stopper, carStopped means the fault has been counted. It keeps a second collider of the
  // same car from adding another, until the sign's exit clears it.
  if (carStopped || gm == nullptr) {
    return;
  }
  // Into the stopper without a stop: a fault that costs no coins and shows no words.
  zone::Flag();
  if (instantGameOver) {
    gm->currentDamage = 0;
    gm->currentGameState = GameManager::AllGameStates::GAMELOSE;
  }
  zone::Redraw();
  zone::LoseCheck();
  carStopped = true;
  if (disableAfterStop) {
    // The paired sign's onTriggerExit activates its child again, so this holds until the car
    // leaves the sign zone.
    object().setActive(false);
  }
}

void StopSign1::onTriggerStay(engine::Collider& other) {
  if (isStopper || !zone::isPlayerCar(other) || !playerCar ||
      !stoppedAt(playerCar->speed(), isYieldStopSign)) {
    return;
  }
  carStopped = true;
  hide(myChild.get());
}

void StopSign1::onTriggerExit(engine::Collider& other) {
  if (isStopper || !zone::isPlayerCar(other) || !presence_.leave()) {
    return;
  }
  playerCar = {};
  carStopped = false;
  if (myChild) {
    myChild->setActive(true);
    // stopper() is null when the child carries no StopSign1; the child is still shown again.
    if (StopSign1* line = stopper()) {
      line->carStopped = false;
    }
  }
}

void CorrectEntryForStop::onTriggerEnter(engine::Collider& other) {
  if (zone::isPlayerCar(other) && myStop) {
    // StopSign then hides its stopper on a stop as usual but skips the reward.
    myStop->collidedWithWrongSide = true;
  }
}

}  // namespace game
