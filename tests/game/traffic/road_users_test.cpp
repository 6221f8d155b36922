// The road users a level places, each in a running level with real physics and a player's car
// that the test drives: the path car's pace, the emergency vehicle's charge, the crossing walker,
// the sleeping walker, the rival and the cyclist.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"
#include "game/hud/hud_events.h"
#include "game/hud/ui_manager.h"
#include "game/level/level_fixture.h"
#include "game/rules/park_check.h"
#include "game/rules/rival_race.h"
#include "game/rules/zone_steps.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"
#include "game/traffic/ai_behaviour.h"
#include "game/traffic/crossing_pedestrian.h"
#include "game/traffic/path_car.h"
#include "game/traffic/path_mover.h"
#include "game/traffic/smart_pedestrian.h"
#include "game/traffic/traffic_car.h"
#include "game/traffic/traffic_sim.h"
#include "game/traffic/traffic_system.h"
#include "game/traffic/waypoint_driver.h"
#include "game/traffic/waypoints.h"
#include "game/vehicle/custom_player_controller.h"

namespace game {
namespace {

using engine::Object;
using State = GameManager::AllGameStates;

constexpr int kBalance = 500;
constexpr glm::vec3 kCarBox{1.8f, 1.4f, 4.0f};  // m: a road user's body

map::Polyline straight(glm::vec3 from, glm::vec3 to, int points = 20) {
  std::vector<glm::vec3> line;
  for (int i = 0; i <= points; ++i) {
    line.push_back(glm::mix(from, to, static_cast<float>(i) / points));
  }
  return map::Polyline(std::move(line));
}

engine::BoxCollider& box(Object& object, glm::vec3 size, bool trigger) {
  auto& b = object.add<engine::BoxCollider>();
  b.setSize(size);
  b.setTrigger(trigger);
  return b;
}

Object& kinematic(engine::World& world, const std::string& name, glm::vec3 at) {
  Object& o = world.create(name);
  o.setPosition(at);
  auto& body = o.add<engine::RigidBody>();
  body.setKinematic(true);
  body.setUseGravity(false);
  return o;
}

class RoadUserTest : public testing_support::LevelTest {
 protected:
  // A level with one spot far ahead; the player's car stands at the origin facing +z, its
  // tagged collider two levels below its body as on the real car.
  void SetUp() override {
    store.setInt(ZelGameConstants::KEY_COINBALANCE, kBalance);
    loadLevel({{300, false, ""}});
    world->create("HUD").add<UIManager>();
    touch();
    Object& car = carBody().object();
    for (Object* child : car.children()) {
      child->setTag("");
    }
    Object& shell = world->create("Shell", &car);
    Object& collider = world->create("BodyCollider", &shell);
    collider.setTag(zone::kCarTag);
    box(collider, kCarBox, false);
    run(kFrame * 2);
    HudEvents::drainPopups();
  }

