/*
 * Turns the number of fingers on the screen into single colour changes, with `colorChanged` as the
 * latch between frames. Going from four fingers to three and back to four changes nothing; the
 * count must reach zero first.
 */
#include "game/devtools/color_changer.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace game::devtools {

void ColorChanger::update() {
  if (const engine::Input* input = world().system<engine::Input>()) {
    step(input->touches().size());
  }
}

bool ColorChanger::step(std::size_t fingers) {
  if (fingers == 0) {
    colorChanged = false;
  }
  if (fingers < kGestureFingers || colorChanged || myColors.empty()) {
    return false;
  }
  colorChanged = true;
  // `curColor` is public and the list can shrink, so an index out of range restarts at the first
  // colour.
  if (curColor < 0 || curColor >= static_cast<int>(myColors.size())) {
    curColor = 0;
  }
  if (myMaterial) {
    myMaterial->color = myColors[static_cast<std::size_t>(curColor)];
  }
  // With three colours, index 2 is followed by (2 + 1) % 3 = 0.
  curColor = (curColor + 1) % static_cast<int>(myColors.size());
  return true;
}

}  // namespace game::devtools
