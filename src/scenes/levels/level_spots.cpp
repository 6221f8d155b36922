// The spots of a level: a parking spot over its bay, or a checkpoint across the route, each with
// its trigger tagged "park" and its visible marker.
#include <string>

#include "engine/physics/colliders.h"
#include "engine/scene/object.h"
#include "game/level/game_manager.h"
#include "game/map/map_model.h"
#include "game/rules/main_parker.h"
#include "game/rules/park_check.h"
#include "game/services/ad_show.h"
#include "scenes/levels/level_build.h"
#include "scenes/levels/level_props.h"

namespace scenes::levels {

namespace {

using game::levels::PlacedSpot;
using game::levels::SpotLine;

constexpr float kBayMarkWidth = 2.6f;   // m: the frame drawn where a bay spot is
constexpr float kBayMarkLength = 5.0f;  // m
// A trigger stands on the road and reaches this far into it, so that no car slips under it and
// its centre lies well above the surface.
constexpr float kTriggerBelowRoad = 0.25f;  // m

void addTrigger(engine::Scene& scene, engine::Object& spot, const glm::vec3& size) {
  engine::Object& trigger = scene.create("Trigger", &spot);
  trigger.setTag(game::MainParker::kParkTag);
  auto& box = trigger.add<engine::BoxCollider>();
  box.setSize(size);
  box.setCenter({0, size.y / 2 - kTriggerBelowRoad, 0});
  box.setTrigger(true);
  trigger.add<game::ParkCheck>();
}

// What a checkpoint's banner says: where to stop, or which checkpoint of the route it is (its
// number only when the route has more than one to pass).
std::string bannerWords(bool stop, int number, int passes) {
  if (stop) {
    return game::AdShow::AdFanYi("在此停车", "STOP HERE");
  }
  const std::string base = game::AdShow::AdFanYi("检查点", "CHECKPOINT");
  return passes > 1 ? base + " " + std::to_string(number) : base;
}

}  // namespace

void buildSpots(engine::Scene& scene, const game::levels::LevelLayout& layout,
                game::GameManager& manager) {
  int passes = 0;
  for (const PlacedSpot& placed : layout.spots) {
    passes += placed.line.kind == SpotLine::Kind::Checkpoint && !placed.line.stop ? 1 : 0;
  }
  int passed = 0;
  for (std::size_t i = 0; i < layout.spots.size(); ++i) {
    const PlacedSpot& placed = layout.spots[i];
    const SpotLine& line = placed.line;
    engine::Object& spot = scene.create("Spot_" + std::to_string(i + 1));
    spot.setPosition(placed.position);
    spot.setEulerAngles({0, placed.heading, 0});
    auto& parker = spot.add<game::MainParker>();
    parker.myParkingNumber = static_cast<int>(i);
    parker.notificationText = line.say.en;
    parker.notificationTextCh = line.say.zh;
    parker.notificationTimer = line.sayForSeconds;
    const bool checkpoint = line.kind == SpotLine::Kind::Checkpoint;
    parker._checkpoint = checkpoint;
    parker.isEndSpot = checkpoint && line.stop;
    parker.reverseDirection = line.reverse;
    parker.showReversePointer = line.reverse;
    if (checkpoint) {
      addTrigger(scene, spot, placed.size);
      passed += line.stop ? 0 : 1;
      addCheckpointMarker(spot, placed.size.x, line.stop, bannerWords(line.stop, passed, passes));
    } else {
      addTrigger(scene, spot, placed.size);
      // The frame follows the bay, which a reverse-only spot crosses at a right angle.
      const glm::vec2 frame = line.reverse ? glm::vec2(kBayMarkLength, kBayMarkWidth)
                                           : glm::vec2(kBayMarkWidth, kBayMarkLength);
      addBayFrame(spot, frame);
    }
    manager.allParkings.emplace_back(&parker);
  }
}

}  // namespace scenes::levels
