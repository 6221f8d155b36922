// The level's guides stay with the car the player drives: in a level of several cars the
// compass moves to each car handed over, and the map follows it.
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "game/game_fixture.h"
#include "game/level/game_manager.h"
#include "game/level/level_links.h"
#include "game/vehicle/cars.h"
#include "scenes/levels/level_build.h"

namespace scenes::levels {
namespace {

class StandingCar : public game::CarLink {
 public:
  float speed() const override { return 0; }
  void setMaxSpeed(float) override {}
  void setSteerAmount(float) override {}
  float steer() const override { return 0; }
};

class LevelGuides : public game::testing_support::GameTest {
 protected:
  LevelGuides() {
    scenes.add("Level", [this](engine::Scene& scene) {
      engine::Object& level = scene.create("Game Manager");
      level.setActive(false);  // present for the guides; its own frame never runs
      manager = &level.add<game::GameManager>();
      buildGuides(scene);
      for (int i = 0; i < 2; ++i) {
        cars[i] = &scene.create("Car" + std::to_string(i)).add<StandingCar>();
        cars[i]->object().setPosition({40.0f * static_cast<float>(i), 0, 10});
      }
    });
    world.loadScene("Level");
    world.settle();
    game::GameManager::gameManager = manager;
  }
  ~LevelGuides() override { game::GameManager::gameManager = nullptr; }

  void frame() {
    clock.advance(kFrame);
    world.frame(kFrame);
  }

  static constexpr double kFrame = 1.0 / 60;
  engine::SimulatedClock clock{0};
  engine::Random random{1};
  engine::SceneRegistry scenes;
  engine::World world{clock, random, scenes};
  game::GameManager* manager = nullptr;
  StandingCar* cars[2] = {};
};

TEST_F(LevelGuides, TheCompassAndTheMapGoWithEachCarHandedOver) {
  for (int i = 0; i < 2; ++i) {
    manager->myCar = cars[i];
    frame();
    frame();
    engine::Object* compass = world.find("Compass");
    ASSERT_NE(compass, nullptr) << "car " << i;
    EXPECT_EQ(compass->parent(), &cars[i]->object()) << "car " << i;
    EXPECT_NEAR(compass->local().position.z, 1.885f, 1e-4f) << "on the bonnet of car " << i;
    engine::Object* mapCamera = world.find("Map/MapCamera");
    ASSERT_NE(mapCamera, nullptr);
    EXPECT_NEAR(mapCamera->position().x, cars[i]->object().position().x, 1e-3f) << "car " << i;
  }
}

TEST_F(LevelGuides, TheCompassStandsAsideOnlyInTheBonnetView) {
  auto& model = cars[0]->object().add<game::Cars>();
  model.interiorPoint2 = &world.create("Bonnet point", &cars[0]->object());
  manager->myCar = cars[0];
  using View = game::Cars::allCamPos;
  for (View view : {View::normal, View::interior, View::bonet, View::far}) {
    model.currentCamPos = view;
    frame();
    frame();
    const auto* arrow =
        world.find("Compass")->findChild("CompassArrow")->get<engine::MeshRenderer>();
    EXPECT_EQ(arrow->enabled(), view != View::bonet) << static_cast<int>(view);
  }
}

// Seen from the chase camera a raised tip reads as "ahead" whichever way the arrow points, so the
// tip rises only when the spot lies ahead and dips toward the camera when the spot is behind.
TEST_F(LevelGuides, TheArrowTipDipsTowardTheCameraWhenTheSpotIsBehind) {
  engine::Object& camera = world.create("Chase camera");
  camera.setTag("MainCamera");
  camera.setPosition({0, 3, 4});  // behind the car, looking along +z as the car does
  engine::Object& spot = world.create("Spot");
  manager->myCar = cars[0];
  manager->currentParkingspot = &spot;
  struct Case {
    float spotZ;
    bool tipUp;
  };
  for (const Case& c : {Case{60, true}, Case{-40, false}, Case{80, true}}) {
    spot.setPosition({0, 0, c.spotZ});
    for (int i = 0; i < 240; ++i) {
      frame();
    }
    const engine::Object* arrow = world.find("Compass")->findChild("CompassArrow");
    ASSERT_NE(arrow, nullptr);
    const glm::vec3 tip = arrow->forward();
    EXPECT_EQ(tip.y > 0.3f, c.tipUp) << "spot at z " << c.spotZ << ", tip " << tip.y;
    EXPECT_EQ(tip.y < -0.3f, !c.tipUp) << "spot at z " << c.spotZ << ", tip " << tip.y;
    EXPECT_GT(tip.z * (c.spotZ - 10), 0) << "the arrow points at the spot " << c.spotZ;
  }
}

// Close to a spot ahead, the arrow over the roof would stand in front of the spot's banner.
TEST_F(LevelGuides, TheCompassGivesWayNearASpotAheadAndComesBackFartherOut) {
  manager->myCar = cars[0];  // at (0, 0, 10), facing +z
  engine::Object& spot = world.create("Spot");
  manager->currentParkingspot = &spot;
  struct Case {
    glm::vec3 spot;
    bool shown;
    const char* what;
  };
  const Case cases[] = {
      {{0, 0, 210}, true, "200 m ahead"},
      {{0, 0, 50}, false, "40 m ahead"},
      {{0, 0, 95}, false, "85 m ahead, just given way: still out of the way"},
      {{0, 0, 105}, true, "95 m ahead"},
      {{0, 0, 95}, true, "85 m ahead, coming closer: not yet"},
      {{5, 0, 30}, false, "20 m ahead, a little to the right"},
      {{30, 0, 10}, true, "30 m to the right"},
      {{0, 0, -20}, true, "30 m behind"},
  };
  for (const Case& c : cases) {
    spot.setPosition(c.spot);
    frame();
    const auto* arrow =
        world.find("Compass")->findChild("CompassArrow")->get<engine::MeshRenderer>();
    EXPECT_EQ(arrow->enabled(), c.shown) << c.what;
  }
}

}  // namespace
}  // namespace scenes::levels
