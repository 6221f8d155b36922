#pragma once
// A level stand-in for driving the real cars: flat static ground, physics, a level manager that
// is present but runs nothing of its own, and a car built from its model data exactly as a level
// spawns it. The driver presses the pedals as the HUD does, one call a frame.
#include <functional>
#include <string>

#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "game/game_fixture.h"
#include "game/hud/ui_manager.h"
#include "game/level/game_manager.h"
#include "game/vehicle/car_model.h"
#include "game/vehicle/car_rig.h"
#include "game/vehicle/vehicle_control.h"

namespace game::testing_support {

class VehicleTest : public GameTest {
 protected:
  static constexpr double kFrame = 0.02;  // one physics step a frame
  static constexpr float kForwardPedal = UIManager::kForwardDrive;
  static constexpr float kBrakePedal = -0.006f;  // the brake pedal's binding in the HUD scene
  static constexpr float kMphPerSpeed = UIManager::kMphPerSpeedUnit;
  static constexpr int kCatalogueSpeed = 120;       // the default car's rating
  static constexpr float kGroundHalfSize = 300.0f;  // m

  VehicleTest() {
    world.addSystem<engine::PhysicsSystem>();
    // A road surface as the town makes them: one flat triangle mesh.
    engine::Object& ground = world.create("ground");
    ground.setTag("street");
    const float h = kGroundHalfSize;
    ground.add<engine::MeshCollider>().setMesh({{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}},
                                               {0, 2, 1, 0, 3, 2});
    engine::Object& level = world.create("level");
    level.setActive(false);  // present for the car, but its own frame never runs
    manager = &level.add<GameManager>();
    GameManager::gameManager = manager;
    manager->currentGameState = GameManager::AllGameStates::INGAME;
  }
  ~VehicleTest() override { GameManager::gameManager = nullptr; }

  VehicleControl& spawn(const std::string& name, const glm::vec3& at = {0, 0.55f, 0}) {
    CarModel model = loadCarModel(KB_ASSET_DIR, name);
    engine::Object* root = nullptr;
    {
      engine::World::BuildScope scope(world);
      root = buildCarRig(world.persistentScene(), model).root;
      root->setPosition(at);
    }
    car = root->get<VehicleControl>();
    car->maxSpeed = kCatalogueSpeed;
    return *car;
  }

  // Runs frames for `seconds`, calling `drive` before each; it may end the run early by
  // returning false.
  double run(double seconds, const std::function<bool()>& drive = {}) {
    double elapsed = 0;
    while (elapsed < seconds - 1e-9) {
      if (drive && !drive()) {
        break;
      }
      levelFrameChores();
      clock.advance(kFrame);
      world.frame(kFrame);
      elapsed += kFrame;
    }
    return elapsed;
  }

  void pedals(float forward, float back) {
    car->CarAccelForward(forward);
    car->CarAccelBack(back);
  }

  float mph() const { return car->speed * kMphPerSpeed; }
  engine::RigidBody& body() const { return *car->myRigidbody; }
  glm::vec3 position() const { return car->object().position(); }

  engine::SimulatedClock clock{0};
  engine::Random random{1};
  engine::SceneRegistry scenes;
  engine::World world{clock, random, scenes};
  GameManager* manager = nullptr;
  VehicleControl* car = nullptr;

 private:
  // What the level manager does to the car every frame of a level: no drag left over.
  void levelFrameChores() {
    engine::RigidBody* rigid = car != nullptr ? car->myRigidbody.get() : nullptr;
    if (rigid != nullptr && (rigid->drag() != 0 || rigid->angularDrag() != 0)) {
      rigid->setDrag(0);
      rigid->setAngularDrag(0);
    }
  }
};

}  // namespace game::testing_support
