// The people a level places: a cyclist and the five kinds of pedestrian.
#include <glm/gtc/matrix_transform.hpp>

#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/levels/current_level.h"
#include "game/map/road_geometry.h"
#include "game/traffic/crossing_pedestrian.h"
#include "game/traffic/path_car.h"
#include "game/traffic/path_mover.h"
#include "game/traffic/pedestrian_controller.h"
#include "game/traffic/push_pedestrian.h"
#include "game/traffic/road_paths.h"
#include "game/traffic/smart_pedestrian.h"
#include "game/traffic/walk_cycle.h"
#include "game/traffic/waypoint_walker.h"
#include "game/traffic/waypoints.h"
#include "scenes/assets.h"
#include "scenes/traffic/person_model.h"
#include "scenes/traffic/road_users.h"

namespace scenes::traffic {

namespace {

using engine::Object;

// Metres per second in one mile per hour, so 10 mph is about 4.47 m/s.
constexpr float kMphToMs = 0.44704f;
constexpr float kWalkPace = 1.3f;      // m/s
constexpr float kBikeWheel = 0.34f;    // m radius
constexpr float kWalkerRadius = 0.3f;  // m
constexpr float kWalkerMass = 70.0f;   // kg
constexpr const char* kPedestrianTag = "Pedestrian";
constexpr const char* kWalkerTag = "Walker";
constexpr const char* kCyclistTag = "Pedestrian_mobile";

// Picks a look from the zone's name, so that a zone keeps its person when the level is built again
// in the same run. The remainder is taken while the hash is still unsigned, so before the salt the
// result lies between 0 and 996 and cannot turn negative in the cast.
int lookOf(const Object& zone, int salt = 0) {
  return static_cast<int>(std::hash<std::string>()(zone.name()) % 997) + salt;
}

// The centre is raised by half the height, so the capsule stands on the object's origin. Callers
// can then place the object straight at a path point, with its feet on the ground.
void capsule(Object& object, bool trigger) {
  auto& c = object.add<engine::CapsuleCollider>();
  c.setRadius(kWalkerRadius);
  c.setHeight(kPersonHeight);
  c.setCenter({0, kPersonHeight / 2, 0});
  c.setTrigger(trigger);
  c.setFriction(0);
}

// For people moved by a component rather than by forces: the kinematic body follows the object's
// transform, and gravity is off. A null parent puts the object at the top of the scene.
Object& kinematicRoot(engine::Scene& scene, const std::string& name, Object* parent) {
  Object& root = scene.create(name, parent);
  auto& body = root.add<engine::RigidBody>();
  body.setKinematic(true);
  body.setUseGravity(false);
  return root;
}

// Puts the object at the start of the path, turned the way the path sets off. The direction is
// read a little way in, at 0.3, rather than at the very first point. The path needs two points to
// have a direction, which is why the builders check its size first.
void face(Object& object, const game::map::Polyline& path) {
  object.setPosition(path.pointAt(0));
  object.setEulerAngles({0, game::map::headingOf(path.directionAt(0.3f)), 0});
}

// Waypoint objects along a path, under a container named `name`.
game::WaypointContainer& waypointsAlong(engine::Scene& scene, Object* parent,
                                        const game::map::Polyline& path, float spacing) {
  // The waypoints are made in path order and are the only children of the route.
  // buildWaypointWalker takes the children as its targets in that order, so another object added
  // under the route would become a place to walk to.
  Object& route = scene.create("Route", parent);
  auto& container = route.add<game::WaypointContainer>();
  const game::map::Polyline points = path.resampled(spacing);
  for (const glm::vec3& p : points.points()) {
    scene.create("Waypoint", &route).setPosition(p);
  }
  return container;
}

// Built on the first call and shared by the cyclists after that. The wheels are not part of it,
// because they have to turn on their own.
engine::MeshPtr bikeMesh() {
  static const engine::MeshPtr mesh = [] {
    engine::MeshBuilder b;
    const glm::vec4 frame{0.1f, 0.45f, 0.75f, 1};
    // Lays a thin box from a to z. The box is long in z, and a turn about x alone is enough
    // because the bars lie in the plane x = 0. From crank to seat the difference is 0.54 up and
    // 0.17 back, a pitch of about 107 degrees. The minus sign is there because a positive turn
    // about x tips +z downwards.
    auto bar = [&](glm::vec3 a, glm::vec3 z) {
      const glm::vec3 mid = (a + z) * 0.5f;
      const glm::vec3 d = z - a;
      const float len = glm::length(d);
      const float pitch = std::atan2(d.y, d.z);
      b.setTransform(glm::rotate(glm::translate(glm::mat4(1), mid), -pitch, {1, 0, 0}));
      b.box({0.05f, 0.05f, len});
    };
    b.setColor(frame);
    const glm::vec3 rear{0, kBikeWheel, -0.52f}, front{0, kBikeWheel, 0.52f};
    const glm::vec3 crank{0, 0.32f, -0.05f}, seat{0, 0.86f, -0.22f}, head{0, 0.9f, 0.38f};
    bar(rear, crank);
    bar(crank, seat);
    bar(seat, head);
    bar(crank, head);
    bar(rear, seat);
    bar(head, front);
    b.setColor({0.1f, 0.1f, 0.1f, 1});
    b.setTransform(glm::translate(glm::mat4(1), seat + glm::vec3(0, 0.04f, 0)));
    b.bevelBox({0.14f, 0.05f, 0.26f}, 0.02f);
    b.setTransform(glm::translate(glm::mat4(1), head + glm::vec3(0, 0.12f, -0.05f)));
    b.box({0.56f, 0.04f, 0.04f});
    return b.build();
  }();
  return mesh;
}

engine::MeshPtr bikeWheelMesh() {
  static const engine::MeshPtr mesh = [] {
    engine::MeshBuilder b;
    b.setColor({0.08f, 0.08f, 0.08f, 1}).wheel(kBikeWheel, 0.045f, 20);
    b.setColor({0.75f, 0.75f, 0.78f, 1}).wheel(kBikeWheel * 0.25f, 0.06f, 10);
    // Each bar runs through the hub, 1.9 radii long (about 0.65 m in a 0.68 m wheel), so three
    // bars at 0, 60 and 120 degrees look like six spokes.
    for (int i = 0; i < 3; ++i) {
      b.setTransform(glm::rotate(glm::mat4(1), glm::radians(60.0f * i), {1, 0, 0}));
      b.box({0.01f, kBikeWheel * 1.9f, 0.01f});
    }
    return b.build();
  }();
  return mesh;
}

// Every call makes a new material, so changing one part's gloss leaves the others alone. The
// colours come from the mesh builders.
engine::MaterialPtr plain(float gloss) {
  auto m = std::make_shared<engine::Material>();
  m->gloss = gloss;
  return m;
}

}  // namespace

// The rider object carries the path mover, and the bike and the seated figure are its children, so
// moving that one object moves the whole group.
void buildCyclist(Object& zone, const game::levels::RuleLine& line) {
  engine::Scene& scene = *zone.scene();
  const game::map::Polyline path = roadPaths().cycle(line);
  // Fewer than two points give no direction and no length to ride, so the zone then places nobody.
  if (path.size() < 2) {
    return;
  }
  Object& rider = kinematicRoot(scene, "Cyclist", nullptr);
  auto& mover = rider.add<game::PathMover>();
  mover.path = path;
  // Despite its name this is the time for the whole path, length divided by speed: 100 m at 10 mph
  // is 100 / 4.47, about 22.4 s. The mph of the line must be above zero, as it is a divisor.
  mover.speedValue = path.length() / (line.line.value("mph", 10.0f) * kMphToMs);
  mover.autoStart = true;
  face(rider, path);
  Object& bike = scene.create("Bike", &rider);
  bike.add<engine::MeshRenderer>(bikeMesh(), plain(0.5f));
  // Hitting the rider or the bike is hitting a person.
  Object& hull = scene.create("Hull", &bike);
  // The tag sits on the hull because that is the object with the collider.
  hull.setTag(kCyclistTag);
  auto& box = hull.add<engine::BoxCollider>();
  // Reaches from the ground to 1.7 m. The 1.8 m length covers both wheels, which end 0.52 + 0.34 =
  // 0.86 m from the middle.
  box.setSize({0.6f, 1.7f, 1.8f});
  box.setCenter({0, 0.85f, 0});
  for (float z : {-0.52f, 0.52f}) {
    Object& wheel = scene.create("Wheel", &bike);
    // Raised by its radius so that the tyre touches the ground. The z values are those of the rear
    // and front hubs in bikeMesh and must change together with them.
    wheel.local().position = {0, kBikeWheel, z};
    wheel.add<engine::MeshRenderer>(bikeWheelMesh(), plain(0.3f));
    wheel.add<game::TireSpin>();
  }
  Object& seat = scene.create("Seat", &rider);
  seat.local().position = {0, 0.0f, -0.2f};
  Object& figure = makePerson(scene, &seat, lookOf(zone), Pose::Cycling);
  figure.setLocalEulerAngles({12, 0, 0});  // leaning to the bars
}

void buildLaneWalker(Object& zone, const game::levels::RuleLine& line) {
  engine::Scene& scene = *zone.scene();
  // The way there and back ends where it began, so the looping mover below does not jump when it
  // starts again.
  const game::map::Polyline path = game::traffic::thereAndBack(roadPaths().pavement(line));
  if (path.size() < 2) {
    return;
  }
  Object& holder = scene.create("LaneWalkerPath");
  holder.add<engine::RigidBody>().setKinematic(true);
  // The mover drives the holder, and the walker rides along as its child. The walker's own object
  // is left to its collider, tag and PedestrianController.
  auto& mover = holder.add<game::PathMover>();
  mover.path = path;
  mover.loop = true;
  mover.autoStart = true;
  mover.speedValue = path.length() / kWalkPace;
  face(holder, path);
  Object& walker = scene.create("LaneWalker", &holder);
  walker.setTag(kWalkerTag);
  auto& body = walker.add<engine::RigidBody>();
  body.setKinematic(true);
  body.setUseGravity(false);
  capsule(walker, false);
  // A second collider around the solid capsule: a trigger 3 m square, from 0.1 m to 1.7 m above
  // the feet. It needs its own object so that its centre can be lifted without moving the walker.
  Object& near = scene.create("Near", &walker);
  near.local().position = {0, 0.9f, 0};
  auto& box = near.add<engine::BoxCollider>();
  box.setSize({3.0f, 1.6f, 3.0f});
  box.setTrigger(true);
  auto& controller = walker.add<game::PedestrianController>();
  controller.instantGameOver = line.instantLoss;
  makePerson(scene, &walker, lookOf(zone));
}

void buildCrossingWalker(Object& zone, const game::levels::RuleLine& line) {
  engine::Scene& scene = *zone.scene();
  const auto walk = game::traffic::crossingWalk(game::levels::townMap(assets().root), line);
  // Equal ends mean that there is no walk to make, so no person, stop or stripes are built.
  if (walk.from == walk.to) {
    return;
  }
  Object& person = kinematicRoot(scene, "CrossingPedestrian", nullptr);
  person.setTag(kPedestrianTag);
  person.setPosition(walk.from);
  person.setEulerAngles({0, walk.heading, 0});
  capsule(person, false);
  auto& sign = person.add<game::PedestrianRoadSign>();
  auto& move = person.add<game::MoveForward>();
  move.speed = kWalkPace;
  // Starts switched off, so the person waits at the kerb. The zone's PedestrianTrigger below is
  // given the sign component that sits on this same person.
  move.setEnabled(false);
  makePerson(scene, &person, lookOf(zone));
  zone.add<game::PedestrianTrigger>().myPedestrian = &sign;
  // Marks the far end of the walk, since the forward move is given a speed but no distance. The
  // box is raised 1 m and is 2 m tall, so it stands on the pavement, and it is a trigger so that
  // it does not block the walker.
  Object& stop = scene.create("CrossingStop");
  stop.setTag(game::PedestrianRoadSign::kStopTag);
  stop.setPosition(walk.to + glm::vec3(0, 1, 0));
  stop.setEulerAngles({0, walk.heading, 0});
  auto& marker = stop.add<engine::BoxCollider>();
  marker.setSize({4.0f, 2.0f, 0.6f});
  marker.setTrigger(true);
  // Zebra stripes across the lanes where the walker crosses.
  engine::MeshBuilder stripes;
  stripes.setColor({0.96f, 0.96f, 0.94f, 1});
  const float width = glm::distance(walk.from, walk.to);
  // Stripes 0.55 m wide every 1.1 m leave gaps as wide as the paint. A 6 m crossing gets stripes
  // at -2.1, -1.0, 0.1, 1.2 and 2.3; one of 1.5 m or less gets none.
  for (float x = -width / 2 + 0.9f; x < width / 2 - 0.6f; x += 1.1f) {
    stripes.setTransform(glm::translate(glm::mat4(1), {0, 0, x}));
    stripes.box({3.0f, 0.01f, 0.55f});
  }
  Object& paint = scene.create("CrossingStripes");
  const glm::vec3 mid = (walk.from + walk.to) * 0.5f;
  // The walk runs at pavement height, so the kerb is taken off to come down to the road. The extra
  // 0.012 m puts the underside of the 0.01 m thick paint 7 mm above the road, which keeps the two
  // surfaces from flickering.
  paint.setPosition({mid.x, mid.y - game::map::kKerbHeight + 0.012f, mid.z});
  // The stripes were laid out along z, and this heading turns that axis onto the walker's
  // direction.
  paint.setEulerAngles({0, walk.heading, 0});
  paint.add<engine::MeshRenderer>(stripes.build(), plain(0.1f));
}

// Builds only the route and the spawner. The people are made later, when the spawner calls
// makeModel with an index that also picks the look.
void buildSmartWalkers(Object& zone, const game::levels::RuleLine& line) {
  engine::Scene& scene = *zone.scene();
  const game::map::Polyline path = game::traffic::thereAndBack(roadPaths().pavement(line));
  if (path.size() < 2) {
    return;
  }
  Object& parent = scene.create("SmartPedestrians");
  Object& holder = scene.create("PathHolder", &parent);
  waypointsAlong(scene, &holder, path, 4.0f);
  auto& spawner = zone.add<game::SmartPedestrianController>();
  spawner.pedestrianParent = &parent;
  spawner.pedestrianModels = kPersonLooks;
  engine::Ref<Object> zoneRef(&zone);
  spawner.makeModel = [&scene, zoneRef](int index, Object& into) -> Object* {
    // The function runs after this builder has returned, so it opens a build scope of its own,
    // before the first object is created and until the person is complete.
    engine::World::BuildScope scope(scene.world());
    Object& person = kinematicRoot(scene, "SmartPedestrian", &into);
    person.setTag(kPedestrianTag);
    capsule(person, false);
    person.add<game::MoveForward>().speed = kWalkPace;
    person.add<game::SmartPedestrian>();
    makePerson(scene, &person, index);
    return &person;
  };
}

void buildPushWalker(Object& zone, const game::levels::RuleLine& line) {
  engine::Scene& scene = *zone.scene();
  const game::map::Polyline path = game::traffic::thereAndBack(roadPaths().pavement(line));
  // The path closes on its first point, so three points are the least that give two different
  // places to walk between.
  if (path.size() < 3) {
    return;
  }
  Object& person = scene.create("PushedPedestrian");
  person.setTag(kPedestrianTag);
  face(person, path);
  // Replaces the position that face has just set and keeps its heading. The 5 cm lift starts the
  // body clear of the ground.
  person.setPosition(path.pointAt(0) + glm::vec3(0, 0.05f, 0));
  auto& body = person.add<engine::RigidBody>();
  body.setMass(kWalkerMass);
  body.setDrag(1.0f);  // with the push, a walking pace of about 1.4 m/s
  // This body is not kinematic, so a knock could tip it over. Freezing the rotation keeps the
  // capsule upright.
  body.setConstraints(engine::kFreezeRotation);
  capsule(person, false);
  auto& walker = person.add<game::pedestrianNew>();
  const game::map::Polyline points = path.resampled(6.0f);
  Object& markers = scene.create("WayMarkers");
  const auto count = points.size() - 1;  // the last point is the first again
  // Every point gets two objects: a waypoint that the walker keeps in its list, and a tagged
  // trigger whose name is the index of the next point. With four points the triggers are named 1,
  // 2, 3 and 0. The name is data here, so it must stay a plain number.
  for (std::size_t i = 0; i < count; ++i) {
    Object& way = scene.create("Waypoint", &markers);
    way.setPosition(points.points()[i]);
    walker.waypoints.emplace_back(&way);
    // Reaching point i sends the walker on to the next.
    Object& marker = scene.create(std::to_string((i + 1) % count), &markers);
    marker.setTag(game::pedestrianNew::kWayTag);
    marker.setPosition(points.points()[i] + glm::vec3(0, 1, 0));
    auto& box = marker.add<engine::BoxCollider>();
    box.setSize({1.2f, 2.0f, 1.2f});
    box.setTrigger(true);
  }
  // The walker already stands at point 0, so it first heads for point 1.
  walker.currentWaypoint = count > 1 ? 1 : 0;
  Object& figure = makePerson(scene, &person, lookOf(zone));
  // The figure from makePerson must carry an Animator, as the walking state is switched on here
  // directly.
  figure.get<engine::Animator>()->setBool(game::walk::kWalking, true);
}

void buildWaypointWalker(Object& zone, const game::levels::RuleLine& line) {
  engine::Scene& scene = *zone.scene();
  const game::map::Polyline path = game::traffic::thereAndBack(roadPaths().pavement(line));
  if (path.size() < 2) {
    return;
  }
  Object& person = kinematicRoot(scene, "WaypointWalker", nullptr);
  person.setTag(kPedestrianTag);
  face(person, path);
  capsule(person, false);
  scene.create("Agent", &person).add<game::NavAgent>();
  person.add<game::CharacterMover>();
  auto& walker = person.add<game::WaypointWalker>();
  // The route goes to the top of the scene, not under the person. As children of the walker the
  // targets would move along with it and never be reached.
  auto& route = waypointsAlong(scene, nullptr, path, 5.0f);
  for (engine::Object* point : route.object().children()) {
    walker.targets.emplace_back(point);
  }
  // Target 0 is where the walker stands, so it sets off for the next one if there is one.
  walker.m_CurrentTargetIndex = walker.targets.size() > 1 ? 1 : 0;
  makePerson(scene, &person, lookOf(zone));
}

}  // namespace scenes::traffic
