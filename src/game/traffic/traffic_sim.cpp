// Lane following, spacing and junction entry of the town's traffic.
#include "game/traffic/traffic_sim.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace game::traffic {

namespace {

constexpr float kMphToMs = 0.44704f;
constexpr float kAccel = 2.0f;             // m/s² pulling away
constexpr float kComfortBrake = 3.5f;      // m/s² it plans its stops with
constexpr float kHardBrake = 8.0f;         // m/s² at most
constexpr float kTurnSpeed = 5.0f;         // m/s round a corner
constexpr float kUTurnSpeed = 3.0f;        // m/s
constexpr float kStraightShare = 0.85f;    // of the cruise speed, straight over a junction
constexpr float kSampleStep = 2.0f;        // m between the points it looks at ahead
constexpr float kLookMin = 14.0f;          // m it always looks ahead
constexpr float kOnPath = 1.7f;            // m: another car this near a point ahead is in the way
constexpr float kStopWait = 1.0f;          // s standing at a stop line before going on
constexpr float kAtLine = 2.5f;            // m from the line that counts as standing at it
constexpr float kPriorityLook = 35.0f;     // m up a priority arm it checks before giving way
constexpr float kConflictDistance = 2.6f;  // m: turn paths nearer than this cross
constexpr float kSpawnClearance = 14.0f;   // m to any other car when placed
constexpr int kSpawnTries = 400;
// A car under way (the player's) is given way to: a turn is not begun when the car would cross
// its path before the turn is cleared. Its way is seen as a straight line at its speed.
constexpr float kMovingObstacle = 1.0f;    // m/s: slower than this a car is taken as standing
constexpr float kFootSeconds = 0.5f;       // s between the places along that line looked at
constexpr float kClearLead = 1.5f;         // s to pull away before the turn is driven
constexpr float kLongestForesight = 6.0f;  // s: farther ahead it may still stop or turn off
// A car turning left across the oncoming lanes lets the oncoming cars this near go first.
constexpr float kMovingOncoming = 0.5f;  // m/s: slower than this one is taken as standing
constexpr float kOncomingSeconds = 4.0f;
constexpr float kOncomingMetres = 8.0f;
constexpr float kCrossingReach = TrafficSim::kCarWidth + 0.5f;  // m between the two middles
constexpr float kEnterSlack = 0.4f;  // m more room asked of what stands by a turn before it

float lengthOf(const map::Polyline& path) {
  return path.length();
}

bool pathsMeet(const map::Polyline& a, const map::Polyline& b) {
  for (float s = 0; s <= a.length(); s += 1.0f) {
    const glm::vec2 p = map::ground(a.pointAt(s));
    if (b.nearest(p).distance < kConflictDistance) {
      return true;
    }
  }
  return false;
}

// The least distance from the points of `path` to the obstacle's middle line, measured from
// points along that line no farther apart than a car's half length: a car's ends and middle,
// and as closely along a bus.
float distanceAlong(const map::Polyline& path, const Obstacle& o) {
  if (o.halfLength <= 0) {
    return path.nearest(o.position).distance;
  }
  const int pieces =
      std::max(1, static_cast<int>(std::ceil(o.halfLength / Obstacle::kCarHalfLength)));
  float least = std::numeric_limits<float>::infinity();
  for (int i = -pieces; i <= pieces; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(pieces);
    least = std::min(least, path.nearest(o.position + o.axis * (o.halfLength * t)).distance);
  }
  return least;
}

}  // namespace

float Obstacle::distanceTo(const glm::vec2& p) const {
  const float along = std::clamp(glm::dot(p - position, axis), -halfLength, halfLength);
  return glm::distance(p, position + axis * along);
}

Obstacle Obstacle::vehicle(const glm::vec2& position, float headingDegrees, float halfLength,
                           float halfWidth) {
  Obstacle o;
  o.position = position;
  o.radius = kCarRoom + std::max(0.0f, halfWidth - kCarSizedHalfWidth);
  o.axis = map::directionOf(headingDegrees);
  o.halfLength = kCarHalfLength + std::max(0.0f, halfLength - kCarSizedHalfLength);
  return o;
}

Obstacle Obstacle::car(const glm::vec2& position, float headingDegrees) {
  return vehicle(position, headingDegrees, kCarSizedHalfLength, kCarSizedHalfWidth);
}

