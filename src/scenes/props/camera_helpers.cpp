/*
 * Adjusts the camera rig on trigger contacts and keeps a view object over the car. CameraDuck and
 * Chaser look the rig up in start, then write its fields directly: one changes distance, height
 * and pitch, the other halts and resumes its updates. CamFollw copies the car's drawn pose in
 * lateUpdate. Delayed work runs as routines or as actions registered by name in awake, which must
 * come before any invoke of them.
 */
#include "scenes/props/camera_helpers.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/level/game_manager.h"
#include "game/level/level_links.h"

namespace scenes::props {

namespace {

constexpr const char* kObstacleTag = "Obstacle";
constexpr const char* kWallTag = "wall";
constexpr const char* kHintEndState = "Empty";

}  // namespace

void CameraDuck::awake() {
  action("EnableCamChange", [this](std::string_view) { canChangeCam = true; });
}

// On the first enable cam is normally still empty and start does the settling; a later enable
// glides the view back to normal.
void CameraDuck::onEnable() {
  if (cam) {
    startRoutine(settle());
  }
}

void CameraDuck::start() {
  cam = world().findComponent<game::CarCameras>();
  duckDistance = 6;
  duckHeight = 2.5f;
  duckPitch = -1;
  normDistance = 13.33f;
  normHeight = 6.5f;
  normPitch = -4.93f;
  startRoutine(settle());
}

engine::Routine CameraDuck::settle() {
  co_await engine::WaitSeconds{kSettleDelay};
  startRoutine(stepToward(&game::CarCameras::distance, normDistance));
  restartHeightAndPitch(normHeight, normPitch);
}

// Moves one of the rig's fields toward `to` in ten equal steps; the last may overshoot.
engine::Routine CameraDuck::stepToward(Field field, float to) {
  if (!cam) {
    co_return;
  }
  const float from = (*cam).*field;
  // Going from 6.5 to 2.5 gives steps of 0.4, one every 0.025 s, so the height arrives in about a
  // quarter of a second.
  const float step = std::abs(from - to) / kSteps;
  const float slack = step * 1e-3f;  // ten float steps may fall a hair short of the goal
  // Tested again after each wait, because the rig may have gone in the meantime.
  while (cam) {
    float& value = (*cam).*field;
    if (from < to ? value >= to - slack : value <= to + slack) {
      break;
    }
    value += from < to ? step : -step;
    if (step == 0) {
      break;
    }
    co_await engine::WaitSeconds{kStepPeriod};
  }
}

void CameraDuck::restartHeightAndPitch(float height, float pitch) {
  // The earlier pair must end first, or two routines would pull the same field towards different
  // goals.
  stopRoutine(heightStep_);
  stopRoutine(pitchStep_);
  heightStep_ = startRoutine(stepToward(&game::CarCameras::height, height));
  pitchStep_ = startRoutine(stepToward(&game::CarCameras::pitchAngle, pitch));
}

void CameraDuck::onTriggerEnter(engine::Collider& other) {
  if (other.object().tag() != kObstacleTag) {
    return;
  }
  // Counted even when the view may not change, so that each exit has an entry to cancel.
  ++obstructors;
  if (!canChangeCam || !cam) {
    return;
  }
  canChangeCam = false;
  // Distance jumps at once, while height and pitch glide to their goals.
  cam->distance = duckDistance;
  restartHeightAndPitch(duckHeight, duckPitch);
  invoke("EnableCamChange", kDuckHold);
}

void CameraDuck::onTriggerExit(engine::Collider& other) {
  if (other.object().tag() != kObstacleTag) {
    return;
  }
  if (obstructors > 0) {
    --obstructors;
  }
  // With two obstacles overlapping, the first exit leaves a count of 1 and the view stays low; the
  // second restores it.
  if (obstructors >= 1 || !cam) {
    return;
  }
  cam->distance = normDistance;
  restartHeightAndPitch(normHeight, normPitch);
}

void Chaser::start() {
  cam = world().findComponent<game::CarCameras>();
}

void Chaser::onTriggerEnter(engine::Collider& other) {
  if (other.object().tag() == kWallTag && cam) {
    cam->stopCameraUpdate = true;
  }
}

void Chaser::onTriggerExit(engine::Collider& other) {
  if (other.object().tag() == kWallTag && cam) {
    cam->stopCameraUpdate = false;
  }
}

void CamFollw::start() {
  if (game::GameManager* manager = game::GameManager::gameManager) {
    if (game::CarLink* car = manager->myCar.get()) {
      _target = &car->object();
    }
  }
}

void CamFollw::lateUpdate() {
  const engine::Object* target = _target.get();
  if (target == nullptr) {
    return;
  }
  // The car as drawn this frame, blended between physics steps, so the view never steps.
  const glm::mat4 pose = target->drawMatrix(static_cast<float>(world().physicsAlpha()));
  // Follows in x and z only and keeps its own height.
  object().setPosition({pose[3].x, object().position().y, pose[3].z});
  if (isCompass) {
    object().setRotation(glm::quat_cast(glm::mat3(pose)));
  }
}

void CamAutoStop::awake() {
  action("Stop", [this](std::string_view) { Stop(); });
  action("StartIenumeratoe", [this](std::string_view) { startRoutine(stopenim()); });
}

void CamAutoStop::start() {
  invoke("Stop", kHintSeconds);
}

void CamAutoStop::Stop() {
  // Drops the timed call from start, so an early stop is not followed by a second one.
  cancelInvoke("Stop");
  if (auto* animator = object().get<engine::Animator>()) {
    animator->play(kHintEndState);
  }
}

engine::Routine CamAutoStop::stopenim() {
  co_await engine::WaitSeconds{kHintSeconds};
  if (auto* animator = object().get<engine::Animator>()) {
    animator->play(kHintEndState);
  }
}

}  // namespace scenes::props
