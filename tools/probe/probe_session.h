#pragma once
// One probe run: the game, headless, on a simulated clock, and the commands that drive it.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "app/game_host.h"
#include "command_line.h"
#include "driver/test_driver.h"
#include "log_capture.h"

namespace probe {

class Session {
 public:
  explicit Session(app::Options options);
  ~Session();

  std::string start();
  // Runs one command line; returns its one-line JSON answer, or nothing for a blank line.
  std::string run(const std::string& line);

  // Runs frames of the simulated clock for `seconds`.
  void advance(double seconds);
  app::GameHost& game() { return *game_; }

 private:
  using Json = nlohmann::json;
  using Handler = std::function<Json(const CommandLine&)>;

  void addCommands();
  void stepFrame();
  Json commandWait(const CommandLine& command);
  Json commandTap(const CommandLine& command);
  Json commandKey(const CommandLine& command);
  Json commandTouch(const CommandLine& command);
  Json commandTilt(const CommandLine& command);
  Json commandType(const CommandLine& command);
  Json commandForeground(const CommandLine& command);
  Json commandPush(const CommandLine& command);
  Json commandState(const CommandLine& command);
  Json commandGet(const CommandLine& command);
  Json commandEvents(const CommandLine& command);
  Json commandShot(const CommandLine& command);
  Json commandLevel(const CommandLine& command);
  Json commandRoute(const CommandLine& command);
  Json commandDrive(const CommandLine& command);
  Json commandBench(const CommandLine& command);
  DriveResult driveLevel(bool lawful, double seconds, const std::function<void()>& frame);
  bool tapIfThere(const std::string& action);
  bool controlsShowing();
  void collectAlerts();

  app::Options options_;
  std::unique_ptr<engine::SimulatedClock> clock_;
  std::unique_ptr<app::GameHost> game_;
  LogCapture logs_;
  std::map<std::string, Handler> commands_;
  std::set<int> alertsSeen_;
  Json alerts_ = Json::array();
};

// Thrown by a command for an answer of {"ok":false,"error":...}.
struct CommandError {
  std::string message;
};

// The command's word at `index` as a number; a CommandError naming `what` otherwise.
double number(const CommandLine& command, size_t index, const char* what);

}  // namespace probe
