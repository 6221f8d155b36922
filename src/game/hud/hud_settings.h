#pragma once
// Stored keys the HUD reads and writes besides the game-wide settings.
#include "game/state/setting.h"

namespace game {

struct HudSettings {
  static constexpr Setting<int> FirstTime{"First Time", 0};       // a HUD was opened before
  static constexpr Setting<int> FirstTimeStart{"First time", 0};  // driving was started before
  static constexpr Setting<int> Level101{"Level101", 0};
  static constexpr Setting<int> Level1{"Level1", 0};
  // The control side: 1 wheel on the right and pedals on the left, anything else the mirror.
  static constexpr Setting<int> drive{"drive", 2};
  static constexpr int kWheelRight = 1;
  static constexpr Setting<std::string> FTUE_Tap_How_To_Play{"FTUE_Tap_How_To_Play", ""};
  static constexpr std::string_view kOneTime = "oneTime";
};

}  // namespace game
