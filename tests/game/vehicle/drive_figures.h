#pragma once
// The manoeuvres a player's first minutes are made of, measured on a spawned car, and a table
// that holds each figure to its bounds. Shared by the default car's test and the catalogue's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "game/vehicle/vehicle_fixture.h"

namespace game::testing_support {

class DriveFiguresTest : public VehicleTest {
 protected:
  static constexpr float kFreshSteer = 0.5f;  // a fresh install's full wheel, after sensitivity
  static constexpr double kSettle = 5.0;      // s: past the gearbox's start-up lock
  static constexpr float kReaction = 0.3f;    // s a player takes to lift off at the aimed speed

  struct PullAway {
    float creep = 0;       // m moved in 10 s at rest
    double toThirty = 0;   // s from rest to 30 mph
    float stopping = 0;    // m braking from 30 mph to a stand
    float reverseMph = 0;  // the highest speed backing away on the brake pedal
    float backed = 0;      // m backed away in 6 s
  };

  struct Figure {
    const char* name;
    double value, low, high;
  };

  float forwardOf(const glm::vec3& from) const {
    return glm::dot(position() - from, car->object().forward());
  }

  // Ten seconds parked, then to 30 mph, braked to a stand and on into reverse on the pedal.
  PullAway pullAwayStopAndReverse() {
    PullAway out;
    glm::vec3 parked = position();
    run(10);
    out.creep = glm::length(glm::vec2(position().x - parked.x, position().z - parked.z));
    out.toThirty = run(20, [&] {
      pedals(kForwardPedal, 0);
      return mph() < 30;
    });
    glm::vec3 braking = position();
    run(6, [&] {
      pedals(0, kBrakePedal);
      out.stopping = std::max(out.stopping, forwardOf(braking));
      return true;
    });
    // Keep the pedal down: the gearbox goes into reverse and backs the car away.
    glm::vec3 reversing = position();
    run(6, [&] {
      pedals(0, kBrakePedal);
      out.reverseMph = std::max(out.reverseMph, mph());
      return true;
    });
    out.backed = -forwardOf(reversing);
    return out;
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

  // Circles at `atMph` on a fresh install's full steering: the radius in metres.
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

  // Prints each figure beside its bounds and expects it inside them.
  static void expectWithin(const std::string& car, const std::vector<Figure>& figures) {
    for (const Figure& figure : figures) {
      std::printf("  %-22s %-34s %8.3f  [%g, %g]\n", car.c_str(), figure.name, figure.value,
                  figure.low, figure.high);
      EXPECT_GE(figure.value, figure.low) << car << ": " << figure.name;
      EXPECT_LE(figure.value, figure.high) << car << ": " << figure.name;
    }
  }
};

}  // namespace game::testing_support
