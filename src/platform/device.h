#pragma once
// What the game may ask of the device it runs on.
#include <string>

namespace platform {

struct DeviceInfo {
  int memoryMegabytes = 4096;
  int screenWidth = 1280;             // pixels
  int screenHeight = 720;             // pixels
  float dotsPerInch = 160;            // used for the phone test (diagonal in inches)
  std::string systemLanguage = "en";  // "en", "zh", ... from the system locale or --language
  std::string model = "Desktop";
  bool online = true;  // false with --offline
};

}  // namespace platform
