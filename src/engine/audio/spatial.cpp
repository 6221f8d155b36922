/*
 * Works out the gain and direction of a sound for a listener. spatialMix turns the source's
 * position into the listener's frame, gets the falloff from distanceGain, and blends both results
 * with the flat case.
 */
#include "engine/audio/spatial.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kTinyLength = 1e-4f;  // metres: closer than this a sound has no direction
constexpr glm::vec3 kAhead{0, 0, 1};
}  // namespace

float distanceGain(float distance, float minDistance, float maxDistance) {
  // Raising the limits in this order keeps the divisions below from meeting zero: when both are
  // equal, one of the two early returns applies.
  float nearest = std::max(minDistance, kTinyLength);
  float farthest = std::max(maxDistance, nearest);
  if (distance <= nearest) {
    return 1.0f;
  }
  if (distance >= farthest) {
    return 0.0f;
  }
  // With limits 1 and 5, a sound at 3 gets 1/3 times 2/4, about 0.17.
  float falloff = nearest / distance;
  float fade = (farthest - distance) / (farthest - nearest);
  return falloff * fade;
}

SpatialMix spatialMix(float volume, float spatialBlend, float minDistance, float maxDistance,
                      const glm::vec3& sourcePosition, const ListenerPose& listener) {
  float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
  glm::vec3 offset = glm::inverse(listener.rotation) * (sourcePosition - listener.position);
  float distance = glm::length(offset);
  float positioned = distanceGain(distance, minDistance, maxDistance);

  SpatialMix mix;
  // At blend 0.5 a positioned gain of 0.2 gives 0.6 of the volume.
  mix.gain = std::max(0.0f, volume) * (1.0f - blend + blend * positioned);
  glm::vec3 toward = distance > kTinyLength ? offset / distance : kAhead;
  glm::vec3 direction = kAhead * (1.0f - blend) + toward * blend;
  float length = glm::length(direction);
  // A sound half flat and straight behind cancels out: hear it ahead rather than nowhere.
  mix.direction = length > kTinyLength ? direction / length : kAhead;
  return mix;
}

}  // namespace engine