  Object& playerCar() { return carBody().object(); }
  void placePlayer(glm::vec3 at) {
    playerCar().setPosition(at);
    carBody().setVelocity(glm::vec3(0));
  }
  bool lost() const {
    const GameManager* gm = GameManager::gameManager;
    return gm == nullptr || gm->currentGameState == State::GAMELOSE ||
           gm->currentGameState == State::REVIVE;
  }
};

// --- Path car --------------------------------------------------------------------------------

TEST_F(RoadUserTest, PathCarCrawlsOffPicksUpPaceAndPausesForThePlayer) {
  constexpr float kLength = 200;  // m of straight road
  constexpr float kTime = 10;     // s for the path at full pace: 20 m/s
  std::optional<engine::World::BuildScope> scope(std::in_place, *world);
  Object& car = kinematic(*world, "PathCar", {20, 0, 0});
  auto& mover = car.add<PathMover>();
  mover.path = straight({20, 0, 0}, {20, 0, kLength});
  auto& control = car.add<AIController>();
  control.time = kTime;
  Object& ahead = world->create("PauseZone", &car);
  ahead.local().position = {0, 0.9f, 4.5f};
  box(ahead, {2.2f, 1.4f, 4.5f}, true);
  car.add<PathCarPause>().mover = &mover;
  scope.reset();
  run(kFrame);
  // The starting crawl: ten times the slowest pace.
  EXPECT_FLOAT_EQ(mover.speed(), kTime * control.differenceFactor * 10);
  mover.StartMove();
  run(1.0);
  EXPECT_FLOAT_EQ(control.highTime, kTime * control.differenceFactor);
  run(4.0);
  // On a straight road it reaches its fastest pace and holds it.
  EXPECT_FLOAT_EQ(mover.speed(), kTime);
  const float before = mover.along();
  run(1.0);
  EXPECT_NEAR(mover.along() - before, kLength / kTime, 0.5f);

  // The player's car steps in front of it: it stands, and drives on once the car has gone.
  placePlayer(car.position() + glm::vec3(0, 0, 5));
  run(0.5);
  const float held = mover.along();
  run(1.0);
  EXPECT_FLOAT_EQ(mover.along(), held);
  EXPECT_TRUE(PathCarPause::stopRotation);
  placePlayer({-30, 0, 0});
  run(0.5);
  EXPECT_FLOAT_EQ(mover.along(), held) << "waits a second after the car has left";
  run(1.5);
  EXPECT_GT(mover.along(), held + 5);
  EXPECT_FALSE(PathCarPause::stopRotation);
}

TEST_F(RoadUserTest, PathCarStarterStartsItOnceWhenThePlayerArrives) {
  std::optional<engine::World::BuildScope> scope(std::in_place, *world);
  Object& car = kinematic(*world, "PathCar", {20, 0, 0});
  auto& mover = car.add<PathMover>();
  mover.path = straight({20, 0, 0}, {20, 0, 100});
  Object& gate = kinematic(*world, "Starter", {0, 1, 15});
  box(gate, {6, 3, 2}, true);
  gate.add<PathCarStarter>().aicar = &mover;
  scope.reset();
  run(1.0);
  EXPECT_FALSE(mover.moving());
  driveTo(16, 5, true);
  run(kFrame * 2);
  EXPECT_TRUE(mover.moving());
  EXPECT_FALSE(gate.activeSelf());
}

// --- Waypoint cars and the emergency vehicle -------------------------------------------------

struct WaypointCar {
  Object* root;
  AICarDriver* driver;
};

// A waypoint car at `at` facing +z with a route of `length` m ahead, its detectors in front and
// behind as a level builds them.
WaypointCar waypointCar(engine::World& world, glm::vec3 at, float length, bool emergency) {
  engine::World::BuildScope scope(world);
  Object& route = world.create("Waypoints");
  auto& container = route.add<WaypointContainer>();
  for (float z = 6; z <= length; z += 6) {
    world.create("Waypoint", &route).setPosition(at + glm::vec3(0, 0, z));
  }
  Object& car = kinematic(world, emergency ? "Ambulance" : "WaypointCar", at);
  Object& shell = world.create("body", &car);
  box(shell, kCarBox, false).setCenter({0, 0.9f, 0});
  auto& driver = car.add<AICarDriver>();
  driver.container = &container;
  driver.cruise = 8;
  auto detector = [&](const char* name, float z, glm::vec3 size, bool front) {
    Object& d = world.create(name, &car);
    d.local().position = {0, 0.9f, z};
    box(d, size, true);
    auto& b = d.add<AIBehaviour>();
    b.isFrontDetector = front;
    b.isEmergencyVehicle = emergency && front;
  };
  detector("FrontDetector", 3.8f, {2.0f, 1.4f, 3.2f}, true);
  detector("RearDetector", -5.0f, {2.6f, 1.4f, 5.5f}, false);
  return {&car, &driver};
}

TEST_F(RoadUserTest, WaypointCarStandsUntilACarReachesItsRearThenDrivesItsRoute) {
  WaypointCar car = waypointCar(*world, {0, 0, 12}, 60, false);
  run(3.0);
  EXPECT_FLOAT_EQ(car.root->position().z, 12) << "nobody behind it: it stays where it was put";
  driveTo(4, 4, true);  // the player's nose reaches its rear detector
  run(3.0);
  EXPECT_GT(car.root->position().z, 20);
  placePlayer({-30, 0, 0});
  run(20.0);
  EXPECT_NEAR(car.root->position().z, 72, 4) << "stops for good at its last waypoint";
  EXPECT_EQ(car.driver->totalWaypointPassed, 10);
  const float end = car.root->position().z;
  run(3.0);
  EXPECT_FLOAT_EQ(car.root->position().z, end);
}

TEST_F(RoadUserTest, EmergencyVehicleChargesThePlayerEachTimeTheyBlockItButNotOtherCars) {
  WaypointCar ambulance = waypointCar(*world, {0, 0, -20}, 120, true);
  const int rsp = zone::RoadSignPenalty();
  // Another car's body in its way (two levels below that car's rigid body) is waited for, free
  // of charge.
  Object* other = nullptr;
  {
    engine::World::BuildScope scope(*world);
    other = &kinematic(*world, "OtherCar", {0, 0, -15.5f});
    box(world->create("body", &world->create("Body", other)), kCarBox, false);
  }
  run(1.0);
  EXPECT_FALSE(ambulance.driver->enabled());
  EXPECT_TRUE(HudEvents::drainPopups().empty());
  EXPECT_EQ(ScoreManager::GetCoinBalance(), kBalance);
  other->setPosition({-40, 0, 0});
  run(0.5);

  // The player stops in front of it three times.
  for (int i = 1; i <= 3; ++i) {
    placePlayer({0, 0, -15.5f});
    run(0.5);
    EXPECT_FALSE(ambulance.driver->enabled()) << "it stands while the player blocks it";
    placePlayer({-30, 0, 0});
    run(0.5);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), kBalance - i * rsp) << i;
  }
  const auto popups = HudEvents::drainPopups();
  ASSERT_EQ(popups.size(), 3u);
  for (const auto& popup : popups) {
    EXPECT_EQ(popup.coins, -rsp);
    EXPECT_EQ(popup.reason, "Emergency Signal!");
  }
}

