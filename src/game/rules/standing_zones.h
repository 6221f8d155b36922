#pragma once
// Places where the car must not stand or drive at all, charged on every physics step: a
// no-parking lane and the apron of a fire house (while the car stands), and a high-occupancy
// lane (whenever a car that does not qualify is in it). No latch, so a level must never put one
// where a lawful driver has to stand or pass.
#include <string>

#include "engine/scene/component.h"
#include "game/rules/zone_steps.h"

namespace game {

class StandingZone : public engine::Component {
 public:
  std::string reason;

  void fixedUpdate() override { step_.open(); }
  void onTriggerStay(engine::Collider& other) override;

 private:
  zone::StepGate step_;
};

class NoParkingLane : public StandingZone {
 public:
  void awake() override;
};

class FireHouse_Trigger : public StandingZone {
 public:
  void awake() override;
};

class HOVL : public engine::Component {
 public:
  bool isPassengerMoreThanOne = false;  // this car may use the lane
  std::string reason;
  zone::NightHintTexts hints;

  void awake() override;
  void fixedUpdate() override { step_.open(); }
  void onTriggerStay(engine::Collider& other) override;

 private:
  zone::StepGate step_;
};

}  // namespace game
