#include "game/screens/grace_message.h"

#include "game/services/ad_show.h"
#include "game/state/zel_game_constants.h"

namespace game {

std::string GracePlaysMessage() {
  std::string stored = ZelGameConstants::Grace_plays_message.get();
  if (stored == ZelGameConstants::Grace_plays_message.fallback) {
    // The server's own wording comes in one language; the built-in one has both.
    return AdShow::AdFanYi("请打开网络以继续游戏", stored);
  }
  return stored;
}

}  // namespace game
