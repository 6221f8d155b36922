// Every shipped level played to the end by the test driver, through the on-screen controls, in
// a fresh install with the default car. The levels are the files in assets/levels, so a new
// level file is played here without an edit. A few levels are played again on other seeds of the
// town's traffic, where it once met the driver at a junction.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "probe_session.h"
#include "probe_support.h"
#include "support/temp_dir.h"

namespace {

using Json = nlohmann::json;
using probesupport::ask;

constexpr double kLessonSeconds = 300;  // game time; a careful lesson takes well under this

// Scene names of the shipped level files ("Level_1_3", "Night_1_7"), in a stable order.
std::vector<std::string> shippedLevels() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(KB_ASSET_DIR "/levels")) {
    if (entry.path().extension() == ".json") {
      names.push_back(entry.path().stem().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Plays `level` from a fresh install with the town's traffic drawn from `seed`.
void winWithThreeStars(const std::string& level, std::uint64_t seed) {
  testsupport::TempDir dir;
  app::Options options;
  options.dataDir = dir.str();
  options.language = "en";
  options.seed = seed;
  probe::Session session(options);
  ASSERT_EQ(session.start(), "");
  ask(session, "wait 2.5");
  ask(session, "level " + level);
  Json result = ask(session, "drive lawful " + std::to_string(kLessonSeconds));
  EXPECT_EQ(result["result"], "won") << level << " " << result.dump();
  EXPECT_EQ(result["stars"], 3) << level << " " << result.dump();
  EXPECT_EQ(result["rulesBroken"], 0) << level << " " << result.dump();
  EXPECT_EQ(result["collisions"], 0) << level << " " << result.dump();
  EXPECT_GT(result["metres"].get<double>(), 10) << level << " " << result.dump();
}

class LessonTest : public ::testing::TestWithParam<std::string> {};

TEST_P(LessonTest, TheLawfulDriverWinsWithThreeStars) {
  winWithThreeStars(GetParam(), app::Options{}.seed);
}

INSTANTIATE_TEST_SUITE_P(Course, LessonTest, ::testing::ValuesIn(shippedLevels()),
                         [](const auto& info) { return info.param; });

// Levels whose traffic, on another seed, once met the driver where neither gave way: a town car
// turning left across the driver, the driver turning left across an oncoming car, a town car
// waiting behind the driver while it backs into a bay, a town car turning right into the road the
// driver turns left out of.
struct Meeting {
  const char* level;
  std::uint64_t seed;
};

class OtherTraffic : public ::testing::TestWithParam<Meeting> {};

TEST_P(OtherTraffic, TheLawfulDriverWinsWithThreeStars) {
  winWithThreeStars(GetParam().level, GetParam().seed);
}

INSTANTIATE_TEST_SUITE_P(Course, OtherTraffic,
                         ::testing::Values(Meeting{"Level_1_40", 6}, Meeting{"Night_1_20", 6},
                                           Meeting{"Night_1_3", 5}, Meeting{"Snow_1_13", 5},
                                           Meeting{"Level_1_57", 5}),
                         [](const auto& info) {
                           return std::string(info.param.level) + "_seed" +
                                  std::to_string(info.param.seed);
                         });

}  // namespace
