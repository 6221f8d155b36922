// A level file that asks for rain is driven in the wet town with the rain falling around the
// player's car, whichever hour the launch draws; the other levels keep the dry town.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "probe_session.h"
#include "probe_support.h"
#include "support/temp_dir.h"

namespace {

using Json = nlohmann::json;
using probesupport::ask;
using probesupport::contains;

struct WeatherCase {
  const char* level;
  bool rain;
};

class RainLevelTest : public ::testing::TestWithParam<WeatherCase> {};

TEST_P(RainLevelTest, LoadsTheTownOfItsWeather) {
  const WeatherCase& c = GetParam();
  testsupport::TempDir dir;
  probe::Session session(probesupport::freshInstall(dir));
  ASSERT_EQ(session.start(), "");
  ask(session, "wait 2.5");
  ask(session, std::string("level ") + c.level);
  const Json scenes = ask(session, "state")["scenes"];
  EXPECT_EQ(contains(scenes, "roadsigns_rain"), c.rain) << scenes.dump();
  EXPECT_TRUE(contains(scenes, c.level)) << scenes.dump();
  if (c.rain) {
    // The rain follows the car, so that it falls wherever the player drives.
    engine::Object* rain = session.game().world().find("Rain");
    engine::Object* car = session.game().world().find("Ford_Mustang");
    ASSERT_NE(rain, nullptr);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(rain->parent(), car);
  }
}

INSTANTIATE_TEST_SUITE_P(Weathers, RainLevelTest,
                         ::testing::Values(WeatherCase{"Level_1_29", true},
                                           WeatherCase{"Mission_1_22", true},
                                           WeatherCase{"Level_1_30", false}),
                         [](const auto& info) { return std::string(info.param.level); });

}  // namespace