TrafficSim::Bounds TrafficSim::boundsOf(const map::Polyline& path) {
  Bounds bounds;
  if (path.empty()) {
    return bounds;
  }
  glm::vec2 low = map::ground(path.points().front());
  glm::vec2 high = low;
  for (const glm::vec3& point : path.points()) {
    low = glm::min(low, map::ground(point));
    high = glm::max(high, map::ground(point));
  }
  bounds.centre = (low + high) * 0.5f;
  bounds.radius = glm::distance(low, high) * 0.5f;
  return bounds;
}

TrafficSim::TrafficSim(const map::MapModel& map, std::uint64_t seed) : map_(map), random_(seed) {
  const auto& turns = map.turns();
  conflicts_.resize(turns.size());
  turnBounds_.reserve(turns.size());
  for (const map::Turn& turn : turns) {
    turnBounds_.push_back(boundsOf(turn.path));
  }
  for (const map::Junction& junction : map.junctions()) {
    for (int a : junction.turns) {
      for (int b : junction.turns) {
        const map::Turn& ta = turns[static_cast<std::size_t>(a)];
        const map::Turn& tb = turns[static_cast<std::size_t>(b)];
        if (a == b || ta.fromLane == tb.fromLane) {
          continue;  // one queue: the cars follow each other
        }
        if (ta.toLane == tb.toLane || pathsMeet(ta.path, tb.path)) {
          conflicts_[static_cast<std::size_t>(a)].push_back(b);
        }
      }
    }
  }
}

const map::Polyline& TrafficSim::pathOf(const Agent& a) const {
  if (a.turn != map::kNone) {
    return map_.turns()[static_cast<std::size_t>(a.turn)].path;
  }
  return map_.lanes()[static_cast<std::size_t>(a.lane)].path;
}

int crossingTurnOf(const Agent& a) {
  return a.turn != map::kNone ? a.turn : a.committed ? a.next : map::kNone;
}

float TrafficSim::holdAt(const Agent& a) const {
  return std::max(0.0f, lengthOf(pathOf(a)) - kCarLength / 2);
}

int TrafficSim::chooseTurn(int lane) {
  const auto& outs = map_.lanes()[static_cast<std::size_t>(lane)].turnsOut;
  std::vector<int> ways;
  std::vector<int> uTurns;
  for (int t : outs) {
    const map::Turn& turn = map_.turns()[static_cast<std::size_t>(t)];
    const auto& beyond = map_.lanes()[static_cast<std::size_t>(turn.toLane)].turnsOut;
    if (turn.forbidden || beyond.empty()) {
      continue;  // not against a rule, and never into a lane that leads nowhere
    }
    (turn.kind == map::TurnKind::UTurn ? uTurns : ways).push_back(t);
  }
  const auto& pick = ways.empty() ? uTurns : ways;
  if (pick.empty()) {
    return map::kNone;
  }
  return pick[static_cast<std::size_t>(random_.range(0, static_cast<int>(pick.size())))];
}

void TrafficSim::place(Agent& a) {
  const map::Polyline& path = pathOf(a);
  a.position = path.pointAt(a.along);
  a.heading = map::headingOf(path.directionAt(a.along));
}

bool TrafficSim::freeAt(const glm::vec3& point, float clearance, std::size_t self) const {
  const glm::vec2 p = map::ground(point);
  for (std::size_t i = 0; i < agents_.size(); ++i) {
    if (i != self && glm::distance(map::ground(agents_[i].position), p) < clearance) {
      return false;
    }
  }
  for (const Obstacle& o : obstacles_) {
    if (o.distanceTo(p) < clearance + o.radius) {
      return false;
    }
  }
  return true;
}

bool TrafficSim::respawn(std::size_t index, const std::function<bool(const glm::vec3&)>& allowed) {
  const auto& lanes = map_.lanes();
  for (int attempt = 0; attempt < kSpawnTries; ++attempt) {
    const int lane = random_.range(0, static_cast<int>(lanes.size()));
    const map::Lane& l = lanes[static_cast<std::size_t>(lane)];
    const float length = lengthOf(l.path);
    if (length < kCarLength * 3 || l.turnsOut.empty()) {
      continue;
    }
    const float along = random_.range(kCarLength, length - kCarLength * 2);
    const glm::vec3 point = l.path.pointAt(along);
    if (!freeAt(point, kSpawnClearance, index) || !allowed(point)) {
      continue;
    }
    Agent a;
    a.lane = lane;
    a.along = along;
    a.next = chooseTurn(lane);
    a.cruise = map_.speedClassOf(map_.segments()[static_cast<std::size_t>(l.segment)].road).mph *
               kMphToMs * random_.range(0.8f, 0.95f);
    a.speed = a.cruise * 0.5f;
    place(a);
    agents_[index] = a;
    return true;
  }
  return false;
}

