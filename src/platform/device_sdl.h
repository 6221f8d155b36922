#pragma once
// Fills DeviceInfo from SDL, then applies the overrides from the command line.
// Works with no display: when SDL video is not initialised the screen fields keep their
// defaults (SDL video is never initialised here).
#include <optional>
#include <string>
#include <string_view>

#include "platform/device.h"

namespace platform {

struct DeviceOverrides {
  std::optional<int> memoryMegabytes;
  std::optional<int> screenWidth;
  std::optional<int> screenHeight;
  std::optional<float> dotsPerInch;
  std::optional<std::string> language;  // --language
  std::optional<std::string> model;
  std::optional<bool> online;  // false with --offline
};

DeviceInfo queryDevice(const DeviceOverrides& overrides = {});

// "zh" for any Chinese locale ("zh", "zh-Hant", "zh_TW", "cmn", "yue" ...), else the lower-case
// language code ("en_GB" -> "en"); "en" for an empty, "C" or "POSIX" locale.
std::string languageFromLocale(std::string_view locale);

}  // namespace platform
