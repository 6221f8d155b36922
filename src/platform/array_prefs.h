#pragma once
// Arrays kept as single text settings, in the stored format that saves of every earlier version
// of the game use, so old saves keep reading:
//
//   integer array  Base64( 01, then each element as 4 bytes little-endian two's complement )
//   boolean array  Base64( 02, count n as 4 bytes LE, then ceil(n / 8) bytes of bits,
//                          element i in bit i % 8 of byte 5 + i / 8, lowest bit first )
//   string array   Base64( 03, then one length byte per string ) + "|" + the strings joined
//
// String lengths count UTF-16 code units of the UTF-8 text (so a Chinese character is one unit,
// an emoji two), up to 255 per string. Nothing here saves the store; the caller does.
// A value that cannot be decoded logs one error line and reads as an empty array.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings_store.h"

namespace platform {

// Length of UTF-8 text in UTF-16 code units; an invalid byte counts as one unit.
std::size_t utf16Length(std::string_view utf8);

class ArrayPrefs {
 public:
  static constexpr std::size_t kMaxStringUnits = 255;
  // A boolean array claiming more elements than this is taken as damaged, not allocated.
  static constexpr std::int64_t kMaxBoolCount = 1 << 20;

  explicit ArrayPrefs(SettingsStore& store) : store_(store) {}

  bool setIntArray(std::string_view key, std::span<const std::int32_t> values);
  bool setBoolArray(std::string_view key, const std::vector<bool>& values);
  // Refused (false, previous value kept) when a string is 256 units or longer.
  bool setStringArray(std::string_view key, std::span<const std::string> values);
  // The same, where an absent entry also refuses the whole write.
  bool setStringArray(std::string_view key, std::span<const std::optional<std::string>> values);

  std::vector<std::int32_t> getIntArray(std::string_view key) const;
  std::vector<bool> getBoolArray(std::string_view key) const;
  std::vector<std::string> getStringArray(std::string_view key) const;

  // When the key is missing: `size` copies of `element`; otherwise the plain read.
  std::vector<std::int32_t> getIntArray(std::string_view key, std::int32_t element,
                                        std::size_t size) const;
  std::vector<bool> getBoolArray(std::string_view key, bool element, std::size_t size) const;
  std::vector<std::string> getStringArray(std::string_view key, std::string_view element,
                                          std::size_t size) const;

  // A single boolean: stored 1 or 0; reads true only for a stored 1.
  bool setBool(std::string_view key, bool value);
  bool getBool(std::string_view key, bool fallback = false) const;

 private:
  SettingsStore& store_;
};

}  // namespace platform
