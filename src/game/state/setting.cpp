/*
 * Connects the typed settings to the Prefs store. The overloads of read() and write() pick the
 * store call by value type, and finish() decides whether a save follows. The coin and array types
 * always save when set.
 */
#include "game/state/setting.h"

#include <algorithm>

#include "game/state/prefs.h"

namespace game {

namespace setting_io {

std::int32_t read(std::string_view key, std::int32_t fallback) {
  return Prefs::store().getInt(key, fallback);
}

float read(std::string_view key, float fallback) {
  return Prefs::store().getFloat(key, fallback);
}

bool read(std::string_view key, bool fallback) {
  // The store call used here takes integers, so the default is turned into 1 or 0 first. A stored
  // 2 reads false.
  return Prefs::store().getInt(key, fallback ? 1 : 0) == 1;
}

std::string read(std::string_view key, std::string_view fallback) {
  return Prefs::store().getString(key, fallback);
}

void write(std::string_view key, std::int32_t value) {
  Prefs::store().setInt(key, value);
}

void write(std::string_view key, float value) {
  Prefs::store().setFloat(key, value);
}

void write(std::string_view key, bool value) {
  Prefs::store().setInt(key, value ? 1 : 0);
}

void write(std::string_view key, std::string_view value) {
  Prefs::store().setString(key, value);
}

bool has(std::string_view key) {
  return Prefs::store().has(key);
}

void finish(Save save) {
  if (save == Save::kAtOnce) {
    Prefs::save();
  }
}

}  // namespace setting_io

void CoinSetting::set(std::int32_t value) const {
  setting_io::write(key, std::max(value, std::int32_t{0}));
  setting_io::finish(Save::kAtOnce);
}

// Goes through set() so that a sum below zero is stored as 0: 30 plus -50 leaves 0.
void CoinSetting::add(std::int32_t delta) const {
  set(saturatingAdd(get(), delta));
}

std::vector<std::int32_t> IntArraySetting::get() const {
  return Prefs::arrays().getIntArray(key, element, size);
}

void IntArraySetting::set(std::span<const std::int32_t> values) const {
  Prefs::arrays().setIntArray(key, values);
  Prefs::save();
}

std::vector<bool> BoolArraySetting::get() const {
  return Prefs::arrays().getBoolArray(key, element, size);
}

void BoolArraySetting::set(const std::vector<bool>& values) const {
  Prefs::arrays().setBoolArray(key, values);
  Prefs::save();
}

// Despite being const, the first read may write the seed table and save the store. The array is
// then read back, so the first caller gets what later callers will get.
std::vector<std::int32_t> SeededIntArraySetting::get() const {
  auto values = Prefs::arrays().getIntArray(key);
  if (!values.empty()) {
    return values;
  }
  set(seed());
  return Prefs::arrays().getIntArray(key);
}

void SeededIntArraySetting::set(std::span<const std::int32_t> values) const {
  Prefs::arrays().setIntArray(key, values);
  Prefs::save();
}

}  // namespace game
