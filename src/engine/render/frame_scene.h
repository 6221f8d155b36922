#pragma once
// What one frame draws, read from the world once and shared by the sun's pass and every camera:
// each mesh part with its drawn pose and world bounds, the lights, the cameras, the environment.
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/environment.h"
#include "engine/render/ground_light.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

class Camera;
class Light;
class World;

struct DrawItem {
  const MeshPart* part = nullptr;
  glm::mat4 model{1.0f};
  Bounds bounds;  // world space
  int layer = 0;
  float cullDistance = 0.0f;  // 0: no limit of its own
  float lodDistance = 0.0f;   // 0: no far model
  bool castShadows = true;
  bool occluder = false;
};

// The mesh `item` draws when its bounds are `distance` metres from the viewer: null when it is
// not drawn at that distance.
const MeshPtr* meshAt(const DrawItem& item, float distance);

struct SpotItem {
  glm::vec3 position{0.0f};
  glm::vec3 direction{0, 0, 1};
  glm::vec3 color{1.0f};  // linear, intensity included
  float range = 10.0f;
  float cosOuter = 0.0f;  // -1 lights all around (a point light)
  float cosInner = 1.0f;
  float nearFade = 0.0f;  // metres, see Light
  float wrap = 0.0f;
  bool baked = false;  // its light on the ground is in the ground light map
};

struct SunItem {
  bool present = false;
  glm::vec3 towardSun{0, 1, 0};
  glm::vec3 color{0.0f};  // linear, intensity included
  bool castShadows = false;
};

struct CameraItem {
  const Camera* camera = nullptr;
  glm::mat4 pose{1.0f};
};

struct FrameScene {
  std::vector<DrawItem> items;
  std::vector<SpotItem> spots;
  SunItem sun;
  std::vector<CameraItem> cameras;  // by depth, lowest first
  EnvironmentSettings environment;
  GroundLightMap groundLight;
};

glm::vec3 linearColor(const glm::vec3& srgb);

// The light `light` sends from `pose` (its object's world matrix), as the renderer takes it.
SpotItem spotOf(const Light& light, const glm::mat4& pose);

// Fills `out` from the world's active, enabled components.
void gatherFrame(const World& world, const EnvironmentSettings& fallback, FrameScene& out);

}  // namespace engine
