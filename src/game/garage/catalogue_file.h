#pragma once
// The shipped catalogue file: one JSON object with "Version" and one object per car, keyed by
// its ordinal ("1", "2", ...). Every car object is read, in ascending ordinal; a car with a
// missing or mistyped key is logged and left out, the others still count.
#include <nlohmann/json.hpp>

#include "game/garage/catalogue_columns.h"

namespace game {

// The file's "Version", 0 when it has none.
float catalogueFileVersion(const nlohmann::json& root);
CatalogueColumns readCatalogueCars(const nlohmann::json& root);

}  // namespace game
