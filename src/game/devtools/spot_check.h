#pragma once
// The verdicts on one spot's trigger volume: it must stand high enough over the road for a car
// body to pass through it, yet reach down below the distance to the road, so that no car can
// slip under it. A parking spot's marker must lie low, on the road.
#include <optional>

#include <glm/glm.hpp>

namespace game::devtools {

enum class SpotKind { Parking, Checkpoint };

struct SpotMeasure {
  float reachBelow = 0;         // m the volume reaches below its centre
  std::optional<float> ground;  // m from the centre (or a bay's marker) down to the road
};

inline constexpr float kProbeDepth = 100.0f;         // m: the probe point under the centre
inline constexpr float kCheckpointMinHeight = 1.0f;  // m: a checkpoint's centre over the road
inline constexpr float kParkingMaxHeight = 1.18f;    // m: a bay marker's height over the road

// How far an axis-aligned box reaches below `centre`, measured as the distance from a point
// kProbeDepth under the centre to the box's nearest point, taken from kProbeDepth.
float reachBelowCentre(const glm::vec3& centre, const glm::vec3& boxMin, const glm::vec3& boxMax);

bool placedHighEnough(SpotKind kind, const SpotMeasure& measure);
// The volume reaches further down than the road lies: reachBelow > ground.
bool reachesGround(const SpotMeasure& measure);
// reachBelow minus the distance to the road (the whole reach when no road was found).
float heightDifference(const SpotMeasure& measure);

// The three lines of the level-by-level check of spot `index`; true when both verdicts pass.
bool logAutoCheck(int index, SpotKind kind, const SpotMeasure& measure);
// The three lines of the single-level check (always judged as a checkpoint, by its height);
// `counter` is the spot under test, `index` the spot measured. True when both verdicts pass.
bool logSingleCheck(int counter, int index, const SpotMeasure& measure);

}  // namespace game::devtools