int TrafficSim::spawn(int count, const std::function<bool(const glm::vec3&)>& allowed) {
  allowed_ = allowed;
  int placed = 0;
  for (int i = 0; i < count; ++i) {
    agents_.emplace_back();
    agents_.back().position = glm::vec3(1e9f);  // far from everything until placed
    if (!respawn(agents_.size() - 1, allowed)) {
      agents_.pop_back();
      break;
    }
    ++placed;
  }
  return placed;
}

float TrafficSim::desiredSpeed(const Agent& a) const {
  if (a.turn == map::kNone) {
    return a.cruise;
  }
  switch (map_.turns()[static_cast<std::size_t>(a.turn)].kind) {
    case map::TurnKind::Straight:
      return a.cruise * kStraightShare;
    case map::TurnKind::UTurn:
      return kUTurnSpeed;
    default:
      return std::min(a.cruise, kTurnSpeed);
  }
}

bool TrafficSim::conflictsWithTurn(int turn, std::size_t self) const {
  const auto& crossing = conflicts_[static_cast<std::size_t>(turn)];
  for (std::size_t i = 0; i < agents_.size(); ++i) {
    // A car whose nose is over its line is as good as in its turn.
    const int theirs = crossingTurnOf(agents_[i]);
    if (i == self || theirs == map::kNone) {
      continue;
    }
    if (std::find(crossing.begin(), crossing.end(), theirs) != crossing.end()) {
      return true;
    }
  }
  // The player or a walker on the way across. Most are nowhere near this junction, and the
  // round bounds of the turn say so without measuring along its path.
  const map::Polyline& path = map_.turns()[static_cast<std::size_t>(turn)].path;
  const Bounds& bounds = turnBounds_[static_cast<std::size_t>(turn)];
  for (const Obstacle& o : obstacles_) {
    // A little more than what stops a car on its way (limitAhead), so that a turn begun is
    // not stopped inside the junction by a player who drifts a little nearer.
    const float reach = o.radius + kCarWidth / 2 + kEnterSlack;
    if (glm::distance(o.position, bounds.centre) < bounds.radius + reach + o.halfLength &&
        distanceAlong(path, o) < reach) {
      return true;
    }
  }
  return false;
}

bool TrafficSim::turnsCross(int a, int b) const {
  const auto& crossing = conflicts_[static_cast<std::size_t>(a)];
  return std::find(crossing.begin(), crossing.end(), b) != crossing.end();
}

bool TrafficSim::obstacleComing(int turn, std::size_t self) const {
  const map::Polyline& path = map_.turns()[static_cast<std::size_t>(turn)].path;
  const Bounds& bounds = turnBounds_[static_cast<std::size_t>(turn)];
  const float foresight = std::min(kLongestForesight, kClearLead + path.length() / kTurnSpeed);
  const Agent& me = agents_[self];
  const glm::vec2 heading = map::directionOf(me.heading);
  for (const Obstacle& o : obstacles_) {
    const float speed = glm::length(o.velocity);
    if (speed < kMovingObstacle) {
      continue;
    }
    // A car's way is that of its middle; a longer or wider one (a bus) reaches that much more
    // round it.
    Obstacle moving = o;
    moving.halfLength = std::max(0.0f, o.halfLength - Obstacle::kCarHalfLength);
    const float reach = kCrossingReach + std::max(0.0f, o.radius - Obstacle::kCarRoom);
    // One following this car in its lane is waited for once it is in the way, not before.
    if (glm::dot(o.position - map::ground(me.position), heading) < 0 &&
        glm::dot(o.velocity, heading) > 0) {
      continue;
    }
    if (glm::distance(o.position, bounds.centre) >
        bounds.radius + reach + moving.halfLength + speed * foresight) {
      continue;
    }
    for (float t = kFootSeconds; t <= foresight; t += kFootSeconds) {
      moving.position = o.position + o.velocity * t;
      if (glm::distance(moving.position, bounds.centre) <
              bounds.radius + reach + moving.halfLength &&
          distanceAlong(path, moving) < reach) {
        return true;
      }
    }
  }
  return false;
}

