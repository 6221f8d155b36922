#include "scenes/town/street_lamps.h"

#include <map>
#include <mutex>

#include "engine/render/ground_light_bake.h"

namespace scenes::town {

namespace {

constexpr float kLampRange = 22.0f;
constexpr float kLampAngle = 115.0f;
constexpr float kLampIntensity = 2.2f;
constexpr float kLampNear = 3.0f;  // metres: the hood keeps the crowns round the lamp from glaring
constexpr float kLampSoftEdge = 0.6f;
// Metres a texel of the ground light map spans: a pool is eight texels across, and the light
// across it is smooth enough that the sampler's blend between them does not show.
constexpr float kMapTexel = 2.0f;
// Metres of map kept beyond the town on every side, for the lamps by its edge.
constexpr float kMapMargin = 24.0f;

engine::GroundLightMap bake(const TownKit& kit) {
  engine::Light light(engine::LightType::Spot);
  shapeStreetLamp(light);
  std::vector<engine::GroundLamp> lamps;
  lamps.reserve(kit.lamps.size());
  for (const LampSpot& spot : kit.lamps) {
    // The lamp's pose: only where it stands and where it looks (its +z) matter to its light.
    glm::mat4 pose(1.0f);
    pose[2] = glm::vec4(glm::normalize(spot.target - spot.position), 0.0f);
    pose[3] = glm::vec4(spot.position, 1.0f);
    lamps.push_back({engine::spotOf(light, pose), spot.target.y});
  }
  const glm::vec2 margin(kMapMargin);
  return engine::bakeGroundLight(lamps, kit.min - margin, kit.max + margin, kMapTexel);
}

}  // namespace

void shapeStreetLamp(engine::Light& light) {
  light.color = {1.0f, 0.80f, 0.55f};
  light.intensity = kLampIntensity;
  light.range = kLampRange;
  light.spotAngle = kLampAngle;
  light.softEdge = kLampSoftEdge;
  light.nearFade = kLampNear;
  light.castShadows = false;
}

const engine::GroundLightMap& streetLightMap(const TownKit& kit) {
  static std::mutex guard;
  static std::map<const TownKit*, engine::GroundLightMap> maps;
  std::lock_guard lock(guard);
  auto found = maps.find(&kit);
  if (found == maps.end()) {
    found = maps.emplace(&kit, bake(kit)).first;
  }
  return found->second;
}

}  // namespace scenes::town
