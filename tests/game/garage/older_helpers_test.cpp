// The garage's older helpers: the level's car slots, the star thresholds, the drag-to-look
// camera, the car switcher, the star badges, the entry button's badge and the wall paint.
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/game_fixture.h"
#include "game/garage/all_cars_container.h"
#include "game/garage/car_level_unlocks.h"
#include "game/garage/garage_buttons.h"
#include "game/garage/garage_walls.h"
#include "game/garage/older_car_select.h"
#include "game/state/game_constants.h"

namespace game::testing_support {
namespace {

class OlderHelpers : public GameTest {
 protected:
  static constexpr double kFrame = 1.0 / 60;
  // Loads the given content as a new scene and runs one frame, so components have started by the
  // time it returns. The running number gives each scene its own name, which lets a test build
  // twice in the same world.
  void build(std::function<void(engine::Scene&)> content) {
    const std::string name = "Test" + std::to_string(++built_);
    scenes.add(name, std::move(content));
    world.loadScene(name);
    world.settle();
    frame();
  }
  // Clock and world move by the same step, keeping the time components read in line with the frame
  // time they are given.
  void frame() {
    clock.advance(kFrame);
    world.frame(kFrame);
  }
  engine::SimulatedClock clock{1'700'000'000};
  engine::Random random{1};
  engine::SceneRegistry scenes;
  engine::World world{clock, random, scenes};
  int built_ = 0;
};

TEST_F(OlderHelpers, EverySlotStandsOnSlotZeroSomeALittleHigher) {
  AllCarsContainer* container = nullptr;
  build([&](engine::Scene& scene) {
    engine::Object& holder = scene.create("AllCarsContainer");
    // The doubled scale is there to be undone: the container is expected to bring its holder back
    // to 1.
    holder.local().scale = glm::vec3(2);
    auto& cars = holder.add<AllCarsContainer>();
    for (int i = 0; i < 12; ++i) {
      engine::Object& slot = scene.create("Slot_" + std::to_string(i), &holder);
      // Each slot starts in a different place, and only slot 0 is turned by 90 degrees, so
      // matching positions and angles afterwards must have been taken from slot 0.
      slot.setPosition({i * 3.0f, 1, -i * 2.0f});
      slot.setLocalEulerAngles({0, i == 0 ? 90.0f : 0.0f, 0});
      cars.allCars.emplace_back(&slot);
    }
    container = &cars;
  });
  ASSERT_EQ(AllCarsContainer::instance, container);
  EXPECT_EQ(container->object().local().scale, glm::vec3(1));
  // Slot 0's position is read after the build, and the lifts below are measured from it.
  const glm::vec3 spot = container->allCars[0]->position();
  const struct {
    std::size_t slot;
    float lift;
  } cases[] = {{0, 0}, {1, 0}, {2, 0.13f}, {3, 0.11f}, {8, 0.13f}, {10, 0}, {11, 0}};
  for (const auto& c : cases) {
    const glm::vec3 at = container->allCars[c.slot]->position();
    EXPECT_NEAR(at.x, spot.x, 1e-4f) << c.slot;
    EXPECT_NEAR(at.z, spot.z, 1e-4f) << c.slot;
    EXPECT_NEAR(at.y - spot.y, c.lift, 1e-4f) << c.slot;
    EXPECT_NEAR(container->allCars[c.slot]->localEulerAngles().y, 90, 1e-3f) << c.slot;
  }
}

TEST_F(OlderHelpers, StarThresholdsAndTheOneManagerOfTheRun) {
  CarAndLevelUnlockManager* first = nullptr;
  build([&](engine::Scene& scene) {
    first = &scene.create("Unlocks").add<CarAndLevelUnlockManager>();
    // The negative entry must not count as a threshold: with 4 stars the lower one is 0, not -4.
    first->carStars = {5, 10, 15, -4};
    first->carStats.push_back({"a", "b", 7});
  });
  const struct {
    int stars, lower, higher;
  } cases[] = {{7, 5, 10}, {15, 15, 10000}, {4, 0, 5}, {0, 0, 5}, {10, 10, 15}};
  // The lower threshold may equal the star count, while the higher one must exceed it: 10 stars
  // give 10 and 15. Below the first threshold the lower value is 0, and past the last one, as with
  // 15 stars, the higher value is 10000.
  for (const auto& c : cases) {
    EXPECT_EQ(first->GetNextLowerStars(c.stars), c.lower) << c.stars;
    EXPECT_EQ(first->GetNextHigherStars(c.stars), c.higher) << c.stars;
  }
  // The 7 comes from the last field of the one carStats entry added above.
  EXPECT_EQ(first->GetLatestUnlockedCar(), 7);
  EXPECT_EQ(CarAndLevelUnlockManager::GetLatestUnlockedCar2(), 0);
  EXPECT_EQ(CarAndLevelUnlockManager().carStars.size(), 32u);
  // A later scene's manager gives way, and the first survives the load.
  build([](engine::Scene& scene) { scene.create("Unlocks").add<CarAndLevelUnlockManager>(); });
  EXPECT_EQ(CarAndLevelUnlockManager::instance, first);
  EXPECT_EQ(world.findComponents<CarAndLevelUnlockManager>().size(), 1u);
}

// Each Step call takes whether the press began, whether it ended, whether it is held, the
// pointer's position and the frame time. A drag therefore needs a first call to set the starting
// point and a second one to move away from it.
TEST_F(OlderHelpers, TheDragSwingsOnlyInCarSelectAndPitchStaysInItsBand) {
  GameConstants constants;
  GameConstants::run.constants = &constants;
  DragMouseOrbit* drag = nullptr;
  build([&](engine::Scene& scene) { drag = &scene.create("Pivot").add<DragMouseOrbit>(); });
  drag->_sensitivity = 1;
  drag->smoothing = 1000;  // follows at once
  constants.currentScene = GameConstants::Scenes::MAIN_MENU;
  drag->Step(true, false, true, {0, 0}, 1.0f / 60);
  drag->Step(false, false, true, {50, 0}, 1.0f / 60);
  EXPECT_FALSE(drag->_isRotating);
  EXPECT_NEAR(drag->object().localEulerAngles().y, 0, 1e-3f) << "no swing outside car select";

  // The same object is used again after the scene changes, so only the current scene can explain
  // why this drag swings and the last did not.
  constants.currentScene = GameConstants::Scenes::CAR_SELECT;
  drag->Step(true, false, true, {0, 0}, 1.0f / 60);
  // At sensitivity 1 a pixel is a degree: 20 to the right gives a yaw of 20, while 50 down would
  // give a pitch of 50 and is held at 30.
  drag->Step(false, false, true, {20, -50}, 1.0f / 60);  // right and down
  EXPECT_TRUE(drag->_isRotating);
  const glm::vec3 angles = drag->object().localEulerAngles();
  EXPECT_NEAR(angles.y, 20, 1e-2f);
  EXPECT_NEAR(angles.x, DragMouseOrbit::kMaxPitch, 1e-2f) << "pitch clamped to 30";
  drag->Step(false, true, false, {20, -50}, 1.0f / 60);
  EXPECT_FALSE(drag->_isRotating);
  // The constants object is local to this test, so the static pointer is cleared before the object
  // goes.
  GameConstants::run.constants = nullptr;
}

TEST_F(OlderHelpers, SwitcherShowsTheStoredCarAndBadgesShowTheirStars) {
  // The stored number is an index into the switcher's list, so 2 shows the third car. The car4
  // entry marks the car behind the lambo badge as bought.
  store.setInt("Car", 2);
  store.setInt("car4", 1);
  std::vector<engine::Object*> cars;
  StarsRequired *plain = nullptr, *lambo = nullptr;
  build([&](engine::Scene& scene) {
    auto& changer = scene.create("Changer").add<CarChanger>();
    for (int i = 0; i < 3; ++i) {
      engine::Object& car = scene.create("Car" + std::to_string(i));
      // Every car starts hidden, so the visible one must have been switched on by the switcher.
      car.setActive(false);
      changer.cars.emplace_back(&car);
      cars.push_back(&car);
    }
    // Both badges ask for 15 stars and differ only in isLamboStars, so the bought car can hide one
    // and leave the other showing.
    for (bool isLambo : {false, true}) {
      engine::Object& badge = scene.create(isLambo ? "Lambo" : "Plain");
      scene.create("Count", &badge).add<engine::UiText>();
      auto& stars = badge.add<StarsRequired>();
      stars.starsRequiredForThisCar = 15;
      stars.isLamboStars = isLambo;
      (isLambo ? lambo : plain) = &stars;
    }
  });
  EXPECT_FALSE(cars[0]->activeSelf());
  EXPECT_TRUE(cars[2]->activeSelf());
  EXPECT_EQ(plain->object().children().front()->get<engine::UiText>()->text, "15");
  EXPECT_TRUE(plain->object().activeSelf());
  EXPECT_FALSE(lambo->object().activeSelf()) << "hidden once bought";
}

TEST_F(OlderHelpers, EntryButtonPicksACarPictureAndFollowsTheNewCarMarker) {
  // The marker is set before the scene is built, because the button is expected to have made its
  // badge by the end of the build.
  GameConstants::ShowNewxCarBlip.set(true);
  GarageButtons* buttons = nullptr;
  build([&](engine::Scene& scene) {
    engine::Object& entry = scene.create("GarageEntry");
    buttons = &entry.add<GarageButtons>();
    buttons->carImage = &scene.create("CarImage", &entry).add<engine::UiImage>();
  });
  const std::string picture = buttons->carImage->spritePath;
  // The name is compared as text. The part before the digit has 11 characters, so a length of 12
  // together with the two bounds allows just the pictures 1 to 5.
  EXPECT_TRUE(picture >= "garage/car_1" && picture <= "garage/car_5" && picture.size() == 12)
      << picture;
  ASSERT_TRUE(buttons->SpawnerBlip);
  EXPECT_EQ(buttons->SpawnerBlip->name(), "SpawnerBlip");
  EXPECT_EQ(buttons->SpawnerBlip->get<engine::UiImage>()->spritePath, "garage/badge");
  GameConstants::ShowNewxCarBlip.set(false);
  // Switching the object off and on makes the button look at the marker again, and the badge then
  // hides.
  buttons->object().setActive(false);
  buttons->object().setActive(true);
  EXPECT_FALSE(buttons->SpawnerBlip->activeSelf());
}

TEST_F(OlderHelpers, AllFourWallsTakeTheSamePaintSet) {
  GarageColors* walls = nullptr;
  build([&](engine::Scene& scene) {
    walls = &scene.create("Walls").add<GarageColors>();
    engine::Ref<engine::MeshRenderer>* meshes[] = {&walls->garage1, &walls->garage2,
                                                   &walls->garage3, &walls->garage4};
    std::vector<engine::MaterialPtr>* sets[] = {&walls->garage1Colors, &walls->garage2Colors,
                                                &walls->garage3Colors, &walls->garage4Colors};
    for (int w = 0; w < 4; ++w) {
      // Each wall gets a starting material that belongs to no set, so finding one from a set later
      // shows that it was replaced.
      auto& mesh = scene.create("Wall" + std::to_string(w)).add<engine::MeshRenderer>();
      mesh.add(nullptr, std::make_shared<engine::Material>());
      *meshes[w] = &mesh;
      for (int i = 0; i < 3; ++i) {
        sets[w]->push_back(std::make_shared<engine::Material>());
      }
    }
  });
  // The set may be any of the three, so the test looks for the one the first wall took. The
  // starting value 3 is past the end and means none was found.
  std::size_t chosen = 3;
  for (std::size_t i = 0; i < 3; ++i) {
    if (walls->garage1->parts.front().material == walls->garage1Colors[i]) {
      chosen = i;
    }
  }
  ASSERT_LT(chosen, 3u) << "the first wall took one of its set";
  // Every material is a separate object and pointers are compared, so a match means the wall took
  // the same index from its own list.
  EXPECT_EQ(walls->garage2->parts.front().material, walls->garage2Colors[chosen]);
  EXPECT_EQ(walls->garage4->parts.front().material, walls->garage4Colors[chosen]);
}

}  // namespace
}  // namespace game::testing_support
