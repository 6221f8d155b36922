/*
 * Fills in the start-up part of the shared `run` state and answers small questions from it.
 * Start() reads the tilt step stored under the current car's key, then copies the advertising data
 * if there is some. SteeringFactor() later turns that step into a factor, and the chapter texts
 * follow `run.curMode`. Before Start() the queries work on the defaults of `run`.
 */
#include "game/state/zel_game_constants.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "game/state/prefs.h"

namespace game {

namespace {

constexpr float kDefaultStoredTiltStep = 1.0f;

// Keeps a step inside the 12-entry table: 40 becomes 11, -3 becomes 0.
int clampedStep(int step) {
  const int last = static_cast<int>(ZelGameConstants::sensitivity.size()) - 1;
  return std::clamp(step, 0, last);
}

}  // namespace

std::vector<std::int32_t> doubleCoinsBonusSeed() {
  return ZelGameConstants::run.DoubleCoinsBonus;
}

float runningApplicationVersion() {
  return ZelGameConstants::run.ApplicationVersion;
}

void ZelGameConstants::Start(const std::optional<AdvertisingInfo>& advertising) {
  auto& store = Prefs::store();
  const std::string key = std::string(KEY_SENSITIVITY) + store.getString(CurrentCar.key);
  float step = store.getFloat(key, kDefaultStoredTiltStep);
  // std::clamp hands NaN back unchanged, and converting NaN to int is undefined, so it is replaced
  // first.
  if (!std::isfinite(step)) {
    step = kDefaultStoredTiltStep;
  }
  // Clamp before the conversion: a float outside int's range would not convert at all.
  const float last = static_cast<float>(sensitivity.size() - 1);
  run.tiltSensitivity = clampedStep(static_cast<int>(std::clamp(step, 0.0f, last)));
  if (!advertising) {
    return;
  }
  run.advertisingID = advertising->id;
  run.limitTracking = advertising->limitTracking;
}

float ZelGameConstants::SteeringFactor() {
  // Clamped again because `run` is public and may have changed since Start(); step 5 gives 1.0.
  return sensitivity[static_cast<std::size_t>(clampedStep(run.tiltSensitivity))];
}

std::string ZelGameConstants::GetCurrentChapterName() {
  switch (run.curMode) {
    case ChapterMode::PRAVEL:
      return "Pravel";
    case ChapterMode::CHALLENGES:
      return "Challenges";
    case ChapterMode::NIGHT:
      return "Night Driving";
    default:
      return "Free Drive";
  }
}

std::string ZelGameConstants::GetCurrentChapterFormattedString() {
  return fmt::format("Chapter {}:{}", GetCurrentChapterName(), LastUnlockedLevel.get());
}

std::string ZelGameConstants::GetCurrentDate(std::chrono::system_clock::time_point now) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  constexpr int kTmYearBase = 1900;
  // tm_mon counts from 0 and tm_year from 1900, so month 2, day 5, year 124 gives "3/5/2024".
  return fmt::format("{}/{}/{}", local.tm_mon + 1, local.tm_mday, local.tm_year + kTmYearBase);
}

}  // namespace game
