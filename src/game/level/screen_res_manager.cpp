/*
 * Keeps a single instance across scenes and, when useLowRes is set, passes a reduced size to the
 * setResolution hook from a routine started in awake.
 */
#include "game/level/screen_res_manager.h"

#include <spdlog/spdlog.h>

#include "engine/scene/kept_single.h"
#include "engine/scene/world.h"
#include "game/host/platform_services.h"
#include "game/level/persistent_services.h"

namespace game {

ScreenResManager::~ScreenResManager() {
  engine::releaseKeptSingle(*this, instance);
}

void ScreenResManager::awake() {
  // A duplicate stops here, so the memory line is logged once and the resolution is not lowered a
  // second time.
  if (!engine::claimKeptSingle(*this, instance)) {
    return;
  }
  spdlog::info("Device memory - {}", platformServices().device.memoryMegabytes);
  if (useLowRes) {
    startRoutine(lowerResolution());
  }
}

engine::Routine ScreenResManager::lowerResolution() {
  const auto& device = platformServices().device;
  // Cut towards zero to whole pixels, as a resolution must be.
  const int width = static_cast<int>(lowResPercent * static_cast<float>(device.screenWidth));
  // At the default share of 0.07, a 1920x1080 device asks for 134x75.
  const int height = static_cast<int>(lowResPercent * static_cast<float>(device.screenHeight));
  if (setResolution) {
    setResolution(width, height, true);
  } else {
    spdlog::info("screen resolution {}x{} asked for; no display connected", width, height);
  }
  co_await engine::NextFrame{};
  spdlog::info("Device memory  - using low res");
}

}  // namespace game
