/*
 * Routes each access to the store handed in, or to a private memory store while there is none.
 * Only the address is kept, so the owner must call release() before it destroys its store.
 */
#include "game/state/prefs.h"

#include <spdlog/spdlog.h>

#include <memory>

#include "platform/memory_settings_store.h"

namespace game {

namespace {

platform::SettingsStore* current = nullptr;

platform::SettingsStore& fallbackStore() {
  static platform::MemorySettingsStore memory;
  static bool warned = false;
  if (!warned) {
    spdlog::warn("No settings store was handed in; settings live in memory only");
    warned = true;
  }
  return memory;
}

}  // namespace

void Prefs::use(platform::SettingsStore& store) {
  current = &store;
}

void Prefs::release() {
  current = nullptr;
}

platform::SettingsStore& Prefs::store() {
  return current ? *current : fallbackStore();
}

void Prefs::save() {
  if (!store().save()) {
    spdlog::error("Saving the settings failed; the next save tries again");
  }
}

}  // namespace game
