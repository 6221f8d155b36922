/*
 * Builds a straight street out of simple meshes, with a sun, an environment and a gliding camera.
 * The street runs along z, centred on the origin, with x pointing across it and y up. Ground,
 * buildings and street furniture are laid out from the shared measurements at the top, so a change
 * of road or pavement width moves everything beside it. The builders only add objects to the
 * scene, and none uses another's result. The camera's path is written as plain coordinates and
 * does not follow those measurements.
 */
#include "scenes/screens/title_backdrop.h"

#include <array>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/screens/title_camera.h"
#include "scenes/props/facade_texture.h"

namespace scenes {

namespace {
using namespace engine;

constexpr float kRoadHalfWidth = 7.0f;   // metres: two lanes and parking strips
constexpr float kPavementWidth = 4.0f;   // metres
constexpr float kKerbHeight = 0.15f;     // metres
constexpr float kStreetLength = 220.0f;  // metres
constexpr float kBuildingDepth = 14.0f;  // metres
constexpr float kLampSpacing = 24.0f;    // metres
constexpr float kDashLength = 3.0f;      // metres of paint, then as much gap

// Makes a new material on each call, so a caller can go on to change its texture or scale without
// touching other objects.
MaterialPtr colored(glm::vec4 color, float gloss = 0.05f) {
  auto material = std::make_shared<Material>();
  material->color = color;
  material->gloss = gloss;
  return material;
}

void addMesh(Scene& scene, const std::string& name, MeshPtr mesh, MaterialPtr material) {
  Object& object = scene.create(name);
  object.add<MeshRenderer>(std::move(mesh), std::move(material));
}

void buildStreet(Scene& scene) {
  MeshBuilder ground;
  // The grass lies 2 cm under the road, because two surfaces at the same height would flicker
  // through each other. The paint is raised by 1 cm for the same reason.
  ground.setTransform(glm::translate(glm::mat4(1), {0, -0.02f, 0}));
  ground.plane({600, 600}, {4, 4});
  addMesh(scene, "Grass", ground.build(), colored({0.36f, 0.56f, 0.27f, 1}));

  MeshBuilder road;
  road.plane({kRoadHalfWidth * 2, kStreetLength});
  addMesh(scene, "Road", road.build(), colored({0.22f, 0.23f, 0.25f, 1}));

  MeshBuilder pavement;
  for (float side : {-1.0f, 1.0f}) {
    float x = side * (kRoadHalfWidth + kPavementWidth / 2);
    // The box is placed by its middle, so half the kerb height puts its underside on the road's
    // level and its top at 0.15.
    pavement.setTransform(glm::translate(glm::mat4(1), {x, kKerbHeight / 2, 0}));
    pavement.box({kPavementWidth, kKerbHeight, kStreetLength});
  }
  addMesh(scene, "Pavement", pavement.build(), colored({0.74f, 0.72f, 0.68f, 1}));

  MeshBuilder paint;
  // Each step covers one dash and one gap, 6 m together. From -110 that gives 37 dashes, the last
  // at 106.
  for (float z = -kStreetLength / 2; z < kStreetLength / 2; z += 2 * kDashLength) {
    paint.setTransform(glm::translate(glm::mat4(1), {0, 0.01f, z}));
    paint.plane({0.15f, kDashLength});
  }
  for (float side : {-1.0f, 1.0f}) {
    // The side lines run at 7 - 2.4 = 4.6 m from the middle, leaving 2.4 m at each edge for
    // parking.
    paint.setTransform(glm::translate(glm::mat4(1), {side * (kRoadHalfWidth - 2.4f), 0.01f, 0}));
    paint.plane({0.12f, kStreetLength});
  }
  addMesh(scene, "LanePaint", paint.build(), colored({0.95f, 0.95f, 0.92f, 1}));
}

void buildBuildings(Scene& scene) {
  // Facades in a friendly palette; heights and widths vary so the skyline is never a wall.
  const std::array<glm::vec4, 6> palette = {{{0.93f, 0.62f, 0.42f, 1},
                                             {0.96f, 0.86f, 0.62f, 1},
                                             {0.62f, 0.74f, 0.86f, 1},
                                             {0.86f, 0.52f, 0.50f, 1},
                                             {0.72f, 0.84f, 0.70f, 1},
                                             {0.90f, 0.90f, 0.86f, 1}}};
  const std::array<float, 7> widths = {18, 12, 22, 14, 16, 20, 11};
  const std::array<float, 7> heights = {14, 22, 10, 30, 17, 12, 25};
  ImagePtr windows = props::facadeTexture();
  // The count runs on across both sides. The seven widths add up to 113 m, so 14 blocks fill the
  // first side, the last ending 6 m past the street. The second side starts at 14 and so repeats
  // the widths and heights, but its colours start at 14 * 5 % 6 = 4 instead of 0.
  int index = 0;
  for (float side : {-1.0f, 1.0f}) {
    float z = -kStreetLength / 2;
    while (z < kStreetLength / 2) {
      size_t i = static_cast<size_t>(index++);
      float width = widths[i % widths.size()];
      // Steps of 3 through seven heights, and of 5 through six colours, share no factor with the
      // table sizes, so every entry gets used. Resizing a table can break that.
      float height = heights[(i * 3) % heights.size()];
      // This puts the middle at 18.5 m and the front wall at 11.5, half a metre behind the
      // pavement.
      float x = side * (kRoadHalfWidth + kPavementWidth + kBuildingDepth / 2 + 0.5f);
      MeshBuilder block;
      block.setTransform(glm::translate(glm::mat4(1), {x, height / 2, z + width / 2}));
      // Taking a metre off the width leaves a gap between neighbours, while z still moves on by
      // the full width.
      block.box({kBuildingDepth, height, width - 1.0f}, true);
      auto material = colored(palette[(i * 5) % palette.size()]);
      material->texture = windows;
      // One texture repeat covers 4 m across and 3.5 m up, so windows keep their size on every
      // block: 18 wide and 14 high gives 4.25 by 4 repeats.
      material->uvScale = {(width - 1.0f) / 4.0f, height / 3.5f};
      material->emission = glm::vec3(0);
      addMesh(scene, "Building", block.build(), material);
      MeshBuilder roof;
      roof.setTransform(glm::translate(glm::mat4(1), {x, height + 0.3f, z + width / 2}));
      // The roof slab sticks out 0.3 m on each side of the walls.
      roof.box({kBuildingDepth + 0.6f, 0.6f, width - 0.4f});
      addMesh(scene, "Roof", roof.build(), colored({0.30f, 0.30f, 0.33f, 1}));
      z += width;
    }
  }
}

// Collects all trees and lamps into four meshes, one for each material, instead of making an
// object for each piece. Trees stand halfway between lamp posts, 12 m on.
void buildStreetFurniture(Scene& scene) {
  MeshBuilder trunks;
  MeshBuilder crowns;
  MeshBuilder posts;
  MeshBuilder lamps;
  for (float side : {-1.0f, 1.0f}) {
    float x = side * (kRoadHalfWidth + 1.2f);
    for (float z = -kStreetLength / 2 + 8; z < kStreetLength / 2; z += kLampSpacing) {
      trunks.setTransform(glm::translate(glm::mat4(1), {x, kKerbHeight, z + kLampSpacing / 2}));
      trunks.cylinder(0.18f, 2.6f, 8);
      crowns.setTransform(glm::translate(glm::mat4(1), {x, 3.8f, z + kLampSpacing / 2}));
      crowns.sphere(1.7f, 12, 8);
      posts.setTransform(glm::translate(glm::mat4(1), {x, kKerbHeight, z}));
      posts.cylinder(0.08f, 5.5f, 8);
      // Subtracting side * 0.6 shifts the lamp towards the road on both sides. It spans 6.9 to 8.3
      // m, covering the post at 8.2.
      lamps.setTransform(glm::translate(glm::mat4(1), {x - side * 0.6f, 5.6f, z}));
      lamps.box({1.4f, 0.18f, 0.35f});
    }
  }
  addMesh(scene, "Trunks", trunks.build(), colored({0.42f, 0.30f, 0.20f, 1}));
  addMesh(scene, "Crowns", crowns.build(), colored({0.25f, 0.52f, 0.24f, 1}));
  addMesh(scene, "LampPosts", posts.build(), colored({0.20f, 0.22f, 0.24f, 1}, 0.4f));
  addMesh(scene, "Lamps", lamps.build(), colored({0.20f, 0.22f, 0.24f, 1}, 0.4f));
}

void buildLightAndCamera(Scene& scene) {
  Object& sun = scene.create("Sun");
  sun.add<Light>(LightType::Directional).intensity = 1.1f;
  sun.setEulerAngles({48, 35, 0});
  Object& sky = scene.create("Environment");
  sky.add<Environment>();

  Object& camera = scene.create("TitleCamera");
  camera.add<Camera>().fieldOfView = 55;
  auto& glide = camera.add<game::TitleCamera>();
  // The points stay within 4 m of the middle and 60 m of the centre, well inside the house fronts
  // and the street's ends.
  glide.path = {{-3, 3.2f, -60}, {3, 2.4f, -20}, {-2, 4.0f, 25}, {4, 3.0f, 60}, {0, 6.0f, 10}};
  glide.lookAt = {0, 2.0f, 30};
  glide.secondsPerLap = 60;
}
}  // namespace

void buildTitleBackdrop(Scene& scene) {
  buildStreet(scene);
  buildBuildings(scene);
  buildStreetFurniture(scene);
  buildLightAndCamera(scene);
}

}  // namespace scenes
