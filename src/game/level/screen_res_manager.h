#pragma once
// Logs the device's memory at start and can render the screen at a share of its size.
// A persistent service.
#include <functional>

#include "engine/scene/component.h"

namespace game {

class ScreenResManager : public engine::Component {
 public:
  static inline ScreenResManager* instance = nullptr;
  // How a resolution is applied; the app connects it. Unset: the request is only logged.
  static inline std::function<void(int width, int height, bool fullScreen)> setResolution;

  bool useLowRes = true;
  float lowResPercent = 0.07f;  // share of each axis

  ~ScreenResManager() override;
  void awake() override;

 private:
  engine::Routine lowerResolution();
};

}  // namespace game
