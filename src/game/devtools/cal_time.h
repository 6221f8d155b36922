#pragma once
// A formula probe for a time-based score: at its first frame it logs the ideal-time figure of
// its settings, (1 - sqrt(best / max)) / ((3 - damage) * 0.35 + 1).
#include "engine/scene/component.h"

namespace game::devtools {

class Caltime : public engine::Component {
 public:
  int maxTimeInSeconds = 0;
  int timeRemaining = 0;
  int currentDamage = 0;
  int besttime = 0;

  void start() override;

  static double idealTime(int besttime, int maxTimeInSeconds, int currentDamage);
};

}  // namespace game::devtools
