#pragma once
// Task scenes that the player's car sets off: a barrier arm that lifts for the car, and a key to
// collect once for good. Neither charges coins or judges a rule.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

namespace game {

// The barrier arm. Its states: "idel" and "idel2" closed (exit and entry stopper),
// "Exit_Stoper_Animation" and "Entry_Stoper_Animation" lifting. The arm's pivot is `exitpass`,
// turned about its forward axis; the arm reaches along the pivot's -x, so it lifts as the angle
// goes negative.
class GatePassScript : public engine::Component {
 public:
  static constexpr float kOpenDegrees = -85.0f;
  static constexpr float kSwingDegreesPerSecond = 110.0f;

  engine::Ref<engine::Object> exitpass;
  bool autoOpen = false;
  bool isEntryStopper = false;

  void start() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  // Plays a state by name; the arm swings toward it.
  void play(const std::string& state);
  const std::string& state() const { return state_; }

 private:
  std::string state_;
  float target_ = 0;  // degrees the arm swings to
  float angle_ = 0;
};

// A key that turns in place; driven into, it is stored as collected ("key" + number = 1).
class Key : public engine::Component {
 public:
  int myNumber = 0;
  float speed = 10.0f;                // degrees per second about the up axis
  engine::Ref<engine::Object> model;  // what turns; the key's own object when empty

  static std::string storedKey(int number) { return "key" + std::to_string(number); }
  void start() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
