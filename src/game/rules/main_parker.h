#pragma once
// One parking spot or checkpoint of a level. Its trigger volumes are child objects tagged
// "park", each with a ParkCheck that reports the player's car (tag "Car") here. A parking spot
// counts once the car rests in it (reversed in, when the spot asks for that); a checkpoint as
// soon as the car touches it, or, for the last checkpoint of a route, once the car stops there.
// A satisfied spot reports itself to GameManager::Parked with its index.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
class RigidBody;
}  // namespace engine

namespace game {

class GameManager;
class ParkCheck;

class MainParker : public engine::Component {
 public:
  static constexpr float kParkedSpeed = 0.4f;     // m/s: below it the car counts as resting
  static constexpr double kEndSpotRecheck = 0.1;  // s between the end checkpoint's tests
  // Heading window of a reverse-only spot: the car's yaw minus the spot's, degrees, exclusive.
  static constexpr float kReverseMinDegrees = 60.0f;
  static constexpr float kReverseMaxDegrees = 120.0f;
  static constexpr const char* kParkTag = "park";
  static constexpr double kHintStopSeconds = 5.0;  // s before stopanim stops the button's hint

  // Settings made in the level scene.
  int myParkingNumber = 0;
  std::string notificationText;    // English
  std::string notificationTextCh;  // Chinese
  bool _checkpoint = false;
  bool isEndSpot = false;
  bool showReversePointer = false;
  bool reverseDirection = false;
  // A relay station: the spot reports as parked (not as a checkpoint), and only once the car
  // has stopped, so that reaching it hands the drive to the next car.
  bool reportsParked = false;
  int notificationTimer = 5;
  engine::Ref<engine::Object> cameraBtn;
  engine::Ref<engine::Object> tickMark;
  engine::Ref<engine::Object> refrence_for_compass;

  // Run-time state.
  int checks = 0;  // car colliders inside the spot's triggers
  bool changedCam = false;
  bool hadBlinkAnimation = false;
  engine::Ref<engine::Object> myCheckPoint;
  std::vector<engine::Ref<engine::Object>> ParkObj;
  engine::Ref<engine::Object> target;  // the player's car, once there is one

  void awake() override;
  void onEnable() override;
  void start() override;
  void update() override;

  // Called by a trigger: the car entered, stays in or left one of the spot's triggers.
  void CarEntered(engine::RigidBody* body);
  void CarLeft();
  void SingleColliderPark();
  void AIwin();
  // Kept for the scenes' bindings; neither has an effect.
  void ShowRevMark() {}
  void checkCargoCount() {}
  // Waits 5 s, then stops the camera button's hint animation. Nothing starts it by itself.
  engine::Routine stopanim();

  // The text of the reverse-only warning, in the player's language.
  static std::string ReverseOnlyText();
  // True when a car heading `carYaw` is reversed into a spot facing `spotYaw` (degrees).
  static bool IsReversedIn(float carYaw, float spotYaw);

 private:
  void collectTriggers();
  void makeSingleTrigger();
  void report();
  void forceBackCam(const char* state);
  void faceCamera();
  engine::Routine fullParked();
  float carSpeed() const;
  float carYaw() const;

  engine::Ref<engine::RigidBody> car_;
  // Found once and again only when gone or hidden: a search of the scene every frame costs.
  engine::Ref<engine::Object> camera_;
  engine::Ref<GameManager> gm_;
};

}  // namespace game
