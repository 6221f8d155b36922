#include "scenes/tasks/task_scenes.h"

#include "game/levels/zone_kind_make.h"

namespace scenes::tasks {

std::vector<game::levels::ZoneKind> sceneKinds() {
  using game::levels::Across;
  using game::levels::Paint;
  using game::levels::Placement;
  namespace make = game::levels::make;
  auto box = [](const char* name, game::levels::Behaviour build, std::vector<std::string> allows) {
    return make::withFields(
        make::kind(name, Placement::Box, Across::Lanes, false, "", Paint::None, std::move(build)),
        {}, std::move(allows));
  };
  auto needing = [](game::levels::ZoneKind kind, std::vector<std::string> needs) {
    kind.needs = std::move(needs);
    return kind;
  };
  return {
      box("train", buildTrain, {"ahead"}),
      box("opening_bridge", buildBridge, {"ahead", "span"}),
      box("falling_rocks", buildRocks, {"ahead", "side"}),
      box("toll_booth", buildToll, {"ahead"}),
      box("bus_stop", buildBusStop, {"ahead", "side"}),
      box("tow", buildTow, {}),
      box("gates", buildGates, {"ahead", "open"}),
      needing(box("relay_car", buildRelayCar, {"seconds"}), {"car"}),
      needing(box("parking_car", buildParkingCar, {}), {"car"}),
  };
}

}  // namespace scenes::tasks