bool TrafficSim::oncomingComing(int turn, std::size_t self) const {
  const map::Turn& mine = map_.turns()[static_cast<std::size_t>(turn)];
  if (mine.kind != map::TurnKind::Left && mine.kind != map::TurnKind::UTurn) {
    return false;
  }
  const map::Junction& junction = map_.junctions()[static_cast<std::size_t>(mine.junction)];
  const map::Control own = junction.arms[static_cast<std::size_t>(mine.fromArm)].control;
  for (std::size_t i = 0; i < agents_.size(); ++i) {
    const Agent& other = agents_[i];
    // Only a car under way is waited for: one standing at its line may be waiting for this one.
    if (i == self || other.turn != map::kNone || other.next == map::kNone ||
        other.speed < kMovingOncoming) {
      continue;
    }
    const map::Turn& theirs = map_.turns()[static_cast<std::size_t>(other.next)];
    if (theirs.junction != mine.junction || theirs.kind == map::TurnKind::Left ||
        theirs.kind == map::TurnKind::UTurn ||
        junction.arms[static_cast<std::size_t>(theirs.fromArm)].control != own ||
        !turnsCross(turn, other.next)) {
      continue;
    }
    if (own == map::Control::Signal && signals_ && signals_(mine.junction, theirs.fromArm) == 0) {
      continue;  // it stops at its own red
    }
    const float toLine = lengthOf(pathOf(other)) - other.along;
    if (toLine < std::max(kOncomingMetres, other.speed * kOncomingSeconds)) {
      return true;
    }
  }
  return false;
}

bool TrafficSim::priorityTrafficComing(int turn, std::size_t self) const {
  const map::Turn& mine = map_.turns()[static_cast<std::size_t>(turn)];
  const map::Junction& junction = map_.junctions()[static_cast<std::size_t>(mine.junction)];
  const auto& crossing = conflicts_[static_cast<std::size_t>(turn)];
  for (std::size_t i = 0; i < agents_.size(); ++i) {
    const Agent& other = agents_[i];
    if (i == self || other.turn != map::kNone || other.next == map::kNone) {
      continue;
    }
    const map::Turn& theirs = map_.turns()[static_cast<std::size_t>(other.next)];
    if (theirs.junction != mine.junction ||
        junction.arms[static_cast<std::size_t>(theirs.fromArm)].control != map::Control::None) {
      continue;
    }
    const float left = lengthOf(pathOf(other)) - other.along;
    if (left < kPriorityLook &&
        std::find(crossing.begin(), crossing.end(), other.next) != crossing.end()) {
      return true;
    }
  }
  return false;
}

bool TrafficSim::exitHasRoom(int turn, std::size_t self) const {
  const int lane = map_.turns()[static_cast<std::size_t>(turn)].toLane;
  constexpr float kRoom = kCarLength * 1.5f + kGap;  // m of the lane beyond the junction
  for (std::size_t i = 0; i < agents_.size(); ++i) {
    const Agent& other = agents_[i];
    if (i != self && other.turn == map::kNone && other.lane == lane && other.along < kRoom) {
      return false;
    }
  }
  // The player's car or a walker standing just beyond the junction: wait at the line rather
  // than stop across the junction behind it.
  const map::Polyline& path = map_.lanes()[static_cast<std::size_t>(lane)].path;
  // The points looked at lie within kRoom of the lane's start, so an obstacle further from it
  // than that and its own reach cannot be in the way; most of them are, and are passed over.
  constexpr float kSlack = 0.5f;  // m more, so that rounding never passes over one in the way
  const glm::vec2 start = map::ground(path.pointAt(0));
  nearExit_.clear();
  for (const Obstacle& o : obstacles_) {
    if (glm::distance(o.position, start) < kRoom + o.reach() + kCarWidth / 2 + kSlack) {
      nearExit_.push_back(&o);
    }
  }
  if (nearExit_.empty()) {
    return true;
  }
  for (float along = 0; along <= kRoom; along += kSampleStep) {
    const glm::vec2 p = map::ground(path.pointAt(along));
    for (const Obstacle* o : nearExit_) {
      if (o->distanceTo(p) < o->radius + kCarWidth / 2) {
        return false;
      }
    }
  }
  return true;
}

