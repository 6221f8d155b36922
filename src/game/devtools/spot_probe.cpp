/*
 * Finds how far a spot's trigger box reaches below its centre and how far down the ground lies.
 * measureSpot builds on measureVolume, then replaces the ground distance with the one under the
 * bay marker when the spot has such a child and its ray hits. The helpers search the spot's
 * children afresh on each call, so nothing is remembered between measurements.
 */
#include "game/devtools/spot_probe.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/physics/colliders.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/object.h"
#include "game/rules/main_parker.h"
#include "game/rules/park_check.h"

namespace game::devtools {

namespace {

constexpr float kRayLength = 200.0f;  // m: far below any road of the town

// The bounds start inside out, so the first corner folded in sets both min and max.
struct Box {
  glm::vec3 centre{0};
  glm::vec3 min{std::numeric_limits<float>::max()};
  glm::vec3 max{std::numeric_limits<float>::lowest()};
};

// The world bounds of a box collider on a turned, scaled object.
Box worldBox(const engine::BoxCollider& box) {
  const engine::Object& owner = box.object();
  const glm::vec3 half = box.size() / 2.0f;
  Box out;
  out.centre = owner.transformPoint(box.center());
  // Each bit of `corner` picks the side on one axis: 5 is binary 101 and gives (1, -1, 1). All
  // eight corners are needed, because on a turned object any of them may be the lowest.
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
    const glm::vec3 p = owner.transformPoint(box.center() + sign * half);
    out.min = glm::min(out.min, p);
    out.max = glm::max(out.max, p);
  }
  return out;
}

// Passes over a ParkCheck whose object has no box, so its object can differ from the one
// firstTrigger returns.
const engine::BoxCollider* firstTriggerBox(const MainParker& spot) {
  for (const ParkCheck* check : spot.object().getAllInChildren<ParkCheck>(true)) {
    if (const auto* box = check->object().get<engine::BoxCollider>()) {
      return box;
    }
  }
  return nullptr;
}

// Looks at direct children only; the first with the name wins.
const engine::Object* bayMarker(const MainParker& spot) {
  for (const engine::Object* child : spot.object().children()) {
    if (child->name() == kBayMarkerName) {
      return child;
    }
  }
  return nullptr;
}

}  // namespace

const engine::Object* firstTrigger(const MainParker& spot) {
  const auto checks = spot.object().getAllInChildren<ParkCheck>(true);
  return checks.empty() ? nullptr : &checks.front()->object();
}

const engine::Object* placementTarget(const MainParker& spot) {
  const engine::Object* marker = bayMarker(spot);
  return marker != nullptr ? marker : firstTrigger(spot);
}

std::optional<float> groundBelow(engine::PhysicsSystem& physics, const glm::vec3& from,
                                 const engine::RigidBody* ignore) {
  engine::QueryFilter filter;
  filter.ignoreBody = ignore;
  auto hit = physics.raycast(from, {0, -1, 0}, kRayLength, filter);
  // Nothing hit within kRayLength gives no value, which callers must keep apart from a distance of
  // 0.
  if (!hit) {
    return std::nullopt;
  }
  return hit->distance;
}

std::optional<SpotMeasure> measureVolume(engine::PhysicsSystem& physics, const MainParker& spot,
                                         const engine::RigidBody* ignore) {
  const engine::BoxCollider* box = firstTriggerBox(spot);
  if (box == nullptr) {
    return std::nullopt;
  }
  const Box bounds = worldBox(*box);
  SpotMeasure measure;
  measure.reachBelow = reachBelowCentre(bounds.centre, bounds.min, bounds.max);
  // The ground may be empty in a measure that is still returned; only a missing box makes the
  // whole result empty.
  measure.ground = groundBelow(physics, bounds.centre, ignore);
  return measure;
}

std::optional<SpotProbe> measureSpot(engine::PhysicsSystem& physics, const MainParker& spot) {
  const auto volume = measureVolume(physics, spot);
  if (!volume) {
    return std::nullopt;
  }
  SpotProbe probe;
  probe.measure = *volume;
  if (const engine::Object* marker = bayMarker(spot)) {
    probe.kind = SpotKind::Parking;
    // The kind is Parking even when this ray misses; the ground under the volume's centre then
    // stands.
    if (auto markerHeight = groundBelow(physics, marker->position())) {
      probe.measure.ground = markerHeight;
    }
  }
  return probe;
}

}  // namespace game::devtools
