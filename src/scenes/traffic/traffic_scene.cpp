// Traffic cars: a painted body, trim, glass and wheels on a kinematic body that the simulation
// moves, with brake lamps and blinkers it switches.
#include "scenes/traffic/traffic_scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <map>
#include <string>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/traffic/traffic_car.h"
#include "game/traffic/traffic_system.h"
#include "game/vehicle/car_model.h"
#include "scenes/assets.h"
#include "scenes/models/car_body.h"
#include "scenes/models/car_far_body.h"
#include "scenes/models/car_look.h"
#include "scenes/models/car_parts.h"

namespace scenes::traffic {

namespace {

using engine::MeshRenderer;
using engine::Object;

// Everyday cars of the catalogue that traffic drives.
constexpr std::array kModels{"Avenue_S", "Corsa_Elite", "Dart_Hot_Hatch", "Belvedere_Coupe"};
constexpr float kLampSize = 0.28f;  // m across a brake lamp's glow
// Metres from the camera beyond which a computer car's body, and its wheels, are not drawn: by
// then the car is a few pixels tall and its wheels one or two.
constexpr float kBodyCull = 200.0f;
constexpr float kWheelCull = 100.0f;
// Beyond this the body is its far model (profile and glasshouse) and the trim is not drawn.
constexpr float kBodyFar = 80.0f;

// Everything that cars of one model share. The left and right wheels are separate meshes, and lamp
// is the one glow shape used for brake lamps and blinkers.
struct Look {
  game::CarModel model;
  scenes::models::CarMaterials materials;
  scenes::models::BodyMeshes body;
  scenes::models::FarBodyMeshes far;
  scenes::models::TrimMeshes trim;
  scenes::models::WheelMeshes wheelRight;
  scenes::models::WheelMeshes wheelLeft;
  engine::MeshPtr lamp;
};

// Loads and builds a model on its first use and hands out the stored one after that. The returned
// reference stays good while other models are added, because a std::map does not move its entries.
const Look& lookOf(const std::string& name) {
  static std::map<std::string, Look> made;
  auto found = made.find(name);
  if (found != made.end()) {
    return found->second;
  }
  Look look;
  look.model = game::loadCarModel(assets().root, name);
  look.materials = scenes::models::makeCarMaterials(look.model);
  look.body = scenes::models::buildBody(look.model);
  look.far = scenes::models::buildFarBody(look.model);
  look.trim = scenes::models::buildTrim(look.model);
  look.wheelRight = scenes::models::buildWheel(look.model, 1.0f);
  look.wheelLeft = scenes::models::buildWheel(look.model, -1.0f);
  engine::MeshBuilder lamp;
  lamp.bevelBox({kLampSize, 0.08f, 0.02f}, 0.02f);
  look.lamp = lamp.build();
  return made.emplace(name, std::move(look)).first->second;
}

// Places a pair of glows mirrored about the middle of the car, under one group. Switching the
// group lights both, and it starts dark.
Object& lamp(engine::Scene& scene, Object& car, const Look& look, const glm::vec3& at,
             const engine::MaterialPtr& glow) {
  Object& group = scene.create("Lamp", &car);
  for (float side : {1.0f, -1.0f}) {
    Object& one = scene.create("Glow", &group);
    one.local().position = {at.x * side, at.y, at.z};
    one.add<MeshRenderer>(look.lamp, glow);
  }
  group.setActive(false);
  return group;
}

}  // namespace

CarLook addCarLook(engine::Scene& scene, Object& car, const std::string& model, int paintIndex) {
  const Look& look = lookOf(model);
  const auto& m = look.materials;
  // The remainder keeps any index inside the set: with five paints, index 7 takes paint 2. The set
  // must hold at least one paint.
  const auto paintOf = m.paint[static_cast<std::size_t>(paintIndex) % m.paint.size()];
  CarLook parts;
  Object& shell = scene.create("body", &car);
  shell.setTag("AI");
  auto& box = shell.add<engine::BoxCollider>();
  const auto& size = look.model.body;
  // The box spans from the clearance to the roof. With height 1.4 and clearance 0.2 it is 1.2 tall
  // and centred at 0.8, so it reaches from 0.2 to 1.4. It is also 5 cm narrower and 10 cm shorter
  // than the body.
  box.setSize({size.width - 0.05f, size.height - size.clearance, size.length - 0.1f});
  box.setCenter({0, (size.height + size.clearance) / 2, 0});
  auto& paint = shell.add<MeshRenderer>();
  // Paint and glass bring a far mesh as third argument. The trim parts below have none, which is
  // why they disappear beyond kBodyFar.
  paint.add(look.body.paint, paintOf, look.far.paint);
  paint.add(look.body.glass, m.glass, look.far.glass);
  paint.add(look.trim.trim, m.trim);
  paint.add(look.trim.chrome, m.chrome);
  paint.add(look.trim.headLens, m.headLens);
  paint.add(look.trim.tailLens, m.tailLens);
  paint.add(look.trim.mirrors, paintOf);
  paint.cullDistance = kBodyCull;
  paint.lodDistance = kBodyFar;
  parts.shell = &shell;
  const auto& w = look.model.wheels;
  // Front axle before rear and right before left: this order is the one CarLook promises for its
  // wheels, so the loops cannot be swapped.
  for (float z : {w.frontAxle, w.rearAxle}) {
    for (float side : {1.0f, -1.0f}) {
      Object& wheel = scene.create("Wheel", &car);
      wheel.local().position = {side * w.halfTrack, w.radius, z};
      const auto& mesh = side > 0 ? look.wheelRight : look.wheelLeft;
      auto& r = wheel.add<MeshRenderer>();
      r.add(mesh.tyre, m.tyre);
      r.add(mesh.rim, m.rim);
      r.cullDistance = kWheelCull;
      parts.wheels.push_back(&wheel);
    }
  }
  // The list is a copy, but its entries point to the materials in the shared look, so changing one
  // of them repaints other cars too.
  parts.paint = m.paint;
  parts.model = look.model;
  return parts;
}

namespace {

// The index picks both the model and the paint, so the same index gives the same car. Index 5
// takes model 5 % 4 = 1, Corsa_Elite.
Object* makeCar(engine::Scene& scene, Object& parent, int index) {
  const Look& look = lookOf(kModels[static_cast<std::size_t>(index) % kModels.size()]);
  const auto& m = look.materials;
  Object& car = scene.create("TrafficCar_" + std::to_string(index), &parent);
  auto& body = car.add<engine::RigidBody>();
  body.setKinematic(true);
  body.setUseGravity(false);
  addCarLook(scene, car, kModels[static_cast<std::size_t>(index) % kModels.size()], index);
  const glm::vec3 tail = look.model.lamps.tail;
  auto& traffic = car.add<game::TrafficCar>();
  traffic.body = &body;
  // Moved 2 cm further back than the tail lamp, so that the glow shows in front of the lens rather
  // than inside it.
  traffic.brakeLamps = &lamp(scene, car, look, tail + glm::vec3(0, 0, -0.02f), m.brakeGlow);
  // Each blinker shows at the car's front and back corners on its own side.
  for (float side : {-1.0f, 1.0f}) {
    // Here the two glows of a group are front and rear on one side, not left and right as in lamp.
    // The model gives one x for both sides, and side mirrors it.
    Object& group = scene.create(side < 0 ? "BlinkLeft" : "BlinkRight", &car);
    for (const glm::vec3& at : {look.model.lamps.frontBlinker, look.model.lamps.rearBlinker}) {
      Object& one = scene.create("Glow", &group);
      one.local().position = {side * at.x, at.y, at.z};
      one.add<MeshRenderer>(look.lamp, m.blinkerGlow);
    }
    group.setActive(false);
    (side < 0 ? traffic.leftBlinker : traffic.rightBlinker) = &group;
  }
  return &car;
}

}  // namespace

// Creates the system and an empty container, but no cars: the system makes those through makeCar.
// It keeps only a pointer to the map, so the map has to outlive it.
void buildTraffic(engine::Scene& scene, const game::map::MapModel& map, int cars) {
  Object& holder = scene.create(game::TrafficSystem::kObjectName);
  Object& container = scene.create("TrafficCarsContainer");
  auto& system = holder.add<game::TrafficSystem>();
  system.map = &map;
  system.cars = cars;
  engine::Scene* at = &scene;
  engine::Ref<Object> parent(&container);
  system.makeCar = [at, parent](int index) -> Object* {
    // The container may be gone by the time a car is asked for. The Ref then tests false, and no
    // car is made.
    if (!parent) {
      return nullptr;
    }
    engine::World::BuildScope scope(at->world());
    return makeCar(*at, *parent, index);
  };
}

}  // namespace scenes::traffic
