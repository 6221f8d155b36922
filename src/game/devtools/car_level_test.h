#pragma once
// The key-driven collider tool of one level. Key 0 freezes the player's car and measures its
// height over the road; key 1 checks every spot's trigger volume against the road and drops the
// car into the spot under test, which must then report itself; key L checks the spot under test
// alone and moves on to the next. Results go to the developer log in red and green.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
class PhysicsSystem;
class RigidBody;
}  // namespace engine

namespace game {
class MainParker;
}

namespace game::devtools {

class CarLevelTest : public engine::Component {
 public:
  static inline CarLevelTest* instance = nullptr;
  static constexpr double kCheckParkSeconds = 1.0;  // game time from the drop to the verdict
  static constexpr float kQuarterTurn = 90.0f;      // degrees added to the trigger's heading
  // The last two spots are the level's end; the drop test leaves them to the player.
  static constexpr int kUncheckedEndSpots = 2;
  static constexpr const char* kMeasureKey = "0";
  static constexpr const char* kCheckAllKey = "1";
  static constexpr const char* kCheckOneKey = "L";

  engine::Ref<engine::Object> playerCar;  // found when missing
  float playerOffset = 0;                 // m from the car's origin down to the road
  int counter = 0;                        // the spot under test
  std::vector<engine::Ref<MainParker>> allParkings;

  ~CarLevelTest() override;
  void awake() override;
  void start() override;
  void update() override;

  // The verdict on the drop into spot `counter`: it must have reported itself (and gone).
  void CheckPark();

 private:
  void measureCar();
  void checkAllSpots();
  void checkSpotUnderTest();
  void logSpot(engine::PhysicsSystem& physics, int index);
  void placeCar(int index);
  void findCar();
  engine::RigidBody* carBody() const;
  void setKinematic(bool kinematic);
  MainParker* spot(int index) const;
};

}  // namespace game::devtools
