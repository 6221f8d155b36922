#pragma once
// The graphics quality level of the run, 0 (cheapest) to 5, as the title screen sets it for the
// device. Drawing reads it each frame.

namespace game {

class GraphicsQuality {
 public:
  static constexpr int kLowest = 0;
  static constexpr int kHighest = 5;
  static void set(int level);
  static int get();
};

}  // namespace game
