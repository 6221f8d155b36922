// The town's road-class limit signs give way to a level's own limits: wherever a level signs a
// limit, the player reading that sign sees no town sign with another figure just ahead of it.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "game/levels/level_loader.h"
#include "scenes/tasks/task_kinds.h"
#include "scenes/town/town_kit.h"
#include "scenes/traffic/road_user_kinds.h"
#include "town_fixture.h"

namespace scenes::town::test {
namespace {

namespace levels = game::levels;

constexpr float kSeenTogether = 45.0f;  // m ahead of a level's sign that a driver reads at once
constexpr float kSameKerb = 9.0f;       // m aside: the same side of the same road
const char* const kLimitKinds[] = {"speed_limit", "speed_camera", "bridge_limit", "day_night_limit",
                                   "speed_window"};

bool setsLimit(const levels::PlacedZone& zone) {
  for (const char* kind : kLimitKinds) {
    if (zone.line.zone == kind) {
      return true;
    }
  }
  return false;
}

glm::vec2 facingOf(float heading) {
  return {std::sin(glm::radians(heading)), std::cos(glm::radians(heading))};
}

// Town signs still shown that a driver passing a level's limit sign reads along with it.
int clashes(const TownKit& kit, const levels::LevelLayout& level, const std::vector<bool>& hidden) {
  int found = 0;
  for (const auto& zone : level.zones) {
    if (!setsLimit(zone)) {
      continue;
    }
    for (const auto& post : zone.signs) {
      const glm::vec2 facing = facingOf(post.facing);
      const glm::vec2 travel = -facing;
      for (std::size_t i = 0; i < kit.limitSigns.size(); ++i) {
        const LimitSign& town = kit.limitSigns[i];
        const glm::vec2 d =
            glm::vec2(town.foot.x, town.foot.z) - glm::vec2(post.base.x, post.base.z);
        const float ahead = glm::dot(d, travel);
        const float aside = std::abs(d.x * travel.y - d.y * travel.x);
        const bool sameWay = glm::dot(town.facing, facing) > 0.9f;
        if (!hidden[i] && sameWay && ahead > -2.0f && ahead < kSeenTogether && aside < kSameKerb) {
          ++found;
        }
      }
    }
  }
  return found;
}

TEST(TownLimitSigns, LevelLimitsTakeDownTheTownSignsTheyContradictAndNoOthers) {
  scenes::tasks::registerTaskKinds();
  scenes::traffic::registerRoadUserKinds();
  const TownKit& kit = townKit(assetRoot());
  ASSERT_GT(kit.limitSigns.size(), 20u);
  const std::vector<bool> none = contradictedSigns(kit, nullptr);
  EXPECT_EQ(std::count(none.begin(), none.end(), true), 0) << "no level, every sign stands";
  int levelsWithLimits = 0;
  for (const auto& file : levels::levelFiles(assetRoot() / levels::kLevelFolder)) {
    SCOPED_TRACE(file.filename().string());
    const levels::LevelLayout level = levels::loadLevel(file, kit.map);
    const std::vector<bool> hidden = contradictedSigns(kit, &level);
    const auto taken = std::count(hidden.begin(), hidden.end(), true);
    const bool limits = std::any_of(level.zones.begin(), level.zones.end(), setsLimit);
    levelsWithLimits += limits;
    if (!limits) {
      EXPECT_EQ(taken, 0) << "a level without limits leaves the town's signs alone";
      continue;
    }
    EXPECT_EQ(clashes(kit, level, hidden), 0);
    // A limit covers a stretch or two, never the whole town.
    EXPECT_LT(taken, static_cast<long>(kit.limitSigns.size()) / 4);
  }
  EXPECT_GT(levelsWithLimits, 50);
  // Without the take-down the clash is real: lesson 10's 15 on Elm St stands before the town's 25.
  const auto lesson10 =
      levels::loadLevel(assetRoot() / levels::kLevelFolder / "Level_1_10.json", kit.map);
  EXPECT_GT(clashes(kit, lesson10, none), 0);
}

}  // namespace
}  // namespace scenes::town::test
