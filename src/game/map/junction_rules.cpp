// Puts the file's stop signs, yields, signals and crossings on the arms they name.
#include <cmath>

#include "game/map/map_error.h"
#include "game/map/network_builder.h"

namespace game::map {

namespace {

// The compass sides lie 45 degrees apart and the limit is inclusive, so one arm can answer to
// several: at heading 30 it matches both N and NE.
constexpr float kSideTolerance = 45.0f;  // degrees between an arm and the compass side named

float headingGap(float a, float b) {
  // Takes the shorter way round the circle: 350 and 10 differ by 340, giving 20. The result lies
  // between 0 and 180.
  const float gap = std::fmod(std::abs(a - b), 360.0f);
  return std::min(gap, 360.0f - gap);
}

// The arms a selector names, refusing one that names nothing at this junction.
std::vector<int> armsNamed(const MapData& data, const Junction& junction,
                           const ArmSelector& selector) {
  // Holds indices into junction.arms. A road passing through has two arms here, and a selector
  // without a side returns both.
  std::vector<int> arms;
  bool roadMeets = false;
  for (std::size_t i = 0; i < junction.arms.size(); ++i) {
    // Noted apart from the match, to tell a road that is absent here from one whose arms point
    // elsewhere.
    roadMeets = roadMeets || junction.arms[i].road == selector.road;
    if (armMatches(junction.arms[i], selector)) {
      arms.push_back(static_cast<int>(i));
    }
  }
  if (!arms.empty()) {
    return arms;
  }
  const std::string where = "junction '" + junction.name + "' names ";
  bool known = false;
  for (const Road& road : data.roads) {
    known = known || road.name == selector.road;
  }
  // Must come before the roadMeets test, since an unknown road does not meet the junction either.
  if (!known) {
    throw MapError(data.source, where + "unknown road '" + selector.road + "'");
  }
  if (!roadMeets) {
    throw MapError(data.source, where + "road '" + selector.road + "', which does not meet it");
  }
  throw MapError(data.source, where + "'" + selector.text + "', but the road has no arm that way");
}

void applyControl(const MapData& data, const JunctionDraft& draft, Junction& junction) {
  // No selectors means the control covers the whole junction; otherwise arms not named keep the
  // control they had.
  if (draft.controlled.empty()) {
    for (Arm& arm : junction.arms) {
      arm.control = draft.control;
    }
    return;
  }
  for (const ArmSelector& selector : draft.controlled) {
    for (const int arm : armsNamed(data, junction, selector)) {
      junction.arms[static_cast<std::size_t>(arm)].control = draft.control;
    }
  }
}

void applyPhases(const MapData& data, const JunctionDraft& draft, Junction& junction) {
  for (std::size_t p = 0; p < draft.phases.size(); ++p) {
    SignalPhase phase;
    phase.seconds = draft.phases[p].seconds;
    for (const ArmSelector& selector : draft.phases[p].green) {
      for (const int arm : armsNamed(data, junction, selector)) {
        phase.greenArms.push_back(arm);
        Arm& target = junction.arms[static_cast<std::size_t>(arm)];
        // Keeps the first green phase only: an arm green in phases 0 and 2 gets signalPhase 0 but
        // is listed in greenArms of both.
        if (target.signalPhase == kNone) {
          target.signalPhase = static_cast<int>(p);
        }
      }
    }
    junction.phases.push_back(std::move(phase));
  }
  if (draft.control != Control::Signal) {
    return;
  }
  // Covers all arms, even those left out of 'on', so each approach of a signal junction needs a
  // green phase.
  for (const Arm& arm : junction.arms) {
    if (arm.signalPhase == kNone) {
      throw MapError(data.source, "junction '" + junction.name + "' never gives road '" + arm.road +
                                      "' a green phase");
    }
  }
}

}  // namespace

bool armMatches(const Arm& arm, const ArmSelector& selector) {
  if (arm.road != selector.road) {
    return false;
  }
  // Without a side, any arm of the road matches, and the short circuit keeps the unset heading
  // from being read.
  return !selector.heading ||
         headingGap(headingOf(arm.outward), *selector.heading) <= kSideTolerance;
}

void applyJunctionRules(const MapDraft& draft, MapData& data) {
  for (std::size_t j = 0; j < draft.junctions.size(); ++j) {
    const JunctionDraft& jd = draft.junctions[j];
    // Pairs draft and junction by index, so data.junctions must follow the drafts' order, with
    // roads and outward directions already set on the arms.
    Junction& junction = data.junctions[j];
    applyControl(data, jd, junction);
    applyPhases(data, jd, junction);
    for (const ArmSelector& selector : jd.crossings) {
      for (const int arm : armsNamed(data, junction, selector)) {
        junction.arms[static_cast<std::size_t>(arm)].crossing = true;
      }
    }
    for (const TurnRule& rule : jd.noTurns) {
      for (const auto* selector :
           {rule.from ? &*rule.from : nullptr, rule.to ? &*rule.to : nullptr}) {
        if (selector != nullptr) {
          // Called only for its exception when a turn rule names an arm that is not here; the
          // result is dropped and the rule itself is not stored.
          armsNamed(data, junction, *selector);
        }
      }
    }
  }
}

}  // namespace game::map
