#pragma once
// A read-out for the win screen's new-car offer: once shown (it hides itself when created), it
// waits a second and writes which garage car the offer counter points at and the highest price
// the offer would ask. Its button reloads the active scene, to see the win screen again.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/garage/car_catalogue.h"

namespace engine {
class UiText;
}

namespace game::devtools {

class InterimTester : public engine::Component {
 public:
  static constexpr double kShowInfoSeconds = 1.0;

  engine::Ref<engine::UiText> testinfo;  // set in the scene

  void awake() override;
  void start() override;

  void ShowInfo();
  void SimulateInterim();

  static std::string InfoText(int carUnlockPopUpNumber, int highestUnlockPrice);
  // The price the win screen's new-car offer would ask: the highest coin price among the cars
  // the balance affords that are still locked and not yet offered (`offered` counts only the
  // cars that are not downloadable, in garage order). 0 when no car qualifies.
  static int HighestCarUnlockPrice(const CarList& cars, const std::vector<bool>& offered,
                                   int balance);
};

}  // namespace game::devtools
