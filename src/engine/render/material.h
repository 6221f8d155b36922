#pragma once
// How a surface looks. Colours are sRGB as a painter picks them; lighting happens in linear light.
// Materials are shared by many renderers; drawing groups draws by material to save state changes.
#include <glm/glm.hpp>
#include <memory>

#include "engine/render/image.h"

namespace engine {

enum class BlendMode {
  Opaque,
  Cutout,       // opaque where the alpha is at least `alphaCutoff`, a hole elsewhere (leaves)
  Transparent,  // straight alpha over what is behind (glass); drawn back to front
  Additive,     // adds light (lamp glows, beams); drawn with the transparent ones
};

struct Material {
  glm::vec4 color{1.0f};     // base colour and alpha, times the texture and vertex colour
  ImagePtr texture;          // optional
  glm::vec2 uvScale{1.0f};   // tiling: texture coordinates are multiplied by this
  glm::vec2 uvOffset{0.0f};  // then shifted by this (a texture that scrolls)
  glm::vec3 emission{0.0f};  // glow added after lighting (windows and lamps at night)
  ImagePtr emissionTexture;  // optional mask that multiplies `emission`
  float gloss = 0.0f;        // 0 matte .. 1 polished: specular highlight and sky reflection
  BlendMode blend = BlendMode::Opaque;
  float alphaCutoff = 0.5f;  // for Cutout
  bool doubleSided = false;
  bool unlit = false;  // colour as given, no light or shadow (signs, sky props)
  bool castShadows = true;
  bool receiveShadows = true;
  bool fog = true;  // fades into the haze with distance
  // Takes the light of baked lamps from the world's GroundLight map (roads, pavements, lawns);
  // other lamps still light it per pixel. A glossy surface takes them all per pixel, for their
  // highlights.
  bool groundLight = false;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
