#pragma once
// Camera and sun projections, and the frustum test used for culling.
#include <glm/glm.hpp>

#include "engine/render/bounds.h"

namespace engine {

class Camera;

// The six planes of a view volume, pointing inwards.
struct Frustum {
  glm::vec4 planes[6];

  static Frustum fromMatrix(const glm::mat4& m);
  bool intersects(const Bounds& box) const;
  bool intersectsSphere(const glm::vec3& centre, float radius) const;
};

struct CameraView {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::mat4 viewProj{1.0f};
  glm::vec3 position{0.0f};
  glm::vec3 forward{0, 0, 1};
  float aspect = 1.0f;
};

// `pose` is the camera object's drawn matrix; scale in it is ignored. `flipY` draws upside down,
// for render targets whose rows must come out top first like an Image.
CameraView cameraView(const Camera& camera, const glm::mat4& pose, float aspect, bool flipY);

struct SunShadowView {
  glm::mat4 viewProj{1.0f};  // world to the sun's clip space
  glm::mat4 lookup{1.0f};    // world to shadow map coordinates in [0, 1]
  float texel = 0.0f;        // one texel, in map coordinates
  float texelMetres = 0.0f;  // one texel, in metres
};

// An orthographic sun view around the camera's first `distance` metres. The box keeps its size
// and moves in whole texels, so shadow edges do not crawl as the camera moves. `casterReach` is
// how far towards the sun casters are still caught (tall buildings behind the view).
SunShadowView fitSunShadow(const CameraView& camera, float fieldOfViewDegrees, float nearPlane,
                           float distance, const glm::vec3& towardSun, int mapSize,
                           float casterReach);

// The box a caster's shadow can fall in: the caster swept away from the sun until the shadow has
// dropped its own height and `drop` metres more (receivers lower than its foot), at most `reach`.
Bounds shadowVolume(const Bounds& caster, const glm::vec3& towardSun, float drop, float reach);

// The view's frustum with its far plane pulled in to `distance` metres: where shadows are seen.
Frustum shadowReceivers(const CameraView& view, float distance);

}  // namespace engine