// --- The rival ------------------------------------------------------------------------------

TEST_F(RoadUserTest, ARivalReachingTheSpotFirstLosesTheLevel) {
  std::optional<engine::World::BuildScope> scope(std::in_place, *world);
  Object& rival = kinematic(*world, "RivalCar", {6, 0, 250});
  Object& shell = world->create("body", &rival);
  shell.setTag(ParkCheck::kRivalTag);
  box(shell, kCarBox, false);
  rival.add<RivalRace>();
  scope.reset();
  run(0.5);
  rival.setPosition({0, 0, 300});  // it pulls into the player's spot
  run(ParkCheck::kRivalWinDelay - 0.5);
  EXPECT_FALSE(lost()) << "the loss comes a moment after the rival arrives";
  run(1.0);
  EXPECT_TRUE(lost());
}

TEST_F(RoadUserTest, WithoutARivalRaceAnotherCarInTheSpotDoesNotLose) {
  Object& car = kinematic(*world, "Parked", {0, 0, 300});
  Object& shell = world->create("body", &car);
  shell.setTag(ParkCheck::kRivalTag);
  box(shell, kCarBox, false);
  run(3.0);
  EXPECT_FALSE(lost());
}

// --- The cyclist ------------------------------------------------------------------------------

TEST_F(RoadUserTest, HittingACyclistEndsTheLevelAndTheRiderIsGone) {
  playerCar().add<CustomPlayerController>();
  std::optional<engine::World::BuildScope> scope(std::in_place, *world);
  Object& rider = kinematic(*world, "Cyclist", {0, 0, 20});
  auto& mover = rider.add<PathMover>();
  mover.path = straight({0, 0, 20}, {0, 0, 120});
  mover.speedValue = 100 / 4.5f;  // 4.5 m/s
  mover.autoStart = true;
  Object& bike = world->create("Bike", &rider);
  Object& hull = world->create("Hull", &bike);
  hull.setTag("Pedestrian_mobile");
  box(hull, {0.6f, 1.7f, 1.8f}, false).setCenter({0, 0.85f, 0});
  scope.reset();
  run(1.0);
  EXPECT_FALSE(lost());
  carBody().setVelocity({0, 0, 12});
  ASSERT_TRUE(runUntil([&] { return lost() || !rider.activeSelf(); }, 10));
  run(0.5);
  EXPECT_TRUE(lost());
  EXPECT_FALSE(rider.activeSelf());
  EXPECT_TRUE(ZelGameConstants::run.gameOverByPedestrian);
}

// --- Pedestrians ----------------------------------------------------------------------------

TEST_F(RoadUserTest, CrossingWalkerCrossesOnceWhenTheCarReachesTheLineAndStopsAtTheKerb) {
  constexpr float kRoad = 8;  // m across
  std::optional<engine::World::BuildScope> scope(std::in_place, *world);
  Object& person = kinematic(*world, "CrossingPedestrian", {-kRoad / 2 - 1, 0, 30});
  person.setEulerAngles({0, 90, 0});  // facing across the road, +x
  box(person, {0.6f, 1.7f, 0.6f}, false).setCenter({0, 0.85f, 0});
  auto& sign = person.add<PedestrianRoadSign>();
  auto& move = person.add<MoveForward>();
  move.speed = 1.3f;
  move.setEnabled(false);
  Object& stop = world->create("CrossingStop");
  stop.setTag(PedestrianRoadSign::kStopTag);
  stop.setPosition({kRoad / 2 + 1, 1, 30});
  box(stop, {0.6f, 2, 4}, true);
  Object& line = kinematic(*world, "Line", {0, 1, 20});
  box(line, {kRoad, 3, 1}, true);
  line.add<PedestrianTrigger>().myPedestrian = &sign;
  scope.reset();
  run(3.0);
  EXPECT_FLOAT_EQ(person.position().x, -kRoad / 2 - 1) << "waits at the kerb for the car";

  driveTo(19, 5, true);
  run(15.0);
  EXPECT_NEAR(person.position().x, kRoad / 2 + 1, 0.6f) << "crossed and stopped at the marker";
  EXPECT_FALSE(move.enabled());
  // Driving over the line again does not send them back across.
  const float across = person.position().x;
  placePlayer({0, 0, 10});
  driveTo(24, 5, true);
  run(5.0);
  EXPECT_FLOAT_EQ(person.position().x, across);
}

