// The lessons played to the end by the test driver, through the on-screen controls, in a
// fresh install with the default car.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "probe_session.h"
#include "support/temp_dir.h"

namespace {

using Json = nlohmann::json;

constexpr double kLessonSeconds = 300;  // game time; a careful lesson takes well under this

Json ask(probe::Session& session, const std::string& command) {
  Json answer = Json::parse(session.run(command));
  EXPECT_TRUE(answer["ok"].get<bool>()) << command << " -> " << answer.dump();
  return answer;
}

class LessonTest : public ::testing::TestWithParam<int> {};

TEST_P(LessonTest, TheLawfulDriverWinsWithThreeStars) {
  testsupport::TempDir dir;
  app::Options options;
  options.dataDir = dir.str();
  options.language = "en";
  probe::Session session(options);
  ASSERT_EQ(session.start(), "");
  ask(session, "wait 2.5");
  const std::string level = "Level_1_" + std::to_string(GetParam());
  ask(session, "level " + level);
  Json result = ask(session, "drive lawful " + std::to_string(kLessonSeconds));
  EXPECT_EQ(result["result"], "won") << level << " " << result.dump();
  EXPECT_EQ(result["stars"], 3) << level << " " << result.dump();
  EXPECT_EQ(result["rulesBroken"], 0) << level << " " << result.dump();
  EXPECT_EQ(result["collisions"], 0) << level << " " << result.dump();
  EXPECT_GT(result["metres"].get<double>(), 10) << level << " " << result.dump();
}

INSTANTIATE_TEST_SUITE_P(Course, LessonTest, ::testing::Range(1, 11));

}  // namespace
