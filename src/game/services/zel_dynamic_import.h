#pragma once
// The import table of the remote configuration's "extras", in the order of the import, and the
// value rules it uses:
//   lenient  trimmed text parsed as a whole number; unreadable: the setting keeps its value
//   strict   untrimmed text parsed exactly; unreadable: the import ends there
//   mandatory  a missing key ends the import; optional: a missing key keeps the stored value
#include <functional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/services/zel_dynamic.h"

namespace game {

struct ImportStep {
  std::string_view key;  // the first remote key of the step, for the log
  // False ends the import.
  std::function<bool(const nlohmann::json& extras)> apply;
};

const std::vector<ImportStep>& ExtrasImportSteps();

// 30 texts from the object `name` of "prizes" ("day1" .. "day30") stored under `storedKey`;
// false (nothing stored) when the object or a day is missing.
bool ImportDailyRewards(const nlohmann::json& prizes, std::string_view name,
                        std::string_view storedKey);

std::string_view ImportName(ZelDynamic::Import result);

}  // namespace game
