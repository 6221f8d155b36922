#pragma once
// A level in the real world: physics, input and scene loads on a simulated clock, a stub car
// that the test steers by its velocity, and a HUD stub that records what the level asked of it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/game_fixture.h"
#include "game/level/game_manager.h"
#include "game/level/level_links.h"
#include "game/level/level_statics.h"
#include "game/rules/main_parker.h"
#include "game/rules/park_check.h"
#include "game/services/ad_show.h"
#include "platform/host_bridge.h"

namespace game::testing_support {

class StubCar : public CarLink {
 public:
  float speed() const override;
  void setMaxSpeed(float rating) override { maxSpeed = rating; }
  void setSteerAmount(float amount) override { steerAmount = amount; }
  float steer() const override { return 0; }
  float maxSpeed = 0;
  float steerAmount = 0;
};

class StubHud : public HudLink {
 public:
  void ReleasePedals() override { ++calls["ReleasePedals"]; }
  void ShowRevivePanel(bool show) override { ++calls[show ? "ShowRevive" : "HideRevive"]; }
  void ShowNotificationPanel(std::string_view text, bool) override { messages.emplace_back(text); }
  void HideNotificationPanel() override { ++calls["HideNotificationPanel"]; }
  void HideOnScreenUI() override { ++calls["HideOnScreenUI"]; }
  void UpdateSpeed(float) override { ++calls["UpdateSpeed"]; }
  void Pause() override { ++calls["Pause"]; }
  void ShowGoodText() override { ++calls["ShowGoodText"]; }
  void HideGoodText() override { ++calls["HideGoodText"]; }
  void HideMap() override {}
  void SetGameWon(bool won) override { gameWon = won; }
  void SetTimerText(const std::string& text) override { timerText = text; }
  bool SteeringAngle(float&) const override { return false; }
  bool EscapePaused() const override { return escape; }
  void SetEscapePaused(bool paused) override { escape = paused; }

  std::map<std::string, int> calls;
  std::vector<std::string> messages;
  bool gameWon = false;
  bool escape = false;
  std::string timerText;
};

class RecordingBridge : public platform::HostBridge {
 public:
  void send(std::string_view command, std::string_view parameter, bool test, Reply) override {
    sent.push_back(platform::bridgeCommandName(command, test) + " " + std::string(parameter));
  }
  std::vector<std::string> sent;
};

// What a level scene holds: where the spots are and what they are.
struct SpotPlan {
  float z;  // m along the road from the spawn slot
  bool checkpoint;
  std::string message;
};

class LevelTest : public GameTest {
 protected:
  static constexpr double kFrame = 0.02;  // one physics step per frame
  static constexpr const char* kLevel = "Level_1_7";

  LevelTest();
  ~LevelTest() override;

  // Registers the level scene with these spots and loads it; returns once it is running.
  void loadLevel(const std::vector<SpotPlan>& spots);
  void run(double seconds);
  // Frames until `done` holds (at most `limit` seconds); false when it never did.
  template <typename Done>
  bool runUntil(Done done, double limit = 30) {
    for (double t = 0; t < limit; t += kFrame) {
      if (done()) {
        return true;
      }
      run(kFrame);
    }
    return done();
  }
  void touch();
  // Drives the car along z at `speed` m/s to `z`, then stops it there when `stop` is set.
  void driveTo(float z, float speed, bool stop);

  GameManager& manager() { return *GameManager::gameManager; }
  engine::RigidBody& carBody() { return *manager().myCarRigidbody; }

  engine::SimulatedClock clock{1'700'000'000};
  engine::Random random{1};
  engine::SceneRegistry scenes;
  std::unique_ptr<engine::World> world;
  engine::Input* input = nullptr;
  StubHud hud;
  RecordingBridge bridge;
  std::vector<SpotPlan> plan;
  // Settings of the level's manager; change them before loadLevel.
  int totalNoOfRules = 10;
  int carHealth = 3;
};

}  // namespace game::testing_support
