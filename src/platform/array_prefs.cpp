/*
 * Stores int, bool and string arrays as text in a key-value settings store and reads them back.
 * Each array becomes a byte block that starts with a type byte and is written as Base64; string
 * arrays add a bar and the joined text, with the block holding each entry's length. Readers check
 * the encoding, then the type, then the contents, and on a mismatch they log it and return an
 * empty array. Lengths count UTF-16 units although the text is UTF-8, so writer and reader share
 * one walk over code points.
 */
#include "platform/array_prefs.h"

#include <spdlog/spdlog.h>

#include <array>

namespace platform {

namespace {

// These bytes are part of the saved format: changing one makes arrays already stored under it fail
// the type check.
constexpr std::uint8_t kIntArrayType = 1;
constexpr std::uint8_t kBoolArrayType = 2;
constexpr std::uint8_t kStringArrayType = 3;
constexpr std::size_t kInt32Bytes = 4;
constexpr std::size_t kBoolHeaderBytes = 5;  // type byte and 4-byte count
constexpr std::size_t kBitsPerByte = 8;
// The Base64 text of a string array is at least one group of four characters before the "|".
constexpr std::size_t kMinBarPosition = 4;
constexpr char kStringBar = '|';

using Bytes = std::vector<std::uint8_t>;

// --- Base64, standard alphabet with "=" padding -------------------------------------------

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNotBase64 = -1;

std::string base64Encode(const Bytes& bytes) {
  std::string text;
  // Four characters for every three bytes, rounded up: 4 bytes need 8 characters.
  text.reserve((bytes.size() + 2) / 3 * 4);
  // The last group may hold one or two bytes; the missing ones count as zero bits and become
  // padding. The single byte 1 gives "AQ==", which is also how an empty int array is stored.
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    std::uint32_t group = std::uint32_t(bytes[i]) << 16;
    const std::size_t left = bytes.size() - i;
    if (left > 1) {
      group |= std::uint32_t(bytes[i + 1]) << 8;
    }
    if (left > 2) {
      group |= bytes[i + 2];
    }
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    text += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
    text += left > 2 ? kAlphabet[group & 63] : '=';
  }
  return text;
}

int base64Value(char c) {
  const std::size_t at = kAlphabet.find(c);
  return at == std::string_view::npos ? kNotBase64 : static_cast<int>(at);
}

// Strict: whole groups of four, padding only at the very end. Nullopt on anything else.
std::optional<Bytes> base64Decode(std::string_view text) {
  // Empty text passes and decodes to no bytes, so callers must test for an empty block before
  // reading the type byte.
  if (text.size() % 4 != 0) {
    return std::nullopt;
  }
  Bytes bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // Padding is counted only in the final group. An "=" anywhere else reaches base64Value, is not
    // in the alphabet and fails the whole text.
    const int pad = last ? int(text[i + 3] == '=') + int(text[i + 2] == '=') : 0;
    if (pad == 1 && text[i + 2] == '=') {
      return std::nullopt;  // "x=y=" style
    }
    std::uint32_t group = 0;
    for (int k = 0; k < 4; ++k) {
      const int value = k >= 4 - pad ? 0 : base64Value(text[i + k]);
      if (value == kNotBase64) {
        return std::nullopt;
      }
      group = (group << 6) | std::uint32_t(value);
    }
    bytes.push_back(std::uint8_t(group >> 16));
    // Two padding characters leave one real byte in the group, and one leaves two.
    if (pad < 2) {
      bytes.push_back(std::uint8_t(group >> 8));
    }
    if (pad < 1) {
      bytes.push_back(std::uint8_t(group));
    }
  }
  return bytes;
}

// --- little-endian numbers ----------------------------------------------------------------

void appendInt32(Bytes& bytes, std::int32_t value) {
  // Goes through unsigned so that shifting a negative value is well defined: -2 is written as FE
  // FF FF FF.
  const auto bits = static_cast<std::uint32_t>(value);
  for (std::size_t k = 0; k < kInt32Bytes; ++k) {
    bytes.push_back(std::uint8_t(bits >> (8 * k)));
  }
}

// The caller must make sure four bytes exist from this position; nothing is checked here.
std::int32_t readInt32(const Bytes& bytes, std::size_t at) {
  std::uint32_t bits = 0;
  for (std::size_t k = 0; k < kInt32Bytes; ++k) {
    bits |= std::uint32_t(bytes[at + k]) << (8 * k);
  }
  return static_cast<std::int32_t>(bits);
}

// --- UTF-8 walked in UTF-16 units ---------------------------------------------------------

struct CodePoint {
  std::size_t bytes;  // UTF-8 bytes it takes
  std::size_t units;  // UTF-16 units it takes
};

// A position past the end counts as no continuation, which is how a sequence cut off by the end of
// the text is noticed.
bool isContinuation(std::string_view text, std::size_t at) {
  return at < text.size() && (std::uint8_t(text[at]) & 0xC0) == 0x80;
}

