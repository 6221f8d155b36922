#pragma once
// Spawns every catalogue car in turn at the level's first car slot and watches it: a car that
// moves faster than 10 m/s after being set down has fallen through the road or been thrown
// about, and is logged red; one that stays calm is logged green when it is taken away. After
// the last car the level is won and the next level runs the same pass. Started by key T in a
// running level; kept across scene changes, a second instance removes itself.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/time/routine.h"

namespace engine {
class Object;
class RigidBody;
}  // namespace engine

namespace game::devtools {

class CarFallTest : public engine::Component {
 public:
  static inline CarFallTest* instance = nullptr;
  static constexpr float kProblemSpeed = 10.0f;          // m/s of the car's body
  static constexpr double kCarEverySeconds = 5.0;        // game time between spawns
  static constexpr double kCarLifeSeconds = 4.5;         // game time a car is watched
  static constexpr double kTestTimeScale = 6.0;          // a pass runs at six times normal speed
  static constexpr double kLevelHopSeconds = 2.0;        // waits around the end screen
  static constexpr std::size_t kSmallestCatalogue = 35;  // a smaller one is not the game's
  static constexpr float kSpawnLift = 0.55f;             // m above the slot
  static constexpr const char* kStartKey = "T";

  engine::Ref<engine::Object> carsContainer;
  std::vector<std::string> carNames;
  int totalNumOfCars = 0;
  int counter = 0;
  engine::Ref<engine::Object> temp;
  bool loggedProblem = false;  // the car under test has been reported

  // Cars found calm and cars found misbehaving since the tool was created.
  int carsOkay = 0;
  int carsWithProblems = 0;

  ~CarFallTest() override;
  void awake() override;
  void update() override;

  void StartTest();
  void DestroyCar();

 private:
  void readCatalogue();
  void beginPass();
  void watchCar();
  void finishPass();
  void removePlayersCar();
  void takeOver(engine::Object& car);
  engine::Routine LoadNextLevel();
  engine::Routine Start_StartTest();

  engine::Ref<engine::RigidBody> body_;  // the body of the car under test
};

}  // namespace game::devtools
