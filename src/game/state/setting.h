#pragma once
// Stored settings as typed declarations: key, default and whether a write saves, one line each:
//
//   static constexpr Setting<int> RoadSignsCoinsReward{"RoadSignsCoinsReward", 20};
//   static constexpr Setting<float> XPUpgradeMultiplyer{"XPUpgradeMultiplyer", 1.25f, kNoSave};
//
// get() reads with the default. set() writes and, unless the declaration says kNoSave, saves the
// whole store at once, so progress survives a kill right after it was made. write() never saves:
// for batches that are saved once at their end.
// Booleans are stored as 1 or 0 and read true only for a stored 1.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/state/coin_math.h"

namespace game {

enum class Save { kAtOnce, kNoSave };
inline constexpr Save kNoSave = Save::kNoSave;

namespace setting_io {
std::int32_t read(std::string_view key, std::int32_t fallback);
float read(std::string_view key, float fallback);
bool read(std::string_view key, bool fallback);
std::string read(std::string_view key, std::string_view fallback);
void write(std::string_view key, std::int32_t value);
void write(std::string_view key, float value);
void write(std::string_view key, bool value);
void write(std::string_view key, std::string_view value);
bool has(std::string_view key);
void finish(Save save);
}  // namespace setting_io

template <typename T>
struct Setting {
  static_assert(std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> ||
                    std::is_same_v<T, bool> || std::is_same_v<T, std::string>,
                "a setting holds an int, a float, a bool or a text");
  // Texts are declared with a string_view default so declarations stay constexpr.
  using Value = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

  std::string_view key;
  Value fallback{};
  Save save = Save::kAtOnce;

  T get() const { return setting_io::read(key, fallback); }
  void set(Value value) const {
    write(value);
    setting_io::finish(save);
  }
  void write(Value value) const { setting_io::write(key, value); }
  bool has() const { return setting_io::has(key); }
  // Adds to an integer setting; the sum stops at the 32-bit limits.
  void add(std::int32_t delta) const requires std::is_same_v<T, std::int32_t> {
    set(saturatingAdd(get(), delta));
  }
};

// A setting whose default is only known at run time (the running version, for one).
template <typename T>
struct LateDefaultSetting {
  std::string_view key;
  T (*fallback)();
  Save save = Save::kAtOnce;

  T get() const { return setting_io::read(key, fallback()); }
  void set(T value) const {
    setting_io::write(key, value);
    setting_io::finish(save);
  }
};

// One part of the coin balance kept for analytics: never below 0, sums stop at the 32-bit limit.
struct CoinSetting {
  std::string_view key;

  std::int32_t get() const { return setting_io::read(key, std::int32_t{0}); }
  void set(std::int32_t value) const;  // a negative value stores 0
  void add(std::int32_t delta) const;
};

struct IntArraySetting {
  std::string_view key;
  std::int32_t element = 0;
  std::size_t size = 0;  // the length of the default array

  // A fresh array each call: changing it changes nothing stored until set() is called.
  std::vector<std::int32_t> get() const;
  void set(std::span<const std::int32_t> values) const;
};

struct BoolArraySetting {
  std::string_view key;
  bool element = false;
  std::size_t size = 0;

  std::vector<bool> get() const;
  void set(const std::vector<bool>& values) const;
};

// An integer array that stores its built-in table the first time it is read empty.
struct SeededIntArraySetting {
  std::string_view key;
  std::vector<std::int32_t> (*seed)();

  std::vector<std::int32_t> get() const;
  void set(std::span<const std::int32_t> values) const;
};

}  // namespace game