// Consumes at least one byte whatever the input, so loops built on it always finish. Bytes that
// cannot start a sequence count as one unit on their own. A two-byte letter such as "é" is one
// unit; a four-byte emoji is two.
CodePoint nextCodePoint(std::string_view text, std::size_t at) {
  const auto lead = std::uint8_t(text[at]);
  std::size_t length = 1;
  std::size_t units = 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    units = 2;  // outside the basic plane: a surrogate pair
  }
  for (std::size_t k = 1; k < length; ++k) {
    if (!isContinuation(text, at + k)) {
      return {1, 1};  // a broken sequence: its lead byte stands alone
    }
  }
  return {length, units};
}

// Takes `units` UTF-16 units from text[at...]; nullopt when the text runs out or the count ends
// inside a surrogate pair.
std::optional<std::size_t> bytesForUnits(std::string_view text, std::size_t at, std::size_t units) {
  // For an emoji followed by "a", 3 units come to 5 bytes, while 1 unit would end inside the pair
  // and fails. Zero units give zero bytes, an empty entry.
  std::size_t end = at;
  std::size_t taken = 0;
  while (taken < units) {
    if (end >= text.size()) {
      return std::nullopt;
    }
    const CodePoint point = nextCodePoint(text, end);
    if (taken + point.units > units) {
      return std::nullopt;
    }
    taken += point.units;
    end += point.bytes;
  }
  return end - at;
}

void logCorrupt(std::string_view key) {
  spdlog::error("Corrupt preference file for {}", key);
}

// The stored text of an array key: nullopt when missing. A value of another kind is damaged:
// logged, and read as missing.
std::optional<std::string> storedText(const SettingsStore& store, std::string_view key) {
  auto value = store.get(key);
  if (!value) {
    return std::nullopt;
  }
  if (const auto* text = std::get_if<std::string>(&*value)) {
    return *text;
  }
  logCorrupt(key);
  return std::nullopt;
}

// The default fills in only for an absent key. A key that exists but is damaged goes through the
// plain read and comes back empty, not filled with the default.
template <typename Element, typename Fill>
std::vector<Element> readOrFill(const SettingsStore& store, std::string_view key, std::size_t size,
                                const Element& element, Fill plainRead) {
  if (!store.has(key)) {
    return std::vector<Element>(size, element);
  }
  return plainRead();
}

}  // namespace

// Must count the way bytesForUnits does, or the stored lengths would cut the joined text in the
// wrong places.
std::size_t utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    const CodePoint point = nextCodePoint(utf8, at);
    units += point.units;
    at += point.bytes;
  }
  return units;
}

// --- writes -------------------------------------------------------------------------------

bool ArrayPrefs::setIntArray(std::string_view key, std::span<const std::int32_t> values) {
  // No count is stored; the reader derives it from the block length, four bytes per value after
  // the type byte.
  Bytes block{kIntArrayType};
  block.reserve(1 + kInt32Bytes * values.size());
  for (std::int32_t value : values) {
    appendInt32(block, value);
  }
  store_.setString(key, base64Encode(block));
  return true;
}

bool ArrayPrefs::setBoolArray(std::string_view key, const std::vector<bool>& values) {
  Bytes block{kBoolArrayType};
  // The count is needed because the flags are packed eight to a byte, and the length alone would
  // not show how many bits of the last byte are used.
  appendInt32(block, static_cast<std::int32_t>(values.size()));
  block.resize(kBoolHeaderBytes + (values.size() + kBitsPerByte - 1) / kBitsPerByte, 0);
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i]) {
      // Lowest bit first: with 10 flags the block is 7 bytes long, and flag 9 is bit 1 of the last
      // byte.
      block[kBoolHeaderBytes + i / kBitsPerByte] |= std::uint8_t(1u << (i % kBitsPerByte));
    }
  }
  store_.setString(key, base64Encode(block));
  return true;
}

bool ArrayPrefs::setStringArray(std::string_view key, std::span<const std::string> values) {
  std::vector<std::optional<std::string>> entries(values.begin(), values.end());
  return setStringArray(key, entries);
}

// The store is written only after every entry has passed, so a refused array leaves the earlier
// value in place.
bool ArrayPrefs::setStringArray(std::string_view key,
                                std::span<const std::optional<std::string>> values) {
  Bytes block{kStringArrayType};
  std::string joined;
  for (const auto& entry : values) {
    if (!entry) {
      spdlog::error("Can't save null entries in the string array when setting {}", key);
      return false;
    }
    const std::size_t units = utf16Length(*entry);
    // Each length must fit the single byte pushed below; a longer one would be cut short and shift
    // all the entries after it.
    if (units > kMaxStringUnits) {
      spdlog::error("Strings cannot be longer than 255 characters when setting {}", key);
      return false;
    }
    block.push_back(static_cast<std::uint8_t>(units));
    joined += *entry;
  }
  // The array "ab", "c" becomes "AwIB|abc": type 3, then the lengths 2 and 1. The bar is not a
  // Base64 character, so the first one is the separator even when the strings contain bars
  // themselves.
  store_.setString(key, base64Encode(block) + kStringBar + joined);
  return true;
}

