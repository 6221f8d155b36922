/*
 * Keeps settings in a map; save() writes nothing, counts the call and succeeds.
 */
#include "platform/memory_settings_store.h"

namespace platform {

std::optional<SettingValue> MemorySettingsStore::get(std::string_view key) const {
  // The map's std::less<> comparator accepts a string_view, so a lookup builds no std::string.
  auto it = values_.find(key);
  if (it == values_.end()) {
    return std::nullopt;
  }
  return it->second;
}

void MemorySettingsStore::set(std::string_view key, SettingValue value) {
  values_.insert_or_assign(std::string(key), std::move(value));
}

void MemorySettingsStore::remove(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    values_.erase(it);
  }
}

bool MemorySettingsStore::save() {
  ++saves_;
  return true;
}

}  // namespace platform
