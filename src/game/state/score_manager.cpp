/*
 * Answers level and coin queries straight from the settings store, with no cache. Level queries
 * build their key through LevelKey(), which takes the mode from ZelGameConstants::run, so the mode
 * must be set before asking: the same level number names a different record in each mode.
 */
#include "game/state/score_manager.h"

#include <algorithm>

#include "game/state/coin_math.h"
#include "game/state/prefs.h"
#include "game/state/zel_game_constants.h"

namespace game {

std::string ScoreManager::ModePrefix() {
  using Mode = ZelGameConstants::ChapterMode;
  switch (ZelGameConstants::run.curMode) {
    case Mode::NIGHT:
      return "Night_1_";
    case Mode::CHALLENGES:
      return "Mission_1_";
    case Mode::SEASONS:
      // The season counts only in this mode; any season other than FOG uses the snow records.
      return ZelGameConstants::run.curSeason == ZelGameConstants::SeasonsMode::FOG ? "Fog_1_"
                                                                                   : "Snow_1_";
    default:
      return "Level_1_";
  }
}

std::string ScoreManager::LevelKey(std::string_view fixedPrefix, int level) {
  return std::string(fixedPrefix) + ModePrefix() + std::to_string(level);
}

bool ScoreManager::IsLevelUnlocked(int level) {
  if (level == 1) {
    return true;
  }
  return Prefs::store().getInt(LevelKey(ZelGameConstants::KEY_ISLEVELUNLOCKED, level)) == 1;
}

int ScoreManager::GetStarsFor(int level) {
  return Prefs::store().getInt(LevelKey(ZelGameConstants::KEY_LEVELSTARS, level));
}

float ScoreManager::GetScoreFor(int level) {
  return Prefs::store().getFloat(LevelKey(ZelGameConstants::KEY_LEVELSCORE, level));
}

// isNextLevelUnlocked(80, 81) therefore checks the flag of level 102, and the 81 handed in is
// ignored.
int ScoreManager::NextLogicalLevel(int level, int runningNextLevelNumber) {
  return level == kLevelBeforeJump ? kLevelAfterJump : runningNextLevelNumber;
}

bool ScoreManager::isNextLevelUnlocked(int level, int runningNextLevelNumber) {
  return IsLevelUnlocked(NextLogicalLevel(level, runningNextLevelNumber));
}

// A balance below zero can only come from an edited or damaged save; it counts as none.
int ScoreManager::GetCoinBalance() {
  return std::max(0, Prefs::store().getInt(ZelGameConstants::KEY_COINBALANCE));
}

int ScoreManager::GetCoinBalancePurchased() {
  return std::max(0, Prefs::store().getInt(ZelGameConstants::KEY_COINSBALANCEPURCHASED));
}

// Starts from the clamped balance, so a damaged save of -100 plus 20 coins stores 20, not -80.
int ScoreManager::AddCoins(int delta) {
  const int balance = saturatingAdd(GetCoinBalance(), delta);
  Prefs::store().setInt(ZelGameConstants::KEY_COINBALANCE, balance);
  return balance;
}

}  // namespace game
