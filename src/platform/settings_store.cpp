#include "platform/settings_store.h"

namespace platform {

namespace {
template <typename T>
T readAs(const SettingsStore& store, std::string_view key, T fallback) {
  auto value = store.get(key);
  if (!value) {
    return fallback;
  }
  if (const T* typed = std::get_if<T>(&*value)) {
    return *typed;
  }
  return fallback;
}
}  // namespace

std::int32_t SettingsStore::getInt(std::string_view key, std::int32_t fallback) const {
  return readAs<std::int32_t>(*this, key, fallback);
}

float SettingsStore::getFloat(std::string_view key, float fallback) const {
  return readAs<float>(*this, key, fallback);
}

std::string SettingsStore::getString(std::string_view key, std::string_view fallback) const {
  return readAs<std::string>(*this, key, std::string(fallback));
}

}  // namespace platform
