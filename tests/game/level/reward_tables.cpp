/*
 * Runs the shipped reward tables through LoadDynamicData's own parse and import calls, and reads a
 * lesson's prices straight from the shipped text, so expected coins never come from the store
 * under test.
 */
#include "reward_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace game::testing_support {

void importShippedTables() {
  for (const RewardTable& table : LoadDynamicData::Tables()) {
    const auto parsed =
        LoadDynamicData::ParseTable(LoadDynamicData::ShippedText(KB_ASSET_DIR, table));
    // A failed assertion leaves this helper only; the calling test runs on.
    ASSERT_TRUE(parsed) << table.shippedFile;
    ASSERT_TRUE(LoadDynamicData::ImportTable(table, *parsed));
  }
}

LevelPay shippedLessonPay(int level) {
  const RewardTable& lessons = LoadDynamicData::Tables()[LoadDynamicData::kPravelTable];
  const auto parsed =
      LoadDynamicData::ParseTable(LoadDynamicData::ShippedText(KB_ASSET_DIR, lessons));
  // Levels are keyed by their number as text, and at throws for a missing one.
  const auto& entry = parsed->at(std::to_string(level));
  return {
      {entry.at("Star_1").get<int>(), entry.at("Star_2").get<int>(), entry.at("Star_3").get<int>()},
      entry.at("Level_Bonus").get<int>()};
}

}  // namespace game::testing_support
