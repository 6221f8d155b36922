#pragma once
// The platform facilities the game reaches, handed in once by the app at start.
//
// The game's folders keep to static instances, as the rest of the game does; these pointers are
// the one place where the outside world is plugged in, and a new run replaces them all.
#include <string>

#include "platform/device.h"

namespace platform {
class SettingsStore;
class HostBridge;
class HostDialogs;
class AddressOpener;
class HttpClient;
class PrivateFiles;
}  // namespace platform

namespace game {

struct PlatformServices {
  platform::SettingsStore* store = nullptr;
  platform::HostBridge* bridge = nullptr;
  platform::HostDialogs* dialogs = nullptr;
  platform::AddressOpener* opener = nullptr;
  platform::HttpClient* http = nullptr;
  platform::PrivateFiles* files = nullptr;
  platform::DeviceInfo device;
  bool developmentBuild = false;
  // Set by the app when the settings file was damaged and moved aside at start.
  std::string damagedSettingsNotice;
};

PlatformServices& platformServices();

}  // namespace game
