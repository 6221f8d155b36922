#pragma once
// Light from lamps that never move, on the ground under them, worked out once into a top-down
// map. A road, pavement or lawn that takes the map reads its light from one texel instead of
// running every lamp that reaches it on every pixel, and every lamp of the town lights the ground
// at once, not only the few near the viewer that are switched on.
//
// Lamps whose light is in the map say so (Light::bakedOnGround); surfaces that take it say so
// (Material::groundLight). Such lamps still light everything else, walls and cars, per pixel.
#include <glm/glm.hpp>

#include "engine/render/image.h"
#include "engine/scene/component.h"

namespace engine {

// The map's red, green and blue hold the linear light that falls on a level surface, square-root
// coded over this much: dim rims keep fine steps. Alpha holds the height of the ground lit.
inline constexpr float kGroundLightScale = 4.0f;

struct GroundLightMap {
  ImagePtr image;           // null: no map
  glm::vec2 origin{0.0f};   // world x and z of the image's first corner
  glm::vec2 size{1.0f};     // metres the image spans along x and z
  float heightBase = 0.0f;  // metres at alpha 0
  float heightSpan = 1.0f;  // metres from alpha 0 to alpha 1
};

// The world's ground light: the renderer uses the first enabled one it finds.
class GroundLight : public Component {
 public:
  GroundLightMap map;
};

}  // namespace engine
