#pragma once
// A level's car slots. Slot 0 is where the player's car is spawned; every other slot is set on
// slot 0's spot, some a little higher, so that any car put in one stands on the same mark.
#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

namespace game {

class AllCarsContainer : public engine::Component {
 public:
  static inline AllCarsContainer* instance = nullptr;
  // Metres above slot 0, slot 0 first; slots past the eleventh get none.
  static constexpr std::array<float, 11> positionOffsets{0, 0, 0.13f, 0.11f, 0, 0,
                                                         0, 0, 0.13f, 0,     0};

  std::vector<engine::Ref<engine::Object>> allCars;

  ~AllCarsContainer() override;
  void awake() override;
};

}  // namespace game
