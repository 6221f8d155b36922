/*
 * Shows what the new-car offer would pick, worked out from the car catalogue, the win screen's
 * offer flags and the coin balance. `awake` registers the actions and hides the object; `start`
 * then schedules `ShowInfo` by its action name, so that name must match the registered one.
 */
#include "game/devtools/interim_tester.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_text.h"
#include "game/garage/base_garage.h"
#include "game/screens/interim_screen.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"

namespace game::devtools {

void InterimTester::awake() {
  action("ShowInfo", [this](std::string_view) { ShowInfo(); });
  action("SimulateInterim", [this](std::string_view) { SimulateInterim(); });
  object().setActive(false);  // a scene or a developer shows it when it is wanted
}

void InterimTester::start() {
  invoke("ShowInfo", kShowInfoSeconds);
}

std::string InterimTester::InfoText(int carUnlockPopUpNumber, int highestUnlockPrice) {
  // The counter is zero-based, so 0 is shown as car 1.
  return "Garage Car No: " + std::to_string(carUnlockPopUpNumber + 1) + "\n" +
         " HighestUnlockPrice: " + std::to_string(highestUnlockPrice);
}

int InterimTester::HighestCarUnlockPrice(const CarList& cars, const std::vector<bool>& offered,
                                         int balance) {
  int highest = 0;
  std::size_t flag = 0;
  for (const DynamicCarProperties& car : cars) {
    if (car.IsAssetBundle) {
      continue;  // downloadable cars have no offer flag
    }
    const bool wasOffered = flag < offered.size() && offered[flag];
    // The flag index advances before any other test can skip the car; otherwise later cars would
    // read their neighbour's flag. Take a balance of 600 and flags {true, false, false} for cars
    // at 200, a bundle, 500 and 900. The 200 car was offered, the bundle uses no flag, 500
    // qualifies and 900 costs too much, so the result is 500. A car beyond the end of the flags
    // counts as not offered.
    ++flag;
    if (wasOffered || !car.UnlockByCoin || car.CoinValue > balance ||
        BaseGarage::CountsAsUnlocked(car)) {
      continue;
    }
    highest = std::max(highest, car.CoinValue);
  }
  return highest;
}

void InterimTester::ShowInfo() {
  const InterimScreen* screen = InterimScreen::instance;
  const CarDynamicData* catalogue = CarDynamicData::carDynamicData;
  if (screen == nullptr || !testinfo) {
    return;
  }
  // A missing catalogue still gives a read-out, with price 0, whereas a missing screen or text
  // leaves the old text in place.
  const int price = catalogue != nullptr
                        ? HighestCarUnlockPrice(catalogue->SortedDynamicCars, screen->CarPopUpshown,
                                                ScoreManager::GetCoinBalance())
                        : 0;
  testinfo->text = InfoText(ZelGameConstants::CarUnlockPopUpNumber.get(), price);
}

void InterimTester::SimulateInterim() {
  world().loadScene(world().activeScene());
}

}  // namespace game::devtools
