#include "engine/render/ground_light_bake.h"

#include <algorithm>
#include <cmath>

#include "engine/render/gl/lamp_reach.h"

namespace engine {

namespace {

// Lamps whose ground lies closer than this in height light the same ground (metres).
constexpr float kSameGround = 1.0f;
// Room kept above and below the lamps' ground in the height code (metres).
constexpr float kHeightMargin = 8.0f;

struct Texel {
  glm::vec3 light{0.0f};
  float groundY = 0.0f;
  bool lit = false;     // some lamp lights it
  bool ground = false;  // groundY is set: a lamp's reach covers it, lit or not
};

float brightness(const glm::vec3& c) {
  return std::max({c.r, c.g, c.b});
}

// Adds one lamp's light to a texel: lamps over the texel's ground add up; a lamp over other
// ground (a deck above, a road below) takes the texel only where it outshines them. Texels round
// a pool that no lamp lights still take the ground of one that reaches them, so the height the
// sampler blends between them and the pool stays that ground's.
void addLight(Texel& texel, const glm::vec3& light, float groundY) {
  if (brightness(light) <= 0.0f) {
    if (!texel.ground) {
      texel.groundY = groundY;
      texel.ground = true;
    }
    return;
  }
  bool sameGround = texel.lit && std::abs(groundY - texel.groundY) < kSameGround;
  if (sameGround) {
    texel.light += light;
  } else if (!texel.lit || brightness(light) > brightness(texel.light)) {
    texel = {light, groundY, true, true};
  }
}

std::uint8_t code(float share) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.0f, 1.0f) * 255.0f));
}

// The linear light a lamp throws on level ground at `point`, as the lit shader works it out:
// its fade by distance and angle, less the floor below which a draw is not handed the lamp.
glm::vec3 lightOnGround(const SpotItem& spot, float floor, const glm::vec3& point) {
  glm::vec3 toLight = spot.position - point;
  float d2 = std::max(glm::dot(toLight, toLight), 1e-8f);
  float strength = std::max(gl::lampFade(spot, point) - floor, 0.0f);
  float near = d2 / (d2 + spot.nearFade * spot.nearFade);
  glm::vec3 light = spot.color / std::max(1.0f - floor, 1e-6f) * (strength * near);
  float wrapShare = 1.0f / (1.0f + spot.wrap);
  float up = toLight.y / std::sqrt(d2);  // the ground faces straight up
  return light * std::max(up * wrapShare + spot.wrap * wrapShare, 0.0f);
}

}  // namespace

GroundLightMap bakeGroundLight(const std::vector<GroundLamp>& lamps, const glm::vec2& min,
                               const glm::vec2& max, float metresPerTexel) {
  GroundLightMap map;
  if (lamps.empty() || metresPerTexel <= 0.0f || max.x <= min.x || max.y <= min.y) {
    return map;
  }
  const int width = std::max(1, static_cast<int>(std::ceil((max.x - min.x) / metresPerTexel)));
  const int height = std::max(1, static_cast<int>(std::ceil((max.y - min.y) / metresPerTexel)));
  std::vector<Texel> texels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  float lowest = lamps.front().groundY;
  float highest = lowest;
  for (const GroundLamp& lamp : lamps) {
    lowest = std::min(lowest, lamp.groundY);
    highest = std::max(highest, lamp.groundY);
    const gl::LampReach reach = gl::lampReach(lamp.spot);
    const glm::vec4 ball = reach.ball;
    int x0 = std::max(0, static_cast<int>((ball.x - ball.w - min.x) / metresPerTexel));
    int x1 = std::min(width - 1, static_cast<int>((ball.x + ball.w - min.x) / metresPerTexel));
    int z0 = std::max(0, static_cast<int>((ball.z - ball.w - min.y) / metresPerTexel));
    int z1 = std::min(height - 1, static_cast<int>((ball.z + ball.w - min.y) / metresPerTexel));
    for (int z = z0; z <= z1; ++z) {
      for (int x = x0; x <= x1; ++x) {
        // Texel centres, where the sampler returns the texel's own value.
        glm::vec3 point{min.x + (static_cast<float>(x) + 0.5f) * metresPerTexel, lamp.groundY,
                        min.y + (static_cast<float>(z) + 0.5f) * metresPerTexel};
        addLight(texels[static_cast<std::size_t>(z) * width + x],
                 lightOnGround(lamp.spot, reach.floor, point), lamp.groundY);
      }
    }
  }
  map.heightBase = lowest - kHeightMargin;
  map.heightSpan = highest - lowest + 2.0f * kHeightMargin;
  map.origin = min;
  map.size = glm::vec2(static_cast<float>(width), static_cast<float>(height)) * metresPerTexel;
  auto image = std::make_shared<Image>();
  image->resize(width, height);
  image->mipmaps = false;  // the height in alpha must not be averaged with unlit texels
  for (std::size_t i = 0; i < texels.size(); ++i) {
    const Texel& t = texels[i];
    if (!t.ground) {
      continue;  // left black, at the lowest height
    }
    std::uint8_t* out = &image->rgba[i * 4];
    for (int c = 0; c < 3; ++c) {
      out[c] = code(std::sqrt(t.light[c] / kGroundLightScale));
    }
    out[3] = code(t.ground ? (t.groundY - map.heightBase) / map.heightSpan : 0.0f);
  }
  map.image = std::move(image);
  return map;
}

}  // namespace engine
