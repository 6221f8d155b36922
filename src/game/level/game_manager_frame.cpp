// The level manager's per-frame state machine: waiting for the first touch, then driving.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "game/host/platform_services.h"
#include "game/level/game_manager.h"
#include "game/screens/loading_scene.h"
#include "game/state/game_data.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {

constexpr float kButtonSteerGain = 10.0f;  // input per unit of button sensitivity
constexpr float kButtonSteerRate = 2.0f;   // 1/s: share of the way per second
constexpr float kTiltSteerGain = 2.0f;     // input per g² of sideways tilt
constexpr float kWheelDegreesPerSteer = 200.0f;
constexpr float kWheelLimitTrigger = 180.0f;   // degrees past which the button wheel snaps
constexpr float kWheelLimit = 200.0f;          // degrees
constexpr const char* kWinKey = "Left Shift";  // development builds: win the level at once

}  // namespace

void GameManager::update() {
  engine::Input* input = world().system<engine::Input>();
  if (input != nullptr && input->foreground() != foreground_) {
    foreground_ = input->foreground();
    OnApplicationPause(!foreground_);
  }
  switch (currentGameState) {
    case AllGameStates::WAITING:
      stepWaiting(input);
      break;
    case AllGameStates::INGAME:
      stepInGame(input);
      break;
    case AllGameStates::GAMEWIN:
      stepWin();
      break;
    case AllGameStates::GAMELOSE:
      stepLose();
      break;
    case AllGameStates::REVIVE:
      stepRevive();
      break;
    case AllGameStates::OTHER:
      stepClosing();
      break;
    case AllGameStates::PAUSED:
      break;
  }
  recordLastLevel();
}

void GameManager::stepWaiting(engine::Input* input) {
  if (input == nullptr) {
    return;
  }
  const bool touched = !input->touches().empty();
  const auto& events = input->pointerEvents();
  const bool pressed = std::any_of(events.begin(), events.end(), [](const auto& event) {
    return event.kind == engine::PointerEvent::Kind::Down;
  });
  if (touched || pressed) {
    currentGameState = AllGameStates::INGAME;
  }
}

void GameManager::stepInGame(engine::Input* input) {
  HudLink* hud = levelHud();
  // The back key pauses a level being played, never under the loading overlay, which outlives
  // the scene change: a pause opened there would stop its clock and hide the pause buttons for
  // good.
  if (input != nullptr && input->backPressed() && hud != nullptr && !hud->EscapePaused() &&
      world().findComponent<LoadingScene>() == nullptr) {
    hud->Pause();
    hud->SetEscapePaused(true);
  }
  steer(input);
  if (myCarRigidbody) {
    myCarRigidbody->setDrag(0);
    myCarRigidbody->setAngularDrag(0);
  }
  if (platformServices().developmentBuild && input != nullptr && input->keyDown(kWinKey)) {
    // Development builds only: win at once, to reach the result screens quickly.
    if (hud != nullptr) {
      hud->HideGoodText();
    }
    GameData::run.levelWon = true;
    currentGameState = AllGameStates::GAMEWIN;
    run.levelEnd = true;
    return;
  }
  if (hud != nullptr && myCar) {
    hud->UpdateSpeed(myCar->speed());
  }
  runClock();
  if (isTimetrial) {
    if (hud != nullptr) {
      hud->SetTimerText(std::to_string(timeRemaining));
    }
    if (timeRemaining < 1) {
      currentGameState = AllGameStates::GAMELOSE;
    }
  }
}

void GameManager::steer(engine::Input* input) {
  if (!myCar) {
    return;
  }
  const float s = ZelGameConstants::SteeringFactor();
  const float dt = static_cast<float>(world().time().deltaTime);
  switch (currentDriveLocal) {
    case allDrivesLocal::BUTTONS: {
      const float share = std::clamp(kButtonSteerRate * dt, 0.0f, 1.0f);
      myCar->setSteerAmount(kButtonSteerGain * buttonSensitivity * share * s);
      turnSteeringWheel(true);
      break;
    }
    case allDrivesLocal::ACCELEROMETER: {
      const float ax = input != nullptr ? input->tiltX() : 0.0f;
      myCar->setSteerAmount(ax * std::fabs(ax) * s * kTiltSteerGain);
      turnSteeringWheel(false);
      break;
    }
    case allDrivesLocal::STEERING: {
      float angle = 0;
      HudLink* hud = levelHud();
      if (hud != nullptr && hud->SteeringAngle(angle)) {
        myCar->setSteerAmount(angle * s);
      }
      break;
    }
  }
}

void GameManager::turnSteeringWheel(bool limited) {
  engine::Object* wheel = myCar ? myCar->steeringWheel() : nullptr;
  if (wheel == nullptr) {
    return;
  }
  const float turn = kWheelDegreesPerSteer * myCar->steer();
  float z = -turn;
  if (limited && turn > kWheelLimitTrigger) {
    z = kWheelLimit;
  } else if (limited && turn < -kWheelLimitTrigger) {
    z = -kWheelLimit;
  }
  glm::vec3 angles = wheel->localEulerAngles();
  angles.z = z;
  wheel->setLocalEulerAngles(angles);
}

void GameManager::runClock() {
  if (!hasTimer || isTimetrial) {
    settimer();
    return;
  }
  const double sinceLoad = world().time().timeSinceLevelLoad;
  timeRemaining = static_cast<int>(maxTimeInSeconds + timeToStartGame - sinceLoad);
}

}  // namespace game
