// Placing the driving controls for the chosen hand and scheme, and the small control handlers:
// steering buttons, horn and the two camera buttons.
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <string>

#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"
#include "game/hud/driving_buttons.h"
#include "game/hud/hud_links.h"
#include "game/hud/hud_settings.h"
#include "game/hud/hud_widgets.h"
#include "game/hud/night_tutorial.h"
#include "game/hud/steering.h"
#include "game/hud/ui_manager.h"
#include "game/level/game_manager.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {

using Drive = GameManager::allDrives;
using Local = GameManager::allDrivesLocal;

constexpr float kWheelScale = 2.1f;

// A place as the layout tables give it: anchor as a fraction of the canvas from its bottom left,
// position in canvas units from the anchor, y upward.
struct Place {
  glm::vec2 anchor;
  glm::vec2 position;
};

// The tables below fill these fields by position, so the order here is part of the data. Adding or
// moving a field means changing both tables in the same place, or the controls swap places without
// a compile error.
struct Arrangement {
  Place wheel, acc, brakes, leftBlinker, rightBlinker, seatBelt, engine, headlight, gear, cam, cam2,
      highLow, honk, pause;
};

constexpr Arrangement kWheelLeft{
    {{0, 0}, {137, 137}},         {{1, 0}, {-66.9f, 99}},      {{1, 0}, {-190, 84.3f}},
    {{0, 1}, {50.8f, -251.2f}},   {{0, 1}, {119.8f, -251.2f}}, {{0, 1}, {50.8f, -180}},
    {{0, 1}, {119.8f, -180}},     {{1, 0.5f}, {-179, -48}},    {{1, 0.5f}, {-48, -48}},
    {{1, 1}, {-108.4f, -251.2f}}, {{1, 1}, {-39.4f, -251.2f}}, {{0, 1}, {121.1f, -109.3f}},
    {{0, 1}, {50.8f, -109.2f}},   {{1, 1}, {-42, -109.6f}}};

constexpr Arrangement kWheelRight{
    {{1, 0}, {-137, 137}},        {{0, 0}, {65, 99}},          {{0, 0}, {188, 84.3f}},
    {{1, 1}, {-118.7f, -251.2f}}, {{1, 1}, {-43, -251.2f}},    {{1, 1}, {-42.5f, -180}},
    {{1, 1}, {-119, -180}},       {{0, 0.5f}, {202, -48}},     {{0, 1}, {52, -348}},
    {{0, 1}, {48, -251.2f}},      {{0, 1}, {121.4f, -251.2f}}, {{1, 1}, {-118.8f, -109.3f}},
    {{1, 1}, {-41.9f, -109.2f}},  {{0, 1}, {50.6f, -106.6f}}};

// The coin counter sits in the top-right corner in both arrangements, inside the screen.
constexpr Place kCoinsPanel{{1, 1}, {-92, -42}};

// The map button sits beside the pause button.
constexpr Place kMapWheelLeft{{1, 1}, {-108.4f, -109.6f}};
constexpr Place kMapWheelRight{{0, 1}, {119.6f, -106.6f}};

// The tilt scheme splits the pedals into the two bottom corners (wheel-left arrangement).
constexpr Place kTiltAccelerator{{1, 0}, {-58.8f, 91.5f}};
constexpr Place kTiltBrake{{0, 0}, {67, 79.6f}};

// Turns a table place into the canvas's own terms by flipping y in both anchor and offset. The
// wheel-left belt, {0, 1} with {50.8, -180}, becomes anchor (0, 0) with (50.8, 180): 180 units
// below the top left corner. An unset control is skipped.
void placeAt(const engine::Ref<engine::UiRect>& rect, const Place& place) {
  if (!rect) {
    return;
  }
  // The canvas counts from its top left with y downward.
  const glm::vec2 anchor{place.anchor.x, 1 - place.anchor.y};
  // Equal anchors pin the control to a point instead of stretching it, and the middle pivot makes
  // the position that of its centre.
  rect->anchorMin = anchor;
  rect->anchorMax = anchor;
  rect->pivot = {0.5f, 0.5f};
  rect->anchoredPosition = {place.position.x, -place.position.y};
}

