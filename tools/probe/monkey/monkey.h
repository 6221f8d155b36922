#pragma once
// A seeded random player. It plays the whole game as a careless player would: taps whatever
// the screen offers, drags, presses keys and the back key, leaves and returns to the game,
// resizes the window, starts levels and drives in them. After every move it looks for the
// faults a player would meet: a coin balance below zero, or a screen with nothing to tap that
// the back key cannot leave. A crash or a sanitizer report ends the process, and the seed
// replays the same run.
#include <deque>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace probe {

class Session;

class Monkey {
 public:
  Monkey(Session& session, std::uint64_t seed);
  // Plays for `seconds` of game time or until the first fault; the answer's "faults" is empty
  // when none was found.
  nlohmann::json play(double seconds);

 private:
  using Json = nlohmann::json;

  void move();
  void tapSomething(const Json& actions);
  void drag();
  void pressKey();
  void leaveAndReturn();
  void resize();
  void startLevel();
  void drive();
  void wait(double seconds);
  Json ask(const std::string& command);
  Json state();
  double gameSeconds();
  void check();
  void checkWayOut(const Json& actions);
  void fault(const std::string& what);
  double uniform(double low, double high);
  int below(int count);

  Session& session_;
  std::mt19937_64 random_;
  std::vector<std::string> levels_;
  std::deque<std::string> recent_;  // the last commands, to show with a fault
  Json faults_ = Json::array();
  Json lastState_;
  double emptySince_ = -1;  // game seconds since the screen last offered a tap; -1 while it does
  std::set<std::string> visited_;  // active scenes seen
  long moves_ = 0;
  long commands_ = 0;
  long levelsStarted_ = 0;
  long drives_ = 0;
  int width_ = 1280;  // the window's drawable pixels, as the last resize left them
  int height_ = 720;
};

}  // namespace probe
