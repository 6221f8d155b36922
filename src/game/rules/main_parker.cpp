/*
 * Decides when a parking spot or checkpoint has been satisfied and reports it to the GameManager.
 * ParkCheck triggers feed it: entries and exits keep `checks`, and an ordinary spot is tested
 * again on each stay event. A checkpoint instead starts a routine on the first entry, which
 * reports at once or, for an end spot or relay station, polls until the car rests. Both paths end
 * in report().
 */
#include "game/rules/main_parker.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "game/level/game_manager.h"
#include "game/rules/park_check.h"
#include "game/services/ad_show.h"

namespace game {

namespace {

constexpr float kFullTurn = 360.0f;
constexpr const char* kMainCameraTag = "MainCamera";
const glm::vec3 kSingleTriggerPosition{0, 1, 0};
const glm::vec3 kSingleTriggerScale{1, 2, 0.75f};

}  // namespace

std::string MainParker::ReverseOnlyText() {
  return AdShow::AdFanYi("嘿！这里只能倒车入位。", "HEY! YOU NEED TO PARK IN REVERSE ONLY.");
}

// Brings the difference into 0 to 360 before testing it, as fmod keeps the sign. Car 10 and spot
// 280 give -270, then 90, which is reversed in; car 350 and spot 80 give 270, which is not.
bool MainParker::IsReversedIn(float carYaw, float spotYaw) {
  float d = std::fmod(carYaw - spotYaw, kFullTurn);
  if (d < 0) {
    d += kFullTurn;
  }
  return d > kReverseMinDegrees && d < kReverseMaxDegrees;
}

void MainParker::awake() {
  // Remembers that the scene assigned a button, so update() looks for a replacement only for spots
  // that had one.
  hadBlinkAnimation = static_cast<bool>(cameraBtn);
  myCheckPoint = object().findChild("CheckPoint");
  if (_checkpoint && myCheckPoint) {
    if (auto* animator = myCheckPoint->get<engine::Animator>()) {
      animator->setEnabled(false);
    }
  }
  collectTriggers();
}

void MainParker::collectTriggers() {
  // Both awake() and onEnable() call this; without the test, enabling the spot again would list
  // each trigger twice.
  if (!ParkObj.empty()) {
    return;
  }
  for (engine::Object* child : object().children()) {
    if (child->tag() == kParkTag) {
      ParkObj.emplace_back(child);
    }
  }
}

void MainParker::onEnable() {
  collectTriggers();
  if (!_checkpoint) {
    makeSingleTrigger();
  }
}

// A parking spot judges the car with one trigger in the middle of the bay.
void MainParker::makeSingleTrigger() {
  for (std::size_t i = 0; i < ParkObj.size(); ++i) {
    engine::Object* trigger = ParkObj[i].get();
    if (trigger == nullptr) {
      continue;
    }
    // The first trigger found is moved and resized to serve the whole bay; the others are switched
    // off, so one car collider is not reported by several triggers.
    if (i == 0) {
      trigger->local().position = kSingleTriggerPosition;
      trigger->local().scale = kSingleTriggerScale;
      continue;
    }
    trigger->setActive(false);
    if (auto* check = trigger->get<ParkCheck>()) {
      check->setEnabled(false);
    }
  }
}

void MainParker::start() {
  if (engine::Object* holder = world().find("Game Manager")) {
    gm_ = holder->get<GameManager>();
  }
  if (!gm_) {
    gm_ = GameManager::gameManager;
  }
  if (!gm_) {
    spdlog::error("Main Parker cannot find the Game Manager.");
  }
}

void MainParker::update() {
  if (!target && gm_ && gm_->myCar) {
    target = &gm_->myCar->object();
  }
  if (_checkpoint) {
    faceCamera();
  }
  if (hadBlinkAnimation && !cameraBtn) {
    if (HudLink* hud = levelHud()) {
      cameraBtn = hud->CameraButton();
    }
  }
}

// The checkpoint's marker turns to face the main camera, level with the spot, so its words can
// always be read.
void MainParker::faceCamera() {
  engine::Object* marker = myCheckPoint.get();
  if (marker == nullptr) {
    return;
  }
  if (!camera_ || !camera_->activeInHierarchy()) {
    camera_ = world().findWithTag(kMainCameraTag);
  }
  const engine::Object* camera = camera_.get();
  if (camera == nullptr) {
    return;
  }
  const glm::vec3 spot = object().position();
  const glm::vec3 eye = camera->position();
  const glm::vec3 toward{eye.x - spot.x, 0, eye.z - spot.z};
  // With the camera straight above or below the spot no level direction is left to look along, so
  // the marker keeps its turn.
  if (glm::length(toward) < 1e-4f) {
    return;
  }
  // At once: a blend from the spot's own turn by the frame time would, with the game paused and
  // no frame time passing, swing the banner back to the spot's turn.
  marker->setRotation(engine::lookRotation(toward, {0, 1, 0}));
}

engine::Routine MainParker::stopanim() {
  co_await engine::WaitSeconds{kHintStopSeconds};
  if (engine::Object* button = cameraBtn.get()) {
    if (auto* animator = button->get<engine::Animator>()) {
      animator->setEnabled(false);
    }
  }
}

// Prefers the manager's car and falls back to the first body that entered. With neither the speed
// is 0, which passes as resting.
float MainParker::carSpeed() const {
  const engine::RigidBody* body =
      gm_ && gm_->myCarRigidbody ? gm_->myCarRigidbody.get() : car_.get();
  return body != nullptr ? glm::length(body->velocity()) : 0.0f;
}

float MainParker::carYaw() const {
  const engine::RigidBody* body =
      gm_ && gm_->myCarRigidbody ? gm_->myCarRigidbody.get() : car_.get();
  return body != nullptr ? body->object().eulerAngles().y : 0.0f;
}

void MainParker::CarEntered(engine::RigidBody* body) {
  if (!car_ && body != nullptr) {
    car_ = body;
  }
  checks += 1;
  // Only the step from 0 to 1 starts the routine; touching a second trigger makes it 2 and starts
  // nothing.
  if (checks == 1 && _checkpoint) {
    spdlog::info("fullParked");
    startRoutine(fullParked());
  }
}

void MainParker::CarLeft() {
  // Exits must pair with entries: a count that never returns to 0 would keep the next visit from
  // being seen as a first entry.
  checks -= 1;
}

// Tests a spot that is no checkpoint. A reverse-only spot checks the heading first and warns at
// any speed; only a car facing the right way goes on to the speed test.
void MainParker::SingleColliderPark() {
  if (_checkpoint || !isActiveAndEnabled()) {
    return;
  }
  const float speed = carSpeed();
  if (reverseDirection) {
    const float yaw = carYaw();
    const float spotYaw = object().eulerAngles().y;
    spdlog::info("a {} b {}", yaw, spotYaw);
    if (!IsReversedIn(yaw, spotYaw)) {
      if (HudLink* hud = levelHud()) {
        hud->ShowNotificationPanel(ReverseOnlyText(), true);
      }
    } else if (speed < kParkedSpeed) {
      report();
    }
  } else if (speed < kParkedSpeed) {
    spdlog::info("touch down");
    report();
  }
  // Tested here because forceBackCam() uses the button without a check of its own.
  if (cameraBtn) {
    forceBackCam("reverse cam anim");
  }
}

// Can run many times in one visit, since nothing here records an earlier report. The notification
// time is set first so that it is in place when Parked runs.
void MainParker::report() {
  if (!gm_) {
    return;
  }
  if (reportsParked && carSpeed() >= GameManager::kStoppedSpeed) {
    return;  // not yet at rest; the spot tests again while the car is in it
  }
  gm_->notificationTime = notificationTimer;
  gm_->Parked(myParkingNumber, AdShow::AdFanYi(notificationTextCh, notificationText),
              !reportsParked);
}

void MainParker::forceBackCam(const char* state) {
  spdlog::info("forced back cam from here");
  // The normal camera is asked for once in the life of the spot; the button's animation restarts
  // on each call.
  if (!changedCam) {
    changedCam = true;
    if (levelLinks().normalCam) {
      levelLinks().normalCam();
    }
  }
  if (auto* animator = cameraBtn->get<engine::Animator>()) {
    animator->setEnabled(true);
    animator->play(state);
  }
  cameraBtn->sendMessage("StartIenumeratoe");
}

engine::Routine MainParker::fullParked() {
  // An ordinary checkpoint counts on touch, whatever the car's speed.
  if (!isEndSpot && !reportsParked) {
    if (checks == 1) {
      if (tickMark) {
        tickMark->setActive(true);
        tickMark->sendMessage("showTickMark");
      }
      if (cameraBtn) {
        forceBackCam("pingpong2");
      }
      report();
    }
    co_return;
  }
  // The last checkpoint of a route, and every relay station, counts once the car rests
  // touching exactly one trigger.
  while (checks == 1) {
    if (carSpeed() < kParkedSpeed) {
      spdlog::info("touch down");
      report();
    }
    co_await engine::WaitSeconds{kEndSpotRecheck};
  }
}

void MainParker::AIwin() {
  // A rival that arrives after the level has ended must not turn the result into a loss.
  if (!GameManager::run.levelEnd && gm_) {
    gm_->currentGameState = GameManager::AllGameStates::GAMELOSE;
  }
}

}  // namespace game
