#pragma once
// Town traffic as a simulation of its own, on the map's lanes and turns: cars keep their
// distance, slow for curves, stop at red and amber lights and at stop lines, give way to the
// arms that have priority and, turning left, to oncoming cars, never enter a junction while a
// crossing move is in it or the lane beyond is full, and wait for whatever stands in their way (the
// player's car, people on a crossing). It knows no scene objects, so it can run minutes of town in
// a test; TrafficSystem puts it into a level.
#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/time/random.h"
#include "game/map/map_model.h"

namespace game::traffic {

struct Agent {
  int lane = map::kNone;  // the lane it is on, or arrives from while in a turn
  int turn = map::kNone;  // the turn it is on, or kNone
  int next = map::kNone;  // the turn it will take at the end of its lane
  float along = 0;        // metres along the lane's or the turn's path
  float speed = 0;        // m/s
  float cruise = 10;      // m/s it likes on this lane
  double stoppedAt = 0;   // seconds the line stop began (stop signs)
  bool hasStopped = false;
  glm::vec3 position{0};
  float heading = 0;       // degrees
  float brake = 0;         // 0..1, how hard it brakes (for the lamps)
  int blinker = 0;         // -1 left, 1 right, 0 none
  bool waiting = false;    // held by a light, a line or a queue
  bool held = false;       // stopped from outside (a stop marker); it stands until released
  bool committed = false;  // its nose has passed the line: it drives on into the junction
};

// Something traffic must not drive into: the player's car, a walker. A round one, or a long one
// (a car) as the points within `radius` of a line `halfLength` either side of `position` along
// `axis`, so that a car standing across a lane is seen by its nose as well as its middle.
struct Obstacle {
  glm::vec2 position{0};
  float radius = 1;
  glm::vec2 axis{0, 1};   // unit, on the ground
  float halfLength = 0;   // m
  glm::vec2 velocity{0};  // m/s on the ground: where a car under way will be in a moment

  // Metres from `p` to the obstacle's middle line (0 on it).
  float distanceTo(const glm::vec2& p) const;
  // How far from `position` any of it reaches.
  float reach() const { return radius + halfLength; }

  // A vehicle other than traffic's own (the player's, a level's, a towed trailer) whose middle
  // stands at `position`, facing `headingDegrees`, `halfLength` m from its middle to either end
  // and `halfWidth` m to either side, with room to spare around it. One of a car's size keeps
  // the room of a car; a longer or wider one (a bus, a truck) gets what it has more on top.
  static Obstacle vehicle(const glm::vec2& position, float headingDegrees, float halfLength,
                          float halfWidth);
  // A vehicle of a car's size.
  static Obstacle car(const glm::vec2& position, float headingDegrees);
  // The room is its half width and a little: with a town car's half width it stays below the
  // spacing of two lanes (3.2 m at the narrowest), so a car in the next lane, oncoming or
  // alongside, is not in a town car's way. Nose and tail keep 3.8 m from the middle.
  static constexpr float kCarRoom = 1.6f;        // m kept from a car's middle line
  static constexpr float kCarHalfLength = 2.2f;  // m of that line either side of its middle
  // A vehicle up to 5.2 m by 2 m (the everyday cars of the garage, and the level's cars) gets
  // the room above, so that it is waited for as a car always was.
  static constexpr float kCarSizedHalfLength = 2.6f;  // m
  static constexpr float kCarSizedHalfWidth = 1.0f;   // m
};

// The turn a car is driving, or has committed itself to with its nose over the line; kNone.
int crossingTurnOf(const Agent& a);

struct TrafficEvents {
  int redLightsRun = 0;  // entries into a junction against a red light (must stay 0)
};

class TrafficSim {
 public:
  static constexpr float kCarLength = 4.4f;  // m
  static constexpr float kCarWidth = 1.9f;   // m
  static constexpr float kGap = 2.5f;        // m kept to the car ahead when standing

  // `mayGo` answers whether traffic arriving on arm `arm` of junction `junction` sees green
  // (signalled arms only); `amber` whether it sees amber.
  using SignalQuery = std::function<int(int junction, int arm)>;  // 0 red, 1 amber, 2 green

  TrafficSim(const map::MapModel& map, std::uint64_t seed);

  void setSignals(SignalQuery query) { signals_ = std::move(query); }
  void setObstacles(std::vector<Obstacle> obstacles) { obstacles_ = std::move(obstacles); }

  // Places up to `count` cars on free lane places that `allowed` accepts (out of the player's
  // view); returns how many were placed.
  int spawn(int count, const std::function<bool(const glm::vec3&)>& allowed);
  // Moves one car to a free place that `allowed` accepts; false when none was found.
  bool respawn(std::size_t index, const std::function<bool(const glm::vec3&)>& allowed);
  void step(float dt);  // seconds

  const std::vector<Agent>& agents() const { return agents_; }
  Agent& agent(std::size_t index) { return agents_[index]; }
  const TrafficEvents& events() const { return events_; }
  double time() const { return time_; }
  const map::MapModel& map() const { return map_; }
  // True when turns `a` and `b` of one junction cross or merge, so that one must wait for the
  // other; turns out of one lane follow each other and never cross.
  bool turnsCross(int a, int b) const;

 private:
  const map::Polyline& pathOf(const Agent& a) const;
  // Metres along its lane where a car waiting at the line stands: nose at the line, never over.
  float holdAt(const Agent& a) const;
  float desiredSpeed(const Agent& a) const;
  float limitAhead(std::size_t index, float speed) const;
  bool mayEnter(std::size_t index) const;
  bool conflictsWithTurn(int turn, std::size_t self) const;
  bool priorityTrafficComing(int turn, std::size_t self) const;
  // Turning left: an oncoming car going straight on or right that is about to reach the junction.
  bool oncomingComing(int turn, std::size_t self) const;
  // A car under way that would cross the turn's path before this one has cleared it.
  bool obstacleComing(int turn, std::size_t self) const;
  bool exitHasRoom(int turn, std::size_t self) const;
  int chooseTurn(int lane);
  void advance(Agent& a, float distance);
  void place(Agent& a);
  bool freeAt(const glm::vec3& point, float clearance, std::size_t self) const;

  // A circle on the ground around a path.
  struct Bounds {
    glm::vec2 centre{0};
    float radius = 0;
  };
  static Bounds boundsOf(const map::Polyline& path);

  const map::MapModel& map_;
  engine::Random random_;
  std::function<bool(const glm::vec3&)> allowed_ = [](const glm::vec3&) { return true; };
  SignalQuery signals_;
  std::vector<Obstacle> obstacles_;
  std::vector<Agent> agents_;
  std::vector<std::vector<int>> conflicts_;  // per turn: turns of its junction whose paths cross
  std::vector<Bounds> turnBounds_;           // per turn
  // limitAhead's lists of what stands near the car it looks for, kept to save allocations.
  mutable std::vector<glm::vec2> nearAgents_;
  mutable std::vector<Obstacle> nearObstacles_;
  mutable std::vector<const Obstacle*> nearExit_;  // exitHasRoom's, near the lane it looks at
  TrafficEvents events_;
  double time_ = 0;
};

}  // namespace game::traffic
