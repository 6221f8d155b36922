#pragma once
// How loud a sound is and where it comes from, as heard by the listener.
//
// Distance falls off as min / distance past the minimum distance and fades linearly to silence at
// the maximum, so far sounds need no voice at all. The spatial blend mixes a flat sound (heard
// straight ahead, 0) with a positioned one (1).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

struct ListenerPose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1, 0, 0, 0};
};

struct SpatialMix {
  float gain = 0;                // 0..: the distance part times the source's own volume
  glm::vec3 direction{0, 0, 1};  // unit vector in the listener's frame (x right, z ahead)
};

// Gain for a positioned sound `distance` metres away, in [0, 1].
float distanceGain(float distance, float minDistance, float maxDistance);

SpatialMix spatialMix(float volume, float spatialBlend, float minDistance, float maxDistance,
                      const glm::vec3& sourcePosition, const ListenerPose& listener);

}  // namespace engine
