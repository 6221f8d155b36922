/*
 * Switches one side's indicator together with the car's blinker and tick sound. Both methods are
 * also bound as named actions, and the timed switch-off reaches StopBlinker by that name. Two
 * buttons are linked through otherBlinker, so lighting one puts out the other.
 */
#include "game/hud/blinkers.h"

#include <spdlog/spdlog.h>

#include "engine/scene/object.h"
#include "game/hud/hud_links.h"

namespace game {

namespace {

constexpr const char* kStopBlinker = "StopBlinker";

}  // namespace

Blinkers::Blinkers() {
  action(kStopBlinker, [this](std::string_view) { StopBlinker(); });
  action("StartBlinker", [this](std::string_view) { StartBlinker(); });
}

void Blinkers::switchCar(bool on) {
  HudCar* car = hudCar();
  if (car == nullptr) {
    return;
  }
  if (myType == BlinkerType::Left) {
    car->StartLeftBlinker(on);
  } else {
    car->StartRightBlinker(on);
  }
  if (on) {
    car->StartBlinkerTick();
  } else {
    car->StopBlinkerTick();
  }
}

void Blinkers::StartBlinker() {
  if (HudCar* car = hudCar()) {
    spdlog::info("{}", car->carName());
  }
  // The indicator's own active state, not blinkerOn, tells whether a tap switches on or off.
  if (myChild && !myChild->activeSelf()) {
    myChild->setActive(true);
    if (otherBlinker) {
      // Must come before switchCar(true): stopping the other side also stops the car's tick, which
      // this side then starts again.
      otherBlinker->StopBlinker();
    }
    // Not cancelled by a later switch: an earlier switch-off ends a later switch-on early.
    invoke(kStopBlinker, kAutoOffSeconds);
    switchCar(true);
    blinkerOn = true;
    return;
  }
  if (myChild) {
    myChild->setActive(false);
  }
  switchCar(false);
  blinkerOn = false;
}

void Blinkers::StopBlinker() {
  if (myChild) {
    myChild->setActive(false);
  }
  switchCar(false);
  blinkerOn = false;
}

}  // namespace game
