#pragma once
// Reading what a server sends, which may be broken or hostile: a size and nesting limit before
// parsing, members looked up without throwing, and values taken as text whether they came as a
// JSON string or a number.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace game {

inline constexpr std::size_t kMaxReplyBytes = 1u << 20;
inline constexpr int kMaxReplyDepth = 32;  // objects and arrays inside each other

// Any JSON value, or nothing when the text is too large, nested too deep or not JSON.
std::optional<nlohmann::json> ParseReply(std::string_view text);

// The member `key` of an object, or null when `value` is no object or lacks it.
const nlohmann::json* Member(const nlohmann::json& value, std::string_view key);
// The same, only when the member is itself an object.
const nlohmann::json* ObjectMember(const nlohmann::json& value, std::string_view key);

// The text of a string or a number (a whole float as a whole number, "150" for 150.0); a
// boolean as "True" or "False". Objects, arrays and null have no text.
std::optional<std::string> ValueText(const nlohmann::json& value);
std::optional<std::string> MemberText(const nlohmann::json& object, std::string_view key);

// A decimal 32-bit integer that is the whole text (a sign allowed, no blanks).
std::optional<std::int32_t> StrictInt(std::string_view text);
// The same after trimming blanks, tabs and line breaks around it.
std::optional<std::int32_t> LenientInt(std::string_view text);
// A finite decimal 32-bit float that is the whole text, with '.' as the decimal point.
std::optional<float> StrictFloat(std::string_view text);

}  // namespace game
