#pragma once
// Sky, haze, ambient light and exposure. The renderer uses the first active Environment component
// it finds in the world, else its own defaults.
#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {

struct EnvironmentSettings {
  // Colours are sRGB.
  glm::vec3 skyTop{0.30f, 0.55f, 0.92f};
  glm::vec3 skyHorizon{0.78f, 0.87f, 0.96f};
  glm::vec3 ground{0.55f, 0.58f, 0.60f};  // the sky below the horizon, far away
  glm::vec3 sunGlow{1.0f, 0.95f, 0.82f};  // the halo drawn around the sun in the sky
  // Ambient light from above and below, blended by how a surface faces.
  glm::vec3 ambientSky{0.50f, 0.57f, 0.68f};
  glm::vec3 ambientGround{0.36f, 0.34f, 0.31f};
  float ambientIntensity = 1.0f;
  // Haze: none before `fogStart`, full at `fogEnd` (metres). The colour matches the horizon so
  // far things melt into the sky.
  glm::vec3 fogColor{0.78f, 0.87f, 0.96f};
  float fogStart = 40.0f;
  float fogEnd = 450.0f;
  float exposure = 1.0f;
};

class Environment : public Component {
 public:
  EnvironmentSettings settings;
};

}  // namespace engine
