// The board a speed zone puts up says the limit that the zone judges.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "game/levels/level_file.h"
#include "game/levels/zone_kinds.h"
#include "game/state/zel_game_constants.h"

namespace game::levels {
namespace {

using Mode = ZelEnums::ChapterMode;

struct SignCase {
  Mode mode;
  const char* picture;
};

class DayNightSignTest : public ::testing::TestWithParam<SignCase> {
 protected:
  // The mode is global run state, so it is put back for the tests that run later in the same
  // program.
  void TearDown() override { ZelGameConstants::run.curMode = saved_; }

 private:
  // Read when the fixture is constructed, before the test body changes the mode.
  Mode saved_ = ZelGameConstants::run.curMode;
};

TEST_P(DayNightSignTest, TheBoardShowsTheLimitInForce) {
  const ZoneKind* kind = findZoneKind("day_night_limit");
  ASSERT_NE(kind, nullptr);
  // A zone kind may have a fixed picture and no signFor, so this is checked before the call.
  ASSERT_TRUE(kind->signFor);
  RuleLine line;
  line.zone = "day_night_limit";
  line.line = nlohmann::json{{"mph", 30}, {"nightMph", 20}};
  // Must come before signFor, which takes no mode and picks the limit from this global: 20 at
  // NIGHT, 30 in the other two modes.
  ZelGameConstants::run.curMode = GetParam().mode;
  EXPECT_EQ(kind->signFor(line), GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(Modes, DayNightSignTest,
                         ::testing::Values(SignCase{Mode::NIGHT, "signs/speed_20"},
                                           SignCase{Mode::PRAVEL, "signs/speed_30"},
                                           SignCase{Mode::SEASONS, "signs/speed_30"}));

}  // namespace
}  // namespace game::levels
