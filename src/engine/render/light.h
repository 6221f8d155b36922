#pragma once
// A light. It shines along its object's forward (+z) axis.
//
// The first active directional light is the sun: it lights everything and casts the only
// shadows. Spot lights (headlamps, street lamps) and point lights reach `range` metres; each
// draw takes the nearest few that touch it.
#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {

enum class LightType { Directional, Spot, Point };

class Light : public Component {
 public:
  Light() = default;
  explicit Light(LightType lightType) : type(lightType) {}

  LightType type = LightType::Directional;
  glm::vec3 color{1.0f};    // sRGB
  float intensity = 1.0f;   // multiplies the colour in linear light
  float range = 10.0f;      // metres, spot and point
  float spotAngle = 45.0f;  // full cone angle in degrees
  float softEdge = 0.25f;   // share of the cone's half angle that fades out, 0 hard .. 1
  // Metres: light reaching less than about this far from the lamp is dimmed, as a hooded lamp
  // or a headlamp aimed down the road leaves what is beside it (0: no dimming).
  float nearFade = 0.0f;
  // 0 lights only faces turned towards the lamp; more lights faces it grazes too, up to 1 (a
  // road seen along a low headlamp's beam).
  float wrap = 0.0f;
  bool castShadows = true;  // sun only
  // A lamp that never moves, whose light on the ground is in the world's GroundLight map:
  // surfaces that take the map (Material::groundLight) read it there instead.
  bool bakedOnGround = false;
};

}  // namespace engine