bool TrafficSim::mayEnter(std::size_t index) const {
  const Agent& a = agents_[index];
  if (a.next == map::kNone) {
    return false;
  }
  const map::Turn& turn = map_.turns()[static_cast<std::size_t>(a.next)];
  const map::Junction& junction = map_.junctions()[static_cast<std::size_t>(turn.junction)];
  const map::Control control = junction.arms[static_cast<std::size_t>(turn.fromArm)].control;
  const float toLine = holdAt(a) - a.along;
  switch (control) {
    case map::Control::Signal: {
      const int state = signals_ ? signals_(turn.junction, turn.fromArm) : 2;
      const bool cannotStop = a.speed * a.speed / (2 * kHardBrake) > toLine;
      if (state == 0 || (state == 1 && !cannotStop) || oncomingComing(a.next, index)) {
        return false;
      }
      break;
    }
    case map::Control::Stop:
      if (!a.hasStopped || priorityTrafficComing(a.next, index)) {
        return false;
      }
      break;
    case map::Control::Yield:
      if (priorityTrafficComing(a.next, index)) {
        return false;
      }
      break;
    case map::Control::None:
      if (oncomingComing(a.next, index)) {
        return false;
      }
      break;
  }
  return !conflictsWithTurn(a.next, index) && exitHasRoom(a.next, index) &&
         !obstacleComing(a.next, index);
}

float TrafficSim::limitAhead(std::size_t index, float speed) const {
  const Agent& a = agents_[index];
  const float look = kLookMin + speed * speed / (2 * kComfortBrake) + kCarLength;
  float free = look;
  // The points ahead: the rest of this path, then the turn it will take and the lane beyond
  // (or, in a turn, the lane it leads to). Looking past a short turn sees what stands just
  // round a bend or beyond a junction while there is still room to stop for it.
  std::array<const map::Polyline*, 3> chain{&pathOf(a), nullptr, nullptr};
  if (a.turn == map::kNone && a.next != map::kNone) {
    const map::Turn& turn = map_.turns()[static_cast<std::size_t>(a.next)];
    chain[1] = &turn.path;
    chain[2] = &map_.lanes()[static_cast<std::size_t>(turn.toLane)].path;
  } else if (a.turn != map::kNone) {
    const map::Turn& turn = map_.turns()[static_cast<std::size_t>(a.turn)];
    chain[1] = &map_.lanes()[static_cast<std::size_t>(turn.toLane)].path;
  }
  std::size_t link = 0;
  float start = -a.along;  // metres ahead of the car where chain[link] begins
  // Only what stands within reach of the points ahead can be in the way: the points lie no
  // further from the car than the look-ahead.
  const glm::vec2 here = map::ground(a.position);
  nearAgents_.clear();
  for (std::size_t i = 0; i < agents_.size(); ++i) {
    const glm::vec2 there = map::ground(agents_[i].position);
    if (i != index && glm::distance(there, here) < look + kOnPath) {
      nearAgents_.push_back(there);
    }
  }
  nearObstacles_.clear();
  for (const Obstacle& o : obstacles_) {
    if (glm::distance(o.position, here) < look + o.reach() + kCarWidth / 2) {
      nearObstacles_.push_back(o);
    }
  }
  // With nothing near, no point ahead can be blocked: the walk along the path is skipped.
  const bool anyNear = !nearAgents_.empty() || !nearObstacles_.empty();
  for (float s = kSampleStep; anyNear && s < look; s += kSampleStep) {
    while (link < chain.size() && chain[link] != nullptr && s - start > chain[link]->length()) {
      start += chain[link]->length();
      ++link;
    }
    if (link == chain.size() || chain[link] == nullptr) {
      break;
    }
    const glm::vec2 p = map::ground(chain[link]->pointAt(s - start));
    for (const glm::vec2& other : nearAgents_) {
      if (glm::distance(other, p) < kOnPath) {
        return std::min(free, s - kCarLength);
      }
    }
    for (const Obstacle& o : nearObstacles_) {
      if (o.distanceTo(p) < o.radius + kCarWidth / 2) {
        return std::min(free, s - kCarLength / 2 - o.radius);
      }
    }
  }
  // The line ahead matters once it is nearer than anything else that limits the car.
  const float toLine = holdAt(a) - a.along - 0.5f + kGap;
  if (a.turn == map::kNone && !a.committed && toLine < free && !mayEnter(index)) {
    free = toLine;
  }
  return free;
}

