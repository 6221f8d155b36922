// The win: stars from the lives left and the rules followed, coins from the reward tables, the
// best stars, the next level unlocked, then the win screen. Every write of the win is saved by
// one save at its end, so a kill part-way leaves either the whole win or none of it.
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "engine/scene/world.h"
#include "game/level/game_manager.h"
#include "game/services/ad_show.h"
#include "game/services/ga_helper.h"
#include "game/services/game_services_helper.h"
#include "game/state/coin_math.h"
#include "game/state/date_master.h"
#include "game/state/prefs.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {

using Mode = ZelGameConstants::ChapterMode;
using Season = ZelGameConstants::SeasonsMode;

constexpr int kMaxStars = 3;
// Compared with currentDamage, which holds the lives left, so a higher value is a better result.
constexpr int kLivesForTopStars = 3;
constexpr double kRuleShareForTwo = 50.0;  // percent that must be exceeded

struct Achievement {
  int level;
  std::string_view id;
};
constexpr std::array kAchievements{
    Achievement{5, ZelGameConstants::ACH_Pro_Driver},
    Achievement{26, ZelGameConstants::ACH_City_Driver},
    Achievement{50, ZelGameConstants::ACH_License_Holder},
};

// The mode's key prefix and reward table; none in the seasons mode without fog or snow.
struct ModeTable {
  std::string_view prefix;
  std::array<std::string_view, 4> arrays;  // star 1, 2, 3, bonus
};

// Chooses both the storage prefix and the tables, so stars, unlocks and coins of one mode stay
// apart from the others. On nullopt, payWin pays nothing and unlockNext stores neither best stars
// nor an unlock flag.
std::optional<ModeTable> modeTable() {
  const auto& run = ZelGameConstants::run;
  switch (run.curMode) {
    case Mode::NIGHT:
      return ModeTable{"Night_1_", {"night_star_1", "night_star_2", "night_star_3", "night_bonus"}};
    case Mode::CHALLENGES:
      return ModeTable{"Mission_1_",
                       {"mission_star_1", "mission_star_2", "mission_star_3", "mission_bonus"}};
    case Mode::SEASONS:
      if (run.curSeason == Season::FOG) {
        return ModeTable{"Fog_1_", {"fog_star_1", "fog_star_2", "fog_star_3", "fog_bonus"}};
      }
      if (run.curSeason == Season::SNOW) {
        return ModeTable{"Snow_1_", {"snow_star_1", "snow_star_2", "snow_star_3", "snow_bonus"}};
      }
      return std::nullopt;
    default:
      return ModeTable{"Level_1_",
                       {"city_driving_star_1", "city_driving_star_2", "city_driving_star_3",
                        "city_driving_bonus"}};
  }
}

// Entry `index` of a stored table; a table that is missing or too short pays 0 there.
int tableValue(std::string_view key, int index) {
  const std::vector<std::int32_t> values = Prefs::arrays().getIntArray(key);
  const auto at = static_cast<std::size_t>(index);
  return index >= 0 && at < values.size() ? values[at] : 0;
}

void unlockAchievement(std::string_view id) {
  GameServicesHelper::UnlockAchievements(id);
}

void countThreeStarDay() {
  // Without a DateMaster there is no day to count against, so nothing is written.
  if (DateMaster::instance == nullptr) {
    return;
  }
  const int day = static_cast<int>(DateMaster::instance->returnDays());
  const Setting<int>* counters[] = {&ZelGameConstants::RateUs_3_StarCountDay_1,
                                    &ZelGameConstants::RateUs_3_StarCountDay_2,
                                    &ZelGameConstants::RateUs_3_StarCountDay_3};
  // Days 1 to 3 map to counters[0] to counters[2]; day 0 and day 4 onwards count nothing.
  // kMaxStars serves here as the length of the counters array, so changing one means checking the
  // other.
  if (day >= 1 && day <= kMaxStars) {
    const Setting<int>& counter = *counters[day - 1];
    counter.write(counter.get() + 1);
  }
}

