#pragma once
// The flat key-value store behind every saved setting.
//
// A value is a 32-bit int, a 32-bit float or a text. Writes take effect in memory at once and
// become durable only on save(), which writes the whole store in one transaction. A read of a
// missing key, or of a key that holds another kind, returns the default; a number of the other
// numeric kind is read as this one when it converts exactly (5000.0 as 5000, 3 as 3.0).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

using SettingValue = std::variant<std::int32_t, float, std::string>;

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  virtual std::optional<SettingValue> get(std::string_view key) const = 0;
  virtual void set(std::string_view key, SettingValue value) = 0;
  virtual void remove(std::string_view key) = 0;
  // Makes every write so far durable. False when the disk refused; the earlier save stays whole
  // and the next save tries again with everything still pending.
  virtual bool save() = 0;

  bool has(std::string_view key) const { return get(key).has_value(); }
  std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0.0f) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  void setInt(std::string_view key, std::int32_t value) { set(key, value); }
  void setFloat(std::string_view key, float value) { set(key, value); }
  void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
};

}  // namespace platform
