#include "game/state/date_string.h"

#include <charconv>
#include <limits>

namespace game {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr std::uint64_t kLocalKind = 0x8000'0000'0000'0000ull;  // bits 63..62 = 10
constexpr std::uint64_t kKindMask = 0xC000'0000'0000'0000ull;
constexpr std::uint64_t kTicksMask = ~kKindMask;
// A local time near the year 1 may have been stored past the 62-bit ceiling and wrapped.
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000ll;
constexpr std::int64_t kTicksPerDay = 864'000'000'000ll;
constexpr std::int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000ll;  // 1970-01-01 UTC
// system_clock counts nanoseconds in 64 bits: about 292 years either side of 1970.
constexpr std::int64_t kMaxTicksFromEpoch = std::numeric_limits<std::int64_t>::max() / 100;

}  // namespace

std::string encodeDateString(TimePoint instant) {
  const auto sinceEpoch = std::chrono::duration_cast<Ticks>(instant.time_since_epoch());
  const auto ticks = static_cast<std::uint64_t>(sinceEpoch.count() + kTicksAtUnixEpoch);
  return std::to_string(static_cast<std::int64_t>((ticks & kTicksMask) | kLocalKind));
}

std::optional<TimePoint> decodeDateString(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) {
    return std::nullopt;
  }
  const auto bits = static_cast<std::uint64_t>(value);
  const std::uint64_t kind = bits & kKindMask;
  if (kind == kKindMask) {
    return std::nullopt;  // no writer ever set both kind bits
  }
  auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
  if (kind == kLocalKind && ticks > kTicksCeiling - kTicksPerDay) {
    ticks -= kTicksCeiling;
  }
  // A time without a kind, or one marked UTC (bits 01), is read as the UTC instant it gives.
  const std::int64_t fromEpoch = ticks - kTicksAtUnixEpoch;
  if (fromEpoch > kMaxTicksFromEpoch || fromEpoch < -kMaxTicksFromEpoch) {
    return std::nullopt;
  }
  return TimePoint(std::chrono::duration_cast<TimePoint::duration>(Ticks(fromEpoch)));
}

}  // namespace game
