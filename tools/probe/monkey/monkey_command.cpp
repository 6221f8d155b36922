/*
 * Checks the seed and the seconds, then plays a fresh Monkey on the session and returns its
 * report.
 */
#include "monkey/monkey_command.h"

#include <cmath>

#include "monkey/monkey.h"
#include "probe_session.h"

namespace probe {

namespace {
constexpr double kMaxSeconds = 24 * 3600;  // a day of game time in one command
}

nlohmann::json monkeyCommand(Session& session, const CommandLine& command) {
  if (command.words.size() != 2) {
    throw CommandError{"usage: monkey SEED SECONDS"};
  }
  double seed = number(command, 0, "seed");
  double seconds = number(command, 1, "seconds");
  // The seed arrives as a double, so 1.5 is refused here; the cast below would cut it to 1.
  if (seed < 0 || seed != std::floor(seed) || seconds < 0 || seconds > kMaxSeconds) {
    throw CommandError{"the seed is a whole number from 0, the seconds at most a day"};
  }
  Monkey monkey(session, static_cast<std::uint64_t>(seed));
  return monkey.play(seconds);
}

}  // namespace probe
