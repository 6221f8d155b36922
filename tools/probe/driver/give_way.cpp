#include "driver/give_way.h"

#include <algorithm>
#include <limits>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/map/map_model.h"
#include "game/traffic/traffic_light.h"
#include "game/traffic/traffic_sim.h"
#include "game/traffic/traffic_system.h"

namespace probe {

namespace {

using game::map::Control;
using game::map::TurnKind;

constexpr float kLookAhead = 30.0f;   // m before a junction's line the driver starts to look
constexpr float kShortOfLine = 1.0f;  // m the front axle stays short of the line
constexpr float kMovingSpeed = 0.3f;  // m/s: slower than this a town car stands
constexpr float kGapSeconds = 5.0f;   // s: a car with the right of way this near is waited for
constexpr float kGapMetres = 10.0f;   // m: and one this near however slowly it comes
constexpr float kBrakeDeceleration = 3.0f;  // m/s² the driver stops with
constexpr float kStopMargin = 0.5f;         // m of the stopping distance kept in hand
constexpr float kCoastMetres = 8.0f;        // m before braking would start, the foot comes off

bool turnsAcross(TurnKind kind) {
  return kind == TurnKind::Left || kind == TurnKind::UTurn;
}

// Whether traffic arriving on `arm` of `junction` may go now, as its signal heads show.
bool signalLetsGo(engine::World& world, const game::map::Junction& junction, int arm) {
  const game::TrafficLight* light = game::TrafficLight::find(world, junction.name);
  return light == nullptr || light->stateOf(arm) != game::SignalState::Red;
}

// Whether a town car coming to the junction on `theirs` goes before the driver taking `mine`.
bool goesFirst(engine::World& world, const game::map::MapModel& map, const game::map::Turn& mine,
               const game::map::Turn& theirs) {
  const game::map::Junction& junction = map.junctions()[static_cast<std::size_t>(mine.junction)];
  const Control own = junction.arms[static_cast<std::size_t>(mine.fromArm)].control;
  const Control other = junction.arms[static_cast<std::size_t>(theirs.fromArm)].control;
  if (own == Control::Stop || own == Control::Yield) {
    return other == Control::None;
  }
  // On the same footing, the one who turns across the other's way waits.
  const bool acrossTheirs = turnsAcross(mine.kind) && !turnsAcross(theirs.kind);
  if (own == Control::Signal && other == Control::Signal) {
    return acrossTheirs && signalLetsGo(world, junction, theirs.fromArm);
  }
  return own == other && acrossTheirs;
}

// Whether some town car has the right of way over the driver's turn now.
bool mustGiveWay(engine::World& world, const game::traffic::TrafficSim& sim, int turn) {
  const game::map::MapModel& map = sim.map();
  const game::map::Turn& mine = map.turns()[static_cast<std::size_t>(turn)];
  for (const game::traffic::Agent& agent : sim.agents()) {
    if (const int crossing = game::traffic::crossingTurnOf(agent); crossing != game::map::kNone) {
      // Already crossing the driver's way: let it clear.
      if (agent.speed > kMovingSpeed && sim.turnsCross(turn, crossing)) {
        return true;
      }
      continue;
    }
    if (agent.next == game::map::kNone || agent.speed < kMovingSpeed) {
      continue;
    }
    const game::map::Turn& theirs = map.turns()[static_cast<std::size_t>(agent.next)];
    if (theirs.junction != mine.junction || !sim.turnsCross(turn, agent.next) ||
        !goesFirst(world, map, mine, theirs)) {
      continue;
    }
    const float toLine =
        map.lanes()[static_cast<std::size_t>(agent.lane)].path.length() - agent.along;
    if (toLine < std::max(kGapMetres, agent.speed * kGapSeconds)) {
      return true;
    }
  }
  return false;
}

}  // namespace

void giveWayAtJunctions(engine::World& world, const std::vector<JunctionEntry>& entries,
                        float progressMetres, float nextStopMetres, const CarView& car,
                        Controls& controls) {
  if (controls.reverse) {
    return;
  }
  // The next entry whose line is still ahead: once a turn is begun, it is driven through.
  auto next = std::find_if(entries.begin(), entries.end(), [&](const JunctionEntry& entry) {
    return entry.lineMetres > progressMetres;
  });
  if (next == entries.end() || next->lineMetres - progressMetres > kLookAhead ||
      nextStopMetres < next->lineMetres - kShortOfLine) {
    return;
  }
  bool giveWay = false;
  for (const game::TrafficSystem* system : world.findComponents<game::TrafficSystem>()) {
    if (system->simulation() != nullptr && system->object().activeInHierarchy() &&
        mustGiveWay(world, *system->simulation(), next->turn)) {
      giveWay = true;
    }
  }
  if (!giveWay) {
    return;
  }
  const float room = next->lineMetres - progressMetres - kShortOfLine;
  const float speed = std::max(car.speed, 0.0f);
  const float stopping = speed * speed / (2 * kBrakeDeceleration) + kStopMargin;
  if (room <= stopping) {
    controls.accelerate = false;
    controls.brake = true;
  } else if (room <= stopping + kCoastMetres) {
    controls.accelerate = false;
  }
}

}  // namespace probe