TEST_F(RoadUserTest, SmartWalkerSleepsFarFromTheCarAndWakesASecondAfterItComesNear) {
  std::optional<engine::World::BuildScope> scope(std::in_place, *world);
  Object& holder = world->create("PathHolder");
  Object& route = world->create("Route", &holder);
  route.add<WaypointContainer>();
  const glm::vec3 start{150, 0, 0};
  for (const glm::vec3 p : {start, start + glm::vec3(0, 0, 10), start + glm::vec3(4, 0, 10)}) {
    world->create("Waypoint", &route).setPosition(p);
  }
  Object& person = kinematic(*world, "SmartPedestrian", start);
  person.setParent(&holder);
  Object& figure = world->create("Figure", &person);
  auto& move = person.add<MoveForward>();
  move.speed = 2;
  auto& walker = person.add<SmartPedestrian>();
  scope.reset();
  run(2.0);
  // 150 m from the car: asleep, hidden, not walking.
  EXPECT_FALSE(figure.activeSelf());
  EXPECT_FALSE(move.enabled());
  const glm::vec3 asleep = person.position();
  run(2.0);
  EXPECT_FLOAT_EQ(person.position().z, asleep.z);

  placePlayer({80, 0, 0});  // within 100 m: a second later it wakes
  run(0.9);
  EXPECT_FALSE(figure.activeSelf());
  run(0.15);
  EXPECT_TRUE(figure.activeSelf());
  EXPECT_TRUE(move.enabled());
  // It walks its loop: past the last point it turns back to the first.
  ASSERT_TRUE(runUntil([&] { return walker.currentWaypoint == 2; }, 15));
  ASSERT_TRUE(runUntil([&] { return walker.currentWaypoint == 0; }, 15));
  EXPECT_GT(person.position().x, start.x + 2);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// --- Placement ------------------------------------------------------------------------------

TEST_F(RoadUserTest, TrafficIsNeverPlacedOnTheLevelsOwnCars) {
  static const map::MapModel town =
      map::MapModel::load(std::filesystem::path(KB_ASSET_DIR) / map::MapModel::kTownFile);
  constexpr float kClear = 14.0f + traffic::Obstacle::kCarRoom;  // m: placing clearance
  std::vector<glm::vec3> levelCars;
  {
    engine::World::BuildScope scope(*world);
    // A waypoint car or a path car in the middle of every lane long enough for traffic.
    for (std::size_t i = 0; i < town.lanes().size(); ++i) {
      const map::Polyline& lane = town.lanes()[i].path;
      if (lane.length() < 30) {
        continue;
      }
      Object& car = kinematic(*world, "LevelCar", lane.pointAt(lane.length() / 2));
      if (i % 2 == 0) {
        car.add<AICarDriver>();
      } else {
        car.add<AIController>();
      }
      levelCars.push_back(car.position());
    }
    Object& holder = world->create(TrafficSystem::kObjectName);
    auto& system = holder.add<TrafficSystem>();
    system.map = &town;
    system.cars = 30;
    system.makeCar = [this](int) -> Object* {
      Object& car = kinematic(*world, "TrafficCar", {0, 0, 0});
      car.add<TrafficCar>().body = car.get<engine::RigidBody>();
      return &car;
    };
  }
  run(kFrame * 2);
  auto* system = world->findComponent<TrafficSystem>();
  ASSERT_NE(system, nullptr);
  ASSERT_NE(system->simulation(), nullptr);
  ASSERT_GT(system->simulation()->agents().size(), 0u);
  for (const auto& agent : system->simulation()->agents()) {
    for (const glm::vec3& car : levelCars) {
      EXPECT_GE(glm::distance(map::ground(agent.position), map::ground(car)), kClear * 0.99f);
    }
  }
}

}  // namespace
}  // namespace game
