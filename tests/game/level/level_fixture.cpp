/*
 * Builds a small level from a list of spots and steps it on a simulated clock. The constructor
 * sets up the catalogue, world and links; loadLevel stores the plan, and the scene builder reads
 * it back when the scene loads. All later movement goes through run, which touch and driveTo use
 * to let input and physics take effect. The destructor takes the world down before the catalogue
 * and statics that its objects may still use.
 */
#include "level_fixture.h"

#include <glm/glm.hpp>

#include "game/garage/car_catalogue.h"

namespace game::testing_support {

namespace {

constexpr glm::vec3 kCarSize{1.8f, 1.4f, 4.0f};          // m
constexpr glm::vec3 kParkTriggerSize{3.0f, 1.0f, 5.0f};  // m, before the single-trigger scale
constexpr glm::vec3 kCheckpointSize{6.0f, 3.0f, 2.0f};   // m
constexpr float kCarMass = 1500;                         // kg
constexpr float kControllerSpeedFactor = 2.7f;           // the controller's speed reading

// Owned by the LevelTest alive at the moment: its constructor creates it and its destructor
// deletes it, so two fixtures must not overlap.
CarDynamicData* catalogue = nullptr;

engine::Object* makeStubCar(engine::Scene& scene, std::string_view) {
  engine::Object& car = scene.create("PlayerCar");
  auto& body = car.add<engine::RigidBody>();
  body.setMass(kCarMass);
  // Without gravity the car keeps its height, so the level needs no road under it.
  body.setUseGravity(false);
  car.add<StubCar>();
  // The collider and the "Car" tag sit on a child while the rigid body is on the parent, so code
  // that meets the collider must go up to reach the body.
  engine::Object& shell = scene.create("Body", &car);
  shell.setTag("Car");
  shell.add<engine::BoxCollider>().setSize(kCarSize);
  return &car;
}

void addSpot(engine::Scene& scene, GameManager& gm, int index, const SpotPlan& plan) {
  engine::Object& spot = scene.create("Spot_" + std::to_string(index));
  spot.setPosition({0, 0, plan.z});
  engine::Object& trigger = scene.create("Trigger", &spot);
  trigger.setTag(MainParker::kParkTag);
  auto& volume = trigger.add<engine::BoxCollider>();
  volume.setSize(plan.checkpoint ? kCheckpointSize : kParkTriggerSize);
  volume.setTrigger(true);
  trigger.add<ParkCheck>();
  auto& parker = spot.add<MainParker>();
  // The number equals the spot's place in allParkings, because spots are added in plan order.
  parker.myParkingNumber = index;
  parker._checkpoint = plan.checkpoint;
  parker.notificationText = plan.message;
  parker.notificationTextCh = plan.message;
  gm.allParkings.emplace_back(&parker);
}

}  // namespace

float StubCar::speed() const {
  const auto* body = object().get<engine::RigidBody>();
  // Uses the length of the velocity, so reversing reads positive as well: 10 m/s either way gives
  // 27. Without a body the speed is 0.
  return body ? glm::length(body->velocity()) * kControllerSpeedFactor : 0.0f;
}

LevelTest::LevelTest() {
  resetLevelStatics();
  AdShow::use(bridge);
  catalogue = new CarDynamicData();
  catalogue->Awake();
  world = std::make_unique<engine::World>(clock, random, scenes);
  input = &world->addSystem<engine::Input>();
  world->addSystem<engine::PhysicsSystem>();
  for (const char* name : {"InterimScreen", "GameOver", "Pause"}) {
    scenes.add(name, [](engine::Scene&) {});
  }
  levelLinks().instantiateCar = &makeStubCar;
  levelLinks().hud = [this]() -> HudLink* { return &hud; };
}

LevelTest::~LevelTest() {
  world.reset();
  delete catalogue;
  catalogue = nullptr;
  resetLevelStatics();
}

void LevelTest::loadLevel(const std::vector<SpotPlan>& spots) {
  plan = spots;
  DynamicCarProperties car;
  car.CarName = GameManager::kDefaultCar;
  car.Health = carHealth;
  car.Speed = 49;
  catalogue->SortedDynamicCars = {car};
  // The scene is registered once; a second loadLevel in the same test only replaces the plan,
  // which the builder reads through this.
  if (!scenes.has(kLevel)) {
    scenes.add(kLevel, [this](engine::Scene& scene) {
      engine::Object& holder = scene.create("Game Manager");
      auto& gm = holder.add<GameManager>();
      gm.thisLevelNumber = 7;
      gm.nextLevelNumber = 8;
      gm.totalNoOfRules = totalNoOfRules;
      engine::Object& container = scene.create("AllCarsContainer");
      scene.create("Slot0", &container);
      gm.carsContainer = &container;
      for (std::size_t i = 0; i < plan.size(); ++i) {
        addSpot(scene, gm, static_cast<int>(i), plan[i]);
      }
    });
  }
  world->loadScene(kLevel);
  world->settle();
  run(kFrame);
  ASSERT_NE(GameManager::gameManager, nullptr);
}

void LevelTest::run(double seconds) {
  const int frames = static_cast<int>(seconds / kFrame + 0.5);
  for (int i = 0; i < frames; ++i) {
    clock.advance(kFrame);
    world->frame(kFrame);
  }
}

void LevelTest::touch() {
  platform::InputEvent down;
  down.type = platform::InputEvent::Type::PointerDown;
  down.x = 640;
  down.y = 360;
  input->push(down);
  run(kFrame);
  // Copies the press, so the release lands on the same point, one frame later.
  platform::InputEvent up = down;
  up.type = platform::InputEvent::Type::PointerUp;
  input->push(up);
  run(kFrame);
}

void LevelTest::driveTo(float z, float speed, bool stop) {
  engine::RigidBody& body = carBody();
  body.setVelocity({0, 0, speed});
  // Works forwards only, and a car already at or past z returns at once. The check runs between
  // frames, so the car can overshoot by up to one step: 0.2 m at 10 m/s.
  ASSERT_TRUE(runUntil([&] { return body.object().position().z >= z; })) << "never reached " << z;
  if (stop) {
    body.setVelocity({0, 0, 0});
  }
}

}  // namespace game::testing_support
