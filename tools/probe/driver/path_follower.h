#pragma once
// The test driver's mind: given where the car is and the lawful path, how to steer and whether to
// press the accelerator or the brake. Pure arithmetic, so it can be checked without a game.
//
// Speeds are metres a second, angles radians, distances metres; heading 0 faces +z and grows
// turning right, as the engine's yaw does.
#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace probe {

struct SpeedLimit {
  float fromMetres;  // along the path
  float toMetres;
  float metresPerSecond;
};

// Whether a stop may be driven through now, given the metres still to it and the speed: a light
// that shows green, or amber too late to stop for.
using MayPass = std::function<bool(float metresToGo, float speed)>;

struct StopPoint {
  float atMetres;     // along the path, where the front of the car must stand still
  float holdSeconds;  // how long to stay stopped before going on
  MayPass mayPass;    // empty: always stop; else stop only while it says no, and wait for yes
};

struct PathPlan {
  std::vector<glm::vec2> points;  // [x, z], close together
  std::vector<SpeedLimit> limits;
  std::vector<SpeedLimit> minimums;  // stretches the car must keep at least this fast on
  std::vector<StopPoint> stops;      // in order along the path; the last is the final parking spot
  float cruise = 7.0f;               // m/s when nothing else says otherwise (about 20 mph)
  float wheelbase = 2.7f;            // metres
  float maxSteerRadians = 0.6f;      // the wheels' angle at full lock
};

struct CarView {
  glm::vec2 position{0};  // [x, z] of the front axle's middle is best; the body centre works
  float headingRadians = 0;
  float speed = 0;  // m/s, positive forward
};

struct Controls {
  float steer = 0;  // -1 full left .. 1 full right
  bool accelerate = false;
  bool brake = false;
  bool reverse = false;  // the car is to back along the path: the brake pedal drives it
};

class PathFollower {
 public:
  static constexpr float kComfortDeceleration = 2.0f;  // m/s² the driver plans its stops with
  static constexpr float kLateralAcceleration = 2.0f;  // m/s² it allows in a curve
  static constexpr float kSpeedBand = 0.6f;            // m/s of dead band around the target

  explicit PathFollower(PathPlan plan);

  // One decision. `dt` is the time since the last one, for holding at stops.
  Controls decide(const CarView& car, float dt);

  float progressMetres() const { return progress_; }
  float lengthMetres() const { return cumulative_.empty() ? 0 : cumulative_.back(); }
  bool holding() const { return holdLeft_ > 0; }
  size_t stopsDone() const { return nextStop_; }

 private:
  void advanceProgress(const glm::vec2& position);
  glm::vec2 pointAt(float metres) const;
  float targetSpeed(const CarView& car) const;
  float curvatureAhead(float fromMetres, float span) const;
  // Passes a stop that lets the car through; true while the next stop still binds.
  bool nextStopBinds(const CarView& car);

  PathPlan plan_;
  std::vector<float> cumulative_;
  size_t nearest_ = 0;
  float progress_ = 0;
  size_t nextStop_ = 0;
  float holdLeft_ = 0;
  bool holdingAtStop_ = false;
  bool stopBinds_ = true;
};

}  // namespace probe
