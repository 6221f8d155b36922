/*
 * Turns untrusted reply text into JSON, and JSON members into text and numbers, reporting every
 * refusal as an empty optional or a null pointer. ParseReply checks size and nesting before the
 * parser runs; the lookups then build on Member, and ValueText gives text that StrictInt,
 * LenientInt or StrictFloat can read.
 */
#include "game/services/reply_json.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace game {

namespace {

// Deepest nesting of objects and arrays outside strings; stops counting past the limit. The
// parser and the value's destructor recurse per level, so a hostile reply is refused first.
bool NestingWithinLimit(std::string_view text) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        // The character after a backslash is skipped, so an escaped quote does not end the string
        // and brackets behind it stay uncounted.
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > kMaxReplyDepth) {
        return false;
      }
    } else if (c == '}' || c == ']') {
      // Surplus closers may take the depth below zero; such text is no JSON, and the parser
      // refuses it at the first of them.
      --depth;
    }
  }
  return true;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

std::optional<nlohmann::json> ParseReply(std::string_view text) {
  if (text.size() > kMaxReplyBytes || !NestingWithinLimit(text)) {
    return std::nullopt;
  }
  // The last argument turns parse exceptions off, so broken text comes back as a discarded value.
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded()) {
    return std::nullopt;
  }
  return parsed;
}

// The result points into `value`, so it must not be used after that object is changed or
// destroyed.
const nlohmann::json* Member(const nlohmann::json& value, std::string_view key) {
  if (!value.is_object()) {
    return nullptr;
  }
  const auto found = value.find(key);
  return found == value.end() ? nullptr : &*found;
}

const nlohmann::json* ObjectMember(const nlohmann::json& value, std::string_view key) {
  const nlohmann::json* member = Member(value, key);
  return member != nullptr && member->is_object() ? member : nullptr;
}

std::optional<std::string> ValueText(const nlohmann::json& value) {
  if (value.is_string()) {
    return value.get<std::string>();
  }
  if (value.is_number_integer()) {
    return value.dump();
  }
  if (value.is_number_float()) {
    const double number = value.get<double>();
    constexpr double kWholeLimit = 1e15;  // whole numbers print exactly below this
    // 150.0 becomes "150", while 2.5 and 1e15 fail this test and are printed by dump.
    if (std::isfinite(number) && std::floor(number) == number && std::fabs(number) < kWholeLimit) {
      return std::to_string(static_cast<long long>(number));
    }
    return value.dump();
  }
  if (value.is_boolean()) {
    return value.get<bool>() ? "True" : "False";
  }
  return std::nullopt;
}

std::optional<std::string> MemberText(const nlohmann::json& object, std::string_view key) {
  const nlohmann::json* member = Member(object, key);
  if (member == nullptr) {
    return std::nullopt;
  }
  return ValueText(*member);
}

std::optional<std::int32_t> StrictInt(std::string_view text) {
  // from_chars takes a minus but no plus, so the plus is removed here: "+5" gives 5, "+-5" is
  // refused, and a lone "+" is left empty and refused below.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') {
      return std::nullopt;
    }
  }
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // "12a" fails because parsing stops before the end, and 2147483648 because it is out of range.
  if (text.empty() || error != std::errc{} || stop != end) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::int32_t> LenientInt(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsBlank(text.back())) {
    text.remove_suffix(1);
  }
  return StrictInt(text);
}

std::optional<float> StrictFloat(std::string_view text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') {
      return std::nullopt;
    }
  }
  float value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars also reads words such as "inf" and "nan", which the finiteness test turns away.
  if (text.empty() || error != std::errc{} || stop != end || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace game
