/*
 * Keeps a single manager alive across scene loads and answers questions about star thresholds from
 * its own lists. A second instance destroys itself on waking, so `instance` keeps pointing at the
 * first. Both threshold searches scan the whole of carStars, which therefore needs no particular
 * order.
 */
#include "game/garage/car_level_unlocks.h"

#include <spdlog/spdlog.h>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_text.h"
#include "game/state/prefs.h"

namespace game {

CarAndLevelUnlockManager::~CarAndLevelUnlockManager() {
  // A duplicate turned away by awake runs this destructor too, and must not clear the pointer to
  // the survivor.
  if (instance == this) {
    instance = nullptr;
  }
}

void CarAndLevelUnlockManager::awake() {
  if (instance != nullptr && instance != this) {
    world().destroy(&object());
    return;
  }
  instance = this;
  world().keepAcrossLoads(object());
}

void CarAndLevelUnlockManager::update() {
#ifdef KB_DEV_BUILD
  const engine::Input* input = world().system<engine::Input>();
  if (input != nullptr && input->keyDown("P")) {
    spdlog::info("latest unlocked car {}", GetLatestUnlockedCar());
  }
  if (input != nullptr && input->keyDown("M")) {
    spdlog::info("0");
  }
#endif
}

int CarAndLevelUnlockManager::GetLatestUnlockedCar() const {
  return carStats.empty() ? 0 : carStats.front().carNumber;
}

// Zero slots cannot win, because a threshold must exceed `best`, which starts at 0. With
// thresholds 0, 10 and 25, 12 stars give 10.
int CarAndLevelUnlockManager::GetNextLowerStars(int stars) const {
  int best = 0;
  for (int threshold : carStars) {
    if (threshold >= 0 && threshold <= stars && threshold > best) {
      best = threshold;
    }
  }
  return best;
}

// With thresholds 10 and 25, 12 stars give 25; 30 stars give kNoHigherStars.
int CarAndLevelUnlockManager::GetNextHigherStars(int stars) const {
  int best = kNoHigherStars;
  for (int threshold : carStars) {
    if (threshold > stars && threshold < best) {
      best = threshold;
    }
  }
  return best;
}

void CarAndLevelUnlockManager::CheckIfLevelIsAlreadyUnlocked() {
  Prefs::save();
}

void CarAndLevelUnlockManager::CheckIfCarIsAlreadyUnlocked() {
  if (subHeader) {
    subHeader->text.clear();
  }
}

}  // namespace game
