// The cockpit of every catalogue car: the gauges sit ahead of the driver, below the eye line and
// behind the windscreen, the wheel sits between the driver and the gauges, and a needle turned
// by the car points at the speed the HUD reads.
#include <gtest/gtest.h>

#include <cmath>

#include "game/hud/ui_manager.h"
#include "game/vehicle/car_model.h"
#include "game/vehicle/cars.h"
#include "scenes/assets.h"
#include "scenes/models/car_body.h"
#include "scenes/models/car_cockpit.h"
#include "scenes/models/car_dials.h"

namespace scenes::models {
namespace {

TEST(Cockpit, GaugesAndWheelSitBetweenTheDriverAndTheWindscreen) {
  for (const std::string& name : game::knownCarModels()) {
    SCOPED_TRACE(name);
    game::CarModel model = game::loadCarModel(assets().root, name);
    Cockpit inside = buildCockpit(model);
    const glm::vec3 eye = model.interiorPoint;
    float windscreen = cabinStations(model.body).windscreenFoot;
    for (const glm::vec3& pivot : {inside.speedPivot, inside.tachPivot}) {
      EXPECT_GT(pivot.z, eye.z + 0.3f) << "a gauge within arm's reach is too close to read";
      EXPECT_LT(pivot.z, windscreen) << "a gauge ahead of the glass";
      EXPECT_LT(pivot.y, eye.y) << "gauges sit below the eye line";
      float below = glm::degrees(std::atan2(eye.y - pivot.y, pivot.z - eye.z));
      EXPECT_LT(below, model.camFOV / 2) << "a gauge out of the driver's view";
      EXPECT_LT(std::abs(pivot.x - eye.x), 0.15f) << "gauges face the driver";
    }
    EXPECT_GT(inside.wheelCentre.z, eye.z);
    EXPECT_LT(inside.wheelCentre.z, inside.speedPivot.z) << "the wheel stands before its gauges";
    EXPECT_TRUE(inside.wheel && !inside.wheel->indices.empty());
    EXPECT_TRUE(inside.needle && !inside.needle->indices.empty());
  }
}

TEST(Cockpit, SpeedometerMarksMatchTheNeedlesSweep) {
  // The car turns its needle by -speed x sweep / full scale from the rest at share 0.
  for (float mph : {0.0f, 20.0f, 45.0f, 100.0f}) {
    float speed = mph / game::UIManager::kMphPerSpeedUnit;
    float turned = -speed * game::Cars::kNeedleSweepDegrees / game::Cars::kSpeedometerFullScale;
    EXPECT_NEAR(dialAngle(0) + turned, dialAngle(speedometerShare(mph)), 1e-3f) << mph;
  }
  EXPECT_LT(speedometerShare(100), 1.0f) << "the last number lies on the dial";
}

}  // namespace
}  // namespace scenes::models
