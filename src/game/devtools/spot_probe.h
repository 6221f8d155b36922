#pragma once
// Measures a spot of the running level in its world: the volume of its first trigger, a ray
// down from the volume's centre and, for a parking spot, a ray down from its bay marker.
#include <optional>

#include "game/devtools/spot_check.h"

namespace engine {
class Object;
class PhysicsSystem;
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

// Null when the spot has no trigger with a box volume.
std::optional<SpotProbe> measureSpot(engine::PhysicsSystem& physics, const MainParker& spot);
// The distance down from `from` to the first solid surface.
std::optional<float> groundBelow(engine::PhysicsSystem& physics, const glm::vec3& from);

}  // namespace game::devtools
