#pragma once
// A settings store that remembers what the last save made durable: what a kill of the game at
// any moment would leave on disk.
#include <map>
#include <set>
#include <string>

#include "platform/memory_settings_store.h"

namespace game::testing_support {

class DurableStore : public platform::SettingsStore {
 public:
  std::optional<platform::SettingValue> get(std::string_view key) const override {
    return live_.get(key);
  }
  void set(std::string_view key, platform::SettingValue value) override {
    pending_.emplace(key);
    live_.set(key, std::move(value));
  }
  void remove(std::string_view key) override {
    pending_.emplace(key);
    live_.remove(key);
  }
  bool save() override {
    for (const auto& key : pending_) {
      if (auto value = live_.get(key)) {
        durable_[key] = *value;
      } else {
        durable_.erase(key);
      }
    }
    pending_.clear();
    ++saves_;
    return true;
  }

  // What survives a kill now.
  std::optional<platform::SettingValue> onDisk(const std::string& key) const {
    const auto found = durable_.find(key);
    return found == durable_.end() ? std::nullopt : std::optional(found->second);
  }
  int saves() const { return saves_; }

 private:
  platform::MemorySettingsStore live_;
  std::map<std::string, platform::SettingValue> durable_;
  std::set<std::string, std::less<>> pending_;
  int saves_ = 0;
};

}  // namespace game::testing_support
