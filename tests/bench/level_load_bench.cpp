// Loading lesson 5 forty times in a row: once from the menus, then restarted from the pause
// menu as a player would. Reports the time from the restart until the level's first page shows,
// every frame counted (building the scenes, their colliders and the first steps, undrawn); the
// first load, which also builds the town, is the whole `level` command. Each load is then drawn
// for a few frames, each waited for as a frame on screen is, so the drawing caches fill too.
// Also the resident memory and the heap in use after each load, how much they grew from the
// fifth load to the twentieth and from the twentieth to the last (they must not keep growing),
// what the drawing holds on the GPU, and the most components any load had beyond the first load
// of the same hour (the hour is chosen at random, and dusk has its street lamps).
//   build/tests/bench/kb_bench --benchmark_filter=LevelLoad
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench_support.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "probe_session.h"

namespace {

using benchsupport::heapInUseKilobytes;
using benchsupport::residentKilobytes;

using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;
constexpr const char* kLevel = "Level_1_5";
constexpr int kLoads = 40;
constexpr int kSettledLoad = 5;  // caches and the allocator have found their size by then
constexpr int kTwentiethLoad = 20;
constexpr const char* kPageActions[] = {"StartGame",  "ShowStartButton",      "NextPage",
                                        "OnContinue", "OKOnFullNotification", "SelectRHC"};
constexpr int kPatienceFrames = 900;
constexpr int kFramesBetweenLooks = 15;
constexpr double kFrame = 1.0 / 60;
constexpr int kDrawnFrames = 10;

bool ok(probe::Session& session, const std::string& line) {
  return Json::parse(session.run(line))["ok"].get<bool>();
}

bool has(const Json& actions, const std::string& action) {
  return std::find(actions.begin(), actions.end(), action) != actions.end();
}

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Pause, restart, and run frames until the level's first page or its controls show; the time
// that took, or a negative number when the level did not come up.
double restart(probe::Session& session) {
  if (!ok(session, "key Escape down") || !ok(session, "key Escape up") ||
      !ok(session, "wait 0.5") || !ok(session, "tap Restart") || !ok(session, "wait 0.3")) {
    return -1;
  }
  const Clock::time_point start = Clock::now();
  if (!ok(session, "tap RestartYes")) {
    return -1;
  }
  for (int frame = 0; frame < kPatienceFrames; ++frame) {
    session.advance(kFrame);
    if (frame % kFramesBetweenLooks != 0) {
      continue;
    }
    const double seconds = secondsSince(start);
    const Json actions = Json::parse(session.run("state"))["actions"];
    if (has(actions, "_Pause") || has(actions, "StartGame")) {
      return seconds;
    }
  }
  return -1;
}

// Taps through the pages until the controls show.
bool startDriving(probe::Session& session) {
  for (int frame = 0; frame < kPatienceFrames; frame += kFramesBetweenLooks) {
    const Json state = Json::parse(session.run("state"));
    const Json& actions = state["actions"];
    if (has(actions, "_Pause") && state["level"]["state"] == "INGAME") {
      return true;
    }
    for (const char* page : kPageActions) {
      if (has(actions, page)) {
        session.run(std::string("tap ") + page);
        break;
      }
    }
    session.advance(kFrame * kFramesBetweenLooks);
  }
  return false;
}

struct Load {
  double ms = 0;
  long residentKb = 0;
  long heapKb = 0;
};

double megabytes(long kilobytes) {
  return static_cast<double>(kilobytes) / 1024;
}

// Draws a few frames and waits for each, as showing it on screen does: left unwaited, the
// software rasteriser queues frame after frame and keeps a buffer for each one queued.
void drawFrames(probe::Session& session) {
  for (int frame = 0; frame < kDrawnFrames; ++frame) {
    session.advance(kFrame);
    session.game().draw();
    glFinish();
  }
}

void report(int load, const Load& figures, probe::Session& session, std::size_t components) {
  const engine::Renderer* renderer = session.game().renderer();
  const engine::Renderer::GpuObjects gpu =
      renderer != nullptr ? renderer->gpuObjects() : engine::Renderer::GpuObjects{};
  std::printf(
      "load %2d: up in %6.1f ms, resident %6.1f MB, heap %6.1f MB, GPU %zu meshes %zu pictures "
      "%zu targets, %zu components in %s\n",
      load, figures.ms, megabytes(figures.residentKb), megabytes(figures.heapKb), gpu.meshes,
      gpu.pictures, gpu.targets, components, session.game().world().activeScene().c_str());
}

void LevelLoadFortyTimes(benchmark::State& state) {
  spdlog::set_level(spdlog::level::warn);
  const app::Options options = benchsupport::freshInstall("kb-level-bench");
  probe::Session session(options);
  if (!session.start().empty()) {
    state.SkipWithError("the game did not start");
    return;
  }
  session.run("wait 2.5");
  engine::World& world = session.game().world();
  for (auto _ : state) {
    std::vector<Load> loads;
    std::map<std::string, std::size_t> componentsOfHour;
    double componentsAdded = 0;
    for (int i = 0; i < kLoads; ++i) {
      double seconds = -1;
      if (i == 0) {
        const Clock::time_point start = Clock::now();
        seconds = ok(session, std::string("level ") + kLevel) ? secondsSince(start) : -1;
      } else {
        seconds = restart(session);
      }
      if (seconds < 0 || !startDriving(session)) {
        state.SkipWithError("the level did not load");
        return;
      }
      drawFrames(session);
      loads.push_back({1000 * seconds, residentKilobytes(), heapInUseKilobytes()});
      const std::size_t components = world.findComponents<engine::Component>(true).size();
      const std::size_t first =
          componentsOfHour.emplace(world.activeScene(), components).first->second;
      componentsAdded =
          std::max(componentsAdded, static_cast<double>(components) - static_cast<double>(first));
      report(i + 1, loads.back(), session, components);
    }
    double laterMax = 0;
    for (std::size_t i = 1; i < loads.size(); ++i) {
      laterMax = std::max(laterMax, loads[i].ms);
    }
    state.counters["first_load_ms"] = loads.front().ms;
    state.counters["later_load_max_ms"] = laterMax;
    const Load& settled = loads[kSettledLoad - 1];
    const Load& twentieth = loads[kTwentiethLoad - 1];
    state.counters["rss_first_mb"] = megabytes(loads.front().residentKb);
    state.counters["rss_last_mb"] = megabytes(loads.back().residentKb);
    state.counters["rss_growth_kb"] =
        static_cast<double>(twentieth.residentKb - settled.residentKb);
    state.counters["rss_growth_late_kb"] =
        static_cast<double>(loads.back().residentKb - twentieth.residentKb);
    state.counters["heap_growth_kb"] = static_cast<double>(twentieth.heapKb - settled.heapKb);
    state.counters["heap_growth_late_kb"] =
        static_cast<double>(loads.back().heapKb - twentieth.heapKb);
    state.counters["components_added"] = componentsAdded;
  }
  std::filesystem::remove_all(options.dataDir);
}

BENCHMARK(LevelLoadFortyTimes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
