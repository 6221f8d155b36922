/*
 * Gives HUD tests a running level that they step by hand. The constructor resets the shared
 * statics, registers the scenes and systems, links the recording car and loads the bare "Level"
 * scene; startLevel then adds the manager and lays the HUD scene over it. The input helpers only
 * queue platform events, and nothing reacts to them until frames advances the clock and the world
 * together. resize and key run that frame themselves, whereas finger, down, move and up leave it
 * to the test, so several fingers can act within one frame.
 */
#pragma once
// A level's HUD in the real world: input, the UI system, a level manager, the "HUD" scene built
// by its builder, and a stand-in car that records what the HUD asks of it. Helpers act as
// fingers and keys do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "game/game_fixture.h"
#include "game/hud/hud_links.h"
#include "game/hud/hud_statics.h"
#include "game/hud/ui_manager.h"
#include "game/level/game_manager.h"
#include "game/level/level_links.h"
#include "game/level/level_statics.h"
#include "scenes/hud/hud_scene.h"

namespace game::testing_support {

// The player's car as the HUD sees it, recording every request.
class RecordingCar : public HudCar {
 public:
  void CarAccelForward(float amount) override { forward.push_back(amount); }
  void CarAccelBack(float amount) override { back.push_back(amount); }
  float speedMultiplier() const override { return 1.0f; }
  void setReverseGearActive(bool active) override { reverse = active; }
  void UpdateManualDrive() override {}
  void setSteer(float amount) override { steer = amount; }
  void HeadlightsOn(bool on) override { headlights = on; }
  void ToggleUpperDipper() override { beamPresses += 1; }
  void StartLeftBlinker(bool on) override { left = on; }
  void StartRightBlinker(bool on) override { right = on; }
  void StartBlinkerTick() override { ticking = true; }
  void StopBlinkerTick() override { ticking = false; }
  void Honk() override { honks += 1; }
  void PoliceSiren() override {}
  std::string carName() const override { return "Ford_Mustang"; }

  // Pedal calls are kept one by one in order, while the flags and steer hold just the latest value
  // and the counters add up.
  std::vector<float> forward, back;
  bool reverse = false, headlights = false, left = false, right = false, ticking = false;
  float steer = 0;
  int beamPresses = 0, honks = 0;
};

class HudTest : public GameTest {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  HudTest() : world(clock, random, scenes) {
    resetLevelStatics();
    resetHudStatics();
    // The bare scenes exist so that loading them by name works; only the HUD scene has content
    // here.
    scenes.add("Level", [](engine::Scene&) {});
    scenes.add(scenes::kHudScene,
               [](engine::Scene& scene) { scenes::buildHudScene(scene, scenes::HudKind::Lesson); });
    scenes.add("Pause", [](engine::Scene&) {});
    scenes.add("GameOver", [](engine::Scene&) {});
    input = &world.addSystem<engine::Input>();
    ui = &world.addSystem<engine::UiSystem>(&world);
    hudLinks().car = [this]() -> HudCar* { return &car; };
    connectHud();
    world.loadScene("Level");
    world.settle();
  }
  ~HudTest() override {
    resetHudStatics();
    resetLevelStatics();
  }

  // A level manager as a level scene carries it, and the HUD scene over it.
  void startLevel(int lives = 3) {
    engine::Object& level = world.create("GameManager");
    manager = &level.add<GameManager>();
    // Both values are set before the HUD scene loads, so its first frames already see a full set
    // of lives.
    manager->maxDamage = lives;
    manager->currentDamage = lives;
    world.loadScene(scenes::kHudScene, engine::LoadMode::Additive);
    frames(2);
    hud = UIManager::ui;
    // A failed ASSERT returns from startLevel alone, not from the function that called it.
    ASSERT_NE(hud, nullptr);
    hud->onScreenUIPanel->setActive(true);  // as the camera rig does once it has swung in
    frames(1);
  }

  void resize(int width, int height) {
    platform::InputEvent event;
    event.type = platform::InputEvent::Type::Resize;
    event.width = width;
    event.height = height;
    input->push(event);
    frames(1);
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      clock.advance(kFrame);
      world.frame(kFrame);
    }
  }
  // Adding 0.5 makes the cast round to the nearest frame instead of cutting down: 0.9 s is 54
  // frames and 4.1 s is 246.
  void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

  void finger(platform::InputEvent::Type type, int id, glm::vec2 canvasPoint) {
    glm::vec2 pixels = input->toPixels(canvasPoint);
    platform::InputEvent event;
    event.type = type;
    event.finger = id;
    event.x = pixels.x;
    event.y = pixels.y;
    // A move counts as pressed too, so it reads as a drag; only the release clears it.
    event.pressed = type != platform::InputEvent::Type::PointerUp;
    input->push(event);
  }
  void down(int id, glm::vec2 p) { finger(platform::InputEvent::Type::PointerDown, id, p); }
  void move(int id, glm::vec2 p) { finger(platform::InputEvent::Type::PointerMove, id, p); }
  void up(int id, glm::vec2 p) { finger(platform::InputEvent::Type::PointerUp, id, p); }
  void key(const std::string& name, bool pressed) {
    platform::InputEvent event;
    event.type = pressed ? platform::InputEvent::Type::KeyDown : platform::InputEvent::Type::KeyUp;
    event.key = name;
    input->push(event);
    frames(1);
  }
  // Each half runs its own frame, so the press is seen in one frame and the release in the next.
  void tapKey(const std::string& name) {
    key(name, true);
    key(name, false);
  }
  glm::vec2 centreOf(const engine::Ref<engine::UiRect>& rect) { return rect->screenBox().center(); }

  // The clock, random source and scene registry must stay above world: its constructor takes them,
  // and members are destroyed in reverse order, so they outlive it.
  engine::SimulatedClock clock{0};
  engine::Random random;
  engine::SceneRegistry scenes;
  engine::World world;
  engine::Input* input = nullptr;
  engine::UiSystem* ui = nullptr;
  RecordingCar car;
  GameManager* manager = nullptr;
  UIManager* hud = nullptr;
};

}  // namespace game::testing_support
