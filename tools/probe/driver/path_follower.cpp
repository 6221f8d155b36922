#include "driver/path_follower.h"

#include <algorithm>
#include <cmath>

namespace probe {

namespace {
constexpr float kMinLookahead = 3.5f;       // metres
constexpr float kMaxLookahead = 11.0f;      // metres
constexpr float kLookaheadPerSpeed = 0.5f;  // metres per m/s
constexpr float kSearchWindow = 25.0f;      // metres ahead in which the nearest point is sought
constexpr float kStoppedSpeed = 0.15f;      // m/s: counts as standing still
constexpr float kStopReached = 0.8f;        // metres short of a stop point that count as there
constexpr float kCreepSpeed = 1.2f;         // m/s for the last metres before a stop
}  // namespace

PathFollower::PathFollower(PathPlan plan) : plan_(std::move(plan)) {
  float total = 0;
  cumulative_.reserve(plan_.points.size());
  for (size_t i = 0; i < plan_.points.size(); ++i) {
    if (i > 0) {
      total += glm::distance(plan_.points[i - 1], plan_.points[i]);
    }
    cumulative_.push_back(total);
  }
}

void PathFollower::advanceProgress(const glm::vec2& position) {
  // Only forward along the path and within a window, so a path that passes near itself (a
  // loop round a block) is never jumped.
  size_t best = nearest_;
  float bestDistance = glm::distance(position, plan_.points[nearest_]);
  for (size_t i = nearest_ + 1; i < plan_.points.size(); ++i) {
    if (cumulative_[i] - cumulative_[nearest_] > kSearchWindow) {
      break;
    }
    float distance = glm::distance(position, plan_.points[i]);
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  nearest_ = best;
  progress_ = cumulative_[nearest_];
}

glm::vec2 PathFollower::pointAt(float metres) const {
  if (metres >= cumulative_.back()) {
    glm::vec2 last = plan_.points.back();
    glm::vec2 before = plan_.points[plan_.points.size() - 2];
    glm::vec2 along = glm::normalize(last - before);
    return last + along * (metres - cumulative_.back());  // aim past the end, straight on
  }
  auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), metres);
  size_t i = static_cast<size_t>(it - cumulative_.begin());
  float span = cumulative_[i] - cumulative_[i - 1];
  float t = span > 0 ? (metres - cumulative_[i - 1]) / span : 0;
  return glm::mix(plan_.points[i - 1], plan_.points[i], t);
}

float PathFollower::curvatureAhead(float fromMetres, float span) const {
  // Heading change per metre over the stretch, the sharpest bit of it.
  float sharpest = 0;
  constexpr float kStep = 2.0f;
  for (float s = fromMetres; s < fromMetres + span; s += kStep) {
    glm::vec2 a = pointAt(s);
    glm::vec2 b = pointAt(s + kStep);
    glm::vec2 c = pointAt(s + 2 * kStep);
    glm::vec2 ab = b - a;
    glm::vec2 bc = c - b;
    if (glm::length(ab) < 1e-3f || glm::length(bc) < 1e-3f) {
      continue;
    }
    float turn = std::atan2(ab.x * bc.y - ab.y * bc.x, glm::dot(ab, bc));
    sharpest = std::max(sharpest, std::abs(turn) / kStep);
  }
  return sharpest;
}

bool PathFollower::nextStopBinds(const CarView& car) {
  while (nextStop_ < plan_.stops.size() && !holdingAtStop_) {
    const StopPoint& stop = plan_.stops[nextStop_];
    const float toGo = stop.atMetres - progress_;
    if (!stop.mayPass || !stop.mayPass(toGo, car.speed)) {
      return true;
    }
    if (toGo > 0) {
      return false;  // let through for now: asked again next frame
    }
    ++nextStop_;  // driven through
  }
  return nextStop_ < plan_.stops.size();
}

float PathFollower::targetSpeed(const CarView& car) const {
  float target = plan_.cruise;
  for (const SpeedLimit& limit : plan_.limits) {
    // Obey a limit from a little before it starts, so the car is slow enough on entry.
    float brakingDistance = car.speed * car.speed / (2 * kComfortDeceleration);
    if (progress_ + brakingDistance + 2.0f >= limit.fromMetres && progress_ <= limit.toMetres) {
      target = std::min(target, limit.metresPerSecond);
    }
  }
  float curvature = curvatureAhead(progress_, std::max(8.0f, car.speed * 3.0f));
  if (curvature > 1e-3f) {
    target = std::min(target, std::sqrt(kLateralAcceleration / curvature));
  }
  // A minimum outranks the comfort of a bend: a lane change inside one is no reason to crawl.
  for (const SpeedLimit& minimum : plan_.minimums) {
    if (progress_ + 2.0f >= minimum.fromMetres && progress_ <= minimum.toMetres) {
      target = std::max(target, minimum.metresPerSecond);
    }
  }
  if (nextStop_ < plan_.stops.size() && stopBinds_) {
    float toStop = plan_.stops[nextStop_].atMetres - progress_;
    float arriving = std::sqrt(std::max(0.0f, 2 * kComfortDeceleration * (toStop - kStopReached)));
    target = std::min(target, std::max(arriving, toStop > kStopReached ? kCreepSpeed : 0.0f));
  }
  return target;
}

Controls PathFollower::decide(const CarView& car, float dt) {
  Controls controls;
  if (plan_.points.size() < 2) {
    controls.brake = true;
    return controls;
  }
  advanceProgress(car.position);

  // Stops: arrive, stand still for the hold, then go on to the next.
  stopBinds_ = nextStopBinds(car);
  if (stopBinds_) {
    const StopPoint& stop = plan_.stops[nextStop_];
    bool arrived = stop.atMetres - progress_ <= kStopReached;
    if (arrived && std::abs(car.speed) < kStoppedSpeed && !holdingAtStop_) {
      holdingAtStop_ = true;
      holdLeft_ = stop.holdSeconds;
    }
    if (holdingAtStop_) {
      holdLeft_ -= dt;
      if (stop.mayPass && !stop.mayPass(0, 0)) {
        holdLeft_ = stop.holdSeconds;  // the wait counts from the moment the way opens
      }
      controls.brake = true;
      if (holdLeft_ <= 0 && (!stop.mayPass || stop.mayPass(0, 0))) {
        holdingAtStop_ = false;
        holdLeft_ = 0;
        ++nextStop_;
      }
      return controls;
    }
  }

  // Steering: pure pursuit of a point a speed-dependent distance ahead.
  float lookahead =
      std::clamp(kMinLookahead + kLookaheadPerSpeed * car.speed, kMinLookahead, kMaxLookahead);
  glm::vec2 target = pointAt(progress_ + lookahead);
  glm::vec2 toTarget = target - car.position;
  glm::vec2 forward{std::sin(car.headingRadians), std::cos(car.headingRadians)};
  glm::vec2 right{forward.y, -forward.x};
  float alpha = std::atan2(glm::dot(toTarget, right), glm::dot(toTarget, forward));
  float distance = std::max(glm::length(toTarget), 0.5f);
  float wheelAngle = std::atan(2.0f * plan_.wheelbase * std::sin(alpha) / distance);
  controls.steer = std::clamp(wheelAngle / plan_.maxSteerRadians, -1.0f, 1.0f);

  float wanted = targetSpeed(car);
  if (car.speed < wanted - kSpeedBand) {
    controls.accelerate = true;
  } else if (car.speed > wanted + kSpeedBand) {
    controls.brake = true;
  }
  if (wanted <= 0.01f) {
    controls.accelerate = false;
    controls.brake = true;
  }
  return controls;
}

}  // namespace probe