// A call without an argument gives 0, which for the steering buttons means no turn.
float argumentValue(std::string_view argument) {
  return argument.empty() ? 0.0f : std::strtof(std::string(argument).c_str(), nullptr);
}

}  // namespace

void UIManager::bindControlActions() {
  action("TurnLeftButton", [this](std::string_view v) { TurnLeftButton(argumentValue(v)); });
  action("TurnRightButton", [this](std::string_view v) { TurnRightButton(argumentValue(v)); });
  action("Turn", [this](std::string_view v) { Turn(argumentValue(v)); });
  action("Honk", [this](std::string_view) { Honk(); });
  action("BackCam", [this](std::string_view) { BackCam(); });
  action("NormalCam", [this](std::string_view) { NormalCam(); });
}

// Gathers the handlers of every part of the HUD, so a new group of actions has to be called from
// here to be reachable by name.
void UIManager::bindActions() {
  bindMessageActions();
  bindStatusActions();
  bindReviveActions();
  bindCarButtonActions();
  bindControlActions();
  action("StartGame", [this](std::string_view) { StartGame(); });
  action("ShowStartButton", [this](std::string_view) { ShowStartButton(); });
  action("skipIntro", [this](std::string_view) { skipIntro(); });
  action("ShowFirstTimeTutorial", [this](std::string_view) { ShowFirstTimeTutorial(); });
  action("OpenSettings", [this](std::string_view) { OpenSettings(); });
  action("ShowOfferWall", [this](std::string_view) { ShowOfferWall(); });
  action("ToGarage", [this](std::string_view) { ToGarage(); });
  action("GotoModeSelect", [this](std::string_view) { GotoModeSelect(); });
  action("WinLevel", [this](std::string_view) { WinLevel(); });
  action("InGameTutorialPanel", [this](std::string_view) { InGameTutorialPanel(); });
  // These names get an empty handler, so calling them is valid and does nothing.
  for (const char* idle : {"Next", "MoreGames"}) {
    action(idle, [](std::string_view) {});
  }
}

// Brings the whole HUD in line with the stored hand and control scheme. It can run again after
// either setting changes, because it places every control anew and does not build on the last
// layout.
void UIManager::UpdateDrive() {
  const int scheme = ZelGameConstants::CurrentControl.get();
  spdlog::info("Current drive {} current control {}", HudSettings::drive.get(), scheme);
  GameManager* gm = manager();
  // Outside a time trial the timer's parent is hidden, which takes the timer and whatever else
  // sits under that parent with it. Nothing here shows it again.
  if (timer && (gm == nullptr || !gm->isTimetrial)) {
    if (engine::Object* parent = timer->object().parent()) {
      parent->setActive(false);
    }
  }
  // Hidden first and shown again only by scheme 0, so an unknown scheme leaves no wheel on screen.
  hud::show(steeringWheel, false);
  hud::show(manualGearButton, ZelGameConstants::IsManualTransmission.get());
  if (HudCar* car = hudCar()) {
    car->UpdateManualDrive();
  }
  // Any value other than kWheelRight is laid out as wheel-left.
  const bool wheelRight = HudSettings::drive.get() == HudSettings::kWheelRight;
  if (gm != nullptr) {
    gm->currentDrive = wheelRight ? Drive::RIGHT_HAND : Drive::LEFT_HAND;
  }
  // Placing has to come before showScheme(): the tilt scheme moves the two pedals away from the
  // places given here, and the other order would undo that. The tutorial follows once the hand and
  // layout are settled.
  placeControls(wheelRight);
  showScheme(scheme, wheelRight);
  if (NightTutorial* tutorial = nightTutorial()) {
    tutorial->UpdateNightTutorial();
  }
}

void UIManager::placeControls(bool wheelRight) {
  const Arrangement& a = wheelRight ? kWheelRight : kWheelLeft;
  placeAt(steeringWheel, a.wheel);
  if (steeringWheel) {
    steeringWheel->scale = kWheelScale;
  }
  placeAt(acc, a.acc);
  placeAt(brakes, a.brakes);
  placeAt(leftBlinkerButton, a.leftBlinker);
  placeAt(rightBlinkerButton, a.rightBlinker);
  placeAt(seatBeltButton, a.seatBelt);
  placeAt(engineStartButton, a.engine);
  placeAt(headlightButton, a.headlight);
  placeAt(manualGearButton, a.gear);
  placeAt(camButton, a.cam);
  placeAt(camButton2, a.cam2);
  placeAt(highLowHeadlightButton, a.highLow);
  placeAt(honkButton, a.honk);
  placeAt(pauseButton, a.pause);
  placeAt(coinsPanel, kCoinsPanel);
  // The map and pause buttons change sides together, while the coin counter above ignores the
  // hand.
  placeAt(mapButton, wheelRight ? kMapWheelRight : kMapWheelLeft);
}

