// Saving one changed key among 1,000 must take well under 0.5 ms (one frame has 16 ms).
//   build/tests/bench/kb_bench --benchmark_filter=Settings
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/settings_sqlite.h"

namespace {

// Makes a new directory for one run, under KB_TEST_TMP or, when that is unset or empty, the
// system's temporary directory.
std::filesystem::path freshFolder() {
  const char* base = std::getenv("KB_TEST_TMP");
  std::filesystem::path root = base && *base ? base : std::filesystem::temp_directory_path();
  std::filesystem::create_directories(root);
  // mkdtemp overwrites the six X's in place, so the pattern has to be a writable string.
  std::string pattern = (root / "settings-bench-XXXXXX").string();
  return ::mkdtemp(pattern.data());
}

void saveOneChangedKeyAmongThousand(benchmark::State& state, bool fullSync) {
  std::filesystem::path dir = freshFolder();
  {
    // The store lives in this inner block so that it is destroyed before remove_all deletes its
    // folder.
    platform::SqliteSettingsStore::Options options;
    options.fullSync = fullSync;
    auto store = platform::SqliteSettingsStore::open(dir, options);
    if (!store) {
      state.SkipWithError(store.error.c_str());
      return;
    }
    // The remainder spreads the keys over three value types. 300 % 3 is 0, so int.300 is among
    // them and the timed loop replaces a key instead of adding one.
    for (int i = 0; i < 1000; ++i) {
      switch (i % 3) {
        case 0:
          store->setInt("int." + std::to_string(i), i);
          break;
        case 1:
          store->setFloat("float." + std::to_string(i), i * 0.5f);
          break;
        default:
          store->setString("text." + std::to_string(i), "value number " + std::to_string(i));
      }
    }
    // All 1,000 keys are saved before timing starts.
    if (!store->save()) {
      state.SkipWithError("first save failed");
      return;
    }
    std::int32_t counter = 0;
    for (auto _ : state) {
      // The counter makes each pass a real change: 1 replaces the 300 stored above, then 2
      // replaces 1.
      store->setInt("int.300", ++counter);  // one changed key among 1,000
      benchmark::DoNotOptimize(store->save());
    }
    state.counters["keys"] = static_cast<double>(store->size());
  }
  std::filesystem::remove_all(dir);
}

void BM_SettingsSaveOneOf1000(benchmark::State& state) {
  saveOneChangedKeyAmongThousand(state, false);
}
void BM_SettingsSaveOneOf1000_FullSync(benchmark::State& state) {
  saveOneChangedKeyAmongThousand(state, true);
}

// Nothing is set after the first save, so the loop times a save() with no change to write.
void BM_SettingsSaveNothingChanged(benchmark::State& state) {
  std::filesystem::path dir = freshFolder();
  {
    auto store = platform::SqliteSettingsStore::open(dir);
    for (int i = 0; i < 1000; ++i)
      store->setInt("k" + std::to_string(i), i);
    store->save();
    for (auto _ : state)
      benchmark::DoNotOptimize(store->save());
  }
  std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_SettingsSaveOneOf1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SettingsSaveOneOf1000_FullSync)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SettingsSaveNothingChanged)->Unit(benchmark::kMicrosecond);
