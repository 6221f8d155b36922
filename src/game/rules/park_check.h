#pragma once
// One trigger volume of a parking spot: tells its MainParker when the player's car (tag "Car")
// enters, stays in or leaves it, and, when it watches for a rival, when a rival AI car (tag
// "Obstacles") gets there first.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class RigidBody;
}

namespace game {

class MainParker;

class ParkCheck : public engine::Component {
 public:
  static constexpr const char* kCarTag = "Car";
  static constexpr const char* kRivalTag = "Obstacles";
  static constexpr double kRivalWinDelay = 1.8;  // s from the rival's first entry to the loss

  bool checkForAi = false;
  // Rival entries into watching triggers since the last trigger started.
  static inline int count = 0;

  void awake() override;
  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

  MainParker* spot() const { return mp_.get(); }

 private:
  engine::Ref<MainParker> mp_;
  engine::Ref<engine::RigidBody> r_;
};

}  // namespace game
