#pragma once
// Stored keys that belong to the menus alone: the season unlocks and the one-time markers of the
// first taps. The shared economy and progress settings live with the game state.
#include "game/state/setting.h"

namespace game {

struct ScreenSettings {
  static constexpr Setting<bool> SeasonsUnlocked{"IsSeasonsUnlocked", false};
  static constexpr Setting<bool> FogUnlocked{"IsFogUnlocked", false};
  static constexpr Setting<bool> SnowUnlocked{"IsSnowUnlocked", false};
  static constexpr Setting<std::string> FtuePravelLevel1{"FTUE_Pravel_Level_1", ""};
  static constexpr Setting<int> currentXPValue{"currentXPValue", 0};
  static constexpr Setting<int> pindex{"pindex", 0};
  static constexpr Setting<int> drive{"drive", 2};  // 1 wheel on the right, 2 on the left
  static constexpr Setting<int> currentvimocount{"currentvimocount", 0};
  static constexpr Setting<int> vimoCount{"vimoCount", 0};
  static constexpr const char* kOneTime = "oneTime";
};

}  // namespace game
