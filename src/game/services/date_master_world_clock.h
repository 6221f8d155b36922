#pragma once
// Install days counted against a world-clock web service instead of the device clock, for scenes
// that do not trust the device. Without the service (useWorldClockApi off) it counts as the
// plain day counter does. A reply that is no readable time is a failed request: after three
// retries the device time stands in and the first start is not read.
#include <string>

#include "engine/scene/component.h"
#include "game/services/world_clock.h"
#include "game/state/date_string.h"

namespace game {

class DateMaster_ : public engine::Component {
 public:
  static inline DateMaster_* instance = nullptr;

  // Set in the scene.
  bool useWorldClockApi = false;
  std::string worldClockUrl;  // empty: the promotion server's clock (a setting)

  WorldClockState clock;
  TimePoint currentDate{};
  TimePoint oldDate{};

  ~DateMaster_() override;
  void awake() override;
  void start() override;

  // The whole part, towards zero, of the days from the first start to currentDate, plus 1.
  double returnDays() const;

  static void resetStatics() { instance = nullptr; }

 private:
  engine::Routine FetchWorldTime();
  void readFirstStart();
  TimePoint deviceNow() const;
};

}  // namespace game
