// The camera rig's start, its per-frame chase and the level-start swing.
#include "game/vehicle/car_cameras.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/garage/car_catalogue.h"
#include "game/host/platform_services.h"
#include "game/level/game_manager.h"
#include "game/state/game_constants.h"
#include "game/state/prefs.h"
#include "game/state/zel_game_constants.h"
#include "game/vehicle/camera_clearance.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/vehicle_control.h"
#include "game/vehicle/vehicle_hud_links.h"

namespace game {

namespace {

constexpr int kSmallDeviceMegabytes = 2048;
// yawAngle is measured from behind the car, so 180 degrees puts the camera in front, looking back
// at it.
constexpr float kMissionStartYaw = 180.0f;
constexpr float kSwingHeight = 1.5f;  // m
constexpr float kSwingPitch = -1.3f;
constexpr float kBigSwingHeight = 2.5f;
constexpr float kBigSwingPitch = -2.3f;
constexpr const char* kLoadingOverlay = "Loading";
constexpr const char* kTutorialFlag = "istutorialPanel";

// Distance is metres behind the car and height is metres above its position. Pitch is not an
// angle: follow() adds it to height to get the point looked at, so the CAR near view looks 1.3 -
// 0.5 = 0.8 m above the car's position.
struct Framing {
  float distance, height, pitch;
};
struct TableRow {
  CarCameras::VehicleTypes type;
  Framing nearView, farView;
};
// A type without a row leaves distance, height and pitchAngle as they were last written. Where a
// row's two framings are equal, as for NEW_CAR, isFarCam changes nothing.
constexpr TableRow kChaseTable[] = {
    {CarCameras::VehicleTypes::CAR, {5.7f, 1.3f, -0.5f}, {10, 3.7f, -1.3f}},
    {CarCameras::VehicleTypes::SUV, {7, 2.3f, -1.5f}, {8, 3.5f, -1.6f}},
    {CarCameras::VehicleTypes::BUS, {10, 4.3f, -2.5f}, {15, 8.3f, -4.2f}},
    {CarCameras::VehicleTypes::MINI_BUS, {7.5f, 3.3f, -2}, {13, 4.6f, -1.1f}},
    {CarCameras::VehicleTypes::NEW_CAR, {5.5f, 2, -1}, {5.5f, 2, -1}},
    {CarCameras::VehicleTypes::NEW_SUV, {6, 2, -1}, {6, 2, -1}},
    {CarCameras::VehicleTypes::MONSTER_CAR, {7, 4.3f, -2.5f}, {7, 4.3f, -2.5f}},
    // The newer coach keeps a row of its own: framed by the level's camera duck, its ducked view
    // (6 m from its middle, 2.5 m up) would sit inside its own glass tail. The newer minibus has
    // no row: the duck frames it, and lowers and shortens its view while something stands in it.
    {CarCameras::VehicleTypes::NEW_BUS, {10, 4.3f, -2.5f}, {15, 8.3f, -4.2f}},
};

// Yaw in degrees, with +z as 0 and +x as 90. The y part is ignored and the vector need not have
// unit length.
float headingOf(const glm::vec3& forward) {
  return glm::degrees(std::atan2(forward.x, forward.z));
}

// From `from` toward `to` by the share `t` of the shorter way round (degrees).
float lerpAngle(float from, float to, float t) {
  // fmod leaves the difference between -360 and 360 with its sign, so one correction is enough.
  // From 350 to 10 it is -340, which becomes +20, and half way gives 360 rather than 180.
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180.0f) {
    delta -= 360.0f;
  } else if (delta < -180.0f) {
    delta += 360.0f;
  }
  return from + delta * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

// Matches the text exactly, case included. Text outside the list, even "OTHER", gives CAR, which
// has a row in the chase table.
CarCameras::VehicleTypes CarCameras::TypeFromName(const std::string& carType) {
  static const std::pair<const char*, VehicleTypes> kNames[] = {
      {"CAR", VehicleTypes::CAR},
      {"SUV", VehicleTypes::SUV},
      {"BUS", VehicleTypes::BUS},
      {"MINI_BUS", VehicleTypes::MINI_BUS},
      {"NEW_CAR", VehicleTypes::NEW_CAR},
      {"NEW_SUV", VehicleTypes::NEW_SUV},
      {"NEW_BUS", VehicleTypes::NEW_BUS},
      {"NEW_MINI_BUS", VehicleTypes::NEW_MINI_BUS},
      {"MONSTER_CAR", VehicleTypes::MONSTER_CAR}};
  for (const auto& [name, type] : kNames) {
    if (carType == name) {
      return type;
    }
  }
  return VehicleTypes::CAR;
}

// StartCam() and CamReady() pass two of these names to invoke(), so the strings must stay the same
// in both places.
void CarCameras::awake() {
  action("CamReady", [this](std::string_view) { CamReady(); });
  action("LoadingHUD_button", [this](std::string_view) { LoadingHUD_button(); });
  action("StartCam", [this](std::string_view) { StartCam(); });
  action("BackCam", [this](std::string_view) { BackCam(); });
  action("NormalCam", [this](std::string_view) { NormalCam(); });
}

void CarCameras::start() {
  if (engine::Camera* lens = camera()) {
    bool small = platformServices().device.memoryMegabytes < kSmallDeviceMegabytes;
    lens->farPlane = small ? kFarClipSmallDevice : kFarClip;
  }
  if (const CarDynamicData* catalogue = CarDynamicData::carDynamicData) {
    if (const auto* record = catalogue->FindCar(ZelGameConstants::CurrentCar.get())) {
      curVehicleType = TypeFromName(record->CarType);
    }
  }
  if (ZelGameConstants::run.isMissionMode && !world().isSceneLoaded(kLoadingOverlay)) {
    yawAngle = kMissionStartYaw;
    isCamReady = false;
    StartCam();
  }
  spdlog::info("Current Car in game {}", ZelGameConstants::CurrentCar.get());
  isBackCam = true;
  distance = kStartDistance;
  if (engine::Camera* lens = camera()) {
    lens->nearPlane = kNearClip;
  }
  isFreeLevel = world().find(kFreeMarker) != nullptr;
  canUseFrontCamera = false;
  myTransform = &object();
  const GameManager* manager = GameManager::gameManager;
  // With no manager the level counts as the player's own car. A time trial is left out here, but
  // lateUpdate() bars only multiParkingLevel and can still find the target there.
  bool ownCar = manager == nullptr || (!manager->isTimetrial && !manager->multiParkingLevel);
  if (ownCar && findTarget() && targetCars() != nullptr) {
    applyStoredView(GameConstants::camCounter.get());
  }
}

// A false result leaves target untouched, so lateUpdate() can try again on later frames.
bool CarCameras::findTarget() {
  VehicleControl* car = world().findComponent<VehicleControl>();
  if (car == nullptr) {
    return false;
  }
  target = &car->object();
  glm::vec3 angles = object().localEulerAngles();
  x = angles.y;
  y = angles.x;
  // Added once and kept on later calls. With gravity off and rotation frozen, the physics does not
  // pull or turn the camera away from the pose follow() sets.
  if (!rigidbody) {
    engine::RigidBody& body = object().add<engine::RigidBody>();
    body.setUseGravity(false);
    body.setConstraints(engine::kFreezeRotation);
    // The rig places the camera itself every frame; blending its pose would only lag.
    body.setInterpolate(false);
    rigidbody = &body;
  }
  targetRigidbody = car->object().get<engine::RigidBody>();
  return true;
}

void CarCameras::applyStoredView(int view) {
  switch (view) {
    case 1:
      insideView(1);
      break;
    case 2:
      insideView(2);
      break;
    case 4:
      chaseView();
      // This must come after chaseView(), which sets isBackCam to true.
      isBackCam = false;
      break;
    default:
      chaseView();
      break;
  }
}

void CarCameras::chaseView() {
  if (Cars* cars = targetCars()) {
    cars->currentCamPos = Cars::allCamPos::normal;
  }
  overrideCam = false;
  isBackCam = true;
  showFog(true);
}

void CarCameras::insideView(int view) {
  Cars* cars = targetCars();
  if (cars == nullptr) {
    return;
  }
  if (view == 1) {
    cars->currentCamPos = Cars::allCamPos::interior;
    overrideCam = true;
    isBackCam = false;
  } else {
    cars->currentCamPos = Cars::allCamPos::bonet;
    // overrideCam does not stop lateUpdate() in this view; what skips follow() here is the test
    // that the camera's parent differs from the car's.
    overrideCam = false;
  }
  showFog(false);
}

void CarCameras::showFog(bool shown) {
  const ZelRunState& run = ZelGameConstants::run;
  if (run.curMode != ZelEnums::ChapterMode::SEASONS ||
      run.curSeason != ZelEnums::SeasonsMode::FOG) {
    return;
  }
  if (!fogScreen) {
    fogScreen = world().findWithTag(kFogTag);
  }
  if (engine::Object* fog = fogScreen.get()) {
    fog->setActive(shown);
  }
}

void CarCameras::lateUpdate() {
  const GameManager* manager = GameManager::gameManager;
  // The stored view is applied in the frame that finds the car; target is set from then on, so it
  // is not applied again each frame.
  if (!target && (manager == nullptr || !manager->multiParkingLevel) && findTarget()) {
    applyStoredView(GameConstants::camCounter.get());
  }
  if (!target || overrideCam || object().parent() != target->parent()) {
    return;  // an inside view owns the camera
  }
  follow();
}

glm::mat4 CarCameras::targetPose() const {
  return target->drawMatrix(static_cast<float>(world().physicsAlpha()));
}

// Yaw and height are damped toward the car's, while distance takes effect at once. At 60 frames a
// second the default dampings close 3/60 = 5% of the yaw gap and 2/60 = 3.3% of the height gap
// each frame.
void CarCameras::follow() {
  glm::mat4 pose = targetPose();
  glm::vec3 position(pose[3]);
  float seconds = static_cast<float>(world().time().deltaTime);
  // The table goes first, so that the heights aimed at are its own: a camera duck's steps write
  // the same fields between frames, and a height read before the table would jolt the camera
  // on every frame such a step fell in.
  if (!stopCameraUpdate) {
    // stopCameraUpdate halts only this refresh of the framing; the camera still follows with
    // whatever values the fields hold.
    chaseTable();
  }
  wantedYawRotationAngle = headingOf(glm::vec3(pose[2])) + yawAngle;
  wantedHeight = position.y + height;
  engine::Object& self = object();
  float heading = self.eulerAngles().y;
  currentYawRotationAngle = lerpAngle(heading, wantedYawRotationAngle, rotationDamping * seconds);
  float cameraHeight = self.position().y;
  // The clamp keeps a long frame from overshooting: at 2/s, a frame of over half a second lands on
  // the wanted height.
  currentHeight = cameraHeight +
                  (wantedHeight - cameraHeight) * std::clamp(heightDamping * seconds, 0.0f, 1.0f);
  glm::quat turn = engine::quatFromEuler({0, currentYawRotationAngle, 0});
  glm::vec3 placed = position - turn * glm::vec3(0, 0, 1) * distance;
  placed.y = currentHeight;
  const glm::vec3 look = position + glm::vec3(0, height + pitchAngle, 0);
  if (engine::PhysicsSystem* physics = world().system<engine::PhysicsSystem>()) {
    placed = clearOfMovingBodies(*physics, look, placed, targetRigidbody.get());
  }
  // Position comes first, because lookAt() has to turn the camera from its new place.
  self.setPosition(placed);
  self.lookAt(look);
}

void CarCameras::chaseTable() {
  for (const TableRow& row : kChaseTable) {
    if (row.type == curVehicleType) {
      const Framing& framing = isFarCam ? row.farView : row.nearView;
      distance = framing.distance;
      height = framing.height;
      pitchAngle = framing.pitch;
    }
  }
  // Written after the table so that these values win until CamReady(); distance stays the row's.
  // Both pairs aim 0.2 m above the car's position: 1.5 - 1.3 and 2.5 - 2.3.
  if (!isCamReady) {
    yawAngle = kSwingYaw;
    height = isBigVehicle ? kBigSwingHeight : kSwingHeight;
    pitchAngle = isBigVehicle ? kBigSwingPitch : kSwingPitch;
  }
}

void CarCameras::StartCam() {
  invoke("CamReady", kSwingSeconds);
  const VehicleHudLinks& hud = vehicleHud();
  // Taken before the HUD is asked for, so the controls are hidden below only if the HUD was
  // already up.
  bool hudUp = hudPresent();
  // A loadHud hook takes the place of the direct load. Otherwise the scene is loaded only when it
  // is registered and neither loaded nor pending, which prevents a second copy.
  if (hud.loadHud) {
    hud.loadHud();
  } else if (!world().isSceneLoaded(kHudScene) && !world().isSceneLoadPending(kHudScene) &&
             world().registry().has(kHudScene)) {
    world().loadScene(kHudScene, engine::LoadMode::Additive);
  }
  if (hudUp && hud.showOnScreenControls) {
    hud.showOnScreenControls(false);
  }
}

// yawAngle has to be cleared here, since chaseTable() does not reset it once isCamReady is true.
// Damping in follow() then swings the camera from 160 degrees to 0: behind a car that holds its
// heading, about 7 degrees are left after a second at 60 frames a second.
void CarCameras::CamReady() {
  yawAngle = 0;
  isCamReady = true;
  invoke("LoadingHUD_button", kSwingSeconds);
}

void CarCameras::LoadingHUD_button() {
  const VehicleHudLinks& hud = vehicleHud();
  const GameManager* manager = GameManager::gameManager;
  bool firstLevel = manager != nullptr && manager->thisLevelNumber == 1;
  bool freeDrive = ZelGameConstants::run.curMode == ZelEnums::ChapterMode::FREE;
  platform::SettingsStore& store = Prefs::store();
  // The flag is stored and saved as soon as the panel is due, so later calls pass false to the
  // hook. Without a manager only free drive can bring the panel up.
  bool show = (firstLevel || freeDrive) && store.getInt(kTutorialFlag, 0) != 1;
  if (show) {
    store.setInt(kTutorialFlag, 1);
    Prefs::save();
  }
  if (hud.showTutorialPanel) {
    hud.showTutorialPanel(show);
  }
  if (hud.showOnScreenControls) {
    hud.showOnScreenControls(true);
  }
}

Cars* CarCameras::targetCars() const {
  return target ? target->get<Cars>() : nullptr;
}

engine::Camera* CarCameras::camera() const {
  return object().get<engine::Camera>();
}

}  // namespace game
