// The car component's per-frame work: the inside views, the gauges, horn and blinker tick.
#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/level/game_manager.h"
#include "game/vehicle/car_cameras.h"
#include "game/vehicle/cars.h"
#include "game/vehicle/vehicle_control.h"
#include "game/vehicle/vehicle_hud_links.h"

namespace game {

namespace {

// An empty reference is passed over, so models without doors or logos need no special case.
void showRenderer(const engine::Ref<engine::MeshRenderer>& ref, bool shown) {
  if (engine::MeshRenderer* renderer = ref.get()) {
    renderer->setEnabled(shown);
  }
}

void showObject(const engine::Ref<engine::Object>& ref, bool shown) {
  if (engine::Object* object = ref.get()) {
    object->setActive(shown);
  }
}

}  // namespace

void Cars::update() {
  ChangeCamera();
  UpdateGuages();
}

void Cars::ChangeCamera() {
  // Without a level, or while the vehicle control is off, the camera and the car's parts are left
  // alone.
  if (GameManager::gameManager == nullptr || !myCar || !myCar->isActiveAndEnabled()) {
    return;
  }
  // A view counts as seated only if its point exists. The interior view without a point falls
  // through to the outside branch below, while the bonnet view without one returns early.
  bool seated = currentCamPos == allCamPos::bonet
                    ? static_cast<bool>(interiorPoint2)
                    : currentCamPos == allCamPos::interior && static_cast<bool>(interiorPoint);
  if (currentCamPos == allCamPos::bonet && !interiorPoint2) {
    return;  // the model has no such point: the camera stays where it was
  }
  if (seated) {
    bool driver = currentCamPos == allCamPos::interior;
    showObject(interior, true);
    seatCamera(driver ? *interiorPoint : *interiorPoint2);
    if (driver) {
      turnInsideSteeringWheel();
    }
    showOutside(false);
    return;
  }
  if (engine::Object* camera = mainCamera()) {
    // From outside, the camera is a sibling of the car rather than its child, so it no longer
    // moves with the car's transform. The comparison avoids setting the parent again each frame.
    if (camera->parent() != object().parent()) {
      camera->setParent(object().parent());
    }
    if (engine::Camera* lens = camera->get<engine::Camera>()) {
      lens->nearPlane = kInsideNearPlane;
      lens->fieldOfView = originalFov;
    }
  }
  // Undoes the flag that seatCamera sets.
  if (CarCameras* rig = cam.get()) {
    rig->overrideCam = false;
  }
  showOutside(true);
  showObject(interior, dontHideInterior);
  // These are hidden by showOutside(false) and brought back only here, which is why
  // showOutside(true) does not touch them.
  if (currentCamPos == allCamPos::normal || currentCamPos == allCamPos::far) {
    showObject(extraObjectsToHideInInterior, true);
  }
}

void Cars::seatCamera(engine::Object& point) {
  engine::Object* camera = mainCamera();
  if (camera == nullptr) {
    return;
  }
  if (camera->parent() != &point) {
    camera->setParent(&point, false);
  }
  // Position and rotation are reset every frame, not just on the change of parent, so the camera
  // stays exactly on the point. The quaternion is w first: no rotation.
  camera->local().position = glm::vec3(0.0f);
  camera->local().rotation = glm::quat(1, 0, 0, 0);
  if (CarCameras* rig = cam.get()) {
    rig->overrideCam = true;
  }
  if (engine::Camera* lens = camera->get<engine::Camera>()) {
    lens->nearPlane = kInsideNearPlane;
    // The bonnet view leaves the lens as it finds it: coming from the interior it keeps camFOV,
    // coming from outside it keeps originalFov.
    if (currentCamPos == allCamPos::interior) {
      lens->fieldOfView = camFOV;
    }
  }
}

void Cars::turnInsideSteeringWheel() {
  GameManager* manager = GameManager::gameManager;
  const VehicleHudLinks& hud = vehicleHud();
  engine::Object* wheel = steeringWheel.get();
  if (wheel == nullptr || manager == nullptr || !hud.steeringWheel ||
      manager->currentDriveLocal != GameManager::allDrivesLocal::STEERING) {
    return;
  }
  float angle = 0;
  float maximum = 0;
  // The hook fills both values and returns false when there is nothing to show; the wheel then
  // keeps its last angle.
  if (!hud.steeringWheel(angle, maximum)) {
    return;
  }
  glm::vec3 euler = wheel->localEulerAngles();
  // Only z turns, and against the sign of the input: an angle of 0.5 with a maximum of 400 gives
  // -200 degrees.
  wheel->setLocalEulerAngles({euler.x, euler.y, -angle * maximum});
}

// The paint and the driver are hidden from inside; parts that only show from inside are not.
void Cars::showOutside(bool shown) {
  showRenderer(body, shown);
  showRenderer(leftDoor, shown);
  showRenderer(rightDoor, shown);
  showRenderer(zelLogo_1, shown);
  showRenderer(zelLogo_2, shown);
  showObject(character, shown);
  if (!shown) {
    showObject(extraObjectsToHideInInterior, false);
  }
}

void Cars::UpdateGuages() {
  if (!hudPresent() || !myCar) {
    return;
  }
  if (engine::Object* needle = speedometer.get()) {
    // The needle sweeps towards negative degrees. A speed of 40 gives -40 * 220 / 80 = -110, 80
    // and above stop at -220, and a negative speed rests at 0.
    float angle = std::clamp(-myCar->speed * kNeedleSweepDegrees / kSpeedometerFullScale,
                             -kNeedleSweepDegrees, 0.0f);
    needle->setLocalEulerAngles({needle->localEulerAngles().x, 0, angle});
  }
  if (engine::Object* needle = tacometer.get()) {
    float angle = 0;
    if (hudEngineStarted()) {
      // The upper limit is the rest angle, so a running engine holds the needle at -10 or beyond:
      // 1000 rpm gives -110, while 50 rpm would give -5.5 and is held at -10. With the engine off
      // it drops to 0.
      angle = std::clamp(-myCar->motorRPM * kNeedleSweepDegrees / kTachometerFullScale,
                         -kNeedleSweepDegrees, kTachometerRest);
    }
    needle->setLocalEulerAngles({needle->localEulerAngles().x, 0, angle});
  }
}

void Cars::Honk() {
  if (engine::AudioSource* source = honk.get()) {
    source->setClip(horn());
    source->play();
  }
}

void Cars::StartBlinker() {
  if (engine::AudioSource* source = blinkerAudio.get()) {
    source->setClip(tick());
  }
  // Cancels first, so that a second start does not leave two schedules ticking. The first tick
  // comes half a second after the call.
  cancelInvoke("PlayBlinkerAudio");
  invokeRepeating("PlayBlinkerAudio", kBlinkerTickSeconds, kBlinkerTickSeconds);
}

// Ends only the schedule; the audio source itself is not stopped.
void Cars::StopBlinker() {
  cancelInvoke("PlayBlinkerAudio");
}

void Cars::PlayBlinkerAudio() {
  if (engine::AudioSource* source = blinkerAudio.get()) {
    source->playOneShot(tick());
  }
}

}  // namespace game
