// The cars a level places: waypoint cars, the emergency vehicle, the rival and path cars.
#include <glm/gtc/matrix_transform.hpp>

#include <memory>
#include <string>

#include "engine/animation/clip_animation.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/levels/level_file.h"
#include "game/rules/park_check.h"
#include "game/rules/rival_race.h"
#include "game/traffic/ai_behaviour.h"
#include "game/traffic/path_car.h"
#include "game/traffic/path_mover.h"
#include "game/traffic/waypoint_driver.h"
#include "game/traffic/waypoints.h"
#include "scenes/traffic/road_users.h"
#include "scenes/traffic/traffic_scene.h"

namespace scenes::traffic {

namespace {

using engine::Object;

constexpr float kWaypointSpacing = 6.0f;  // m between a waypoint car's points
constexpr float kMphToMs = 0.44704f;
constexpr double kFlashSeconds = 0.5;  // a full red-blue cycle of the light bar
const glm::vec3 kRed{3.0f, 0.2f, 0.15f};
const glm::vec3 kBlue{0.2f, 0.5f, 3.2f};

// Takes the speed from the level line if it gives one, otherwise the caller's default, and returns
// m/s: 20 mph becomes about 8.94.
float cruiseOf(const game::levels::RuleLine& line, float mph) {
  return line.line.value("mph", mph) * kMphToMs;
}

// Makes the bare car at the start of its path, turned the way the path runs just after the start.
// The body is kinematic and without gravity, so scripts move the car and physics forces do not.
// With an empty path it stays where it was created.
Object& carRoot(engine::Scene& scene, const std::string& name, const game::map::Polyline& path) {
  Object& car = scene.create(name);
  auto& body = car.add<engine::RigidBody>();
  body.setKinematic(true);
  body.setUseGravity(false);
  if (!path.empty()) {
    car.setPosition(path.pointAt(0));
    car.setEulerAngles({0, game::map::headingOf(path.directionAt(0.5f)), 0});
  }
  return car;
}

// Hangs a sensing box on the car, so it moves and turns with it. Being a trigger, it notices
// overlaps without pushing anything.
Object& detector(engine::Scene& scene, Object& car, const char* name, float z, glm::vec3 size,
                 bool front, bool emergency) {
  Object& d = scene.create(name, &car);
  d.local().position = {0, 0.9f, z};
  auto& box = d.add<engine::BoxCollider>();
  box.setSize(size);
  box.setTrigger(true);
  auto& behaviour = d.add<game::AIBehaviour>();
  behaviour.isFrontDetector = front;
  behaviour.isEmergencyVehicle = emergency;
  return d;
}

void lightBar(engine::Scene& scene, Object& car, const game::CarModel& model) {
  Object& bar = scene.create("LightBar", &car);
  bar.local().position = {0, model.body.height + 0.06f, 0.1f};
  engine::MeshBuilder base;
  base.setColor({0.15f, 0.15f, 0.17f, 1}).bevelBox({1.1f, 0.08f, 0.28f}, 0.02f);
  bar.add<engine::MeshRenderer>(base.build(), std::make_shared<engine::Material>());
  engine::MeshBuilder lens;
  lens.bevelBox({0.5f, 0.12f, 0.24f}, 0.03f);
  const engine::MeshPtr lensMesh = lens.build();
  for (float side : {-1.0f, 1.0f}) {
    // The lamps share one lens mesh, but each needs its own material for its colour and glow.
    auto glow = std::make_shared<engine::Material>();
    glow->color = side < 0 ? glm::vec4(1, 0.15f, 0.1f, 1) : glm::vec4(0.15f, 0.35f, 1, 1);
    glow->emission = side < 0 ? kRed : kBlue;
    Object& lamp = scene.create(side < 0 ? "Red" : "Blue", &bar);
    lamp.local().position = {side * 0.28f, 0.08f, 0};
    lamp.add<engine::MeshRenderer>(lensMesh, glow);
  }
  auto flash = std::make_shared<engine::AnimationClip>();
  flash->name = "Flash";
  flash->wrap = engine::WrapMode::Loop;
  flash->length = kFlashSeconds;
  // The clip finds the lamps by name, so these must match the names given above. Red is on for the
  // first 0.25 s and blue for the second; the loop then returns to the keys at 0.
  flash->active("Red", {{0, true}, {kFlashSeconds / 2, false}});
  flash->active("Blue", {{0, false}, {kFlashSeconds / 2, true}});
  auto& animation = bar.add<engine::ClipAnimation>();
  animation.addClip(flash);
  animation.setAutoPlay("Flash");
}

}  // namespace

// Builds a car that follows waypoints along the lane of a level line, with extras by role: a light
// bar for the emergency vehicle, a tag and race component for the rival. The zone must already be
// in a scene.
void buildWaypointCar(Object& zone, const game::levels::RuleLine& line, CarRole role) {
  engine::Scene& scene = *zone.scene();
  // The rival races beside the player, in the lane the player's route leaves free.
  const game::map::Polyline path =
      role == CarRole::Rival ? roadPaths().besideLane(line) : roadPaths().lane(line);
  // A lane needs two points to have a direction. Returning here, before anything is created,
  // leaves no stray route or car behind.
  if (path.size() < 2) {
    return;
  }
  Object& route = scene.create("Waypoints_" + zone.name());
  auto& container = route.add<game::WaypointContainer>();
  const game::map::Polyline points = path.resampled(kWaypointSpacing);
  // Starts at 1 because the car already stands on the first point. The waypoints are created in
  // driving order.
  for (std::size_t i = 1; i < points.size(); ++i) {
    scene.create("Waypoint", &route).setPosition(points.points()[i]);
  }
  const char* model = role == CarRole::Emergency ? "GMC_Yukov_PoliceCar"
                      : role == CarRole::Rival   ? "Stinger_R"
                                                 : "Avenue_S";
  Object& car = carRoot(scene, role == CarRole::Rival ? "RivalCar" : "WaypointCar", path);
  // A plain car's look is chosen by the length of its zone's name, so it is the same each time the
  // level is built; the other roles use look 0.
  const CarLook look = addCarLook(
      scene, car, model, role == CarRole::Plain ? static_cast<int>(zone.name().size()) : 0);
  auto& driver = car.add<game::AICarDriver>();
  // The driver keeps a pointer into the route object, which is not a child of the car, so the
  // route has to last as long as the driver.
  driver.container = &container;
  driver.cruise = cruiseOf(line, role == CarRole::Rival ? 28.0f : 20.0f);
  const float half = look.model.body.length / 2;
  // Boxes are placed by their centre. The front one, 3.2 m long, reaches from 0.2 to 3.4 m ahead
  // of the bumper; the rear one covers 0.25 to 5.75 m behind. Only the front one carries the
  // emergency flag.
  detector(scene, car, "FrontDetector", half + 1.8f, {2.0f, 1.4f, 3.2f}, true,
           role == CarRole::Emergency);
  detector(scene, car, "RearDetector", -half - 3.0f, {2.6f, 1.4f, 5.5f}, false, false);
  if (role == CarRole::Emergency) {
    lightBar(scene, car, look.model);
  }
  if (role == CarRole::Rival) {
    look.shell->setTag(game::ParkCheck::kRivalTag);
    car.add<game::RivalRace>();
  }
}

// Builds a car that runs along a fixed path in a set time instead of steering by waypoints, and
// links it to the zone through a PathCarStarter.
void buildPathCar(Object& zone, const game::levels::RuleLine& line) {
  engine::Scene& scene = *zone.scene();
  const game::map::Polyline path = roadPaths().lane(line);
  if (path.size() < 2) {
    return;
  }
  Object& car = carRoot(scene, "PathCar", path);
  const CarLook look = addCarLook(scene, car, "Corsa_Elite", 2);
  auto& mover = car.add<game::PathMover>();
  mover.path = path;
  auto& control = car.add<game::AIController>();
  // The speed is given as a duration: 100 m at the default 20 mph takes about 11.2 s. The speed is
  // the divisor, so a line's mph must be above zero.
  control.time = path.length() / cruiseOf(line, 20.0f);
  // The wheels steer on a pivot each and spin inside it.
  auto spin = std::make_shared<engine::AnimationClip>();
  spin->name = game::AIController::kWheelClip;
  spin->wrap = engine::WrapMode::Loop;
  spin->length = 1;
  spin->rotation("", {{0, {0, 0, 0}}, {0.5, {180, 0, 0}}, {1, {360, 0, 0}}});
  for (Object* wheel : look.wheels) {
    Object& pivot = scene.create("Steer", &car);
    // The pivot takes over the wheel's position before the wheel is moved under it and set to
    // zero; in the other order that position would be lost. Two objects are needed because the
    // clip overwrites the wheel's own rotation, which would wipe out any steering angle put there.
    pivot.local().position = wheel->local().position;
    wheel->setParent(&pivot, false);
    wheel->local().position = glm::vec3(0);
    auto& animation = wheel->add<engine::ClipAnimation>();
    animation.addClip(spin);
    control.wheels.emplace_back(&pivot);
  }
  Object& ahead = scene.create("PauseZone", &car);
  // Centred so that the 4.5 m box begins 0.25 m ahead of the front bumper and ends 4.75 m ahead.
  ahead.local().position = {0, 0.9f, look.model.body.length / 2 + 2.5f};
  auto& box = ahead.add<engine::BoxCollider>();
  box.setSize({2.2f, 1.4f, 4.5f});
  box.setTrigger(true);
  car.add<game::PathCarPause>().mover = &mover;
  // The zone holds a plain pointer to the mover of a car that is not its child, so the car must
  // not be destroyed while the zone may still use it.
  zone.add<game::PathCarStarter>().aicar = &mover;
}

}  // namespace scenes::traffic
