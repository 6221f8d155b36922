#pragma once
// Coin sums in 32-bit settings: a sum past the limit stops there instead of wrapping round to a
// huge debt (a player who farms coins for years must not end up at -2 billion).
#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

inline std::int32_t saturatingAdd(std::int32_t value, std::int64_t delta) {
  constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kHigh = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(std::int64_t{value} + delta, kLow, kHigh));
}

}  // namespace game