// Builds the per-level key: prefix "Night_1_" and level 7 give the fixed part followed by
// "Night_1_7". payWin and unlockNext must build the best-stars key the same way, as one reads what
// the other stored.
std::string levelKey(std::string_view fixed, std::string_view prefix, int level) {
  return std::string(fixed) + std::string(prefix) + std::to_string(level);
}

}  // namespace

// Gives the 1 or 2 stars that the rules decide; stepWin adds one more when enough lives are left.
// With 10 rules, 4 broken leave 60 percent and 2 stars, while 5 broken leave exactly 50, which
// does not exceed the limit, and 1 star.
int GameManager::StarCalculatorBasedOnRulesFollowed() const {
  // A level without rules gets the full 2 here, which also keeps the division below from dividing
  // by zero.
  if (totalNoOfRules <= 0) {
    return 2;
  }
  // More breaches than rules count as none followed, not as a negative share.
  const int followed = std::max(totalNoOfRules - ZelGameConstants::run.noOfRulesNotFollowed, 0);
  const double share = static_cast<double>(followed) / totalNoOfRules * 100.0;
  return share > kRuleShareForTwo ? 2 : 1;
}

// The order matters: the stars are worked out first, payWin compares them with the stored best,
// and only then does unlockNext overwrite that best. The save follows all the writes, and the
// scene load comes last.
void GameManager::stepWin() {
  auto& zel = ZelGameConstants::run;
  HudLink* hud = levelHud();
  run.gameOver = true;
  if (hud != nullptr) {
    hud->HideMap();
  }
  for (const Achievement& achievement : kAchievements) {
    if (thisLevelNumber == achievement.level) {
      unlockAchievement(achievement.id);
    }
  }
  zel.Level_win_lose = true;
  const Setting<int>& reached = zel.isMissionMode ? ZelGameConstants::LastUnlockedLevelMission
                                                  : ZelGameConstants::LastUnlockedLevel;
  // Written only when it rises, so replaying an early level does not lower the progress. A missing
  // key reads as 0, so a nextLevelNumber of 0 does not write one.
  if (Prefs::store().getInt(reached.key, 0) < nextLevelNumber) {
    reached.write(nextLevelNumber);
  }
  // Stays 0 when no life is left; otherwise 3 or more lives give 2 or 3 stars, and 1 or 2 lives
  // give 1 or 2.
  int stars = 0;
  if (currentDamage >= kLivesForTopStars) {
    stars = StarCalculatorBasedOnRulesFollowed() + 1;
    countThreeStarDay();
  } else if (currentDamage >= 1) {
    stars = StarCalculatorBasedOnRulesFollowed();
  }
  zel.currentStarCount = stars;
  zel.XPEarned = ZelGameConstants::XPMultiplier * static_cast<float>(stars);
  ZelGameConstants::totalStarCount.write(ZelGameConstants::totalStarCount.get() + stars);
  // Must run before unlockNext: with the new best already stored, no star would count as newly
  // earned and just the bonus would be paid.
  payWin(stars);
  // Takes the star coins that payWin has just set; the bonus is not part of this figure.
  run.totalCoinsEarnedInThisLevel = zel.rewardedCoinsEarned;
  if (hud != nullptr) {
    hud->SetGameWon(true);
  }
  unlockNext();
  Prefs::save();
  if (hud != nullptr) {
    hud->HideNotificationPanel();
    hud->HideOnScreenUI();
  }
  GAHelper::LogEvent(std::string("Win Level ") +
                         (zel.curMode == Mode::NIGHT
                              ? "Night "
                              : (zel.curMode == Mode::CHALLENGES ? "Challenges " : "Pravel ")) +
                         std::to_string(thisLevelNumber),
                     "Stars", std::to_string(stars), totalCoinEarned);
  zel.GA_ReviveUsedCoins = false;
  zel.GA_ReviveUsedVideo = false;
  // Cleared only after the star calculation above has read it.
  zel.noOfRulesNotFollowed = 0;
  currentGameState = AllGameStates::OTHER;
  AdShow::AdWin();
  world().loadScene("InterimScreen");
}

