// Browsing every car of the garage, as a player taps through the twelve categories: each step
// builds the next car's model, runs a frame and draws it. Reports the time a car and how much
// the resident memory grew over a full pass once it has settled (it must not keep growing).
//   build/tests/bench/kb_bench --benchmark_filter=Garage
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "bench_support.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "game/garage/car_catalogue.h"
#include "probe_session.h"

namespace {

using benchsupport::residentKilobytes;

using Json = nlohmann::json;
constexpr double kFrame = 1.0 / 60;
constexpr int kSettlingPasses = 3;

std::size_t liveComponents(probe::Session& session) {
  return session.game().world().findComponents<engine::Component>(true).size();
}

bool tap(probe::Session& session, const std::string& action) {
  return Json::parse(session.run("tap " + action))["ok"].get<bool>();
}

std::string carOnShow(probe::Session& session) {
  return Json::parse(session.run("get CurrentCarCategory")).dump() +
         Json::parse(session.run("get Last_Current_Index")).dump();
}

// One pass over every category and car; returns the cars shown and adds their time.
int browseAll(probe::Session& session, double& seconds) {
  int cars = 0;
  for (std::string_view category : game::CarDynamicData::kCategories) {
    auto step = [&](const std::string& action) {
      const std::string before = carOnShow(session);
      const auto begin = std::chrono::steady_clock::now();
      const bool moved = tap(session, action) && carOnShow(session) != before;
      session.advance(kFrame);
      session.game().draw();
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      return moved;
    };
    if (step("SelectCategory:" + std::string(category))) {
      ++cars;
    }
    session.advance(0.3);  // the panel's refresh
    while (step("_Next")) {
      ++cars;
    }
  }
  return cars;
}

void GarageBrowseEveryCar(benchmark::State& state) {
  spdlog::set_level(spdlog::level::warn);
  const app::Options options = benchsupport::freshInstall("kb-garage-bench");
  probe::Session session(options);
  if (!session.start().empty()) {
    state.SkipWithError("the game did not start");
    return;
  }
  for (const char* line : {"wait 2.5", "tap TapToContinue", "tap SelectCharacter:1", "wait 1",
                           "tap dialog:Deny", "wait 0.5", "tap GarageBtn", "wait 1.5"}) {
    session.run(line);
  }
  for (auto _ : state) {
    double first = 0, second = 0;
    browseAll(session, first);  // warms caches and shaders
    // The allocator and the drawing caches take a few passes to reach their size; after that a
    // pass must not add to the memory or to the objects alive.
    for (int pass = 0; pass < kSettlingPasses; ++pass) {
      double settle = 0;
      browseAll(session, settle);
    }
    const std::size_t objects = liveComponents(session);
    const long before = residentKilobytes();
    const int cars = browseAll(session, second);
    const long grown = residentKilobytes() - before;
    state.counters["cars"] = cars;
    state.counters["ms_per_car"] = cars > 0 ? 1000 * second / cars : 0;
    state.counters["first_pass_ms_per_car"] = cars > 0 ? 1000 * first / cars : 0;
    state.counters["rss_growth_kb"] = static_cast<double>(grown);
    state.counters["components_added"] =
        static_cast<double>(liveComponents(session)) - static_cast<double>(objects);
  }
  std::filesystem::remove_all(options.dataDir);
}

BENCHMARK(GarageBrowseEveryCar)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
