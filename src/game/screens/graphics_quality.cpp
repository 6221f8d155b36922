/*
 * Keeps one program-wide quality level that starts at the highest and is clamped on every set.
 */
#include "game/screens/graphics_quality.h"

#include <algorithm>

namespace game {

namespace {
int current = GraphicsQuality::kHighest;
}

void GraphicsQuality::set(int level) {
  current = std::clamp(level, kLowest, kHighest);
}

int GraphicsQuality::get() {
  return current;
}

}  // namespace game
