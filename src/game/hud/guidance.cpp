#include "game/hud/guidance.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_text.h"
#include "game/hud/ui_manager.h"
#include "game/level/game_manager.h"
#include "game/rules/main_parker.h"
#include "game/vehicle/cars.h"

namespace game {

namespace {

engine::Object* currentSpot() {
  GameManager* gm = GameManager::gameManager;
  return gm != nullptr ? gm->currentParkingspot.get() : nullptr;
}

engine::Object* playerCar() {
  GameManager* gm = GameManager::gameManager;
  if (gm == nullptr) {
    return nullptr;
  }
  if (gm->myCarRigidbody) {
    return &gm->myCarRigidbody->object();
  }
  return gm->myCar ? &gm->myCar->object() : nullptr;
}

}  // namespace

void Compass::start() {
  object().local().position = kLocalPosition;
  object().local().scale = glm::vec3(kLocalScale);
}

// Seen from the bonnet the arrow would stand in the middle of the road ahead, and near an aim
// ahead of the car it would hide that aim; otherwise it shows.
void Compass::show() {
  const engine::Object* car = object().parent();
  const Cars* model = car != nullptr ? car->get<Cars>() : nullptr;
  const bool bonnet =
      model != nullptr && model->currentCamPos == Cars::allCamPos::bonet && model->interiorPoint2;
  const bool shown = !bonnet && !givingWay_;
  // The arrow's model may hang on a child of the compass.
  if (auto* renderer = object().get<engine::MeshRenderer>()) {
    renderer->setEnabled(shown);
  }
  for (engine::Object* child : object().children()) {
    if (auto* renderer = child->get<engine::MeshRenderer>()) {
      renderer->setEnabled(shown);
    }
  }
}

void Compass::giveWayNear(const glm::vec3& aim) {
  const engine::Object* car = object().parent();
  if (car == nullptr) {
    givingWay_ = false;
    return;
  }
  const glm::vec3 from = car->position();
  const glm::vec2 toAim{aim.x - from.x, aim.z - from.z};
  const glm::vec3 forward = car->forward();
  const glm::vec2 ahead{forward.x, forward.z};
  const float metres = glm::length(toAim);
  if (metres < 1e-3f || glm::length(ahead) < 1e-3f) {
    return;
  }
  const float cosine = glm::dot(toAim / metres, glm::normalize(ahead));
  const float degrees = glm::degrees(std::acos(glm::clamp(cosine, -1.0f, 1.0f)));
  givingWay_ = givingWay_ ? metres < kComeBackMetres && degrees < kComeBackDegrees
                          : metres < kGiveWayMetres && degrees < kGiveWayDegrees;
}

void Compass::update() {
  engine::Object* spot = currentSpot();
  if (spot == nullptr) {
    givingWay_ = false;
    show();
    return;
  }
  engine::Object* aim = spot;
  if (auto* parker = spot->get<MainParker>(); parker != nullptr && parker->myCheckPoint) {
    aim = parker->myCheckPoint.get();
  }
  const glm::vec3 target = aim->position();
  giveWayNear(target);
  show();
  object().lookAt(target + glm::vec3(0, _distance * kRisePerMetre, 0));
  // Blend toward the level direction to the aim, keeping only the turn about the car's up.
  const glm::vec3 here = object().position();
  const glm::vec3 flat{target.x - here.x, 0, target.z - here.z};
  if (glm::length(flat) > 1e-4f) {
    const glm::quat level = glm::quatLookAtLH(glm::normalize(flat), glm::vec3(0, 1, 0));
    const float share =
        glm::clamp(static_cast<float>(world().time().deltaTime) * kTurnRate, 0.0f, 1.0f);
    object().setRotation(glm::slerp(object().rotation(), level, share));
  }
  glm::vec3 local = object().localEulerAngles();
  object().setLocalEulerAngles({0, local.y, 0});
  if (distance) {
    if (engine::Object* car = playerCar()) {
      _distance = glm::distance(car->position(), spot->position());
    }
    // The distance is measured for the aim only; the HUD's distance line stays empty.
    if (UIManager* hud = UIManager::ui; hud != nullptr && hud->distanceText) {
      hud->distanceText->text.clear();
    }
  }
}

DisplayPointer::DisplayPointer() {
  // The level manager names the thing to point at.
  action("EnablePointer", [this](std::string_view name) {
    if (engine::Object* target = world().find(name)) {
      EnablePointer(*target);
    }
  });
}

void DisplayPointer::start() {
  if (pointingArrows) {
    pointingArrows->setActive(false);
  }
}

void DisplayPointer::EnablePointer(engine::Object& target) {
  if (pointingArrows) {
    pointingArrows->setActive(true);
  }
  _object = &target;
  startRoutine(directToward());
}

engine::Routine DisplayPointer::directToward() {
  lookat = true;
  co_await engine::WaitSeconds{kPointSeconds};
  lookat = false;
  if (pointingArrows) {
    pointingArrows->setActive(false);
  }
}

void DisplayPointer::update() {
  if (lookat && _object) {
    object().lookAt(_object->position());
  }
}

void Map::start() {
  player = playerCar();
}

void Map::update() {
  // The car the player drives now: in a level of several cars the map follows each in turn.
  if (engine::Object* car = playerCar()) {
    player = car;
  }
  if (!player) {
    return;
  }
  // The car as it is drawn this frame, blended between physics steps: following its last step
  // instead would scroll the map in uneven jumps whenever frames and steps do not line up.
  const glm::mat4 pose = player->drawMatrix(static_cast<float>(world().physicsAlpha()));
  const glm::vec3 car(pose[3]);
  if (playerCam) {
    const glm::vec3 at = playerCam->position();
    playerCam->setPosition({car.x, at.y, car.z});
  }
  if (playerMark) {
    const glm::vec3 forward(pose[2]);
    playerMark->setEulerAngles({90, glm::degrees(std::atan2(forward.x, forward.z)), 0});
  }
}

}  // namespace game
