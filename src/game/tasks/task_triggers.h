#pragma once
// Task scenes the player's car (colliders tagged "Car") sets off. None charges coins or judges a
// rule: each starts animations or changes objects of the level that the scene built for it.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class Collider;
struct Material;
class MeshRenderer;
class Object;
}  // namespace engine

namespace game {

// True for the player's car.
bool isPlayerCar(const engine::Collider& other);

// A trigger whose animators wait, disabled, until it starts them all.
class AnimatorStarter : public engine::Component {
 public:
  void enableAll();

 protected:
  std::vector<engine::Ref<engine::Animator>>& animators() { return animators_; }

 private:
  std::vector<engine::Ref<engine::Animator>> animators_;
};

// The toll booth: its arm and lights start from the "OKButton" button, not from the car.
class TollBooth_Trigger : public AnimatorStarter {
 public:
  std::vector<engine::Ref<engine::Animator>>& allTollBoothAnimators() { return animators(); }
  void awake() override;
  void OKButton() { enableAll(); }
};

class Train_Trigger : public AnimatorStarter {
 public:
  std::vector<engine::Ref<engine::Animator>>& allTrainAnimators() { return animators(); }
  void onTriggerEnter(engine::Collider& other) override;
};

class OpenBridge_Trigger : public AnimatorStarter {
 public:
  std::vector<engine::Ref<engine::Animator>>& allBridgeAnimators() { return animators(); }
  void onTriggerEnter(engine::Collider& other) override;
};

class FallingRocks_Trigger : public AnimatorStarter {
 public:
  std::vector<engine::Ref<engine::Animator>>& allFallingRocksAnimators() { return animators(); }
  void onTriggerEnter(engine::Collider& other) override;
};

// Hooks the hinge joint on its object to the player's car: the towed thing hangs on from then.
// The joint keeps the two bodies as they stand when it is made, so the hitch is made with the
// car on its wheels: a car that arrives in the air (dropped at the level's start) is hitched as
// soon as it has landed and settled.
class Tow_Trigger : public engine::Component {
 public:
  static constexpr float kSettledSpeed = 0.05f;  // m/s up or down: the car's springs are still

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;

 private:
  void hitch(const engine::Collider& other);
};

// The bus pulls in and out of the stop once the car arrives; its tail lights burn for 10 s.
class BusStopTrigger : public engine::Component {
 public:
  static constexpr double kTailLightSeconds = 10.0;

  engine::Ref<engine::Animator> stop1;
  engine::Ref<engine::Animator> stop2;
  engine::Ref<engine::Object> tailLights;
  engine::Ref<engine::Object> colliderBus;  // may be empty

  void awake() override;
  void onTriggerEnter(engine::Collider& other) override;
  void DisableTailLights();
};

// One gate leaf. States: "openright", "openleft" (open), "close", "closeleft" (closed).
class Gateentry : public engine::Component {
 public:
  engine::Ref<engine::Animator> gateanim;
  bool atStartOpen = false;
  bool isRight = false;

  void start() override;
  // Plays the state opposite to the starting one (again, on a second call).
  void toggleGate();
  static std::string startState(bool open, bool right);
};

class ToggleGates : public engine::Component {
 public:
  std::vector<engine::Ref<Gateentry>> gates;
  void onTriggerEnter(engine::Collider& other) override;
};

class MoveForward;

// A bike that waits while the player's car is in its trigger and rides on once it has left.
class BikeStopTrigger : public engine::Component {
 public:
  engine::Ref<MoveForward> myObject;
  engine::Ref<engine::Animator> myObjectAnime;

  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 private:
  void ride(bool on);
};

// Gives the train its other livery in one level.
class TrainColorChange : public engine::Component {
 public:
  static constexpr int kRepaintedLevel = 73;

  std::shared_ptr<engine::Material> mat1;
  std::shared_ptr<engine::Material> mat2;
  std::vector<engine::Ref<engine::MeshRenderer>> ren1;
  std::vector<engine::Ref<engine::MeshRenderer>> ren2;

  void start() override;
};

}  // namespace game
