// The shortest lawful path on the lane graph (A*). Lanes are the graph's nodes; a lane leads to
// the lanes beside it (a lane change) and through its junction's turns. Forbidden turns are no
// edges; U-turns cost extra, since a real one needs room and a quiet road.
#include <algorithm>
#include <limits>
#include <queue>

#include "game/map/route_plan.h"

namespace game::map {

namespace {

constexpr float kLaneChangeCost = 5.0f;  // metres' worth, so paths do not weave
// A way round that is less than 150 m longer still beats turning back.
constexpr float kUTurnCost = 150.0f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr int kGoal = -2;
constexpr int kViaLaneChange = -3;

struct Entry {
  float estimate;  // cost so far plus the straight-line distance left
  float cost;
  int node;  // a lane, or kGoal
  // std::greater uses this operator to make the queue a min-heap, so the lowest estimate comes out
  // first.
  bool operator>(const Entry& other) const { return estimate > other.estimate; }
};

// Costs are measured to a lane's start, so a lane's length is added only when a turn leaves it.
// The three vectors are indexed by lane and must be sized to the map before run(); plan() may
// follow only a run() that returned true.
struct Search {
  const MapModel& map;
  int startLane;
  float startAlong;  // centre-line distance
  int goalLane;
  float goalAlong;
  std::vector<float> cost;  // to stand at the lane's start, a negative head start for the first
  std::vector<int> parent;
  std::vector<int> via;  // the turn taken into the lane, or kViaLaneChange
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  float goalCost = kInfinity;
  int goalParent = kNone;
  glm::vec2 goalPoint{0};

  float laneLength(int lane) const { return travelled(map, lane, laneEndAlong(map, lane)); }
  float guess(int lane) const {
    return glm::distance(ground(lanePoint(map, lane, laneStartAlong(map, lane))), goalPoint);
  }

  // Takes a way into a lane only if it is strictly cheaper, so a tie keeps the first parent.
  void reach(int lane, float c, int from, int how) {
    if (c >= cost[static_cast<std::size_t>(lane)]) {
      return;
    }
    cost[static_cast<std::size_t>(lane)] = c;
    parent[static_cast<std::size_t>(lane)] = from;
    via[static_cast<std::size_t>(lane)] = how;
    open.push({c + guess(lane), c, lane});
  }

  void expand(int lane, float c) {
    if (sameWay(map, lane, goalLane)) {
      const float toGoal = travelled(map, lane, goalAlong);
      // On the start's own stretch the goal must not lie behind the start: with the start 60 m
      // along and the goal at 40 m, 40 >= 60 fails.
      const bool ahead =
          !sameWay(map, lane, startLane) || toGoal >= travelled(map, lane, startAlong);
      if (ahead && c + toGoal < goalCost) {
        goalCost = c + toGoal;
        goalParent = lane;
        // The goal waits in the queue like a lane, since a cheaper way may still be open. Its
        // estimate is its exact cost, so it comes out once no open entry promises less.
        open.push({goalCost, goalCost, kGoal});
      }
    }
    for (const int beside : sameWayLanes(map, lane)) {
      if (beside != lane) {
        reach(beside, c + kLaneChangeCost, lane, kViaLaneChange);
      }
    }
    for (const int id : map.lanes()[static_cast<std::size_t>(lane)].turnsOut) {
      const Turn& turn = map.turns()[static_cast<std::size_t>(id)];
      if (turn.forbidden) {
        continue;
      }
      const float extra = turn.kind == TurnKind::UTurn ? kUTurnCost : 0.0f;
      reach(turn.toLane, c + laneLength(lane) + turn.path.length() + extra, lane, id);
    }
  }

  bool run() {
    const float headStart = travelled(map, startLane, startAlong);
    // Standing 30 m into the start lane gives its start a cost of -30, so a turn at the end of a
    // 100 m lane is charged the 70 m really driven.
    reach(startLane, -headStart, kNone, kNone);
    while (!open.empty()) {
      const Entry entry = open.top();
      open.pop();
      if (entry.node == kGoal) {
        return true;
      }
      // The queue cannot lower an entry. A lane reached at 120 and later at 90 is in it twice; the
      // 90 is expanded first and the 120 is dropped here.
      if (entry.cost > cost[static_cast<std::size_t>(entry.node)]) {
        continue;
      }
      expand(entry.node, entry.cost);
    }
    return false;
  }