bool ArrayPrefs::setBool(std::string_view key, bool value) {
  store_.setInt(key, value ? 1 : 0);
  return true;
}

// --- reads --------------------------------------------------------------------------------

std::vector<std::int32_t> ArrayPrefs::getIntArray(std::string_view key) const {
  const auto text = storedText(store_, key);
  if (!text) {
    return {};
  }
  const auto block = base64Decode(*text);
  // After the type byte, only whole groups of four bytes make sense. The emptiness test comes
  // before the subtraction, which would otherwise wrap around.
  if (!block || block->empty() || (block->size() - 1) % kInt32Bytes != 0) {
    logCorrupt(key);
    return {};
  }
  // The text decoded properly but holds another kind of array, so it gets its own message instead
  // of being called corrupt.
  if ((*block)[0] != kIntArrayType) {
    spdlog::error("{} is not a Int32 array", key);
    return {};
  }
  std::vector<std::int32_t> values;
  for (std::size_t at = 1; at < block->size(); at += kInt32Bytes) {
    values.push_back(readInt32(*block, at));
  }
  return values;
}

std::vector<bool> ArrayPrefs::getBoolArray(std::string_view key) const {
  const auto text = storedText(store_, key);
  if (!text) {
    return {};
  }
  const auto block = base64Decode(*text);
  if (!block || block->size() < kBoolHeaderBytes) {
    logCorrupt(key);
    return {};
  }
  if ((*block)[0] != kBoolArrayType) {
    spdlog::error("{} is not a boolean array", key);
    return {};
  }
  const std::int64_t count = readInt32(*block, 1);
  // Bounds the count read from storage before it sizes an allocation.
  if (count < 0 || count > kMaxBoolCount) {
    logCorrupt(key);
    return {};
  }
  std::vector<bool> values(static_cast<std::size_t>(count), false);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::size_t at = kBoolHeaderBytes + i / kBitsPerByte;
    // Flags beyond the end of a short block stay false instead of failing the read.
    if (at < block->size()) {
      values[i] = ((*block)[at] >> (i % kBitsPerByte)) & 1u;
    }
  }
  return values;
}

std::vector<std::string> ArrayPrefs::getStringArray(std::string_view key) const {
  const auto text = storedText(store_, key);
  if (!text) {
    return {};
  }
  const std::size_t bar = text->find(kStringBar);
  // An empty string array is stored as "Aw==|", with the bar at position 4, so an earlier bar
  // cannot follow a valid block.
  const auto block = bar == std::string::npos || bar < kMinBarPosition
                         ? std::nullopt
                         : base64Decode(std::string_view(*text).substr(0, bar));
  if (!block || block->empty()) {
    logCorrupt(key);
    return {};
  }
  if ((*block)[0] != kStringArrayType) {
    spdlog::error("{} is not a string array", key);
    return {};
  }
  const std::string_view joined = std::string_view(*text).substr(bar + 1);
  std::vector<std::string> values;
  std::size_t at = 0;
  // Each byte after the type is one entry's length, and the position moves on by the bytes those
  // units took. Text left over after the last entry is ignored.
  for (std::size_t i = 1; i < block->size(); ++i) {
    const auto bytes = bytesForUnits(joined, at, (*block)[i]);
    // One length that does not fit rejects the whole array, as the entries after it could not be
    // located.
    if (!bytes) {
      logCorrupt(key);
      return {};
    }
    values.emplace_back(joined.substr(at, *bytes));
    at += *bytes;
  }
  return values;
}

std::vector<std::int32_t> ArrayPrefs::getIntArray(std::string_view key, std::int32_t element,
                                                  std::size_t size) const {
  return readOrFill(store_, key, size, element, [&] { return getIntArray(key); });
}

std::vector<bool> ArrayPrefs::getBoolArray(std::string_view key, bool element,
                                           std::size_t size) const {
  return readOrFill(store_, key, size, element, [&] { return getBoolArray(key); });
}

std::vector<std::string> ArrayPrefs::getStringArray(std::string_view key, std::string_view element,
                                                    std::size_t size) const {
  return readOrFill(store_, key, size, std::string(element), [&] { return getStringArray(key); });
}

bool ArrayPrefs::getBool(std::string_view key, bool fallback) const {
  if (!store_.has(key)) {
    return fallback;
  }
  // Only a stored 1 reads as true; any other number is false, and the fallback does not come into
  // it once the key exists.
  return store_.getInt(key, 0) == 1;
}

}  // namespace platform
