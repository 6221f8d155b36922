// The test driver's path following, on a simple model of a car: it must keep to the path, keep
// under the limits, and stand still where it is told to.
#include "driver/path_follower.h"

#include <gtest/gtest.h>

#include <cmath>

namespace probe {
namespace {

// A kinematic bicycle: enough to tell a driver that wobbles or overshoots from one that doesn't.
struct ModelCar {
  CarView view;
  float wheelbase = 2.7f;
  float maxSteer = 0.6f;
  float accel = 2.5f;  // m/s²
  float decel = 6.0f;  // m/s²
  float drag = 0.05f;  // 1/s

  void step(const Controls& controls, float dt) {
    if (controls.accelerate) {
      view.speed += accel * dt;
    }
    if (controls.brake) {
      view.speed = std::max(0.0f, view.speed - decel * dt);
    }
    view.speed -= view.speed * drag * dt;
    float wheel = controls.steer * maxSteer;
    view.headingRadians += view.speed * std::tan(wheel) / wheelbase * dt;
    view.position +=
        view.speed * dt * glm::vec2(std::sin(view.headingRadians), std::cos(view.headingRadians));
  }
};

PathPlan cornerPlan() {
  // 60 m north, a right-hand quarter circle of 12 m, then 60 m east.
  PathPlan plan;
  for (float z = 0; z < 60; z += 1) {
    plan.points.push_back({0, z});
  }
  for (int i = 0; i <= 18; ++i) {
    float a = static_cast<float>(i) / 18 * 1.5707963f;
    plan.points.push_back({12 - 12 * std::cos(a), 60 + 12 * std::sin(a)});
  }
  for (float x = 13; x <= 72; x += 1) {
    plan.points.push_back({x, 72});
  }
  return plan;
}

float distanceToPath(const PathPlan& plan, glm::vec2 at) {
  float best = 1e9f;
  for (const auto& point : plan.points) {
    best = std::min(best, glm::distance(point, at));
  }
  return best;
}

TEST(PathFollower, KeepsToThePathUnderTheLimitAndStopsAtEachStop) {
  PathPlan plan = cornerPlan();
  plan.limits.push_back({20, 50, 4.0f});                 // a slow stretch before the corner
  plan.stops.push_back({30, 1.0f});                      // a stop sign in the middle of it
  plan.stops.push_back({plan.points.size() - 4.0f, 0});  // the parking spot near the end
  PathFollower driver(plan);
  ModelCar car;
  constexpr float kDt = 1.0f / 60;
  float worstOffPath = 0;
  float fastestInLimit = 0;
  bool stoodAtSign = false;
  for (int frame = 0; frame < 60 * 120 && driver.stopsDone() < plan.stops.size(); ++frame) {
    Controls controls = driver.decide(car.view, kDt);
    car.step(controls, kDt);
    worstOffPath = std::max(worstOffPath, distanceToPath(plan, car.view.position));
    float s = driver.progressMetres();
    if (s > 22 && s < 50) {
      fastestInLimit = std::max(fastestInLimit, car.view.speed);
    }
    if (std::abs(s - 30) < 1.5f && car.view.speed < 0.05f) {
      stoodAtSign = true;
    }
  }
  EXPECT_EQ(driver.stopsDone(), plan.stops.size()) << "reached every stop in two minutes";
  EXPECT_LT(worstOffPath, 0.8f);
  EXPECT_LT(fastestInLimit, 4.0f + PathFollower::kSpeedBand + 0.3f);
  EXPECT_TRUE(stoodAtSign);
  EXPECT_LT(car.view.speed, 0.2f);
  EXPECT_LT(glm::distance(car.view.position, plan.points[plan.points.size() - 4]), 1.5f);
}

}  // namespace
}  // namespace probe
