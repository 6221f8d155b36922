#include "game/level/persistent_services.h"

#include <chrono>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/host/platform_services.h"
#include "game/services/language_manager.h"

namespace game {

void GameConstantsHolder::awake() {
  held_ = constants_.Awake(ScreenMetrics::of(platformServices().device));
  keepFirstInstance(*this, held_);
}

void GameConstantsHolder::start() {
  if (!held_) {
    return;
  }
  constants_.Start([this] { return world().random().bits(); });
}

DateMasterHolder::DateMasterHolder()
    : dates_([this] {
        // The world's clock, so a simulated run decides what "now" is.
        return TimePoint(std::chrono::seconds(world().clock().unixSeconds()));
      }) {}

void DateMasterHolder::awake() {
  held_ = dates_.Awake();
  keepFirstInstance(*this, held_);
}

void DateMasterHolder::start() {
  if (held_) {
    dates_.Start();
  }
}

void DateMasterHolder::update() {
  if (held_) {
    dates_.Update();
  }
}

void CarCatalogueHolder::awake() {
  const bool held = catalogue_.Awake();
  keepFirstInstance(*this, held);
  if (held) {
    // Read at once: every level scene expects the lists to be filled when it is created.
    catalogue_.Start(assetDir);
  }
}

void LanguageHolder::awake() {
  const bool held = LanguageManager::Awake(platformServices().device.systemLanguage);
  keepFirstInstance(*this, held);
}

}  // namespace game