// Scheme 0 is the wheel, 1 the touch buttons, 2 tilting. The first three cases set all three
// groups, so nothing is left over from the scheme before; another value changes neither the groups
// nor the manager.
void UIManager::showScheme(int scheme, bool wheelRight) {
  GameManager* gm = manager();
  auto setLocal = [gm](Local local) {
    if (gm != nullptr) {
      gm->currentDriveLocal = local;
    }
  };
  switch (scheme) {
    case 0:
      hud::show(touchButtonsLeft, false);
      hud::show(touchButtonsRight, false);
      hud::show(steeringWheel, true);
      setLocal(Local::STEERING);
      break;
    case 1:
      // Exactly one of the two button groups shows, chosen by the hand.
      hud::show(touchButtonsLeft, !wheelRight);
      hud::show(touchButtonsRight, wheelRight);
      hud::show(steeringWheel, false);
      setLocal(Local::BUTTONS);
      break;
    case 2:
      hud::show(touchButtonsLeft, false);
      hud::show(touchButtonsRight, false);
      hud::show(steeringWheel, false);
      setLocal(Local::ACCELEROMETER);
      // The accelerator keeps its side; the brake takes the other corner.
      placeAt(acc, wheelRight ? kTiltBrake : kTiltAccelerator);
      // The two tilt places swap owners instead of being mirrored: wheel-left has the accelerator
      // at the bottom right and the brake at the bottom left, wheel-right the reverse.
      placeAt(brakes, wheelRight ? kTiltAccelerator : kTiltBrake);
      break;
    default:
      break;
  }
}

// Both steering buttons write the same field, so the direction lies in the value they pass, not in
// which handler runs. The last call wins, and a 0 from either one clears the turn.
void UIManager::TurnLeftButton(float value) {
  if (GameManager* gm = manager()) {
    gm->buttonSensitivity = value;
  }
}

void UIManager::TurnRightButton(float value) {
  if (GameManager* gm = manager()) {
    gm->buttonSensitivity = value;
  }
}

// Goes straight to the car, past the manager's buttonSensitivity that the two handlers above set.
void UIManager::Turn(float amount) {
  if (HudCar* car = hudCar()) {
    car->setSteer(amount);
  }
}

void UIManager::Honk() {
  if (HudCar* car = hudCar()) {
    car->Honk();
  }
}

void UIManager::BackCam() {
  // The camera calls are optional links; while one is unset, its button does nothing.
  if (const auto& backCam = hudLinks().cameras.BackCam) {
    backCam();
  }
}

void UIManager::NormalCam() {
  if (const auto& normalCam = hudLinks().cameras.NormalCam) {
    normalCam();
  }
}

// Returns false without a wheel and leaves angle untouched, so the caller has to check the result
// before using it. Otherwise angle is a fraction from -1 to 1: a wheel turned 100 of its 200
// degrees gives 0.5.
bool UIManager::SteeringAngle(float& angle) const {
  Steering* wheel = steering.get();
  if (wheel == nullptr) {
    return false;
  }
  angle = wheel->GetAngle();
  return true;
}

// Null when the second camera button is not set. The pointer is borrowed from the scene, not
// handed over.
engine::Object* UIManager::CameraButton() const {
  return camButton2 ? &camButton2->object() : nullptr;
}

// Null either when the control is unset or when its object has no DrivingButtons, so callers need
// one check for both, as ReleasePedals() does.
DrivingButtons* UIManager::acceleratorPedal() const {
  return acc ? acc->object().get<DrivingButtons>() : nullptr;
}

DrivingButtons* UIManager::brakePedal() const {
  return brakes ? brakes->object().get<DrivingButtons>() : nullptr;
}

}  // namespace game
