#pragma once
// The probe's `devtool`: opens a developer test scene and reads the tools' results.
//   devtool open SCENE   loads the test scene and returns once its first level runs (at once
//                        for the scenes without a level)
//   devtool show OBJECT  shows a tool that waits hidden, such as "InterimTester"
//   devtool log          `lines` [[colour, text]] and the `red` and `green` counts so far
//   devtool crowd CARS WALKERS  more traffic and walkers in the running town (crowd_command.h)
#include <nlohmann/json.hpp>

#include "command_line.h"

namespace probe {

class Session;

nlohmann::json devtoolCommand(Session& session, const CommandLine& command);

}  // namespace probe
