#pragma once
// The stored text of a moment ("DateString"), as every earlier version wrote it: the decimal text
// of a signed 64-bit number whose top bit marks a local time and whose bits 0 to 61 count
// 100-nanosecond ticks of the UTC instant since 0001-01-01 00:00:00. The text is so negative.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

using TimePoint = std::chrono::system_clock::time_point;

std::string encodeDateString(TimePoint instant);
// Nullopt for a text that is no such number, or a moment the clock cannot hold.
std::optional<TimePoint> decodeDateString(std::string_view text);

}  // namespace game
