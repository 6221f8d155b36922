// The zone kinds judged by speed, stops, signals, dwelling, lanes and direction: how a level line
// of each becomes the zone's behaviour. Limits in a line are in the HUD's miles per hour.
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/levels/level_file.h"
#include "game/levels/zone_kind_make.h"
#include "game/rules/direction_zones.h"
#include "game/rules/dwell_zones.h"
#include "game/rules/speed_hazards.h"
#include "game/rules/speed_limits.h"
#include "game/rules/standing_zones.h"
#include "game/rules/stop_signs.h"
#include "game/rules/traffic_detector.h"
#include "game/rules/zone_steps.h"
#include "game/state/zel_game_constants.h"

namespace game::levels {

namespace {

using make::kind;
using make::shaped;
using make::withFields;
using P = Placement;
using A = Across;

// The number comes back exactly as the line writes it; a field the line lacks reads as 0.
int mph(const RuleLine& line, const char* field = "mph") {
  return line.line.value(field, 0);
}

// A window limit in the zone's own units (speed reading times 2) from mph.
int windowUnits(int mph) {
  // Rounds to the nearest whole unit, because a bare cast would cut a result of 59.9 down to 59.
  return static_cast<int>(std::lround(static_cast<float>(mph) * 2.0f / zone::kMphPerSpeed));
}

// Never hands back null: when the child is missing the zone itself stands in. Builders that ask
// for volumes 0 and 1 therefore get two separate objects only if the placed zone really has both
// children.
engine::Object& volume(engine::Object& zone, int index) {
  engine::Object* found = zone.findChild(volumeName(index));
  return found != nullptr ? *found : zone;
}

// The picture's name is built from the limit, so a line with mph 35 asks for "signs/speed_35".
std::string speedSign(const RuleLine& line) {
  return "signs/speed_" + std::to_string(mph(line));
}

// A day and night limit's board shows the limit in force, so night levels show the night figure.
std::string dayNightSign(const RuleLine& line) {
  // Only the board depends on the mode; the zone's behaviour is given both figures. With mph 65
  // and nightMph 55, NIGHT picks "signs/speed_55" and every other mode "signs/speed_65".
  const bool night = ZelGameConstants::run.curMode == ZelEnums::ChapterMode::NIGHT;
  return "signs/speed_" + std::to_string(mph(line, night ? "nightMph" : "mph"));
}

std::string minSpeedSign(const RuleLine& line) {
  return "signs/min_speed_" + std::to_string(mph(line));
}

// The board shows only the lower end of the window: min 40 with max 65 gives "signs/min_speed_40",
// and the upper limit appears nowhere on it.
std::string windowSign(const RuleLine& line) {
  return "signs/min_speed_" + std::to_string(mph(line, "min"));
}

// Used for kinds whose picture depends on the line's numbers. Those kinds pass an empty fixed sign
// to kind() and get their picture from this function instead.
ZoneKind signedBy(ZoneKind k, SignChoice choice) {
  k.signFor = std::move(choice);
  return k;
}

// For kinds whose whole behaviour is one component on the zone object. T is named by the caller
// and Setup is deduced. The setup is captured by copy because the returned behaviour is run later,
// after this call's argument is gone.
template <typename T, typename Setup>
Behaviour simple(Setup setup) {
  return [setup](engine::Object& zone, const RuleLine& line) { setup(zone.add<T>(), line); };
}

// Volume 0 is the sign and volume 1 the stopper. Each gets both a StopSign and a StopSign1, and
// the sign's pair points at the stopper through myChild. Those are raw pointers, so the stopper
// must live as long as the sign's components. The yield flag is set on the sign's side only.
Behaviour stopPair(bool yield) {
  return [yield](engine::Object& zone, const RuleLine& line) {
    engine::Object& sign = volume(zone, 0);
    engine::Object& stopper = volume(zone, 1);
    auto& reward = sign.add<StopSign>();
    reward.isYieldStopSign = yield;
    reward.myChild = &stopper;
    auto& judge = sign.add<StopSign1>();
    judge.isYieldStopSign = yield;
    judge.myChild = &stopper;
    stopper.add<StopSign>().isStopper = true;
    auto& line1 = stopper.add<StopSign1>();
    line1.isStopper = true;
    // The line's instant loss goes to this one component; the other three keep their defaults.
    line1.instantGameOver = line.instantLoss;
  };
}

// Volume 0 arms and volume 1 detects. Both carry a TrafficDetector, but only the arming one has
// detect set and a link to the other. RedLightArming sits on the zone itself and is told the
// junction, the arm and both volumes.
Behaviour redLight() {
  return [](engine::Object& zone, const RuleLine& line) {
    engine::Object& arming = volume(zone, 0);
    engine::Object& detector = volume(zone, 1);
    auto& arm = arming.add<TrafficDetector>();
    arm.detect = true;
    arm.detector = &detector;
    detector.add<TrafficDetector>();
    auto& follow = zone.add<RedLightArming>();
    follow.junction = line.junction;
    // Without an "_arm" value the zone follows arm 0 of its junction.
    follow.arm = line.line.value("_arm", 0);
    follow.arming = &arming;
    follow.detector = &detector;
  };
}

Behaviour flagger() {
  return [](engine::Object& zone, const RuleLine&) {
    engine::Object& approach = volume(zone, 0);
    engine::Object& station = volume(zone, 1);
    station.add<Flaggers_Trigger>();
    // The station starts inactive and nothing here turns it on; the approach component is handed
    // the pointer to it.
    station.setActive(false);
    approach.add<FlaggerApproach>().flagger = &station;
  };
}

// In withFields the first list names the numbers read through mph(), the second the flags that
// default to false. A field added to a setup belongs in one of these lists too.
std::vector<ZoneKind> speedKinds() {
  return {
      signedBy(withFields(kind("speed_limit", P::Stretch, A::Lanes, true, "", Paint::None,
                               simple<SpeedLimits>([](SpeedLimits& z, const RuleLine& l) {
                                 z.speedLimit = mph(l);
                                 z.isSchoolSpeedLimit = l.line.value("school", false);
                               })),
                          {"mph"}, {"school"}),
               speedSign),
      withFields(
          kind("speed_camera", P::Gate, A::Lanes, true, "menu/sign_speed_camera", Paint::None,
               simple<PhotoEnforced_Trigger>([](PhotoEnforced_Trigger& z, const RuleLine& l) {
                 z.allowedSpeedLimit = mph(l);
               })),
          {"mph"}, {}),
      signedBy(withFields(kind("min_speed", P::Stretch, A::Lanes, true, "", Paint::None,
                               simple<MinSpeedLimit>([](MinSpeedLimit& z, const RuleLine& l) {
                                 z.speedLimit = mph(l);
                                 z.slowTraffic = l.line.value("slowTraffic", false);
                                 z.isDontBlockRoad = l.line.value("dontBlock", false);
                               })),
                          {"mph"}, {"slowTraffic", "dontBlock"}),
               minSpeedSign),
      signedBy(withFields(kind("speed_window", P::Stretch, A::Lanes, true, "", Paint::None,
                               simple<MinMaxSpeedLimit>([](MinMaxSpeedLimit& z, const RuleLine& l) {
                                 // This is the only kind here that converts its limits; the others
                                 // store plain miles per hour. Copying a figure between them
                                 // without windowUnits would change its meaning.
                                 z.minSpeedLimit = windowUnits(mph(l, "min"));
                                 z.maxSpeedLimit = windowUnits(mph(l, "max"));
                                 z.isDontBlockRoad = l.line.value("dontBlock", false);
                               })),
                          {"min", "max"}, {"dontBlock"}),
               windowSign),
      signedBy(
          withFields(kind("day_night_limit", P::Stretch, A::Lanes, true, "", Paint::None,
                          simple<MultipleSpeedLimit>([](MultipleSpeedLimit& z, const RuleLine& l) {
                            z.daySpeedLimit = mph(l);
                            z.nightSpeedLimit = mph(l, "nightMph");
                          })),
                     {"mph", "nightMph"}, {}),
          dayNightSign),
      signedBy(withFields(kind("bridge_limit", P::Stretch, A::Lanes, true, "", Paint::None,
                               simple<BridgeSpeedLimit>([](BridgeSpeedLimit& z, const RuleLine& l) {
                                 z.speedLimit = mph(l);
                               })),
                          {"mph"}, {}),
               speedSign),
      withFields(
          kind("rollover_curve", P::Stretch, A::Lanes, false, "menu/sign_curve", Paint::None,
               simple<TruckRollOver_Trigger>([](TruckRollOver_Trigger& z, const RuleLine& l) {
                 z.allowedSpeedLimit = mph(l);
               })),
          {"mph"}, {}),
      kind("slippery", P::Stretch, A::Carriageway, false, "menu/sign_slippery", Paint::None,
           simple<SkidSign>([](SkidSign&, const RuleLine&) {})),
  };
}

// Shape and builder go together: each builder here asks for volumes 0 and 1 by index, so the shape
// has to supply them in the order the builder expects. Stop and yield differ only in their sign
// and the flag passed to stopPair.
std::vector<ZoneKind> stopKinds() {
  return {
      shaped(kind("stop_sign", P::Arm, A::Lanes, false, "menu/sign_stop", Paint::None,
                  stopPair(false)),
             Shape::StopPair),
      shaped(kind("yield_sign", P::Arm, A::Lanes, false, "menu/sign_yield", Paint::None,
                  stopPair(true)),
             Shape::StopPair),
      shaped(kind("red_light", P::Arm, A::Lanes, true, "", Paint::None, redLight()),
             Shape::RedLight),
      shaped(kind("flagger", P::Gate, A::Lanes, false, "menu/sign_flagger", Paint::None, flagger()),
             Shape::Flagger),
  };
}

// The kinds placed on the road's edge are painted hatched, and those across the lanes have no
// paint. Setups with an empty body take nothing from the line, since adding the component is all
// they do.
std::vector<ZoneKind> placeKinds() {
  ZoneKind hov = withFields(kind("hov_lane", P::Stretch, A::Lanes, true, "menu/sign_hov",
                                 Paint::None, simple<HOVL>([](HOVL& z, const RuleLine& l) {
                                   z.isPassengerMoreThanOne = l.line.value("allowed", false);
                                 })),
                            {}, {"allowed"});
  // Set on the finished kind, as neither kind() nor withFields() is given it; this is why hov is
  // built ahead of the list.
  hov.hovOnly = true;
  return {
      kind("emergency_signal", P::Stretch, A::Lanes, false, "", Paint::None,
           simple<EmergencySignal>([](EmergencySignal&, const RuleLine&) {})),
      kind("loading_zone", P::Stretch, A::Edge, false, "menu/sign_loading_zone", Paint::Hatched,
           simple<LoadingZone>([](LoadingZone&, const RuleLine&) {})),
      kind("truck_distance", P::Stretch, A::Lanes, false, "", Paint::None,
           simple<NoZoneTrigger>([](NoZoneTrigger&, const RuleLine&) {})),
      kind("no_parking", P::Stretch, A::Edge, true, "menu/sign_no_parking", Paint::Hatched,
           simple<NoParkingLane>([](NoParkingLane&, const RuleLine&) {})),
      kind("fire_house", P::Stretch, A::Edge, true, "menu/sign_fire_house", Paint::Hatched,
           simple<FireHouse_Trigger>([](FireHouse_Trigger&, const RuleLine&) {})),
      hov,
  };
}

std::vector<ZoneKind> directionKinds() {
  ZoneKind wrongSide = kind("wrong_side", P::Gate, A::Carriageway, false, "menu/sign_one_way",
                            Paint::None, [](engine::Object& zone, const RuleLine& line) {
                              auto& judge = zone.add<WrongSide>();
                              judge.msg = line.say.pick();
                              const float lawful = line.line.value("_heading", 0.0f);
                              // The frame is turned a quarter circle on from the lawful heading,
                              // so a heading of 90 gives a yaw of 180. A line without "_heading"
                              // counts as 0 and gives 90.
                              judge.frame = engine::quatFromEuler({0, lawful + 90.0f, 0});
                            });
  // The behaviour picks its message from the line's say, so this kind is marked as needing one.
  wrongSide.needsSay = true;
  return {
      kind("u_turn", P::Gate, A::Carriageway, false, "menu/sign_no_u_turn", Paint::None,
           simple<UTurn>([](UTurn& z, const RuleLine& l) { z.instantDeath = l.instantLoss; })),
      wrongSide,
  };
}

}  // namespace

std::vector<ZoneKind> make::ruleZones() {
  std::vector<ZoneKind> all;
  // A new group function must be added to this list or its kinds never reach the caller. Kinds
  // come out in the order of the groups here.
  for (auto* group : {&speedKinds, &stopKinds, &placeKinds, &directionKinds}) {
    for (ZoneKind& k : group()) {
      // Moving is fine because group() returned a fresh vector that lasts just for this loop.
      all.push_back(std::move(k));
    }
  }
  return all;
}

}  // namespace game::levels
