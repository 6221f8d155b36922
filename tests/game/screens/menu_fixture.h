/*
 * Runs the menus on a simulated clock, so time passes only when a test asks for frames. Key and
 * resize events are queued on the input system, while taps go straight to the UI system by action
 * name. Global services point at this fixture's own store, dialogs and host, which is why setup
 * and teardown both reset them.
 */
#pragma once
// The menus as a player meets them: a world with input, the UI and the host's dialogs, every
// scene of the game registered, a fresh store, and fingers that tap buttons by their handlers.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_system.h"
#include "game/game_fixture.h"
#include "game/host/platform_services.h"
#include "game/screens/screen_statics.h"
#include "game/services/ad_show.h"
#include "game/services/language_manager.h"
#include "game/state/prefs.h"
#include "platform/desktop_host.h"
#include "platform/host_dialogs.h"
#include "scenes/scene_catalogue.h"

namespace game::testing_support {

class MenuTest : public GameTest {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  // The host asks for the online state through the lambda at each call, so a later setOnline
  // reaches it. It also takes the dialogs, so both members are declared before it.
  MenuTest() : host(dialogs, [this] { return online; }) {
    resetScreenStatics();
    scenes::registerScenes(registry, KB_ASSET_DIR);
    PlatformServices& services = platformServices();
    services = {};
    services.store = &store;
    services.dialogs = &dialogs;
    services.bridge = &host;
    AdShow::use(host);
    world = std::make_unique<engine::World>(clock, random, registry);
    input = &world->addSystem<engine::Input>();
    ui = &world->addSystem<engine::UiSystem>(world.get());
    ui->setHostDialogs(&dialogs);
  }
  ~MenuTest() override {
    // The world goes first, while the services its objects may use are still in place; the globals
    // are then cleared before the members they point to are destroyed.
    world.reset();
    platformServices() = {};
    resetScreenStatics();
  }

  void setOnline(bool value) {
    // The state is held twice, here for the host's lambda and in the device services, and both
    // must agree.
    online = value;
    platformServices().device.online = value;
  }
  void speak(Language language) { LanguageManager::run.mLanguage = language; }
  void resize(int width, int height) {
    platform::InputEvent event;
    event.type = platform::InputEvent::Type::Resize;
    event.width = width;
    event.height = height;
    // Only queued: the caller must run a frame for it to be handled.
    input->push(event);
  }

  void frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      clock.advance(kFrame);
      dialogs.update(kFrame);
      host.update(kFrame);
      world->frame(kFrame);
    }
  }
  // Rounds down and adds one, so the time is fully covered: 0.5 s runs 31 frames, and 0 still runs
  // one.
  void seconds(double time) { frames(static_cast<int>(time / kFrame) + 1); }
  void open(const std::string& scene) {
    world->loadScene(scene);
    frames(2);
  }
  // Taps a button as a finger does; false (with the reason) when it cannot be tapped.
  ::testing::AssertionResult tap(const std::string& action) {
    engine::TapResult result = ui->tap(action);
    // Frames run even after a refused tap, so time advances either way.
    frames(2);
    if (!result.ok) {
      return ::testing::AssertionFailure() << result.error;
    }
    return ::testing::AssertionSuccess();
  }
  bool tappable(const std::string& action) {
    for (const auto& entry : ui->tappableActions()) {
      if (entry.action == action) {
        return true;
      }
    }
    return false;
  }
  void pressBack() {
    platform::InputEvent event;
    event.type = platform::InputEvent::Type::KeyDown;
    event.key = "Escape";
    input->push(event);
    // A frame between press and release keeps the two from arriving together.
    frames(1);
    event.type = platform::InputEvent::Type::KeyUp;
    input->push(event);
    frames(2);
  }
  const std::string& active() const { return world->activeScene(); }

  // A fixed start time and random seed keep runs repeatable.
  engine::SimulatedClock clock{1'700'000'000};
  engine::Random random{1};
  engine::SceneRegistry registry;
  platform::HostDialogs dialogs;
  bool online = true;
  platform::DesktopHost host;
  std::unique_ptr<engine::World> world;
  // Both point at systems added to the world and are valid only while it lives.
  engine::Input* input = nullptr;
  engine::UiSystem* ui = nullptr;
};

}  // namespace game::testing_support
