/*
 * Flattens the world into one frame description: mesh parts with their matrices and world bounds,
 * one sun, the other lights, and the cameras in drawing order. gatherFrame empties the previous
 * contents, picks the environment and ground light, then runs over renderers, lights and cameras
 * with the same physics alpha, so they all show the same moment between two physics steps. The
 * items keep pointers into the components, so the result is good only while those components and
 * their part lists stay unchanged. meshAt and spotOf work on single items and need no world.
 */
#include "engine/render/frame_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// A plain power curve stands in for the exact sRGB one: 0.5 becomes about 0.22.
constexpr float kGamma = 2.2f;

void gatherRenderers(const World& world, float alpha, FrameScene& out) {
  for (const MeshRenderer* renderer : world.findComponents<MeshRenderer>()) {
    if (!renderer->enabled() || renderer->parts.empty()) {
      continue;
    }
    glm::mat4 model = renderer->object().drawMatrix(alpha);
    for (const MeshPart& part : renderer->parts) {
      if (!part.mesh || !part.material || part.mesh->indices.empty()) {
        continue;
      }
      DrawItem item;
      // Points into the renderer's own parts vector; adding or removing parts before the frame is
      // drawn would leave it dangling.
      item.part = &part;
      item.model = model;
      item.bounds = part.mesh->bounds.transformed(model);
      item.layer = renderer->object().layer();
      item.cullDistance = renderer->cullDistance;
      item.lodDistance = renderer->lodDistance;
      item.castShadows = renderer->castShadows && part.material->castShadows;
      item.occluder = renderer->occluder;
      out.items.push_back(item);
    }
  }
}

void addLight(const Light& light, const glm::mat4& pose, FrameScene& out) {
  if (light.type == LightType::Directional) {
    // There is room for one sun, so the first directional light found wins and later ones are
    // dropped, not turned into spots.
    if (!out.sun.present) {
      out.sun.present = true;
      // The third column is the object's z axis, the way the light travels; it is negated to point
      // back at the sun and normalized to remove the object's scale.
      out.sun.towardSun = -glm::normalize(glm::vec3(pose[2]));
      out.sun.color = linearColor(light.color) * light.intensity;
      out.sun.castShadows = light.castShadows;
    }
    return;
  }
  out.spots.push_back(spotOf(light, pose));
}

template <typename T>
const T* firstEnabled(const World& world) {
  for (const T* candidate : world.findComponents<T>()) {
    if (candidate->enabled()) {
      return candidate;
    }
  }
  return nullptr;
}

}  // namespace

// With a lodDistance of 50, a part at 50 m still uses its near mesh; at 51 m it uses the far one,
// or vanishes if that is missing or empty.
const MeshPtr* meshAt(const DrawItem& item, float distance) {
  if (item.lodDistance <= 0.0f || distance <= item.lodDistance) {
    return &item.part->mesh;
  }
  return item.part->far && !item.part->far->indices.empty() ? &item.part->far : nullptr;
}

SpotItem spotOf(const Light& light, const glm::mat4& pose) {
  SpotItem spot;
  spot.position = glm::vec3(pose[3]);
  spot.direction = glm::normalize(glm::vec3(pose[2]));
  spot.color = linearColor(light.color) * light.intensity;
  // Range fading divides by the range squared, so zero must not get through.
  spot.range = std::max(light.range, 0.01f);
  spot.nearFade = std::max(light.nearFade, 0.0f);
  spot.wrap = std::clamp(light.wrap, 0.0f, 1.0f);
  spot.baked = light.bakedOnGround;
  if (light.type == LightType::Point) {
    // No cosine is below -1, so the smoothstep from -2 to -1 gives 1 in every direction and the
    // cone term drops out.
    spot.cosOuter = -2.0f;
    spot.cosInner = -1.0f;
  } else {
    // spotAngle is the full cone. At 60 degrees with softEdge 0.5, light is full within 15 degrees
    // of the axis (cosine 0.966) and gone at 30 (0.866).
    float half = glm::radians(std::clamp(light.spotAngle, 1.0f, 179.0f) * 0.5f);
    float soft = std::clamp(light.softEdge, 0.0f, 1.0f);
    spot.cosOuter = std::cos(half);
    // A hard edge still needs a sliver of fade for smoothstep.
    spot.cosInner = std::max(std::cos(half * (1.0f - soft)), spot.cosOuter + 1e-4f);
  }
  return spot;
}

glm::vec3 linearColor(const glm::vec3& srgb) {
  // A negative base with a fractional exponent gives NaN, hence the clamp at zero first.
  return glm::pow(glm::max(srgb, glm::vec3(0.0f)), glm::vec3(kGamma));
}

void gatherFrame(const World& world, const EnvironmentSettings& fallback, FrameScene& out) {
  out.items.clear();
  out.spots.clear();
  out.cameras.clear();
  out.sun = SunItem{};
  auto alpha = static_cast<float>(world.physicsAlpha());

  const Environment* environment = firstEnabled<Environment>(world);
  out.environment = environment ? environment->settings : fallback;
  const GroundLight* ground = firstEnabled<GroundLight>(world);
  out.groundLight = ground ? ground->map : GroundLightMap{};

  gatherRenderers(world, alpha, out);
  for (const Light* light : world.findComponents<Light>()) {
    // Skipping dark lights here also keeps a directional light of zero intensity from taking the
    // sun's place.
    if (light->enabled() && light->intensity > 0.0f) {
      addLight(*light, light->object().drawMatrix(alpha), out);
    }
  }
  for (const Camera* camera : world.findComponents<Camera>()) {
    if (camera->enabled()) {
      out.cameras.push_back({camera, camera->object().drawMatrix(alpha)});
    }
  }
  // Stable, so cameras of equal depth keep the order in which the world listed them.
  std::stable_sort(
      out.cameras.begin(), out.cameras.end(),
      [](const CameraItem& a, const CameraItem& b) { return a.camera->depth < b.camera->depth; });
}

}  // namespace engine
