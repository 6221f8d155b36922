// The probe's `drive` and `bench`: the test driver plays the running level.

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "driver/test_driver.h"
#include "engine/render/renderer.h"
#include "probe_session.h"

namespace probe {

namespace {
constexpr double kDefaultDriveSeconds = 600;
constexpr double kMaxDriveSeconds = 3600;
constexpr double kP99 = 0.99;
}  // namespace

// Runs the test driver to its end, with the caller's callback supplying the frames, so drive and
// bench differ only in what a frame does. A runtime_error from the driver becomes a CommandError
// with the same text; exceptions of other kinds pass through unchanged.
DriveResult Session::driveLevel(bool lawful, double seconds, const std::function<void()>& frame) {
  TestDriver driver(*game_, frame, options_.fps);
  DriveOptions options;
  options.lawful = lawful;
  options.maxSeconds = seconds;
  try {
    return driver.drive(options);
  } catch (const std::runtime_error& error) {
    throw CommandError{error.what()};
  }
}

Session::Json Session::commandDrive(const CommandLine& command) {
  if (command.words.empty() || (command.words[0] != "lawful" && command.words[0] != "reckless")) {
    throw CommandError{"usage: drive lawful|reckless [SECONDS]"};
  }
  // The second word is read only when present, so a bare "drive lawful" gets 600 seconds.
  double seconds = command.words.size() > 1 ? number(command, 1, "seconds") : kDefaultDriveSeconds;
  // Zero is refused, while exactly 3600 is accepted.
  if (seconds <= 0 || seconds > kMaxDriveSeconds) {
    throw CommandError{"seconds must be between 0 and 3600"};
  }
  DriveResult result = driveLevel(command.words[0] == "lawful", seconds, [this] { stepFrame(); });
  return {{"result", result.result},           {"stars", result.stars},
          {"rulesBroken", result.rulesBroken}, {"collisions", result.collisions},
          {"seconds", result.seconds},         {"metres", result.metres}};
}

Session::Json Session::commandBench(const CommandLine& command) {
  double seconds = number(command, 0, "seconds");
  if (seconds <= 0 || seconds > kMaxDriveSeconds) {
    throw CommandError{"seconds must be between 0 and 3600"};
  }
  engine::Renderer* renderer = game_->renderer();
  if (renderer == nullptr) {
    throw CommandError{"no renderer"};
  }
  std::vector<double> frameMs;
  int triangles = 0;
  int drawCalls = 0;
  int shadowTriangles = 0;
  // The window's loop: each frame shows the last one's picture after reading the world, so a
  // frame lasts from one showing to the next; the last picture counts once it is all drawn.
  auto last = std::chrono::steady_clock::now();
  auto frame = [&] {
    stepFrame();
    game_->drawAndPresent();
    auto end = std::chrono::steady_clock::now();
    frameMs.push_back(std::chrono::duration<double, std::milli>(end - last).count());
    // The next interval starts where this one ended, so the driver's own work between two
    // callbacks is timed too.
    last = end;
    // Each figure keeps its own peak, so the three maxima may come from different frames.
    triangles = std::max(triangles, renderer->lastTriangles());
    drawCalls = std::max(drawCalls, renderer->lastDrawCalls());
    shadowTriangles = std::max(shadowTriangles, renderer->lastShadowTriangles());
  };
  driveLevel(true, seconds, frame);
  // Both back() and size() - 1 below need at least one frame.
  if (frameMs.empty()) {
    throw CommandError{"no frame was drawn"};
  }
  renderer->finish();
  // The wait for the renderer is added to the last frame rather than pushed as a new one, which
  // would raise the frame count.
  frameMs.back() +=
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - last).count();
  double total = 0;
  for (double ms : frameMs) {
    total += ms;
  }
  std::vector<double> sorted = frameMs;
  std::sort(sorted.begin(), sorted.end());
  // The index is rounded down: 250 frames give 247.5, so entry 247, the third slowest. The min
  // keeps it within the list.
  size_t p99 = std::min(sorted.size() - 1, static_cast<size_t>(kP99 * sorted.size()));
  // This is the mean rate over the whole drive, not an average of per-frame rates: 250 frames in
  // 5000 ms give 50.
  return {{"fps", 1000.0 * frameMs.size() / total},
          {"p99Ms", sorted[p99]},
          {"triangles", triangles},
          {"drawCalls", drawCalls},
          {"shadowTriangles", shadowTriangles},
          {"frames", frameMs.size()}};
}

}  // namespace probe
