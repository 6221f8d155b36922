// The instructor's word on headlights by night: after the first night level the game switches
// the dipped beam on by itself, and the instructor once still asked for the lights to be put on.
#include <gtest/gtest.h>

#include <string>

#include "probe_session.h"
#include "probe_support.h"
#include "support/temp_dir.h"

namespace {

using probesupport::ask;
using probesupport::freshInstall;
using probesupport::Json;

const std::string kSwitchOn =
    "NIGHT DRIVING IS DIFFICULT WITHOUT HEADLIGHTS!\nPLEASE SWITCH THEM ON NOW.";
const std::string kHighBeam = "GREAT! NOW TAP AGAIN TO SHIFT TO HIGH BEAM LIGHTS.";

Json textsIn(probe::Session& session, const std::string& level) {
  ask(session, "level " + level);
  ask(session, "wait 1");
  return ask(session, "state")["texts"];
}

TEST(NightTutorial, AsksForTheLightsOnlyWhileTheyAreOff) {
  testsupport::TempDir dir;
  probe::Session session(freshInstall(dir));
  ASSERT_EQ(session.start(), "");
  ask(session, "wait 2.5");
  Json later = textsIn(session, "Night_1_5");
  EXPECT_FALSE(probesupport::contains(later, kSwitchOn)) << later.dump();
  EXPECT_TRUE(probesupport::contains(later, kHighBeam)) << later.dump();

  Json first = textsIn(session, "Night_1_1");
  EXPECT_TRUE(probesupport::contains(first, kSwitchOn)) << "the beam starts off" << first.dump();
  ask(session, "key L down");
  ask(session, "key L up");
  ask(session, "wait 0.3");
  EXPECT_TRUE(probesupport::contains(ask(session, "state")["texts"], kHighBeam));
}

}  // namespace
