#pragma once
// The camera rig of a level, on its main camera: a damped chase camera behind the player's car,
// the view button's cycle through the chase, driver's-seat and second inside view (kept in the
// stored setting "cam"), the look button that turns the chase view round to the car's front, and
// the swing in from the front when the level starts, which also brings up the HUD.
//
// The rig follows in lateUpdate from the car's drawn (interpolated) pose, so the view never
// judders against the physics steps. The inside views themselves are the car's
// Cars::ChangeCamera: this rig only chooses Cars::currentCamPos.
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/time/routine.h"

namespace engine {
class Camera;
class Object;
class RigidBody;
}  // namespace engine

namespace game {

class Cars;
class VehicleControl;

class CarCameras : public engine::Component {
 public:
  enum class Cameras {
    SmoothLookAt = 0,
    MouseOrbit,
    FixedTo,
    Map,
    Temp,
    Interior,
    Near,
    Interior2
  };
  enum class CameraPoses { back = 0, reverse, front, near };
  enum class VehicleTypes {
    CAR = 0,
    SUV,
    BUS,
    MINI_BUS,
    NEW_CAR,
    NEW_SUV,
    NEW_BUS,
    NEW_MINI_BUS,
    MONSTER_CAR,
    OTHER
  };

  static constexpr float kStartDistance = 6.0f;         // m
  static constexpr float kNearClip = 0.1f;              // m
  static constexpr float kFarClipSmallDevice = 200.0f;  // m, below 2048 MB of memory
  static constexpr float kFarClip = 250.0f;             // m
  static constexpr double kSwingSeconds = 1.0;
  static constexpr float kSwingYaw = 160.0f;    // degrees from behind the car
  static constexpr float kSideViewYaw = 30.0f;  // a car without a seat point
  static constexpr const char* kHudScene = "HUD";
  static constexpr const char* kFreeMarker = "free";
  static constexpr const char* kFogTag = "Fog";
  static constexpr double kOrbitSettleSeconds = 2.0;  // level time before the orbit turns
  static constexpr double kOrbitJumpSeconds = 5.0;    // level time between two jumps

  // Settings made in the scene.
  Cameras mycamera = Cameras::SmoothLookAt;
  engine::Ref<engine::Object> target;
  float distance = 0;
  float height = 0;
  float yawAngle = 0;
  float pitchAngle = 0;
  float rotationDamping = 3.0f;  // 1/s
  float heightDamping = 2.0f;    // 1/s
  bool isBigVehicle = false;
  bool isFarCam = false;

  // State.
  float x = 0;
  float y = 0;
  float currentYawRotationAngle = 0;
  float wantedYawRotationAngle = 0;
  float currentHeight = 0;
  float wantedHeight = 0;
  bool isFreeLevel = false;
  engine::Ref<engine::Object> myTransform;
  bool isBackCam = true;
  CameraPoses curPos = CameraPoses::back;
  VehicleTypes curVehicleType = VehicleTypes::CAR;
  bool canUseFrontCamera = false;
  engine::Ref<engine::RigidBody> rigidbody;
  engine::Ref<engine::RigidBody> targetRigidbody;
  bool overrideCam = false;
  bool isCamReady = true;
  bool stopCameraUpdate = false;
  bool isForcedBackCam = false;
  bool saveFrontCamPos = false;
  bool headlightsOn = false;
  bool isWaiting = true;  // cleared when the level's start-up text is closed; read by nothing
  engine::Ref<engine::Object> fogScreen;
  // The slow random orbit: a jump is due, and the points it jumped to and drifts toward.
  bool resetCam = false;
  glm::vec3 oldpos{0.0f};
  glm::vec3 newpos{0.0f};

  // Operations bound to the HUD and to the level's start.
  void StartCam();
  void CamReady();
  void LoadingHUD_button();
  void BackCam();
  void NormalCam();
  void InteriorCam();
  engine::Routine LerpDistance(float from, float to);
  engine::Routine LerpHeight(float from, float to);
  engine::Routine LerpPitch(float from, float to);
  static float ClampAngle(float angle, float min, float max);
  // A slow random orbit round the target, one frame of it; no view of the game uses it.
  void RotateCamAround();
  // Plays the animation state "Empty" on the object, ending whatever it played.
  static void stopAnim(engine::Object& animated);
  static VehicleTypes TypeFromName(const std::string& carType);

  void awake() override;
  void start() override;
  void lateUpdate() override;

 private:
  bool findTarget();
  void applyStoredView(int view);
  void chaseView();
  void insideView(int view);
  void showFog(bool shown);
  void chaseTable();
  void follow();
  void lookAtFrontSteps();
  Cars* targetCars() const;
  glm::mat4 targetPose() const;
  engine::Camera* camera() const;
};

}  // namespace game
