// The guides to the current spot: the compass arrow that rides on the player's car and the map,
// a top-down camera drawn in a corner of the screen that the HUD's map button shows and hides.
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/hud/guidance.h"
#include "game/level/game_manager.h"
#include "scenes/levels/level_build.h"

namespace scenes::levels {

namespace {

constexpr float kCompassLift = 0.62f;  // m above its mount, so it shows over the roof
// The compass is seen from the chase camera at a low angle, so it is long and thick enough to
// read as an arrow over the roof (sizes before the mount's own scale).
constexpr float kCompassLength = 0.45f;     // m, tail to tip
constexpr float kCompassHalfWidth = 0.2f;   // m, across the head
constexpr float kCompassThickness = 0.12f;  // m
constexpr float kCompassTiltDeg = 35.0f;    // tip raised toward the view, to show its face
constexpr float kMapHeight = 60.0f;         // m above the car, low enough to see through the haze
constexpr float kMapHalfHeight = 30.0f;     // m of town above and below the car on the map
constexpr float kMapMarkDepth = 40.0f;      // m below the map camera
constexpr float kMapMarkSize = 12.0f;       // m from tail to tip of the car's mark
constexpr int kMapDepth = 5;                // drawn after the main camera
const glm::vec4 kMapViewport{0.795f, 0.31f, 0.19f, 0.2f};  // right, between buttons and pedals
const glm::vec4 kCompassYellow{0.98f, 0.82f, 0.05f, 1};
const glm::vec4 kMarkRed{0.92f, 0.16f, 0.12f, 1};

// An arrow outline pointing along +y, its tail at the origin.
std::vector<glm::vec2> arrowOutline(float length, float width) {
  const float shaft = width * 0.38f;
  const float neck = length * 0.55f;
  return {{-shaft, 0}, {shaft, 0},     {shaft, neck}, {width, neck},
          {0, length}, {-width, neck}, {-shaft, neck}};
}

engine::MaterialPtr glowing(const glm::vec4& color) {
  auto look = std::make_shared<engine::Material>();
  look->color = color;
  look->gloss = 0.5f;
  look->emission = glm::vec3(color) * 0.35f;
  look->castShadows = false;
  return look;
}

// The arrow leans its face toward the camera: the tip rises when it points away from the camera
// and dips when it points back at it. A fixed raised tip reads as "ahead" either way from the
// chase camera, so a player who overshot the spot was sent on instead of back. It sits on a child
// of the compass, which keeps to its turn about the car's up.
class CompassTilt : public engine::Component {
 public:
  void lateUpdate() override {
    if (!camera_ || !camera_->activeInHierarchy()) {
      camera_ = world().findWithTag("MainCamera");
    }
    const engine::Object* camera = camera_.get();
    const engine::Object* compass = object().parent();
    if (camera == nullptr || compass == nullptr) {
      return;
    }
    const glm::vec3 arrow = flat(compass->forward());
    const glm::vec3 view = flat(camera->forward());
    if (glm::length(arrow) < kMinLength || glm::length(view) < kMinLength) {
      return;
    }
    const float away = glm::dot(glm::normalize(arrow), glm::normalize(view));
    // A turn about x by a positive angle lowers the tip, so a raised tip is a negative pitch.
    object().setLocalEulerAngles({-kCompassTiltDeg * away, 0, 0});
  }

 private:
  static constexpr float kMinLength = 1e-4f;
  static glm::vec3 flat(const glm::vec3& v) { return {v.x, 0, v.z}; }
  engine::Ref<engine::Object> camera_;
};

// Holds the compass until the player's car exists, then puts it on the car and lets it start;
// in a level of several cars it moves to each car the player is handed, at the same place.
class CompassMount : public engine::Component {
 public:
  engine::Ref<engine::Object> compass;

  void update() override {
    const game::GameManager* manager = game::GameManager::gameManager;
    if (!compass || manager == nullptr || !manager->myCar) {
      return;
    }
    engine::Object& car = manager->myCar->object();
    if (compass->parent() == &car) {
      return;
    }
    compass->setParent(&car, false);
    if (!compass->activeSelf()) {
      compass->setActive(true);
    }
  }
};

void buildCompass(engine::Scene& scene) {
  engine::Object& compass = scene.create("Compass");
  engine::Object& arrow = scene.create("CompassArrow", &compass);
  arrow.local().position = {0, kCompassLift, 0};
  engine::MeshBuilder b;
  // The outline lies flat about its middle, pointing forward along the car.
  b.setTransform(glm::rotate(glm::translate(glm::mat4(1), {0, 0, -kCompassLength / 2}),
                             glm::radians(90.0f), glm::vec3(1, 0, 0)));
  b.extrude(arrowOutline(kCompassLength, kCompassHalfWidth), kCompassThickness);
  arrow.add<engine::MeshRenderer>(b.build(), glowing(kCompassYellow));
  arrow.add<CompassTilt>();
  compass.add<game::Compass>();
  compass.setActive(false);
  engine::Object& mount = scene.create("CompassMount");
  mount.add<CompassMount>().compass = &compass;
}

void buildMap(engine::Scene& scene) {
  engine::Object& map = scene.create("Map");
  engine::Object& camera = scene.create("MapCamera", &map);
  camera.setPosition({0, kMapHeight, 0});
  camera.setEulerAngles({90, 0, 0});
  auto& lens = camera.add<engine::Camera>();
  lens.orthographic = true;
  lens.orthographicSize = kMapHalfHeight;
  lens.nearPlane = 1.0f;
  lens.farPlane = kMapHeight + 50.0f;
  lens.depth = kMapDepth;
  lens.viewport = kMapViewport;
  engine::Object& mark = scene.create("MapMark", &camera);
  mark.local().position = {0, 0, kMapMarkDepth};
  mark.setLayer(kMapOnlyLayer);
  engine::MeshBuilder b;
  b.setTransform(glm::translate(glm::mat4(1), {0, -kMapMarkSize * 0.5f, 0}));
  b.extrude(arrowOutline(kMapMarkSize, kMapMarkSize * 0.45f), 0.5f);
  auto look = glowing(kMarkRed);
  look->unlit = true;
  mark.add<engine::MeshRenderer>(b.build(), look);
  auto& guide = map.add<game::Map>();
  guide.playerCam = &camera;
  guide.playerMark = &mark;
}

}  // namespace

void buildGuides(engine::Scene& scene) {
  buildCompass(scene);
  buildMap(scene);
}

}  // namespace scenes::levels
