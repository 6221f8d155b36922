#pragma once
// The shipped reward tables, imported into the store as a launch would, and read back.
#include <array>

#include "game/services/load_dynamic_data.h"

namespace game::testing_support {

struct LevelPay {
  std::array<int, 3> stars{};  // coins of star 1, 2, 3
  int bonus = 0;               // per star earned
};

void importShippedTables();
LevelPay shippedLessonPay(int level);

}  // namespace game::testing_support
