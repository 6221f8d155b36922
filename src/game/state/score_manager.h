#pragma once
// Progress per level and the coin balance, as every screen reads them. Per-level keys are a fixed
// prefix, the mode prefix and the level number: "islevelunlocked_" + "Night_1_" + 7.
// The mode prefix follows the current mode at the moment of the call, so a level-select screen's
// query answers for that screen's mode.
#include <string>
#include <string_view>

namespace game {

class ScoreManager {
 public:
  // The level number whose next level is not the next number (the lessons jump ahead there).
  static constexpr int kLevelBeforeJump = 80;
  static constexpr int kLevelAfterJump = 102;

  // "Level_1_", "Mission_1_", "Night_1_", "Fog_1_" or "Snow_1_", by the current mode.
  static std::string ModePrefix();
  // fixedPrefix + the mode prefix + the level number.
  static std::string LevelKey(std::string_view fixedPrefix, int level);

  // Level 1 is always open; others when their stored flag is exactly 1.
  static bool IsLevelUnlocked(int level);
  static int GetStarsFor(int level);
  static float GetScoreFor(int level);
  // The next level after `level`: 102 after 80, otherwise the running level's own next level,
  // which the caller hands in (outside a level there is no running level to ask).
  static int NextLogicalLevel(int level, int runningNextLevelNumber);
  static bool isNextLevelUnlocked(int level, int runningNextLevelNumber);

  static int GetCoinBalance();
  static int GetCoinBalancePurchased();
  // Adds to the stored balance (no save: the caller saves as its step says). The sum stops at
  // the 32-bit limits. Returns the new balance.
  static int AddCoins(int delta);
};

}  // namespace game
