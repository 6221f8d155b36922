#pragma once
// The claim clock under the daily-reward panel: one claim a day. It keeps the number of the last
// reward claimed ("LastReward", 1 based) and when ("LastRewardTime", ISO 8601 with fractional
// seconds). The first reward is due at once; each later one once a whole day has passed since
// the last claim. A clock set back before the last claim makes nothing due.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class DailyRewardClock {
 public:
  static constexpr std::string_view KEY_LASTREWARD = "LastReward";
  static constexpr std::string_view KEY_LASTREWARDTIME = "LastRewardTime";
  static constexpr std::int64_t kDaySeconds = 86400;

  // `rewards`: how many rewards the clock hands out; `now`: Unix seconds.
  DailyRewardClock(int rewards, std::function<std::int64_t()> now)
      : rewards_(rewards), now_(std::move(now)) {}

  // The reward that can be claimed now (1 based), 0 when none.
  int availableReward() const;
  int lastReward() const;
  // Seconds until the next reward is due; 0 when one is due now.
  std::int64_t secondsToNext() const;
  // Claims the reward due: writes the clock's keys without saving (the caller saves once with
  // the payment) and returns its number; nullopt and nothing written when none is due.
  std::optional<int> Claim();

  static std::string FormatTime(std::int64_t unixSeconds);
  static std::optional<std::int64_t> ParseTime(std::string_view text);

 private:
  std::optional<std::int64_t> lastClaim() const;
  int rewards_;
  std::function<std::int64_t()> now_;
};

}  // namespace game
