#include "scenes/garage/showroom.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/garage/turntable.h"
#include "scenes/garage/round_image.h"
#include "scenes/garage/stage_framing.h"

namespace scenes::garage {

namespace {

using namespace engine;

constexpr float kFloorY = 1.5f;           // m: the cars stand at this height
constexpr float kTableRadius = 3.0f;      // m
constexpr float kTableHeight = 0.12f;     // m
constexpr float kBackdropRadius = 16.0f;  // m
constexpr float kCameraFov = 28.0f;       // degrees: a long lens keeps the car large
constexpr glm::vec3 kPivot{0, 4.7f, 0};   // the presets' local places are from here
constexpr glm::vec3 kCarFraming{-0.43f, -2.06f, -11.95f};
constexpr glm::vec2 kWallGlow{16, 10};  // m: the light thrown on the backdrop behind the car
constexpr float kWallGlowZ = 13;        // m: inside the backdrop's curve across its width
constexpr float kWallGlowRise = 0.22f;  // its middle above the floor, in its heights
constexpr float kPoolSize = 13;         // m: the pool of light on the floor round the table
constexpr int kGlowPixels = 64;

MaterialPtr material(glm::vec4 colour, float gloss) {
  auto m = std::make_shared<Material>();
  m->color = colour;
  m->gloss = gloss;
  return m;
}

MeshRenderer& meshObject(Scene& scene, const std::string& name, MeshBuilder& builder,
                         MaterialPtr look, Object* parent = nullptr) {
  Object& object = scene.create(name, parent);
  return object.add<MeshRenderer>(builder.build(), std::move(look));
}

// The backdrop's paint and two more tints of the same dark, one a little cooler, one warmer.
constexpr glm::vec4 kBackdropPaints[] = {
    {0.20f, 0.21f, 0.24f, 1}, {0.17f, 0.20f, 0.26f, 1}, {0.23f, 0.21f, 0.20f, 1}};
constexpr float kBackdropGloss = 0.1f;

void buildRoom(Scene& scene, Showroom& room) {
  MeshBuilder floor;
  floor.setTransform(glm::translate(glm::mat4(1), {0, kFloorY - kTableHeight, 0})).plane({60, 60});
  meshObject(scene, "Floor", floor, material({0.11f, 0.12f, 0.14f, 1}, 0.55f));
  // A curved backdrop behind the car, open towards the camera.
  MeshBuilder backdrop;
  backdrop.setTransform(glm::translate(glm::mat4(1), {0, kFloorY - kTableHeight + 7, 0}))
      .cylinder(kBackdropRadius, 14, 48, false);
  for (const glm::vec4& paint : kBackdropPaints) {
    auto wall = material(paint, kBackdropGloss);
    wall->doubleSided = true;
    room.backdropPaints.push_back(std::move(wall));
  }
  room.backdrop = &meshObject(scene, "Backdrop", backdrop, room.backdropPaints.front());
}

// A soft round light, bright in the middle and fading to nothing at the edge.
ImagePtr glowImage(int size) {
  return roundImage(size, [](float dx, float dy, std::uint8_t* p) {
    const float edge = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
    p[0] = p[1] = p[2] = p[3] =
        static_cast<std::uint8_t>(std::lround(edge * edge * (3 - 2 * edge) * 255));
  });
}

struct StageLights {
  Object* wall = nullptr;
  Object* pool = nullptr;
};

// The studio's light thrown on the backdrop behind the car and pooled on the floor round it.
StageLights buildStageLights(Scene& scene) {
  const ImagePtr glow = glowImage(kGlowPixels);
  auto lightMaterial = [&glow](glm::vec3 colour) {
    auto m = std::make_shared<Material>();
    m->color = glm::vec4(colour, 1);
    m->texture = glow;
    m->blend = BlendMode::Additive;
    m->unlit = true;
    m->fog = false;
    m->castShadows = false;
    return m;
  };
  StageLights lights;
  MeshBuilder wall;
  wall.setTransform(
          glm::translate(glm::mat4(1), {0, kFloorY + kWallGlow.y * kWallGlowRise, kWallGlowZ}) *
          glm::rotate(glm::mat4(1), glm::radians(-90.0f), {1, 0, 0}))
      .plane(kWallGlow);
  Object& wallGlow = scene.create("WallGlow");
  wallGlow.add<MeshRenderer>(wall.build(), lightMaterial({0.30f, 0.33f, 0.40f}));
  lights.wall = &wallGlow;
  MeshBuilder pool;
  pool.setTransform(glm::translate(glm::mat4(1), {0, kFloorY - kTableHeight + 0.01f, 0}))
      .plane({kPoolSize, kPoolSize});
  Object& floorPool = scene.create("FloorPool");
  floorPool.add<MeshRenderer>(pool.build(), lightMaterial({0.22f, 0.22f, 0.24f}));
  lights.pool = &floorPool;
  return lights;
}

Object& buildTurntable(Scene& scene) {
  Object& table = scene.create("Turntable");
  table.setPosition({0, 0, 0});
  MeshBuilder disc;
  disc.setTransform(glm::translate(glm::mat4(1), {0, kFloorY - kTableHeight / 2, 0}))
      .cylinder(kTableRadius, kTableHeight, 64);
  meshObject(scene, "Disc", disc, material({0.30f, 0.31f, 0.34f, 1}, 0.7f), &table);
  MeshBuilder rim;
  rim.setTransform(glm::translate(glm::mat4(1), {0, kFloorY - kTableHeight / 2 - 0.02f, 0}))
      .cylinder(kTableRadius + 0.08f, kTableHeight, 64);
  auto glow = material({0.96f, 0.85f, 0.0f, 1}, 0.3f);
  glow->emission = {0.5f, 0.42f, 0.0f};
  meshObject(scene, "Rim", rim, glow, &table);
  return table;
}

void buildLights(Scene& scene) {
  Object& key = scene.create("KeyLight");
  key.setEulerAngles({50, 35, 0});
  key.add<Light>(LightType::Directional).intensity = 1.2f;
  for (float side : {-1.0f, 1.0f}) {
    Object& spot = scene.create(side < 0 ? "SpotLeft" : "SpotRight");
    spot.setPosition({side * 6, 7.5f, -5});
    spot.lookAt({0, kFloorY, 0});
    Light& light = spot.add<Light>(LightType::Spot);
    light.range = 20;
    light.spotAngle = 50;
    light.intensity = 2.0f;
    light.color = side < 0 ? glm::vec3(1.0f, 0.95f, 0.85f) : glm::vec3(0.85f, 0.9f, 1.0f);
  }
  Object& sky = scene.create("Environment");
  EnvironmentSettings& look = sky.add<Environment>().settings;
  look.skyTop = {0.10f, 0.11f, 0.13f};
  look.skyHorizon = {0.22f, 0.23f, 0.27f};
  look.ground = {0.10f, 0.11f, 0.12f};
  look.ambientSky = {0.55f, 0.57f, 0.62f};
  look.ambientGround = {0.25f, 0.25f, 0.27f};
  look.fogColor = {0.16f, 0.17f, 0.20f};
  look.fogStart = 25;
  look.fogEnd = 60;
}

}  // namespace

Showroom buildShowroom(Scene& scene, const Menus& menus) {
  Showroom room;
  buildRoom(scene, room);
  Object& table = buildTurntable(scene);
  buildLights(scene);
  const StageLights lights = buildStageLights(scene);
  Object& spawn = scene.create("CarSpawnPoint");
  spawn.setPosition({0, kFloorY, 0});
  spawn.setEulerAngles({0, 140, 0});  // a three-quarter view from the front
  room.spawnPoint = &spawn;
  Object& pivot = scene.create("CameraPivot");
  pivot.setPosition(kPivot);
  Object& camera = scene.create("Main Camera", &pivot);
  camera.setTag("MainCamera");
  camera.local().position = kCarFraming;
  camera.setLocalEulerAngles({4, 0, 0});
  camera.add<Camera>().fieldOfView = kCameraFov;
  auto& framing = camera.add<FrameTheStage>();
  framing.baseFov = kCameraFov;
  framing.tableTop = kFloorY;
  framing.menus = menus;
  framing.table = &table;
  framing.followers = {&table, &spawn, lights.wall, lights.pool};
  auto& orbit = camera.add<game::MouseOrbitImproved>();
  orbit.garageBaseObject = &table;
  orbit.canRotate = true;
  room.camera = &camera;
  return room;
}

}  // namespace scenes::garage
