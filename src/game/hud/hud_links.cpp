/*
 * Holds the table of callbacks through which the HUD calls out, and fills in the opposite
 * direction, from the level and the car into the HUD. The outgoing table is built with defaults on
 * first use and can be put back to them at any time. The incoming callbacks look up UIManager::ui
 * when they are called, not when they are connected, so connectHud() may run before a HUD exists
 * and a later HUD is picked up without connecting again.
 */
#include "game/hud/hud_links.h"

#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/ui_image.h"
#include "game/host/platform_services.h"
#include "game/hud/steering.h"
#include "game/hud/ui_manager.h"
#include "game/level/level_links.h"
#include "game/screens/loading_scene.h"
#include "game/state/zel_game_constants.h"
#include "game/vehicle/vehicle_hud_links.h"

namespace game {

namespace {

constexpr float kPhoneDiagonalInches = 6.5f;

// Divides the pixel diagonal by the density. A 1200 by 1600 screen has a diagonal of 2000 pixels:
// at 320 dots per inch that is 6.25 inches, a phone, and at 250 it is 8 inches, not one. An
// unknown density (0 or less) counts as no phone and avoids the division.
bool deviceIsPhone() {
  const platform::DeviceInfo& device = platformServices().device;
  if (device.dotsPerInch <= 0) {
    return false;
  }
  const float diagonalPixels =
      std::hypot(static_cast<float>(device.screenWidth), static_cast<float>(device.screenHeight));
  return diagonalPixels / device.dotsPerInch <= kPhoneDiagonalInches;
}

void unloadIfLoaded(const char* name) {
  engine::World* world = engine::World::current();
  if (world != nullptr && world->isSceneLoaded(name)) {
    world->unloadScene(name);
  }
}

HudLinks defaults() {
  // Links not set below stay empty functions. Calling an empty std::function throws, so a caller
  // has to test it first, as hudCar() does.
  HudLinks links;
  links.isPhone = deviceIsPhone;
  // The overlay outlives the scene change beneath it, so look for it rather than its scene.
  links.loadingShown = [] {
    engine::World* world = engine::World::current();
    return world != nullptr && world->findComponent<LoadingScene>() != nullptr;
  };
  links.closeSettings = [] { unloadIfLoaded("Settings"); };
  return links;
}

}  // namespace

HudLinks& hudLinks() {
  static HudLinks links = defaults();
  return links;
}

void resetHudLinks() {
  // Assigns into the same static object, so references to the table stay valid, but the functions
  // in it are replaced. The level and vehicle links made by connectHud() are not touched.
  hudLinks() = defaults();
}

HudCar* hudCar() {
  const auto& find = hudLinks().car;
  return find ? find() : nullptr;
}

bool hudIsPhone() {
  const auto& ask = hudLinks().isPhone;
  return ask ? ask() : false;
}

void addHudScene(engine::World& world, bool freeDrive) {
  const char* name = freeDrive ? "HUD free" : "HUD";
  // A load still pending counts as well as a finished one; otherwise a second request before the
  // scene arrives would add a second HUD.
  if (!world.isSceneLoaded(name) && !world.isSceneLoadPending(name)) {
    world.loadScene(name, engine::LoadMode::Additive);
  }
}

void connectHud() {
  levelLinks().hud = []() -> HudLink* { return UIManager::ui; };
  VehicleHudLinks& car = vehicleHud();
  car.present = [] { return UIManager::ui != nullptr; };
  car.engineStarted = [] { return UIManager::ui != nullptr && UIManager::ui->engineStarted; };
  car.updateHeadlightButton = [](int state) {
    if (UIManager::ui != nullptr) {
      UIManager::ui->UpdateHeadlightButton(state);
    }
  };
  car.updateDamage = [] {
    if (UIManager::ui != nullptr) {
      UIManager::ui->UpdateDamage();
    }
  };
  car.updateCharacter = [] {
    if (UIManager::ui != nullptr) {
      UIManager::ui->UpdateCharacter();
    }
  };
  car.showNotificationPanel = [](std::string_view text) {
    if (UIManager::ui != nullptr) {
      UIManager::ui->ShowNotificationPanel(text, false);
    }
  };
  car.showBrakeButton = [] {
    if (UIManager::ui != nullptr && UIManager::ui->brakeButton) {
      UIManager::ui->brakeButton->object().setActive(true);
    }
  };
  car.showOnScreenControls = [](bool shown) {
    if (UIManager::ui != nullptr && UIManager::ui->onScreenUIPanel) {
      UIManager::ui->onScreenUIPanel->setActive(shown);
    }
  };
  car.showTutorialPanel = [](bool shown) {
    if (UIManager::ui != nullptr && UIManager::ui->tutorialPanel) {
      UIManager::ui->tutorialPanel->setActive(shown);
    }
  };
  car.steeringWheel = [](float& angle, float& maximumDegrees) {
    UIManager* hud = UIManager::ui;
    // Without a HUD or a wheel the answer is false and both outputs keep the caller's values, so
    // they may be read only after true.
    if (hud == nullptr || !hud->steering) {
      return false;
    }
    angle = hud->steering->GetClampedValue();
    maximumDegrees = hud->steering->maximumSteeringAngle;
    return true;
  };
  car.loadHud = [] {
    if (engine::World* world = engine::World::current()) {
      // The mode is read when the HUD is asked for, so the current run decides which of the two
      // scenes is added.
      addHudScene(*world, ZelGameConstants::run.curMode == ZelEnums::ChapterMode::FREE);
    }
  };
}

}  // namespace game