// Pays the star reward once per star, for stars beyond the stored best, plus a bonus on every paid
// win. With a best of 1 and a win of 3, the entries for stars 2 and 3 are added, and the bonus
// entry counts three times.
void GameManager::payWin(int stars) {
  auto& zel = ZelGameConstants::run;
  // A win without a star (lives ran out while revives were switched on) pays nothing, and the
  // result screens must not show the figures of an earlier win.
  zel.rewardedCoinsEarned = 0;
  zel.bonusCoinsEarned = 0;
  zel.isLevelRewarded = false;
  totalCoinEarned = 0;
  const auto table = modeTable();
  if (!table || stars < 1) {
    return;
  }
  const int old = Prefs::store().getInt(
      levelKey(ZelGameConstants::KEY_LEVELSTARS, table->prefix, thisLevelNumber), 0);
  // A stored value outside 0 to 3 pays nothing, bonus included. A negative one would otherwise
  // start the loop below at star 0 or lower and index before the first table.
  if (old < 0 || old > kMaxStars) {
    return;
  }
  // Levels count from 1 and table entries from 0, so level 1 reads entry 0.
  const int index = thisLevelNumber - 1;
  int rewarded = 0;
  for (int star = old + 1; star <= stars; ++star) {
    rewarded += tableValue(table->arrays[static_cast<std::size_t>(star - 1)], index);
  }
  // Depends on this win's stars alone, so a replay that does not beat the best still earns it
  // while rewarded stays 0.
  const int bonus = stars * tableValue(table->arrays[3], index);
  const int total = rewarded + bonus;
  zel.isLevelRewarded = old < stars;
  zel.rewardedCoinsEarned = rewarded;
  zel.bonusCoinsEarned = bonus;
  totalCoinEarned = total;
  ScoreManager::AddCoins(total);
  ZelGameConstants::TotalCreditsEarned.write(
      saturatingAdd(ZelGameConstants::TotalCreditsEarned.get(), total));
  const std::int32_t earned = saturatingAdd(ZelGameConstants::CoinsEarned.get(), total);
  // The stored sum is held at 0 or above, even if the earlier value was negative.
  Prefs::store().setInt(ZelGameConstants::CoinsEarned.key, std::max(earned, std::int32_t{0}));
}

void GameManager::unlockNext() {
  auto& zel = ZelGameConstants::run;
  const auto table = modeTable();
  const int stars = zel.currentStarCount;
  auto& store = Prefs::store();
  if (table) {
    const std::string best =
        levelKey(ZelGameConstants::KEY_LEVELSTARS, table->prefix, thisLevelNumber);
    // The best never drops: after a 3-star win, a 2-star replay leaves 3 in place.
    if (stars >= store.getInt(best, 0)) {
      store.setInt(best, stars);
    }
  }
  // Tells whether the next level is already open under a prefix; a missing key reads as locked.
  auto unlocked = [&](std::string_view prefix) {
    return store.getInt(levelKey(ZelGameConstants::KEY_ISLEVELUNLOCKED, prefix, nextLevelNumber),
                        0) == 1;
  };
  const std::string next = std::to_string(nextLevelNumber);
  if (zel.curMode == Mode::NIGHT && !unlocked("Night_1_")) {
    ZelGameConstants::lastUnlockedLevelGA.write("NIGHT : Level " + next);
  } else if (zel.curMode == Mode::CHALLENGES && !unlocked("Mission_1_")) {
    ZelGameConstants::lastUnlockedLevelGA.write("CHALLENGES : Level " + next);
  } else if (!unlocked("Level_1_")) {
    ZelGameConstants::lastUnlockedLevelGA.write("PRAVEL : Level " + next);
  }
  // The flag is set after the checks above, which need its earlier value: set first, the next
  // level would look already unlocked and its name would not be written to lastUnlockedLevelGA.
  // The number of stars plays no part here.
  if (table) {
    store.setInt(levelKey(ZelGameConstants::KEY_ISLEVELUNLOCKED, table->prefix, nextLevelNumber),
                 1);
  }
}

}  // namespace game
