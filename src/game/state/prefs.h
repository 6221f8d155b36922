#pragma once
// The one settings store of the run, as every stored setting of the game reaches it.
//
// The app hands the store in once at start with use(). Until then (a test that forgot, a tool)
// reads and writes go to a private store in memory, with one warning, so nothing crashes.
#include "platform/array_prefs.h"
#include "platform/settings_store.h"

namespace game {

class Prefs {
 public:
  static void use(platform::SettingsStore& store);
  // Forgets the store handed in; the next access uses the private store in memory.
  static void release();

  static platform::SettingsStore& store();
  static platform::ArrayPrefs arrays() { return platform::ArrayPrefs(store()); }
  // Makes every write so far durable.
  static void save();
};

}  // namespace game
