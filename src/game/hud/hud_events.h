#pragma once
// A record of what the HUD showed that a test driver wants to read back: every coin pop-up
// (signed coins and its reason, as the player read it). Drained by whoever asks.
#include <string>
#include <vector>

namespace game {

struct CoinPopup {
  int coins = 0;
  std::string reason;
};

class HudEvents {
 public:
  static void recordPopup(int coins, std::string reason);
  // Every pop-up since the last drain, oldest first.
  static std::vector<CoinPopup> drainPopups();
  static void resetStatics();
};

}  // namespace game
