// The controller's lamps and blinkers, its trigger tags and its reactions to other cars.
#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/level/game_manager.h"
#include "game/vehicle/vehicle_control.h"
#include "game/vehicle/vehicle_hud_links.h"

namespace game {

namespace {

constexpr const char* kSkidTag = "skid";
constexpr float kMaxContactSlip = 10.0f;
constexpr float kStayingContactSlip = 5.0f;
constexpr const char* kNightScenes[] = {"citynight", "citynightrain", "citysnownight",
                                        "roadsignsnight"};

void show(const engine::Ref<engine::Object>& ref, bool on) {
  if (engine::Object* object = ref.get()) {
    object->setActive(on);
  }
}

// The car a touched collider belongs to: the nearest car above it, since a level hangs its cars
// under a container and the top of the collider's tree is that container, not the car.
VehicleControl* carOf(const engine::Object* other) {
  return other != nullptr ? other->getInParent<VehicleControl>() : nullptr;
}

}  // namespace

void VehicleControl::UpdateLights() {
  // awake compares the active scene with one name; this pass checks every loaded scene against a
  // separate list and only ever sets the flag, so a match from awake stands.
  for (const std::string& scene : world().loadedScenes()) {
    for (const char* night : kNightScenes) {
      if (scene == night) {
        isnightScene = true;
      }
    }
  }
  // The renderer list keeps the length of brakeLightsObj, with an empty entry for a missing lamp,
  // so one index serves both.
  brakeLightRenderers.assign(brakeLightsObj.size(), {});
  for (std::size_t i = 0; i < brakeLightsObj.size(); ++i) {
    if (engine::Object* lamp = brakeLightsObj[i].get()) {
      brakeLightRenderers[i] = lamp->get<engine::MeshRenderer>();
    }
  }
  setAll(headLights, false);
}

void VehicleControl::UpdateNightBrakeLights() {
  engine::MeshRenderer* renderer = brakeLightMat.get();
  if (renderer == nullptr || renderer->parts.empty()) {
    return;
  }
  // Only the first part's material changes: all are copied to mats, slot 0 is replaced and the
  // list is written back. The empty check above is what makes mats[0] valid.
  mats.clear();
  for (const engine::MeshPart& part : renderer->parts) {
    mats.push_back(part.material);
  }
  mats[0] = brakeLightMaterial;
  for (std::size_t i = 0; i < mats.size(); ++i) {
    renderer->parts[i].material = mats[i];
  }
}

void VehicleControl::HeadlightsOn(bool on) {
  for (const auto& ref : headLights) {
    engine::Object* lamp = ref.get();
    if (lamp == nullptr) {
      continue;
    }
    if (on) {
      // Onto the car itself: the topmost object can be a container of all the cars that stays
      // put, and beams hung on it were left shining where they were switched on.
      lamp->setParent(&object());
    }
    lamp->setActive(on);
  }
}

// Steps from off to dipped to high and back to off. The two lamp sets take turns: from 1 the next
// state is 2, so headLights go on and dipperLights go off. Any other state value returns before a
// lamp or the HUD is touched.
void VehicleControl::ToggleUpperDipper() {
  int next = 0;
  switch (isUpperHeadlight) {
    case 0:
      next = 1;
      break;
    case 1:
      next = 2;
      break;
    case 2:
      next = 0;
      break;
    default:
      return;
  }
  isUpperHeadlight = next;
  setAll(headLights, next == 2);
  show(dipperLights, next == 1);
  const VehicleHudLinks& hud = vehicleHud();
  if (hudPresent() && hud.updateHeadlightButton) {
    hud.updateHeadlightButton(next);
  }
}

void VehicleControl::StartRightBlinker(bool start) {
  if (!start) {
    setAll(rightBlinker, false);
    isRightBlinkerOn = false;
    return;
  }
  // The left lamp at each index goes dark as the right one lights. The flag is set inside the
  // loop, so a car without right lamps does not turn it on.
  for (std::size_t i = 0; i < rightBlinker.size(); ++i) {
    show(rightBlinker[i], true);
    if (i < leftBlinker.size()) {
      show(leftBlinker[i], false);
    }
    isRightBlinkerOn = true;
  }
}

void VehicleControl::StartLeftBlinker(bool start) {
  if (!start) {
    for (std::size_t i = 0; i < rightBlinker.size() && i < leftBlinker.size(); ++i) {
      show(leftBlinker[i], false);
    }
    isLeftBlinkerOn = false;
    return;
  }
  for (std::size_t i = 0; i < rightBlinker.size(); ++i) {
    // Right goes off before left goes on, so a lamp listed at the same index on both sides ends
    // this pass lit.
    show(rightBlinker[i], false);
    if (i < leftBlinker.size()) {
      show(leftBlinker[i], true);
    }
    isLeftBlinkerOn = true;
  }
}

void VehicleControl::onTriggerEnter(engine::Collider& other) {
  if (other.object().tag() == kSkidTag) {
    skidTheCar = true;
  }
}

void VehicleControl::onTriggerExit(engine::Collider& other) {
  if (other.object().tag() == kSkidTag) {
    skidTheCar = false;
  }
}

void VehicleControl::onCollisionEnter(const engine::Collision& collision) {
  // The two checks leave out objects that belong to no car and contacts within this car's own
  // tree.
  if (VehicleControl* other = carOf(collision.object); other != nullptr && other != this) {
    // The other car's slip comes from the relative speed: 6 stays 6, 14 becomes 10.
    other->slip2 = std::clamp(glm::length(collision.relativeVelocity), 0.0f, kMaxContactSlip);
    if (engine::RigidBody* body = myRigidbody.get()) {
      glm::vec3 spin = body->angularVelocity();
      // Spin about x and z is reversed and halved, about y only halved: (2, 4, -2) becomes (-1, 2,
      // 1). Vertical speed is halved below, while horizontal speed is left alone.
      body->setAngularVelocity({-spin.x / 2, spin.y / 2, -spin.z / 2});
      glm::vec3 velocity = body->velocity();
      body->setVelocity({velocity.x, velocity.y / 2, velocity.z});
    }
  }
  // This runs for contact with anything, not just a car.
  if (GameManager* manager = GameManager::gameManager) {
    manager->ignoredRule = false;
  }
}

void VehicleControl::onCollisionStay(const engine::Collision& collision) {
  if (VehicleControl* other = carOf(collision.object); other != nullptr && other != this) {
    // While contact lasts, a fixed 5 replaces the value set by the first hit.
    other->slip2 = kStayingContactSlip;
  }
}

}  // namespace game
