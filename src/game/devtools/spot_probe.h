#pragma once
// Measures a spot of the running level in its world: the volume of its first trigger, a ray
// down from the volume's centre and, for a parking spot, a ray down from its bay marker.
#include <optional>

#include "game/devtools/spot_check.h"

namespace engine {
class Object;
class PhysicsSystem;
class RigidBody;
}  // namespace engine

namespace game {
class MainParker;
}

namespace game::devtools {

// The child of a parking spot that marks its bay on the road.
inline constexpr const char* kBayMarkerName = "BayFrame";

struct SpotProbe {
  SpotKind kind = SpotKind::Checkpoint;
  SpotMeasure measure;
};

// The spot's first trigger volume (its first ParkCheck), or null.
const engine::Object* firstTrigger(const MainParker& spot);
// Where a car set into the spot should end up: its bay marker, else its first trigger.
const engine::Object* placementTarget(const MainParker& spot);

// Null when the spot has no trigger with a box volume.
std::optional<SpotProbe> measureSpot(engine::PhysicsSystem& physics, const MainParker& spot);
// The volume alone: its reach below its centre and the road under the centre, never the bay
// marker. `ignore` (the player's car, parked in an earlier spot) is looked through.
std::optional<SpotMeasure> measureVolume(engine::PhysicsSystem& physics, const MainParker& spot,
                                         const engine::RigidBody* ignore = nullptr);
// The distance down from `from` to the first solid surface other than `ignore`.
std::optional<float> groundBelow(engine::PhysicsSystem& physics, const glm::vec3& from,
                                 const engine::RigidBody* ignore = nullptr);

}  // namespace game::devtools
