#include "game/tasks/relay.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/level/game_manager.h"
#include "game/tasks/task_cars.h"
#include "game/vehicle/car_cameras.h"

namespace game {

engine::Routine Tag::LerpToVehicle(engine::Ref<engine::Object> to) {
  if (!cam || !to) {
    co_return;
  }
  cam->target = &object();
  cam->targetRigidbody = nullptr;
  // The camera rises while it glides, clear of the roofs it passes over. The rig aims `height`
  // above what it follows, so the view stays level; its chase table is held off meanwhile.
  cam->stopCameraUpdate = true;
  cam->height += kGlideRise;
  float speed = 1;
  // Measured between the two points: the glide ends where the car is, not merely as far from
  // the origin as it.
  while (to && glm::distance(object().position(), to->position()) >= kArrivedMetres) {
    const float share = std::min(1.0f, speed * static_cast<float>(world().time().deltaTime));
    object().setPosition(glm::mix(object().position(), to->position(), share));
    object().setRotation(glm::slerp(object().rotation(), to->rotation(), share));
    speed += kSpeedGainPerStep;
    co_await engine::WaitSeconds{kStepSeconds};
  }
  if (cam && to) {
    cam->target = to.get();
    cam->targetRigidbody = to->get<engine::RigidBody>();
    cam->stopCameraUpdate = false;  // the chase table takes the height back
  }
}

void TimeTrail::awake() {
  action("carchanging", [this](std::string_view argument) {
    int i = 0;
    const auto [end, error] =
        std::from_chars(argument.data(), argument.data() + argument.size(), i);
    if (error == std::errc()) {
      carchanging(i);
    }
  });
  action("carDisapear", [this](std::string_view) {
    if (carobj) {
      carobj->setActive(false);
    }
  });
}

void TimeTrail::update() {
  if (started_) {
    return;
  }
  // The player's car is spawned by the level manager at its start, so the relay begins on the
  // first frame rather than at its own start.
  started_ = true;
  GameManager* gm = GameManager::gameManager;
  if (!cars.empty() && !cars.front() && gm != nullptr && gm->myCarRigidbody) {
    cars.front() = &gm->myCarRigidbody->object();
  }
  carchanging(0);
}

void TimeTrail::carchanging(int i) {
  if (i < 0 || i >= static_cast<int>(cars.size()) || !cars[static_cast<std::size_t>(i)]) {
    return;  // no such car: the player keeps the one being driven
  }
  for (int j = 0; j < static_cast<int>(cars.size()); ++j) {
    engine::Object* car = cars[static_cast<std::size_t>(j)].get();
    if (car == nullptr) {
      continue;
    }
    if (j == i) {
      takeOver(*car, i);
      continue;
    }
    task_cars::freeze(*car);
    if (j == i - 1) {
      carobj = car;
      invoke("carDisapear", kDisappearSeconds);
    }
  }
}

void TimeTrail::takeOver(engine::Object& car, int i) {
  // The glide starts where the camera is now: on the car that hands over (the first car needs
  // no glide, the camera starts on it).
  GameManager* manager = GameManager::gameManager;
  engine::Object* from = manager != nullptr && manager->myCarRigidbody && i > 0
                             ? &manager->myCarRigidbody->object()
                             : &car;
  if (tag) {
    tag->object().setPosition(from->position());
    tag->object().setRotation(from->rotation());
  }
  car.setActive(true);
  task_cars::drive(car);
  if (GameManager* gm = GameManager::gameManager) {
    gm->timer = 0;
    const std::size_t at = static_cast<std::size_t>(i);
    const int bonus = at < timers.size() ? timers[at] : 0;
    gm->maxTimeInSeconds = (i == 0 ? 0 : gm->timeRemaining) + bonus;
  }
  if (cam) {
    cam->stopCameraUpdate = false;
  }
  if (tag) {
    tag->startRoutine(tag->LerpToVehicle(engine::Ref<engine::Object>(&car)));
  }
}

}  // namespace game
