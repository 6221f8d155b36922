// Routes from a level's words. The planner keeps one open leg: the lane it is on and where that
// leg began. Every step drives it on through junctions, straight along the same road, until the
// junction where the step's turn is taken.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "game/map/route_plan.h"

namespace game::map {

namespace {

constexpr float kStraightLimit = 35.0f * std::numbers::pi_v<float> / 180.0f;

// These names are also the words that step() compares with the level's text, so changing one
// changes which steps are understood, not just the error messages.
std::string kindName(TurnKind kind) {
  switch (kind) {
    case TurnKind::Straight:
      return "straight";
    case TurnKind::Left:
      return "left";
    case TurnKind::Right:
      return "right";
    case TurnKind::UTurn:
      return "u-turn";
  }
  return "";
}

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// lane_ and from_ describe the open leg, which is not in plan_ until cross(), finish() or toBay()
// pushes it. A step that throws may leave earlier crossings in the plan, so a planner is not to be
// used again after an error. The map is held by reference and must outlive the planner.
class Planner {
 public:
  Planner(const MapModel& map, int lane, float from) : map_(map), lane_(lane), from_(from) {}

  RoutePlan& plan() { return plan_; }

  void step(const std::string& text);
  // Runs the open leg to the end of its lane with no turn after it. Call it once, after the last
  // step, and only if ended() is false: toBay() has already pushed the last leg.
  void finish() { plan_.legs.push_back({lane_, lane_, from_, laneEndAlong(map_, lane_), kNone}); }
  bool ended() const { return plan_.endBay != kNone; }

 private:
  const std::string& road() const {
    return map_.roadOf(map_.lanes()[static_cast<std::size_t>(lane_)]).name;
  }
  const Junction& junction(int j) const { return map_.junctions()[static_cast<std::size_t>(j)]; }
  int arrivingArm(int j) const;
  TurnKind armKind(int j, int toArm) const;
  std::vector<int> turnsHere() const;
  int pick(const std::vector<int>& turns) const;
  int aheadOrFail(const std::string& why) const;
  void cross(int turn);
  void passStraight();
  void turnOnto(const std::string& target, std::optional<TurnKind> kind);
  void turnAtNext(TurnKind kind);
  void driveTo(int target);
  void toBay(const std::string& name);

