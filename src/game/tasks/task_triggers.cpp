/*
 * Level set pieces that mostly answer the player's car touching a trigger volume. The handlers
 * first filter with isPlayerCar(), then enable animators, hitch the car, change gates, or stop a
 * rider. Gates and the repaint also act once at start. The handlers can run several times for one
 * car, since its colliders report separately, so repeating them must do no harm.
 */
#include "game/tasks/task_triggers.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/colliders.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/level/game_manager.h"
#include "game/traffic/crossing_pedestrian.h"

namespace game {

namespace {
constexpr const char* kCarTag = "Car";

void repaint(const std::vector<engine::Ref<engine::MeshRenderer>>& renderers,
             const std::shared_ptr<engine::Material>& material) {
  for (const auto& renderer : renderers) {
    if (renderer) {
      for (auto& part : renderer->parts) {
        part.material = material;
      }
    }
  }
}
}  // namespace

// Reads the tag of the collider's own object; a tag on its parent does not count.
bool isPlayerCar(const engine::Collider& other) {
  return other.object().tag() == kCarTag;
}

void AnimatorStarter::enableAll() {
  for (const auto& animator : animators_) {
    if (animator) {
      animator->setEnabled(true);
    }
  }
}

void TollBooth_Trigger::awake() {
  action("OKButton", [this](std::string_view) { OKButton(); });
}

void Train_Trigger::onTriggerEnter(engine::Collider& other) {
  if (isPlayerCar(other)) {
    enableAll();
  }
}

void OpenBridge_Trigger::onTriggerEnter(engine::Collider& other) {
  if (isPlayerCar(other)) {
    enableAll();
  }
}

void FallingRocks_Trigger::onTriggerEnter(engine::Collider& other) {
  if (isPlayerCar(other)) {
    enableAll();
  }
}

namespace {
// On its wheels and no longer bouncing on them.
bool settled(engine::RigidBody& car) {
  // Both tests are needed: at the top of a bounce the vertical speed is near zero too, but the
  // wheels are off the ground.
  for (auto* wheel : car.object().getAllInChildren<engine::WheelCollider>()) {
    if (!wheel->isGrounded()) {
      return false;
    }
  }
  return std::fabs(car.velocity().y) < Tow_Trigger::kSettledSpeed;
}
}  // namespace

void Tow_Trigger::onTriggerEnter(engine::Collider& other) {
  hitch(other);
}

// On entry the car may still be bouncing, so the hitch is tried again while it stays inside.
void Tow_Trigger::onTriggerStay(engine::Collider& other) {
  hitch(other);
}

// The collider only shows that a player's car is here; the body that gets hitched is the one the
// level manager holds.
void Tow_Trigger::hitch(const engine::Collider& other) {
  GameManager* gm = GameManager::gameManager;
  auto* hinge = object().get<engine::HingeJoint>();
  if (!isPlayerCar(other) || hinge == nullptr || gm == nullptr || !gm->myCarRigidbody) {
    return;
  }
  // Every collider of the car reports on its own, and hitching anew would take the car's pose
  // of that moment as the joint's rest: hitched once, it stays.
  engine::RigidBody& car = *gm->myCarRigidbody;
  if (hinge->connectedBody() == &car || !settled(car)) {
    return;
  }
  hinge->setConnectedBody(&car);
}

void BusStopTrigger::awake() {
  action("DisableTailLights", [this](std::string_view) { DisableTailLights(); });
}

void BusStopTrigger::onTriggerEnter(engine::Collider& other) {
  if (!isPlayerCar(other)) {
    return;
  }
  for (const auto& stop : {stop1, stop2}) {
    if (stop) {
      stop->setEnabled(true);
    }
  }
  // Runs by name through the action registered in awake(), so the two strings must match.
  invoke("DisableTailLights", kTailLightSeconds);
  if (tailLights) {
    tailLights->setActive(true);
  }
  // Fires once: its own boxes go off (the trigger's volumes may be child objects).
  for (auto* box : object().getAllInChildren<engine::BoxCollider>(true)) {
    // Solid boxes stay on; only the trigger volumes are switched off.
    if (box->isTrigger()) {
      box->setEnabled(false);
    }
  }
  if (colliderBus) {
    colliderBus->setActive(true);
  }
}

void BusStopTrigger::DisableTailLights() {
  if (tailLights) {
    tailLights->setActive(false);
  }
}

// The names returned must exist as states in the gate's animator: closed on the left gives
// "closeleft", open on the right "openright".
std::string Gateentry::startState(bool open, bool right) {
  if (open) {
    return right ? "openright" : "openleft";
  }
  return right ? "close" : "closeleft";
}

void Gateentry::start() {
  if (gateanim) {
    gateanim->play(startState(atStartOpen, isRight));
  }
}

// `atStartOpen` is left as it is, so a second collider of the same car plays the same state again
// and does not swing the gate back.
void Gateentry::toggleGate() {
  if (gateanim) {
    gateanim->play(startState(!atStartOpen, isRight));
  }
}

void ToggleGates::onTriggerEnter(engine::Collider& other) {
  if (!isPlayerCar(other)) {
    return;
  }
  for (const auto& gate : gates) {
    if (gate) {
      gate->toggleGate();
    }
  }
}

// Repeats while the car is inside. If one collider leaves and restarts the rider while another
// remains, the next stay call stops it again.
void BikeStopTrigger::onTriggerStay(engine::Collider& other) {
  if (isPlayerCar(other)) {
    ride(false);
  }
}

void BikeStopTrigger::onTriggerExit(engine::Collider& other) {
  if (isPlayerCar(other)) {
    ride(true);
  }
}

// Switches movement and animation together, so the figure neither slides in a frozen pose nor
// pedals on the spot.
void BikeStopTrigger::ride(bool on) {
  if (myObject) {
    myObject->setEnabled(on);
  }
  if (myObjectAnime) {
    myObjectAnime->setEnabled(on);
  }
}

void TrainColorChange::start() {
  GameManager* gm = GameManager::gameManager;
  // The level manager must already hold its level number when this start() runs, or the materials
  // stay as they are.
  if (gm == nullptr || gm->thisLevelNumber != kRepaintedLevel) {
    return;
  }
  repaint(ren1, mat1);
  repaint(ren2, mat2);
}

}  // namespace game
