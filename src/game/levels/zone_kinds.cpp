// The table of zone kinds that level files may name, and the sign zones' part of it.
#include "game/levels/zone_kinds.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "engine/scene/object.h"
#include "game/levels/level_file.h"
#include "game/levels/zone_kind_make.h"
#include "game/rules/collider_generic.h"
#include "game/rules/double_line.h"
#include "game/rules/one_way.h"
#include "game/rules/restricted_area.h"

namespace game::levels {

namespace {

// Makes the behaviour for the kinds built on OneWay, which differ only in the flags `setup`
// raises. `setup` is captured by value because the behaviour stays in the table long after this
// call returns.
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
    // The text is picked once, when the behaviour is attached. It is there to pick because the
    // kind is marked as needing 'say', which readRule enforces.
    area.msg = line.say.pick();
    // Read from the raw JSON line that readRule kept; a line without the key counts as false.
    area.signalDodge = line.line.value("signalDodge", false);
  };
}

Behaviour keepAway(bool cycling) {
  return [cycling](engine::Object& zone, const RuleLine&) {
    zone.add<ColliderGeneric>().isCycling = cycling;
  };
}

}  // namespace

namespace {

using make::kind;
using make::withFields;

// A kind whose line carries its own message (a restricted area's warning).
ZoneKind saying(ZoneKind k) {
  k.needsSay = true;
  return k;
}

// A kind whose sign speaks to other traffic than the judged (see SignAudience).
ZoneKind speakingTo(ZoneKind k, SignAudience audience) {
  // For Oncoming, signWay reverses the direction: when the judged traffic runs forward, the sign
  // goes up at the kerb of the lanes running back.
  k.audience = audience;
  return k;
}

}  // namespace

std::vector<ZoneKind> make::signZones() {
  using P = Placement;
  using A = Across;
  // In each entry the boolean after the band says whether the kind adds to totalNoOfRules, and an
  // empty picture means no sign is put up. Paint is placed by band as well: do_not_pass covers the
  // lanes of one way, so paintOffset moves its double yellow to their centre-side edge, while
  // double_line is painted down the middle of its band.
  std::vector<ZoneKind> kinds{
      kind("no_entry", P::Gate, A::Lanes, true, "menu/sign_no_entry", Paint::None,
           oneWay([](OneWay&) {})),
      speakingTo(kind("no_u_turn", P::Gate, A::Lanes, true, "menu/sign_no_u_turn", Paint::None,
                      oneWay([](OneWay& r) { r.isNoUTurn = true; })),
                 SignAudience::Oncoming),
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
      // The rail reasons come after the entry restriction's, which every zone without the
      // sign flag takes: these zones carry the flag so that their own reason is the one shown.
      speakingTo(
          kind("no_left_across_tracks", P::Arm, A::Lanes, true, "signs/no_left_turn", Paint::None,
               oneWay([](OneWay& r) { r.isStopSign = r.isNoLeftTurnAcrossTracks = true; })),
          SignAudience::LeftTurner),
      kind("tracks", P::Stretch, A::Carriageway, true, "menu/sign_railroad", Paint::None,
           oneWay([](OneWay& r) { r.isStopSign = r.isDontDriveonTracks = true; })),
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
      speakingTo(kind("school_bus_stop", P::Stretch, A::Lanes, false, "menu/sign_school",
                      Paint::None, keepAway(false)),
                 SignAudience::Oncoming),
  };
  return kinds;
}

namespace {

// A deque, so that kinds added later never move the ones already handed out.
std::deque<ZoneKind>& table() {
  // Built on the first call and kept for the rest of the program. signZones and ruleZones must not
  // look kinds up while they run, as that would enter this initialisation again before it has
  // finished.
  static std::deque<ZoneKind> kinds = [] {
    std::deque<ZoneKind> all;
    for (ZoneKind& sign : make::signZones()) {
      all.push_back(std::move(sign));
    }
    for (ZoneKind& rule : make::ruleZones()) {
      all.push_back(std::move(rule));
    }
    return all;
  }();
  return kinds;
}

}  // namespace

// Searches in table order and returns the first match. The pointer stays valid as kinds are added,
// which PlacedZone relies on when it keeps one.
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
  // A kind of the same name is overwritten in place, so pointers already handed out stay valid and
  // show the new contents. A new name goes at the end, which leaves the other elements of a deque
  // where they are.
  auto same = std::find_if(kinds.begin(), kinds.end(),
                           [&](const ZoneKind& k) { return k.name == kind.name; });
  if (same != kinds.end()) {
    *same = std::move(kind);
  } else {
    kinds.push_back(std::move(kind));
  }
}

// Indexes start at 0 and follow the order in which placement adds the volumes, so a StopPair's
// stopper is "Volume_1".
std::string volumeName(int index) {
  return "Volume_" + std::to_string(index);
}

// Only the behaviour changes; placement, sign and paint stay as the table has them. A zone placed
// earlier sees the new behaviour too, since it points at this same entry.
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
