#pragma once
// The time of a world-clock web service, for scenes that must not trust the device clock. The
// reply is JSON with "currentDateTime" as "yyyy-MM-ddTHH:mm" and a UTC offset ("+05:30",
// "-08:00"); minutes only, so the device clock's seconds are added. An impossible date or time, a
// reply that is no such record, or a failed request takes the failure path: up to three retries,
// 2 seconds apart, then the error.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/routine.h"

namespace game {

struct WorldClockTime {
  std::int64_t utcSeconds = 0;  // Unix seconds of the service's time, seconds from the device
  int offsetMinutes = 0;        // the service's UTC offset
};

// "currentDateTime" in the exact form, as Unix seconds (UTC); nothing for anything else, also
// 31 April, 25:00 or an offset beyond 14 hours.
std::optional<WorldClockTime> ParseWorldClockText(std::string_view text);
// A reply text: the record's time plus `deviceSecond` (0..59), or nothing when unreadable.
std::optional<WorldClockTime> ReadWorldClockReply(std::string_view body, int deviceSecond);

// Unix seconds of a calendar date and time taken as UTC; nothing for an impossible one.
std::optional<std::int64_t> UtcSecondsOf(int year, int month, int day, int hour, int minute,
                                         int second);

struct WorldClockState {
  static constexpr int maxRetries = 3;
  int connectrionRetries = 0;  // retries made, from 0
  bool isInitialized = false;
  bool isErrorConnect = false;
  std::string errorMessage;
  WorldClockTime now;
};

// Reads the clock into `state`: waits `waitSeconds` of real time, sends the GET, and on a failure
// retries while retries are left. `deviceSecond` gives the device clock's current second.
engine::Routine ReadWorldClock(std::string url, WorldClockState& state,
                               std::function<int()> deviceSecond, double waitSeconds);

}  // namespace game
