/*
 * Upper-cases byte by byte; UTF-8 bytes of other scripts lie outside a to z and stay intact.
 */
#include "game/hud/hud_widgets.h"

namespace game::hud {

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return out;
}

}  // namespace game::hud
