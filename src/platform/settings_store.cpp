#include "platform/settings_store.h"

#include <cmath>
#include <limits>
#include <type_traits>

namespace platform {

namespace {
constexpr double kIntLow = std::numeric_limits<std::int32_t>::min();
constexpr double kIntHigh = std::numeric_limits<std::int32_t>::max();

template <typename T>
T readAs(const SettingsStore& store, std::string_view key, T fallback) {
  auto value = store.get(key);
  if (!value) {
    return fallback;
  }
  if (const T* typed = std::get_if<T>(&*value)) {
    return *typed;
  }
  // A number saved as the other kind (by hand, or by an older build) keeps its value when it
  // fits exactly: 5000.0 reads as 5000 coins, never as none.
  if constexpr (std::is_same_v<T, std::int32_t>) {
    if (const float* real = std::get_if<float>(&*value)) {
      double whole = static_cast<double>(*real);
      if (std::isfinite(whole) && whole == std::floor(whole) && whole >= kIntLow &&
          whole <= kIntHigh) {
        return static_cast<std::int32_t>(whole);
      }
    }
  } else if constexpr (std::is_same_v<T, float>) {
    if (const std::int32_t* integer = std::get_if<std::int32_t>(&*value)) {
      return static_cast<float>(*integer);
    }
  }
  return fallback;
}
}  // namespace

std::int32_t SettingsStore::getInt(std::string_view key, std::int32_t fallback) const {
  return readAs<std::int32_t>(*this, key, fallback);
}

float SettingsStore::getFloat(std::string_view key, float fallback) const {
  return readAs<float>(*this, key, fallback);
}

std::string SettingsStore::getString(std::string_view key, std::string_view fallback) const {
  return readAs<std::string>(*this, key, std::string(fallback));
}

}  // namespace platform
