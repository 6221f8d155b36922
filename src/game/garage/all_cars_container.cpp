/*
 * Sets the slots up in awake and publishes the container through `instance`, which the latest
 * awake wins and only its current holder clears.
 */
#include "game/garage/all_cars_container.h"

#include "engine/scene/object.h"

namespace game {

AllCarsContainer::~AllCarsContainer() {
  if (instance == this) {
    instance = nullptr;
  }
}

void AllCarsContainer::awake() {
  instance = this;
  object().local().scale = glm::vec3(1);
  if (allCars.empty() || !allCars.front()) {
    return;
  }
  const engine::Object& first = *allCars.front();
  const glm::vec3 spot = first.position();
  const glm::vec3 angles = first.localEulerAngles();
  for (std::size_t i = 0; i < allCars.size(); ++i) {
    if (!allCars[i]) {
      continue;
    }
    // Slot 2 is lifted 0.13 m; a slot 11 would be past the table and get 0.
    const float lift = i < positionOffsets.size() ? positionOffsets[i] : 0.0f;
    allCars[i]->setPosition(spot + glm::vec3(0, lift, 0));
    allCars[i]->setLocalEulerAngles(angles);
  }
}

}  // namespace game
