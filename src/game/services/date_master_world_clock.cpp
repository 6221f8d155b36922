#include "game/services/date_master_world_clock.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <cmath>

#include "engine/scene/kept_single.h"
#include "engine/scene/world.h"
#include "game/level/persistent_services.h"
#include "game/services/services_config.h"
#include "game/state/date_master.h"
#include "game/state/prefs.h"

namespace game {

namespace {

constexpr double kNoDelaySeconds = 0.0;

}  // namespace

DateMaster_::~DateMaster_() {
  engine::releaseKeptSingle(*this, instance);
}

void DateMaster_::awake() {
  engine::claimKeptSingle(*this, instance);
}

void DateMaster_::start() {
  if (instance != this) {
    return;
  }
  if (!useWorldClockApi) {
    currentDate = deviceNow();
    readFirstStart();
    return;
  }
  if (worldClockUrl.empty()) {
    worldClockUrl = ServicesConfig::current().WorldClockAddress();
  }
  startRoutine(FetchWorldTime());
}

engine::Routine DateMaster_::FetchWorldTime() {
  co_await ReadWorldClock(
      worldClockUrl, clock, [this] { return static_cast<int>(world().clock().unixSeconds() % 60); },
      kNoDelaySeconds);
  if (!clock.isInitialized) {
    currentDate = deviceNow();  // the first start is not read without the service
    co_return;
  }
  currentDate = TimePoint(std::chrono::seconds(clock.now.utcSeconds));
  spdlog::info("World Clock Time: {} s (UTC offset {} min)", clock.now.utcSeconds,
               clock.now.offsetMinutes);
  readFirstStart();
}

void DateMaster_::readFirstStart() {
  auto& store = Prefs::store();
  if (!decodeDateString(store.getString(DateMaster::KEY_DATESTRING))) {
    store.setString(DateMaster::KEY_DATESTRING, encodeDateString(currentDate));
  }
  oldDate = decodeDateString(store.getString(DateMaster::KEY_DATESTRING)).value_or(currentDate);
  returnDays();
}

double DateMaster_::returnDays() const {
  using Days = std::chrono::duration<double, std::ratio<86400>>;
  const double days = std::trunc(Days(currentDate - oldDate).count() + 1.0);
  spdlog::info("Return Days : {}", days);
  return days;
}

TimePoint DateMaster_::deviceNow() const {
  return TimePoint(std::chrono::seconds(world().clock().unixSeconds()));
}

}  // namespace game
