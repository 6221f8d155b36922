/*
 * Moves the catalogue between memory and the stored arrays, one array per column. Writing and
 * reading walk the same key-to-member tables, so a column added to a table is covered in both
 * directions. Reading gives back a complete copy or nothing: each key must exist, and each column
 * must be as long as the names.
 */
#include "game/garage/catalogue_columns.h"

#include <spdlog/spdlog.h>

#include "game/state/prefs.h"

namespace game {

namespace {

template <typename T, std::size_t N, typename Read>
bool readColumns(const std::array<Column<T>, N>& table, CatalogueColumns& out, Read read) {
  for (const auto& [key, member] : table) {
    // The first missing key ends the read and leaves `out` partly filled; readCatalogueColumns
    // then drops it.
    if (!Prefs::store().has(key)) {
      return false;
    }
    out.*member = read(key);
  }
  return true;
}

template <typename T, std::size_t N>
bool sameLength(const std::array<Column<T>, N>& table, const CatalogueColumns& columns) {
  for (const auto& column : table) {
    if ((columns.*column.second).size() != columns.size()) {
      spdlog::warn("The stored car catalogue has {} entries of {} for {} cars",
                   (columns.*column.second).size(), column.first, columns.size());
      return false;
    }
  }
  return true;
}

}  // namespace

void writeCatalogueColumns(const CatalogueColumns& columns) {
  auto arrays = Prefs::arrays();
  for (const auto& [key, member] : kTextColumns) {
    arrays.setStringArray(key, columns.*member);
  }
  for (const auto& [key, member] : kIntColumns) {
    arrays.setIntArray(key, columns.*member);
  }
  for (const auto& [key, member] : kBoolColumns) {
    arrays.setBoolArray(key, columns.*member);
  }
}

std::optional<CatalogueColumns> readCatalogueColumns() {
  const auto arrays = Prefs::arrays();
  CatalogueColumns columns;
  const bool present =
      readColumns(kTextColumns, columns, [&](auto key) { return arrays.getStringArray(key); }) &&
      readColumns(kIntColumns, columns, [&](auto key) { return arrays.getIntArray(key); }) &&
      readColumns(kBoolColumns, columns, [&](auto key) { return arrays.getBoolArray(key); });
  // Emptiness needs its own test: columns that are all empty agree in length and would pass
  // sameLength.
  if (!present || columns.size() == 0) {
    return std::nullopt;
  }
  // Comparing lengths makes it valid to use one index k across all columns when the cars are
  // rebuilt.
  const bool whole = sameLength(kTextColumns, columns) && sameLength(kIntColumns, columns) &&
                     sameLength(kBoolColumns, columns);
  if (!whole) {
    return std::nullopt;
  }
  return columns;
}

}  // namespace game
