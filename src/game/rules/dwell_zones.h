#pragma once
// Zones that judge how long the car stays. A flagger must be met at a standstill and waited for
// more than 2 s (a reward), or it is a fault on the first step above a crawl. The dwell zones
// (behind an emergency vehicle, in a loading zone, behind a truck) cost a penalty once a visit
// lasts more than 2 s, at any speed. All are judged once per visit.
//
// FlaggerApproach is the stretch before a flagger: the flagger's zone switches on once the car
// has stopped there, or once it leaves toward the flagger without having stopped.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/rules/zone_steps.h"

namespace game {

// The shared clock of a visit: it starts, runs every frame, and a visit ends it.
class DwellClock : public engine::Component {
 public:
  static constexpr float kWaitSeconds = 2.0f;
  float waitTime = kWaitSeconds;
  bool startTimer = false;
  bool isTriggered = false;  // this visit has been judged
  float timer = 0;
  std::string reason;

  void update() override;
  void onTriggerExit(engine::Collider& other) override;

 protected:
  bool arrive(const engine::Collider& other) {
    return zone::isPlayerCar(other) && presence_.arrive();
  }
  // A penalty for a visit that has lasted too long.
  void chargeOverstay();

 private:
  zone::Presence presence_;
};

class Flaggers_Trigger : public DwellClock {
 public:
  std::string reasonFollowed;
  std::string reasonNotFollowed;

  void awake() override;
  void onTriggerEnter(engine::Collider& other) override { arrive(other); }
  void onTriggerStay(engine::Collider& other) override;
};

class EmergencySignal : public DwellClock {
 public:
  void awake() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;
};

class LoadingZone : public DwellClock {
 public:
  void awake() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;
};

class NoZoneTrigger : public DwellClock {
 public:
  void awake() override;
  void onTriggerEnter(engine::Collider& other) override { arrive(other); }
  void onTriggerStay(engine::Collider& other) override;
};

class FlaggerApproach : public engine::Component {
 public:
  engine::Ref<engine::Object> flagger;  // the flagger's zone, off until the car has a fair chance

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 private:
  zone::Presence presence_;
};

}  // namespace game
