/*
 * Wraps one JSON object and hands out its values checked for type and range, so a bad map entry
 * stops loading with a message naming the source and the object. The typed getters fetch through
 * has and at, and failures end in fail, which throws MapError. The source string and the JSON are
 * held by reference, so both must outlive the wrapper and any array reference taken from it.
 */
#include "game/map/json_fields.h"

#include <glm/glm.hpp>

#include <cmath>
#include <cstdio>

#include "game/map/map_error.h"

namespace game::map {

namespace {

// %g drops trailing zeros, so a limit of 30 reads "30" in a message rather than "30.000000".
std::string formatNumber(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

// Static, so the reference returned by arrayOrEmpty stays valid after the call.
const nlohmann::json& emptyArray() {
  static const nlohmann::json empty = nlohmann::json::array();
  return empty;
}

}  // namespace

JsonFields::JsonFields(const std::string& source, const nlohmann::json& object, std::string what)
    : source_(source), object_(object), what_(std::move(what)) {
  // Checked up front because contains answers false on a non-object, which would let the getters
  // fall back to defaults unnoticed.
  if (!object_.is_object()) {
    fail("is not an object");
  }
}

void JsonFields::fail(const std::string& reason) const {
  throw MapError(source_, what_ + " " + reason);
}

void JsonFields::allowOnly(std::initializer_list<std::string_view> keys) const {
  // Naming the span type selects the other overload; passing the list on as it is would call this
  // one again.
  allowOnly(std::span<const std::string_view>(keys.begin(), keys.size()));
}

void JsonFields::allowOnly(std::span<const std::string_view> keys) const {
  for (const auto& item : object_.items()) {
    bool known = false;
    for (const auto key : keys) {
      known = known || item.key() == key;
    }
    if (!known) {
      fail("has unknown field '" + item.key() + "'");
    }
  }
}

bool JsonFields::has(std::string_view key) const {
  // A key holding null counts as present, so it fails its type check instead of taking the
  // fallback.
  return object_.contains(key);
}

const nlohmann::json& JsonFields::at(std::string_view key) const {
  // Tested first so a missing key raises MapError with the object's name, not the JSON library's
  // own exception.
  if (!has(key)) {
    fail("lacks '" + std::string(key) + "'");
  }
  return object_.at(key);
}

std::string JsonFields::text(std::string_view key) const {
  const auto& value = at(key);
  if (!value.is_string() || value.get<std::string>().empty()) {
    fail("has '" + std::string(key) + "' that is not a text");
  }
  return value.get<std::string>();
}

std::string JsonFields::text(std::string_view key, const std::string& fallback) const {
  // The fallback skips the check for empty text, so a caller may pass "" although the file may
  // not.
  return has(key) ? text(key) : fallback;
}

float JsonFields::number(std::string_view key) const {
  const auto& value = at(key);
  if (!value.is_number() || !std::isfinite(value.get<double>())) {
    fail("has '" + std::string(key) + "' that is not a number");
  }
  return value.get<float>();
}

float JsonFields::number(std::string_view key, float fallback) const {
  return has(key) ? number(key) : fallback;
}

float JsonFields::numberIn(std::string_view key, float fallback, float low, float high) const {
  const float value = number(key, fallback);
  // Both bounds are allowed. The fallback is checked too, so one outside the range makes the field
  // compulsory.
  if (value < low || value > high) {
    fail("has '" + std::string(key) + "' " + formatNumber(value) + " outside " + formatNumber(low) +
         "-" + formatNumber(high));
  }
  return value;
}

int JsonFields::integer(std::string_view key, int fallback, int low, int high) const {
  // Goes by how the number is stored: 3 passes, 3.0 is refused.
  if (has(key) && !at(key).is_number_integer()) {
    fail("has '" + std::string(key) + "' that is not a whole number");
  }
  const int value = has(key) ? at(key).get<int>() : fallback;
  if (value < low || value > high) {
    fail("has '" + std::string(key) + "' " + std::to_string(value) + " outside " +
         std::to_string(low) + "-" + std::to_string(high));
  }
  return value;
}

bool JsonFields::flag(std::string_view key, bool fallback) const {
  if (!has(key)) {
    return fallback;
  }
  if (!at(key).is_boolean()) {
    fail("has '" + std::string(key) + "' that is not true or false");
  }
  return at(key).get<bool>();
}

const nlohmann::json& JsonFields::array(std::string_view key) const {
  const auto& value = at(key);
  if (!value.is_array()) {
    fail("has '" + std::string(key) + "' that is not a list");
  }
  return value;
}

const nlohmann::json& JsonFields::arrayOrEmpty(std::string_view key) const {
  // Only absence gives the empty list; a present value of another type still fails in array.
  return has(key) ? array(key) : emptyArray();
}

glm::vec2 groundPointOf(const JsonFields& owner, const nlohmann::json& value) {
  // The size is tested before indexing, since indexing a const JSON array past its end is
  // undefined.
  const bool pair =
      value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
  if (!pair) {
    owner.fail("has a point that is not [x, z]");
  }
  return {value[0].get<float>(), value[1].get<float>()};
}

}  // namespace game::map
