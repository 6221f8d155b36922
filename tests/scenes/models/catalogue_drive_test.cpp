// Every car of the catalogue has a model of its own, stands on its four wheels when spawned and
// drives as a player expects on a fresh install: pulls away, stops, reverses, holds a speed it
// is aimed at, turns tightly enough for the streets and stays on its wheels at full lock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/physics/wheel_collider.h"
#include "game/vehicle/car_model.h"
#include "game/vehicle/drive_figures.h"

namespace game::testing_support {
namespace {

// This runs for the model test and again when the drive suite is instantiated, before any test
// body starts. Parsing has exceptions turned off, so a missing or broken file gives a discarded
// value, which is no object, and the list comes back empty.
std::vector<std::string> catalogueCars() {
  std::ifstream file(std::string(KB_ASSET_DIR) + "/cars/Car_Data_QX_Android_1_7.json");
  nlohmann::ordered_json data = nlohmann::ordered_json::parse(file, nullptr, false);
  std::vector<std::string> names;
  if (!data.is_object()) {
    return names;
  }
  for (const auto& [key, car] : data.items()) {
    if (car.is_object() && car.contains("CarName")) {
      names.push_back(car["CarName"].get<std::string>());
    }
  }
  return names;
}

TEST(CatalogueModels, EveryCatalogueCarHasItsOwnModel) {
  std::vector<std::string> cars = catalogueCars();
  // An empty or shortened list would let the loop below pass with little or nothing checked, so
  // the count is pinned first.
  ASSERT_EQ(cars.size(), 49u);
  for (const std::string& name : cars) {
    EXPECT_TRUE(isKnownCarModel(name)) << name;
    auto model = readCarModel(KB_ASSET_DIR, name);
    ASSERT_TRUE(model.has_value()) << name;
    EXPECT_EQ(model->name, name);
    EXPECT_GE(model->paint.size(), 5u) << name;
  }
  // Each catalogue name was found above, so with distinct names equal counts mean that no known
  // model lacks a catalogue entry.
  EXPECT_EQ(knownCarModels().size(), cars.size());
}

// The fixture brings its own base class, so the parameter comes through WithParamInterface instead
// of TestWithParam.
class CatalogueDrive : public DriveFiguresTest,
                       public ::testing::WithParamInterface<std::string> {};

// One spawned car goes through all the manoeuvres in turn. The standStill calls between them keep
// the speed left by one from colouring the next figure.
TEST_P(CatalogueDrive, SettlesOnFourWheelsAndDrivesToTheFigures) {
  spawn(GetParam());
  run(kSettle);
  ASSERT_EQ(car->wheels.size(), 4u);
  for (const WheelComponent& wheel : car->wheels) {
    EXPECT_TRUE(wheel.collider && wheel.collider->isGrounded()) << "a wheel hangs in the air";
  }
  // An up.y of 0.99 allows a lean of about 8 degrees.
  EXPECT_GT(car->object().up().y, 0.99f) << "the car leans at rest";

  const PullAway f = pullAwayStopAndReverse();
  standStill();
  float peak = aimAt(25);
  standStill();
  float radius = circleRadius(10);

  // Each row holds a label, the measured figure, its least and its most. Aimed at 25 mph, a car
  // may peak at 32 but must reach 25.
  expectWithin(GetParam(), {
                               {"creep at rest over 10 s (m)", f.creep, 0, 0.01},
                               {"0 to 30 mph (s)", f.toThirty, 3, 6},
                               {"stop from 30 mph (m)", f.stopping, 0.5, 10},
                               {"reverse top speed (mph)", f.reverseMph, 3, 15},
                               {"peak aiming at 25 mph (mph)", peak, 25, 32},
                               {"turning radius at 10 mph (m)", radius, 2, 8},
                           });
}

TEST_P(CatalogueDrive, StaysOnItsWheelsAtFullLockAndTopSpeed) {
  // The start is 20 short of the ground's -z edge, which leaves nearly the whole length ahead for
  // the 16 second run.
  spawn(GetParam(), {0, 0.55f, -kGroundHalfSize + 20});
  run(kSettle);
  float top = 0;
  run(16, [&] {
    pedals(kForwardPedal, 0);
    top = std::max(top, mph());
    return true;
  });
  float lowestUp = 1;
  // The second lock follows the first without a stop, so the car is also thrown from one full turn
  // into the other.
  for (float lock : {1.0f, -1.0f}) {
    car->steerAmount = lock;
    run(5, [&] {
      pedals(kForwardPedal, 0);
      lowestUp = std::min(lowestUp, car->object().up().y);
      return true;
    });
  }
  // The lowest up.y is the cosine of the greatest lean: 0.8 allows about 37 degrees.
  expectWithin(GetParam(),
               {{"top speed (mph)", top, 30, 75}, {"lowest up at full lock", lowestUp, 0.8, 1}});
}

// The car's name becomes the test's name, so it may hold only letters, digits and underscores and
// must not repeat.
INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueDrive, ::testing::ValuesIn(catalogueCars()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace game::testing_support
