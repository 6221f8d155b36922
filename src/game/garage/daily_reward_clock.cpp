/*
 * Decides from two stored values and a supplied time source whether a reward is due, and records a
 * claim. The queries read the store on each call, so separate clocks over the same store agree.
 * Claim relies on availableReward for its decision, then moves both stored values forward
 * together.
 */
#include "game/garage/daily_reward_clock.h"

#include <cstdio>
#include <ctime>

#include <spdlog/spdlog.h>

#include "game/state/prefs.h"

namespace game {

std::string DailyRewardClock::FormatTime(std::int64_t unixSeconds) {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S.0000000Z", &utc);
  return text;
}

// Reading stops after the whole seconds, so the fraction and the "Z" are ignored.
std::optional<std::int64_t> DailyRewardClock::ParseTime(std::string_view text) {
  std::tm utc{};
  int fields = std::sscanf(std::string(text).c_str(), "%d-%d-%dT%d:%d:%d", &utc.tm_year,
                           &utc.tm_mon, &utc.tm_mday, &utc.tm_hour, &utc.tm_min, &utc.tm_sec);
  if (fields != 6) {
    return std::nullopt;
  }
  // std::tm counts years from 1900 and months from 0. timegm reads the fields as UTC, matching
  // gmtime_r in FormatTime, so the phone's time zone does not shift the result.
  utc.tm_year -= 1900;
  utc.tm_mon -= 1;
  return static_cast<std::int64_t>(timegm(&utc));
}

int DailyRewardClock::lastReward() const {
  return Prefs::store().getInt(std::string(KEY_LASTREWARD), 0);
}

std::optional<std::int64_t> DailyRewardClock::lastClaim() const {
  const std::string stored = Prefs::store().getString(std::string(KEY_LASTREWARDTIME), "");
  // A time that is missing or does not parse gives nullopt, which availableReward treats as
  // nothing to wait for.
  return stored.empty() ? std::nullopt : ParseTime(stored);
}

int DailyRewardClock::availableReward() const {
  const int next = lastReward() + 1;
  if (next > rewards_) {
    return 0;
  }
  const auto last = lastClaim();
  if (!last) {
    return next;
  }
  // 86399 seconds give 0 days and nothing is due; 200000 give 2, yet still only the next reward,
  // so missed days neither skip nor restart the series.
  const std::int64_t days = (now_() - *last) / kDaySeconds;  // towards zero: set back is 0 or less
  return days >= 1 ? next : 0;
}

std::int64_t DailyRewardClock::secondsToNext() const {
  const auto last = lastClaim();
  if (!last || availableReward() > 0) {
    return 0;
  }
  // With the clock set back the wait exceeds a day: a claim at 1000 seen at 400 leaves 87000
  // seconds.
  const std::int64_t left = *last + kDaySeconds - now_();
  return left > 0 ? left : 0;
}

std::optional<int> DailyRewardClock::Claim() {
  const int reward = availableReward();
  if (reward < 1) {
    spdlog::info("Error! The player is trying to claim the same reward twice.");
    return std::nullopt;
  }
  Prefs::store().setInt(std::string(KEY_LASTREWARD), reward);
  Prefs::store().setString(std::string(KEY_LASTREWARDTIME), FormatTime(now_()));
  return reward;
}

}  // namespace game