  const MapModel& map_;
  RoutePlan plan_;
  int lane_;
  float from_;
};

// Finds the arm by looking for the current lane among those that lead in. It gives kNone if the
// lane does not arrive at this junction, so pass the junction that lies ahead.
int Planner::arrivingArm(int j) const {
  const auto& arms = junction(j).arms;
  for (std::size_t a = 0; a < arms.size(); ++a) {
    const auto& in = arms[a].lanesIn;
    if (std::find(in.begin(), in.end(), lane_) != in.end()) {
      return static_cast<int>(a);
    }
  }
  return kNone;
}

// The kind of move from the arriving arm to another, whether or not any lane leads there.
TurnKind Planner::armKind(int j, int toArm) const {
  if (toArm == arrivingArm(j)) {
    return TurnKind::UTurn;
  }
  // An arm's outward direction points away from the junction, so its negative is the way the car
  // is heading as it arrives. Coming in by the south arm, the car heads north.
  const glm::vec2 arriving = -junction(j).arms[static_cast<std::size_t>(arrivingArm(j))].outward;
  const float angle =
      signedAngle(arriving, junction(j).arms[static_cast<std::size_t>(toArm)].outward);
  if (std::abs(angle) < kStraightLimit) {
    return TurnKind::Straight;
  }
  return angle > 0 ? TurnKind::Left : TurnKind::Right;
}

// Turns of the lanes beside count too, because the leg may change lanes before the junction;
// pick() then weighs how many changes each needs.
std::vector<int> Planner::turnsHere() const {
  std::vector<int> out;
  for (const int lane : sameWayLanes(map_, lane_)) {
    const auto& turns = map_.lanes()[static_cast<std::size_t>(lane)].turnsOut;
    out.insert(out.end(), turns.begin(), turns.end());
  }
  return out;
}

// The lawful turn needing the fewest lane changes, or kNone.
int Planner::pick(const std::vector<int>& turns) const {
  // From the lane with index 0, a turn leaving lane 0 needs no change and one leaving lane 2 needs
  // two. On a tie the first in the list stays. An empty list and one with only forbidden turns
  // both give kNone, so callers look at the list itself to tell which it was.
  const int index = map_.lanes()[static_cast<std::size_t>(lane_)].index;
  int best = kNone;
  int bestChanges = 0;
  for (const int id : turns) {
    const Turn& turn = map_.turns()[static_cast<std::size_t>(id)];
    const int changes =
        std::abs(map_.lanes()[static_cast<std::size_t>(turn.fromLane)].index - index);
    if (!turn.forbidden && (best == kNone || changes < bestChanges)) {
      best = id;
      bestChanges = changes;
    }
  }
  return best;
}

// The text passed in ends the message, as in "ends in a dead end before that step".
int Planner::aheadOrFail(const std::string& why) const {
  const int j = junctionAhead(map_, lane_);
  if (j == kNone) {
    throw RouteError(road() + " ends in a dead end " + why);
  }
  return j;
}

void Planner::cross(int turn) {
  const Turn& t = map_.turns()[static_cast<std::size_t>(turn)];
  // The leg must be pushed before lane_ and from_ move on, as it records their old values. Its
  // exit lane is the turn's own, which may lie beside the lane the leg began on.
  plan_.legs.push_back({lane_, t.fromLane, from_, laneEndAlong(map_, t.fromLane), turn});
  lane_ = t.toLane;
  from_ = laneStartAlong(map_, lane_);
}

void Planner::passStraight() {
  const int j = aheadOrFail("before that step");
  // With two arms there is one way on, so any turn will do, however sharp, even if the road's name
  // changes there. At other junctions the way on must be straight and keep the name.
  const bool bend = junction(j).arms.size() == 2;
  std::vector<int> straight;
  for (const int id : turnsHere()) {
    const Turn& turn = map_.turns()[static_cast<std::size_t>(id)];
    const Arm& to = junction(j).arms[static_cast<std::size_t>(turn.toArm)];
    if (bend || (turn.kind == TurnKind::Straight && to.road == road())) {
      straight.push_back(id);
    }
  }
  if (straight.empty()) {
    throw RouteError(road() + " does not go straight on at " + junction(j).name +
                     "; say which way to turn");
  }
  const int turn = pick(straight);
  if (turn == kNone) {
    throw RouteError("going straight on at " + junction(j).name + " is forbidden");
  }
  cross(turn);
}

// Passes straight through each junction that has no arm of the target road and turns at the first
// that has one. If that turn cannot be made it throws; it does not look for a later junction.
void Planner::turnOnto(const std::string& target, std::optional<TurnKind> kind) {
  if (map_.findRoad(target) == kNone) {
    throw RouteError("unknown road '" + target + "'");
  }
  const std::string what = (kind ? kindName(*kind) + " onto " : "onto ") + target;
  // One look more than there are junctions: with 4 junctions, a fifth look must meet one of them
  // again, so the road goes round.
  for (std::size_t n = 0; n <= map_.junctions().size(); ++n) {
    const int j = aheadOrFail("before it meets " + target);
    const int arriving = arrivingArm(j);
    std::vector<int> arms;
    for (std::size_t a = 0; a < junction(j).arms.size(); ++a) {
      // The arm the car arrives by is left out, so naming the road it is already on never means
      // turning back.
      if (junction(j).arms[a].road == target && static_cast<int>(a) != arriving) {
        arms.push_back(static_cast<int>(a));
      }
    }
    if (arms.empty()) {
      passStraight();
      continue;
    }
    std::vector<int> turns;
    for (const int id : turnsHere()) {
      const Turn& turn = map_.turns()[static_cast<std::size_t>(id)];
      const bool toTarget = std::find(arms.begin(), arms.end(), turn.toArm) != arms.end();
      if (toTarget && (!kind || turn.kind == *kind)) {
        turns.push_back(id);
      }
    }
    const int best = pick(turns);
    if (best != kNone) {
      for (const int id : turns) {
        const Turn& turn = map_.turns()[static_cast<std::size_t>(id)];
        // Without a given side, lawful turns of different kinds are ambiguous, as when the target
        // crosses and can be taken left or right. A forbidden one does not count: if left is
        // forbidden, right is taken without asking.
        if (!kind && !turn.forbidden &&
            turn.kind != map_.turns()[static_cast<std::size_t>(best)].kind) {
          throw RouteError("say left or right onto " + target + " at " + junction(j).name);
        }
      }
      cross(best);
      return;
    }
    // Turns that match but gave no pick are all forbidden. Only with no match at all do the checks
    // below look for a one-way arm.
    if (!turns.empty()) {
      throw RouteError("turning " + what + " at " + junction(j).name + " is forbidden");
    }
    for (const int a : arms) {
      const Arm& arm = junction(j).arms[static_cast<std::size_t>(a)];
      // An arm with no lanes out has no turns built towards it, so its kind must come from the
      // arms' directions.
      const bool matches = !kind || armKind(j, a) == *kind;
      if (matches && arm.lanesOut.empty()) {
        throw RouteError(target + " is one-way: turning onto it at " + junction(j).name +
                         " goes against it");
      }
    }
    throw RouteError("there is no way " + what + " at " + junction(j).name);
  }
  throw RouteError(road() + " goes round without meeting " + target);
}

void Planner::turnAtNext(TurnKind kind) {
  for (std::size_t n = 0; n <= map_.junctions().size(); ++n) {
    const int j = aheadOrFail("before the next junction");
    const std::size_t arms = junction(j).arms.size();
    // Bends are driven through, as they offer no choice. A junction with one arm offers only the
    // way back, so for any other kind passStraight() is called and throws.
    if (arms == 2 || (arms == 1 && kind != TurnKind::UTurn)) {
      passStraight();
      continue;
    }
    std::vector<int> turns;
    for (const int id : turnsHere()) {
      if (map_.turns()[static_cast<std::size_t>(id)].kind == kind) {
        turns.push_back(id);
      }
    }
    const int best = pick(turns);
    if (best != kNone) {
      cross(best);
      return;
    }
    if (!turns.empty()) {
      throw RouteError("the " + kindName(kind) + " turn at " + junction(j).name + " is forbidden");
    }
    for (std::size_t a = 0; a < arms; ++a) {
      const Arm& arm = junction(j).arms[a];
      if (armKind(j, static_cast<int>(a)) == kind && arm.lanesOut.empty()) {
        throw RouteError(arm.road + " is one-way: turning " + kindName(kind) + " onto it at " +
                         junction(j).name + " goes against it");
      }
    }
    throw RouteError("there is no " + kindName(kind) + " turn at " + junction(j).name);
  }
  throw RouteError(road() + " goes round without a junction to turn at");
}

void Planner::driveTo(int target) {
  // Built before the loop, because road() follows the current lane and may give another name after
  // a bend.
  const std::string notAhead = junction(target).name + " is not ahead along " + road();
  for (std::size_t n = 0; n <= map_.junctions().size(); ++n) {
    const int j = junctionAhead(map_, lane_);
    if (j == target) {
      // The target junction is left ahead and the leg stays open, so the next step can turn there.
      return;
    }
    try {
      passStraight();
    } catch (const RouteError&) {
      throw RouteError(notAhead);
    }
  }
  throw RouteError(notAhead);
}

void Planner::toBay(const std::string& name) {
  const int bay = map_.findBay(name);
  if (bay == kNone) {
    throw RouteError("unknown bay '" + name + "'");
  }
  for (std::size_t n = 0; n <= map_.junctions().size(); ++n) {
    for (const BayApproach& approach : map_.bays()[static_cast<std::size_t>(bay)].approaches) {
      if (!sameWay(map_, lane_, approach.lane)) {
        continue;
      }
      const BayEntry entry = bayEntry(map_, bay, approach);
      // The bay must not lie behind the point where the open leg began: with 40 m already
      // travelled in the lane, a leg end at 25 m is passed over and the car drives on.
      if (travelled(map_, lane_, entry.legEnd) >= travelled(map_, lane_, from_)) {
        plan_.legs.push_back({lane_, approach.lane, from_, entry.legEnd, kNone});
        plan_.tail = entry.curve;
        // Setting endBay is what makes ended() true, so later steps are refused and finish() is
        // not called.
        plan_.endBay = bay;
        return;
      }
    }
    const int j = junctionAhead(map_, lane_);
    if (j == kNone) {
      break;
    }
    try {
      passStraight();
    } catch (const RouteError&) {
      break;
    }
  }
  throw RouteError("bay " + name + " is not ahead along " + road());
}

// The order of the tests settles clashes: a turn word wins over a road of the same name, and a
// road wins over a junction. "left onto" is tried before plain "left", and the rest of the text is
// taken as the road's name.
void Planner::step(const std::string& text) {
  if (ended()) {
    throw RouteError("step '" + text + "' comes after the route has parked");
  }
  for (const TurnKind kind : {TurnKind::Left, TurnKind::Right, TurnKind::Straight}) {
    const std::string prefix = kindName(kind) + " onto ";
    if (startsWith(text, prefix)) {
      turnOnto(text.substr(prefix.size()), kind);
      return;
    }
    if (text == kindName(kind)) {
      turnAtNext(kind);
      return;
    }
  }
  if (text == kindName(TurnKind::UTurn)) {
    turnAtNext(TurnKind::UTurn);
  } else if (startsWith(text, "to bay ")) {
    toBay(text.substr(std::string_view("to bay ").size()));
  } else if (map_.findRoad(text) != kNone) {
    // Naming the road the car is already on asks for nothing, so it changes nothing.
    if (text != road()) {
      turnOnto(text, std::nullopt);
    }
  } else if (map_.findJunction(text) != kNone) {
    driveTo(map_.findJunction(text));
  } else {
    throw RouteError("unknown road, junction or step '" + text + "'");
  }
}

Route planFrom(const MapModel& map, const RouteRequest& request, int lane, float from,
               const BayExit* exit) {
  // Each call has a planner of its own, so a failed try from one side of a bay leaves nothing
  // behind for the next.
  Planner planner(map, lane, from);
  if (exit != nullptr) {
    planner.plan().lead = exit->path;
    planner.plan().reverseMetres = exit->reverseMetres;
  }
  for (const std::string& step : request.steps) {
    planner.step(step);
  }
  if (!planner.ended()) {
    planner.finish();
  }
  return assembleRoute(map, planner.plan());
}

// A car park bay can be left either way along its aisle: the first way the steps allow.
Route planFromBay(const MapModel& map, const RouteRequest& request) {
  const int bay = map.findBay(request.start.bay);
  if (bay == kNone) {
    throw RouteError("unknown bay '" + request.start.bay + "'");
  }
  const auto& approaches = map.bays()[static_cast<std::size_t>(bay)].approaches;
  for (std::size_t k = 0; k < approaches.size(); ++k) {
    const BayExit exit = bayExit(map, bay, approaches[k]);
    try {
      return planFrom(map, request, approaches[k].lane, exit.legStart, &exit);
    } catch (const RouteError&) {
      // Only the last approach's error reaches the caller; earlier ones just lead to the next try.
      // With no approaches the loop never runs and the error below is thrown.
      if (k + 1 == approaches.size()) {
        throw;
      }
    }
  }
  throw RouteError("bay " + request.start.bay + " has no lane to leave by");
}

}  // namespace

Route planRoute(const MapModel& map, const RouteRequest& request) {
  if (!request.start.bay.empty()) {
    return planFromBay(map, request);
  }
  const LanePosition start =
      lanePositionOn(map, request.start.road, request.start.along, request.start.heading);
  // The start counts along the lane's path, while the planner's legs count along the centre line.
  return planFrom(map, request, start.lane, centreAlongOf(map, start), nullptr);
}

}  // namespace game::map
