#pragma once
// The signal heads of one junction, cycling through the map's phases: each phase gives some arms
// green for its seconds, then amber, then a short all-red before the next phase. Every other arm
// stays red. The cycle runs on scaled level time, so pausing the game holds the lights.
//
// Others read it: rule zones ask whether an arm is red, AI traffic whether it may go. A level
// can hand it objects that must be active only while an arm shows red (a red-light detector).
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace game {

enum class SignalState { Red, Amber, Green };

class TrafficLight : public engine::Component {
 public:
  struct Phase {
    std::vector<int> greenArms;  // indices into `armRoads`
    float seconds = 0;           // green time
  };
  // What one arm shows: the lit lamp objects of its heads, one of which is active at a time.
  struct Lamps {
    engine::Ref<engine::Object> red;
    engine::Ref<engine::Object> amber;
    engine::Ref<engine::Object> green;
  };

  std::string junction;               // the map's junction name, e.g. "Oak & Elm"
  std::vector<std::string> armRoads;  // the road of each arm, as the map lists the arms
  std::vector<Phase> phases;
  float amberSeconds = 3;
  float allRedSeconds = 1;
  float offsetSeconds = 0;   // where in its cycle the light stands when the level starts
  std::vector<Lamps> lamps;  // per arm; may be empty (a light nobody sees)

  // The light of one arm at this moment. An arm index out of range reads red.
  SignalState stateOf(int arm) const;
  // The light for traffic arriving on `road`: green if any of its arms is green, else amber if
  // any is amber, else red. An unknown road reads red.
  SignalState stateOf(std::string_view road) const;
  int armOf(std::string_view road) const;  // the first arm on that road, or -1
  // The same, at a given time in seconds into the cycle (for tests and planners).
  SignalState stateAt(int arm, double seconds) const;
  double cycleSeconds() const;
  // Seconds until the arm's light next changes.
  double secondsToChange(int arm) const;

  // `object` is made active while `arm` is red and inactive otherwise.
  void activeWhileRed(int arm, engine::Ref<engine::Object> object);

  // The light of the named junction in the loaded scenes, or null.
  static TrafficLight* find(const engine::World& world, std::string_view junction);

  void start() override;
  void update() override;

 private:
  double now() const;
  void show();

  struct Watched {
    int arm = 0;
    engine::Ref<engine::Object> object;
  };
  std::vector<Watched> whileRed_;
  std::vector<SignalState> shown_;
};

}  // namespace game
