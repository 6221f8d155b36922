// The table of zone kinds that level files may name. The sign zones' behaviour is attached here;
// the speed, stop and signal kinds are known to the format already and get their behaviour from
// setZoneBehaviour once it is built.
#include "game/levels/zone_kinds.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "engine/scene/object.h"
#include "game/levels/level_file.h"
#include "game/rules/collider_generic.h"
#include "game/rules/double_line.h"
#include "game/rules/one_way.h"
#include "game/rules/restricted_area.h"

namespace game::levels {

namespace {

template <typename Setup>
Behaviour oneWay(Setup setup) {
  return [setup](engine::Object& zone, const RuleLine& line) {
    auto& rule = zone.add<OneWay>();
    rule.instantGameOver = line.instantLoss;
    setup(rule);
  };
}

template <typename Setup>
Behaviour doubleLine(Setup setup) {
  return [setup](engine::Object& zone, const RuleLine&) { setup(zone.add<DoubleLine>()); };
}

Behaviour restrictedArea() {
  return [](engine::Object& zone, const RuleLine& line) {
    auto& area = zone.add<RestrictedArea>();
    area.msg = line.say.pick();
    area.signalDodge = line.line.value("signalDodge", false);
  };
}

Behaviour keepAway(bool cycling) {
  return [cycling](engine::Object& zone, const RuleLine&) {
    zone.add<ColliderGeneric>().isCycling = cycling;
  };
}

ZoneKind kind(std::string name, Placement placement, Across across, bool counts, std::string sign,
              Paint paint, Behaviour attach) {
  ZoneKind k;
  k.name = std::move(name);
  k.placement = placement;
  k.across = across;
  k.counts = counts;
  k.sign = std::move(sign);
  k.paint = paint;
  k.attach = std::move(attach);
  return k;
}

ZoneKind withFields(ZoneKind k, std::vector<std::string> needs, std::vector<std::string> allows) {
  k.needs = std::move(needs);
  k.allows = std::move(allows);
  return k;
}

// A kind whose line carries its own message (a restricted area's warning).
ZoneKind saying(ZoneKind k) {
  k.needsSay = true;
  return k;
}

std::vector<ZoneKind> signZones() {
  using P = Placement;
  using A = Across;
  std::vector<ZoneKind> kinds{
      kind("no_entry", P::Gate, A::Lanes, true, "menu/sign_no_entry", Paint::None,
           oneWay([](OneWay&) {})),
      kind("no_u_turn", P::Gate, A::Lanes, true, "menu/sign_no_u_turn", Paint::None,
           oneWay([](OneWay& r) { r.isNoUTurn = true; })),
      kind("do_not_pass", P::Stretch, A::Lanes, true, "", Paint::DoubleYellow,
           oneWay([](OneWay& r) { r.isDoNotPass = true; })),
      kind("keep_right", P::Gate, A::Lanes, true, "menu/sign_keep_right", Paint::None,
           oneWay([](OneWay& r) { r.keepRight = true; })),
      kind("turn_only_lane", P::Stretch, A::Lanes, true, "", Paint::SolidWhite,
           oneWay([](OneWay& r) { r.isTurnOnlyLane = true; })),
      kind("center_only_lane", P::Stretch, A::Lanes, true, "", Paint::SolidWhite,
           oneWay([](OneWay& r) { r.isCenterOnlyLane = true; })),
      kind("central_lane", P::Stretch, A::Lanes, true, "", Paint::SolidWhite,
           oneWay([](OneWay& r) { r.isCentralLane = true; })),
      kind("no_left_across_tracks", P::Arm, A::Lanes, true, "menu/sign_railroad", Paint::None,
           oneWay([](OneWay& r) { r.isNoLeftTurnAcrossTracks = true; })),
      kind("tracks", P::Stretch, A::Carriageway, true, "menu/sign_railroad", Paint::None,
           oneWay([](OneWay& r) { r.isDontDriveonTracks = true; })),
      kind("road_sign", P::Gate, A::Lanes, true, "", Paint::None,
           oneWay([](OneWay& r) { r.isStopSign = true; })),
      kind("double_line", P::Stretch, A::CentreLine, true, "", Paint::DoubleYellow,
           doubleLine([](DoubleLine&) {})),
      kind("stay_in_lane", P::Stretch, A::LaneLine, true, "", Paint::SolidWhite,
           doubleLine([](DoubleLine& r) { r.isStayInLane = true; })),
      kind("shoulder", P::Stretch, A::Edge, true, "", Paint::EdgeLine,
           doubleLine([](DoubleLine& r) { r.isDontDriveOnShoulder = true; })),
      kind("divider", P::Stretch, A::CentreLine, true, "", Paint::DoubleYellow,
           doubleLine([](DoubleLine& r) { r.isDividerSign = r.isDividerSign2 = true; })),
      saying(withFields(kind("restricted_area", P::Box, A::Carriageway, false, "menu/sign_no_entry",
                             Paint::Hatched, restrictedArea()),
                        {}, {"signalDodge"})),
      kind("bike_distance", P::Stretch, A::Lanes, false, "", Paint::None, keepAway(true)),
      kind("school_bus_stop", P::Stretch, A::Lanes, false, "menu/sign_school", Paint::None,
           keepAway(false)),
  };
  return kinds;
}

// Kinds whose behaviour is built elsewhere; the format knows where they stand already.
std::vector<ZoneKind> laterZones() {
  using P = Placement;
  using A = Across;
  return {
      withFields(kind("speed_limit", P::Stretch, A::Lanes, true, "", Paint::None, {}), {"mph"},
                 {"school"}),
      withFields(kind("min_speed", P::Stretch, A::Lanes, true, "", Paint::None, {}), {"mph"}, {}),
      kind("stop_sign", P::Arm, A::Lanes, false, "menu/sign_stop", Paint::None, {}),
      kind("yield_sign", P::Arm, A::Lanes, false, "menu/sign_yield", Paint::None, {}),
      kind("red_light", P::Arm, A::Lanes, true, "", Paint::None, {}),
      kind("no_parking", P::Stretch, A::Edge, true, "menu/sign_no_parking", Paint::Hatched, {}),
  };
}

// A deque, so that kinds added later never move the ones already handed out.
std::deque<ZoneKind>& table() {
  static std::deque<ZoneKind> kinds = [] {
    std::deque<ZoneKind> all;
    for (ZoneKind& sign : signZones()) {
      all.push_back(std::move(sign));
    }
    for (ZoneKind& later : laterZones()) {
      all.push_back(std::move(later));
    }
    return all;
  }();
  return kinds;
}

}  // namespace

const ZoneKind* findZoneKind(std::string_view name) {
  for (const ZoneKind& k : table()) {
    if (k.name == name) {
      return &k;
    }
  }
  return nullptr;
}

std::vector<std::string> zoneKindNames() {
  std::vector<std::string> names;
  for (const ZoneKind& k : table()) {
    names.push_back(k.name);
  }
  return names;
}

void addZoneKind(ZoneKind kind) {
  auto& kinds = table();
  auto same = std::find_if(kinds.begin(), kinds.end(),
                           [&](const ZoneKind& k) { return k.name == kind.name; });
  if (same != kinds.end()) {
    *same = std::move(kind);
  } else {
    kinds.push_back(std::move(kind));
  }
}

bool setZoneBehaviour(std::string_view name, Behaviour attach) {
  for (ZoneKind& k : table()) {
    if (k.name == name) {
      k.attach = std::move(attach);
      return true;
    }
  }
  return false;
}

}  // namespace game::levels
