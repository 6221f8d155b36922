#include "game/state/date_master.h"

#include <spdlog/spdlog.h>

#include <chrono>

#include "game/state/prefs.h"

namespace game {

DateMaster::~DateMaster() {
  if (instance == this) {
    instance = nullptr;
  }
}

bool DateMaster::Awake() {
  if (instance != nullptr) {
    return false;
  }
  instance = this;
  return true;
}

void DateMaster::Start() {
  auto& store = Prefs::store();
  currentDate = now_();
  if (!decodeDateString(store.getString(KEY_DATESTRING))) {
    // A missing or unreadable first start counts as today: better a fresh count than none.
    store.setString(KEY_DATESTRING, encodeDateString(currentDate));
  }
  oldDate = decodeDateString(store.getString(KEY_DATESTRING)).value_or(currentDate);
}

void DateMaster::Update() {
  const TimePoint now = now_();
  if (currentDate != now) {
    currentDate = now;
  }
}

double DateMaster::returnDays() const {
  using Days = std::chrono::duration<std::int64_t, std::ratio<86400>>;
  // duration_cast truncates towards zero, as the count must for a clock set back.
  const auto whole = std::chrono::duration_cast<Days>(currentDate - oldDate).count();
  const double days = static_cast<double>(whole + 1);
  spdlog::info("Return Days : {}", days);
  return days;
}

}  // namespace game
