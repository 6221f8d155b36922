/*
 * Turns the parsed catalogue file into columns, one entry per readable car. Keys that are whole
 * numbers mark the cars; they are sorted by number, and each car is converted field by field into
 * a one-row scratch set before it joins the result. The converters accept some values written as
 * text and return nullopt for the rest, which drops that car alone.
 */
#include "game/garage/catalogue_file.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/array_prefs.h"

namespace game {

namespace {

using Json = nlohmann::json;

// The whole key must be a number of 0 or more: "12" gives 12, while "Version", "12a" and "-3" give
// nullopt and are skipped as cars.
std::optional<long long> ordinalOf(std::string_view key) {
  long long value = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
  if (error != std::errc{} || end != key.data() + key.size() || value < 0) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::string> textOf(const Json& value) {
  if (!value.is_string()) {
    return std::nullopt;
  }
  auto text = value.get<std::string>();
  // The stored string arrays hold at most 255 units per entry.
  if (platform::utf16Length(text) > platform::ArrayPrefs::kMaxStringUnits) {
    return std::nullopt;
  }
  return text;
}

// Takes a number or a text that is entirely a number. 45.9 becomes 45, as the cast cuts towards
// zero; "45 " is refused because parsing stops before the space.
std::optional<std::int32_t> intOf(const Json& value) {
  double number = 0;
  if (value.is_number()) {
    number = value.get<double>();
  } else if (value.is_string()) {
    const auto text = value.get<std::string>();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) {
      return std::nullopt;
    }
  } else {
    return std::nullopt;
  }
  constexpr double kLow = std::numeric_limits<std::int32_t>::min();
  constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
  // The range is tested before the cast, since converting a double that does not fit is undefined
  // behaviour. The finite test is needed for text such as "nan", which parses and slips through
  // both comparisons.
  if (!std::isfinite(number) || number < kLow || number > kHigh) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(number);
}

// Any integer but 0 counts as true. A fractional type such as 1.0 and other spellings such as
// "TRUE" are refused.
std::optional<bool> boolOf(const Json& value) {
  if (value.is_boolean()) {
    return value.get<bool>();
  }
  if (value.is_number_integer()) {
    return value.get<long long>() != 0;
  }
  if (value.is_string()) {
    const auto text = value.get<std::string>();
    if (text == "true" || text == "True") {
      return true;
    }
    if (text == "false" || text == "False") {
      return false;
    }
  }
  return std::nullopt;
}

template <typename T, std::size_t N, typename Convert>
bool readFields(const Json& car, const std::array<Column<T>, N>& table, CatalogueColumns& one,
                Convert convert, std::string& bad) {
  for (const auto& [key, member] : table) {
    const auto field = car.find(key);
    const auto value = field == car.end() ? std::nullopt : convert(*field);
    if (!value) {
      // Only the first bad key is reported, as reading stops there.
      bad = key;
      return false;
    }
    (one.*member).push_back(*value);
  }
  return true;
}

template <typename T, std::size_t N>
void appendFields(const std::array<Column<T>, N>& table, const CatalogueColumns& one,
                  CatalogueColumns& all) {
  // Relies on `one` holding exactly one value per column, which is so once all three readFields
  // calls have succeeded.
  for (const auto& column : table) {
    (all.*column.second).push_back((one.*column.second).front());
  }
}

// Appends the car to `all` only when every field reads; false otherwise, naming the bad key.
bool appendCar(const Json& car, CatalogueColumns& all, std::string& bad) {
  if (!car.is_object()) {
    bad = "(not an object)";
    return false;
  }
  // The car is built apart from `all`, so a failure on its last key leaves no half-added row and
  // the columns stay equal in length.
  CatalogueColumns one;
  const bool whole = readFields(car, kTextColumns, one, textOf, bad) &&
                     readFields(car, kIntColumns, one, intOf, bad) &&
                     readFields(car, kBoolColumns, one, boolOf, bad);
  if (!whole) {
    return false;
  }
  appendFields(kTextColumns, one, all);
  appendFields(kIntColumns, one, all);
  appendFields(kBoolColumns, one, all);
  return true;
}

}  // namespace

float catalogueFileVersion(const Json& root) {
  const auto version = root.find("Version");
  if (version == root.end() || !version->is_number()) {
    spdlog::error("The car catalogue file has no version");
    return 0;
  }
  return version->get<float>();
}

CatalogueColumns readCatalogueCars(const Json& root) {
  std::vector<std::pair<long long, const Json*>> cars;
  for (const auto& [key, car] : root.items()) {
    if (const auto ordinal = ordinalOf(key)) {
      cars.emplace_back(*ordinal, &car);
    }
  }
  // The JSON object yields its keys in text order, where "10" comes before "2"; sorting by number
  // restores the ordinal order.
  std::sort(cars.begin(), cars.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  CatalogueColumns all;
  for (const auto& [ordinal, car] : cars) {
    std::string bad;
    if (!appendCar(*car, all, bad)) {
      spdlog::error("Car {} of the catalogue is left out: bad or missing {}", ordinal, bad);
    }
  }
  return all;
}

}  // namespace game
