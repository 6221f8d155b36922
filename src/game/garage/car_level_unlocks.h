#pragma once
// The star thresholds of the older car and level unlocks. One lives for the whole run; the
// garage entry buttons ask it for the latest unlocked car.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
class UiText;
}  // namespace engine

namespace game {

struct carUnlockStats {
  std::string starsKey;   // stored key of the stars the car asked for
  std::string unlockKey;  // stored key of its unlock
  int carNumber = 0;
};

class CarAndLevelUnlockManager : public engine::Component {
 public:
  static constexpr int kStarSlots = 32;
  static constexpr int kNoHigherStars = 10000;
  static inline CarAndLevelUnlockManager* instance = nullptr;

  std::vector<carUnlockStats> carStats;
  std::vector<int> carStars = std::vector<int>(kStarSlots, 0);
  std::vector<int> minMaxStarForCars;
  std::vector<std::string> allLevelSprites, allCarSprites;  // picture paths
  std::string notificationSprite;
  engine::Ref<engine::UiText> subHeader;

  ~CarAndLevelUnlockManager() override;
  void awake() override;
  void update() override;

  static int GetLatestUnlockedCar2() { return 0; }
  int GetLatestUnlockedCar() const;
  // The largest threshold at most `stars` (0 when none), and the smallest above it.
  int GetNextLowerStars(int stars) const;
  int GetNextHigherStars(int stars) const;
  void CheckIfLevelIsAlreadyUnlocked();
  void CheckIfCarIsAlreadyUnlocked();
};

}  // namespace game
