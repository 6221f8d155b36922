#pragma once
// `monkey SEED SECONDS`: a seeded random player for that many seconds of game time.
#include <nlohmann/json.hpp>

#include "command_line.h"

namespace probe {

class Session;

nlohmann::json monkeyCommand(Session& session, const CommandLine& command);

}  // namespace probe
