#pragma once
// The test driver: plays the running level to its end through the on-screen controls only. It
// reads whatever it likes (the car, the route, the HUD's state) but acts as a player's fingers
// do: it holds the pedals, turns the wheel, and taps the belt, the blinkers and the messages.
#include <functional>
#include <string>

namespace app {
class GameHost;
}

namespace probe {

struct DriveResult {
  std::string result;  // "won", "lost" or "timeout"
  int stars = 0;
  int rulesBroken = 0;
  int collisions = 0;
  double seconds = 0;
  double metres = 0;
};

struct DriveOptions {
  bool lawful = true;
  double maxSeconds = 600;
};

class TestDriver {
 public:
  // `stepFrame` runs one frame of the game (and whatever the caller measures with it).
  TestDriver(app::GameHost& game, std::function<void()> stepFrame, double framesPerSecond);

  // Throws std::runtime_error when no level with a car is running.
  DriveResult drive(const DriveOptions& options);

 private:
  app::GameHost& game_;
  std::function<void()> stepFrame_;
  double frameSeconds_;
};

}  // namespace probe
