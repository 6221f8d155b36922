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
#include "game/vehicle/vehicle_fixture.h"

namespace game::testing_support {
namespace {

constexpr float kFreshSteer = 0.5f;  // a fresh install's full wheel, after its sensitivity
constexpr double kSettle = 5.0;      // s: past the gearbox's start-up lock
constexpr float kReaction = 0.3f;    // s a player takes to lift off at the speed aimed at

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
  ASSERT_EQ(cars.size(), 49u);
  for (const std::string& name : cars) {
    EXPECT_TRUE(isKnownCarModel(name)) << name;
    auto model = readCarModel(KB_ASSET_DIR, name);
    ASSERT_TRUE(model.has_value()) << name;
    EXPECT_EQ(model->name, name);
    EXPECT_GE(model->paint.size(), 5u) << name;
  }
  EXPECT_EQ(knownCarModels().size(), cars.size());
}

class CatalogueDrive : public VehicleTest, public ::testing::WithParamInterface<std::string> {
 protected:
  float forwardOf(const glm::vec3& from) const {
    return glm::dot(position() - from, car->object().forward());
  }

  void standStill() {
    run(4, [&] {
      pedals(0, kBrakePedal);
      return mph() > 0.3f;
    });
    run(2, [&] {
      pedals(0, 0);
      return true;
    });
  }

  // Pedal down until the speed aimed at, a reaction's time more, then off: the highest mph.
  float aimAt(float target) {
    float peak = 0;
    float lifted = -1;
    run(12, [&] {
      if (lifted < 0 && mph() >= target) {
        lifted = 0;
      }
      if (lifted >= 0) {
        lifted += static_cast<float>(kFrame);
      }
      pedals(lifted < kReaction ? kForwardPedal : 0, 0);
      peak = std::max(peak, mph());
      return lifted < 4;
    });
    return peak;
  }

  float circleRadius(float atMph) {
    car->steerAmount = kFreshSteer;
    float yawRate = 0, circleSpeed = 0;
    int samples = 0;
    double elapsed = 0;
    run(14, [&] {
      pedals(mph() < atMph ? kForwardPedal : 0, 0);
      elapsed += kFrame;
      if (elapsed > 8) {
        yawRate += std::abs(body().angularVelocity().y);
        circleSpeed += glm::length(body().velocity());
        ++samples;
      }
      return true;
    });
    car->steerAmount = 0;
    return (circleSpeed / samples) / std::max(yawRate / samples, 1e-4f);
  }

  struct Figure {
    const char* name;
    double value, low, high;
  };

  void expectWithin(const std::vector<Figure>& figures) {
    for (const Figure& figure : figures) {
      std::printf("  %-22s %-34s %8.3f  [%g, %g]\n", GetParam().c_str(), figure.name, figure.value,
                  figure.low, figure.high);
      EXPECT_GE(figure.value, figure.low) << figure.name;
      EXPECT_LE(figure.value, figure.high) << figure.name;
    }
  }
};

TEST_P(CatalogueDrive, SettlesOnFourWheelsAndDrivesToTheFigures) {
  spawn(GetParam());
  run(kSettle);
  ASSERT_EQ(car->wheels.size(), 4u);
  for (const WheelComponent& wheel : car->wheels) {
    EXPECT_TRUE(wheel.collider && wheel.collider->isGrounded()) << "a wheel hangs in the air";
  }
  EXPECT_GT(car->object().up().y, 0.99f) << "the car leans at rest";

  glm::vec3 parked = position();
  run(10);
  float creep = glm::length(glm::vec2(position().x - parked.x, position().z - parked.z));

  double toThirty = run(20, [&] {
    pedals(kForwardPedal, 0);
    return mph() < 30;
  });
  glm::vec3 braking = position();
  float stopping = 0;
  run(6, [&] {
    pedals(0, kBrakePedal);
    stopping = std::max(stopping, forwardOf(braking));
    return true;
  });
  float reverseMph = 0;
  run(6, [&] {
    pedals(0, kBrakePedal);
    reverseMph = std::max(reverseMph, mph());
    return true;
  });
  standStill();
  float peak = aimAt(25);
  standStill();
  float radius = circleRadius(10);

  expectWithin({
      {"creep at rest over 10 s (m)", creep, 0, 0.01},
      {"0 to 30 mph (s)", toThirty, 3, 6},
      {"stop from 30 mph (m)", stopping, 0.5, 10},
      {"reverse top speed (mph)", reverseMph, 3, 15},
      {"peak aiming at 25 mph (mph)", peak, 25, 32},
      {"turning radius at 10 mph (m)", radius, 2, 8},
  });
}

TEST_P(CatalogueDrive, StaysOnItsWheelsAtFullLockAndTopSpeed) {
  spawn(GetParam(), {0, 0.55f, -kGroundHalfSize + 20});
  run(kSettle);
  float top = 0;
  run(16, [&] {
    pedals(kForwardPedal, 0);
    top = std::max(top, mph());
    return true;
  });
  float lowestUp = 1;
  for (float lock : {1.0f, -1.0f}) {
    car->steerAmount = lock;
    run(5, [&] {
      pedals(kForwardPedal, 0);
      lowestUp = std::min(lowestUp, car->object().up().y);
      return true;
    });
  }
  expectWithin({{"top speed (mph)", top, 30, 75}, {"lowest up at full lock", lowestUp, 0.8, 1}});
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueDrive, ::testing::ValuesIn(catalogueCars()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace game::testing_support