void TrafficSim::advance(Agent& a, float distance) {
  a.along += distance;
  while (a.along > lengthOf(pathOf(a))) {
    const float over = a.along - lengthOf(pathOf(a));
    if (a.turn == map::kNone) {
      a.turn = a.next;
      a.along = over;
    } else {
      a.lane = map_.turns()[static_cast<std::size_t>(a.turn)].toLane;
      a.turn = map::kNone;
      a.next = chooseTurn(a.lane);
      a.hasStopped = false;
      a.committed = false;
      a.stoppedAt = 0;
      a.along = over;
      const map::Lane& l = map_.lanes()[static_cast<std::size_t>(a.lane)];
      const float limit =
          map_.speedClassOf(map_.segments()[static_cast<std::size_t>(l.segment)].road).mph *
          kMphToMs;
      a.cruise = limit * random_.range(0.8f, 0.95f);
      if (a.next == map::kNone) {
        a.along = std::min(a.along, lengthOf(l.path));
        return;
      }
    }
  }
}

void TrafficSim::step(float dt) {
  time_ += dt;
  for (std::size_t i = 0; i < agents_.size(); ++i) {
    Agent& a = agents_[i];
    if (a.turn == map::kNone && a.next == map::kNone) {
      respawn(i, allowed_);  // a lane that leads nowhere: it leaves the town and another comes
      continue;
    }
    if (a.held) {
      a.speed = 0;
      a.brake = 1;
      continue;
    }
    const float free = limitAhead(i, a.speed);
    const float safe = std::sqrt(2 * kComfortBrake * std::max(0.0f, free - kGap));
    const float target = std::min(desiredSpeed(a), safe);
    const float before = a.speed;
    if (target > a.speed) {
      a.speed = std::min(target, a.speed + kAccel * dt);
    } else {
      a.speed = std::max(target, a.speed - kHardBrake * dt);
    }
    if (free <= kGap * 0.5f) {
      a.speed = 0;
    }
    a.brake = a.speed < before - 0.01f || a.speed < 0.05f ? 1.0f : 0.0f;
    a.waiting = a.speed < 0.05f;
    // The full stop a stop line asks for.
    const float toLine = lengthOf(pathOf(a)) - a.along;
    if (a.turn == map::kNone && a.waiting && toLine < kAtLine + kGap) {
      a.stoppedAt += dt;
      a.hasStopped = a.hasStopped || a.stoppedAt >= kStopWait;
    }
    float move = a.speed * dt;
    // Whether to go on is settled as the nose reaches the line, so a car that waits stands
    // behind the line rather than half over it, in the way of the cars turning across it.
    if (a.turn == map::kNone && !a.committed && a.along + move > holdAt(a)) {
      if (!mayEnter(i)) {
        move = std::max(0.0f, holdAt(a) - a.along);
        a.speed = 0;
      } else if (a.next != map::kNone) {
        a.committed = true;
        const map::Turn& turn = map_.turns()[static_cast<std::size_t>(a.next)];
        if (signals_ &&
            map_.junctions()[static_cast<std::size_t>(turn.junction)]
                    .arms[static_cast<std::size_t>(turn.fromArm)]
                    .control == map::Control::Signal &&
            signals_(turn.junction, turn.fromArm) == 0) {
          ++events_.redLightsRun;
        }
      }
    }
    advance(a, move);
    place(a);
    a.blinker = 0;
    const int upcoming = a.turn != map::kNone ? a.turn : a.next;
    if (upcoming != map::kNone) {
      const map::TurnKind kind = map_.turns()[static_cast<std::size_t>(upcoming)].kind;
      if (a.turn != map::kNone || toLine < 30.0f) {
        a.blinker = kind == map::TurnKind::Left || kind == map::TurnKind::UTurn ? -1
                    : kind == map::TurnKind::Right                              ? 1
                                                                                : 0;
      }
    }
  }
}

}  // namespace game::traffic
