/*
 * Lists the scenes a level line can name, tying each name to its build function, its placement and
 * the fields the line may or must carry. Small helpers fill in what the entries share, so an entry
 * states only what differs. registerTaskKinds takes the finished list and adds each kind to the
 * level table.
 */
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
  // Scenes that stand across a road: placed by road, at, heading (kerb to kerb, or across the
  // lanes of that heading).
  auto across = [](const char* name, game::levels::Behaviour build, Across band,
                   std::vector<std::string> allows) {
    return make::withFields(
        make::kind(name, Placement::Gate, band, false, "", Paint::None, std::move(build)), {},
        std::move(allows));
  };
  // Replaces the kind's whole `needs` list, which `box` left empty.
  auto needing = [](game::levels::ZoneKind kind, std::vector<std::string> needs) {
    kind.needs = std::move(needs);
    return kind;
  };
  // A field a builder reads has to be listed here too: "open" for buildGates, "seconds" for
  // buildRelayCar.
  return {
      across("train", buildTrain, Across::Carriageway, {"ahead"}),
      across("opening_bridge", buildBridge, Across::Carriageway, {"ahead", "span"}),
      across("falling_rocks", buildRocks, Across::Carriageway, {"ahead", "side"}),
      across("toll_booth", buildToll, Across::Lanes, {"ahead"}),
      across("bus_stop", buildBusStop, Across::Lanes, {"ahead", "side"}),
      across("gates", buildGates, Across::Carriageway, {"ahead", "open"}),
      box("tow", buildTow, {}),
      needing(box("relay_car", buildRelayCar, {"seconds"}), {"car"}),
      needing(box("parking_car", buildParkingCar, {}), {"car"}),
  };
}

}  // namespace scenes::tasks
