#pragma once
// Counts install days: the moment of the first start is stored once under "DateString", and
// returnDays() says which day since then today is (day 1 is the first 24 hours). The count
// follows elapsed time, not calendar days.
//
// The clock is handed in, so tests and the probe's --now decide what "now" is.
#include <functional>
#include <string_view>

#include "game/state/date_string.h"

namespace game {

class DateMaster {
 public:
  using Now = std::function<TimePoint()>;
  static constexpr std::string_view KEY_DATESTRING = "DateString";

  static inline DateMaster* instance = nullptr;

  explicit DateMaster(Now now) : now_(std::move(now)) {}
  ~DateMaster();
  DateMaster(const DateMaster&) = delete;
  DateMaster& operator=(const DateMaster&) = delete;

  // True when this object became the held one; a duplicate is to be destroyed by its owner.
  bool Awake();
  // Stores the first start when it is missing or unreadable (no save of its own), then reads it.
  void Start();
  void Update();

  // Whole days from the first start to now, towards zero, plus 1.
  double returnDays() const;

  TimePoint currentDate{};
  TimePoint oldDate{};

  static void resetStatics() { instance = nullptr; }

 private:
  Now now_;
};

}  // namespace game