  RoutePlan plan() const {
    std::vector<int> chain;
    for (int lane = goalParent; lane != kNone; lane = parent[static_cast<std::size_t>(lane)]) {
      chain.push_back(lane);
      if (lane == startLane && parent[static_cast<std::size_t>(lane)] == kNone) {
        break;
      }
    }
    std::reverse(chain.begin(), chain.end());
    RoutePlan out;
    Leg leg{chain.front(), chain.front(), startAlong, 0, kNone};
    // Lane changes fold into the open leg and only a turn closes it. Lanes 4, 5 and 9, with a
    // change to 5 and turn 7 into 9, give a leg from 4 that leaves by 5 with turn 7, then a leg on
    // 9 up to the goal.
    for (std::size_t k = 1; k < chain.size(); ++k) {
      const int how = via[static_cast<std::size_t>(chain[k])];
      if (how == kViaLaneChange) {
        leg.exitLane = chain[k];
        continue;
      }
      leg.to = laneEndAlong(map, leg.exitLane);
      leg.turnAfter = how;
      out.legs.push_back(leg);
      leg = {chain[k], chain[k], laneStartAlong(map, chain[k]), 0, kNone};
    }
    leg.to = goalAlong;
    out.legs.push_back(leg);
    return out;
  }
};

RoutePlan searchPlan(const MapModel& map, int startLane, float startAlong, int goalLane,
                     float goalAlong) {
  Search search{map,       startLane, startAlong, goalLane,
                goalAlong, {},        {},         {},
                {},        kInfinity, kNone,      ground(lanePoint(map, goalLane, goalAlong))};
  search.cost.assign(map.lanes().size(), kInfinity);
  search.parent.assign(map.lanes().size(), kNone);
  search.via.assign(map.lanes().size(), kNone);
  if (!search.run()) {
    throw RouteError("no lawful way leads from the start to the goal");
  }
  return search.plan();
}

// Must run before the lane is used as an index, since a negative one would become a huge
// std::size_t.
void checkPosition(const MapModel& map, const LanePosition& position, const char* what) {
  if (position.lane < 0 || position.lane >= static_cast<int>(map.lanes().size())) {
    throw RouteError(std::string("the ") + what + " is on no lane");
  }
}

}  // namespace

Route findRoute(const MapModel& map, const LanePosition& from, const LanePosition& to) {
  checkPosition(map, from, "start");
  checkPosition(map, to, "goal");
  return assembleRoute(
      map, searchPlan(map, from.lane, centreAlongOf(map, from), to.lane, centreAlongOf(map, to)));
}

Route findRouteToBay(const MapModel& map, const LanePosition& from, int bay) {
  checkPosition(map, from, "start");
  if (bay < 0 || bay >= static_cast<int>(map.bays().size())) {
    throw RouteError("the goal is no bay");
  }
  RoutePlan best;
  float bestLength = kInfinity;
  for (const BayApproach& approach : map.bays()[static_cast<std::size_t>(bay)].approaches) {
    const BayEntry entry = bayEntry(map, bay, approach);
    try {
      RoutePlan plan =
          searchPlan(map, from.lane, centreAlongOf(map, from), approach.lane, entry.legEnd);
      plan.tail = entry.curve;
      plan.endBay = bay;
      // Approaches compete on the assembled route's length; the plan carries none of the search's
      // charges for lane changes and U-turns. On a tie the earlier approach stays.
      const float length = assembleRoute(map, plan).length();
      if (length < bestLength) {
        best = std::move(plan);
        bestLength = length;
      }
    } catch (const RouteError&) {
    }
  }
  // A plan that was found has at least one leg, so no legs means that every approach failed.
  if (best.legs.empty()) {
    throw RouteError("no lawful way leads to bay " +
                     map.bays()[static_cast<std::size_t>(bay)].name);
  }
  return assembleRoute(map, best);
}

}  // namespace game::map
