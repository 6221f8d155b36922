/*
 * Computes a score figure from best time, time limit and damage, and logs it once at start.
 */
#include "game/devtools/cal_time.h"

#include <cmath>

#include <fmt/format.h>

#include "game/devtools/dev_log.h"

namespace game::devtools {

namespace {
constexpr double kFullLives = 3;
constexpr double kDamageWeight = 0.35;
}  // namespace

double Caltime::idealTime(int best, int max, int damage) {
  // With best 25, max 100 and damage 1, share is 0.25 and the result 0.5 / 1.7, about 0.29.
  const double share = max != 0 ? static_cast<double>(best) / max : 0.0;
  return (1 - std::sqrt(share)) / ((kFullLives - damage) * kDamageWeight + 1);
}

void Caltime::start() {
  timeRemaining = maxTimeInSeconds - besttime;
  DevLog::plain(
      fmt::format("ideal time:{:g}", idealTime(besttime, maxTimeInSeconds, currentDamage)));
}

}  // namespace game::devtools
