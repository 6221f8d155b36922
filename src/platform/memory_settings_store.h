#pragma once
// A settings store that lives in memory only: for tests and for a run without a data folder.
#include <map>

#include "platform/settings_store.h"

namespace platform {

class MemorySettingsStore : public SettingsStore {
 public:
  std::optional<SettingValue> get(std::string_view key) const override;
  void set(std::string_view key, SettingValue value) override;
  void remove(std::string_view key) override;
  bool save() override;

  int saveCount() const { return saves_; }

 private:
  std::map<std::string, SettingValue, std::less<>> values_;
  int saves_ = 0;
};

}  // namespace platform
