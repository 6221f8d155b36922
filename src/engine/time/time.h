#pragma once
// Frame timing as the components see it.

namespace engine {

struct Time {
  static constexpr double kFixedStep = 0.02;    // seconds of scaled time per physics step
  static constexpr double kMaxFrameStep = 0.1;  // a longer frame is cut to this (seconds)

  double timeScale = 1.0;
  double deltaTime = 0;           // scaled seconds of this frame (kFixedStep inside fixedUpdate)
  double unscaledDeltaTime = 0;   // real seconds of this frame
  double time = 0;                // scaled seconds since the run began
  double timeSinceLevelLoad = 0;  // scaled seconds since the last scene loaded alone
  double realtimeSinceStartup = 0;
  long frameCount = 0;
  bool inFixedStep = false;
};

}  // namespace engine
