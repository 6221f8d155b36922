#pragma once
// The probe's `devtool crowd CARS WALKERS`: loads the running level's town with more road users,
// to see how the game copes with a busy town. It tops the traffic up to CARS cars and places
// WALKERS lane walkers on the pavements, spread over the town's roads. Answers `cars` and
// `walkers`, the numbers now in the town.
#include <nlohmann/json.hpp>

#include "command_line.h"

namespace probe {

class Session;

nlohmann::json crowdCommand(Session& session, const CommandLine& command);

}  // namespace probe
