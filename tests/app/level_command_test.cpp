// The probe's `level` from inside a level: the old level's controls still show while the new one
// is launched, and the command must answer from the new level, not from the one it left.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "probe_session.h"
#include "probe_support.h"
#include "support/temp_dir.h"

namespace {

using Json = nlohmann::json;
using probesupport::ask;

constexpr double kDriveSeconds = 8;  // lawful driving from the start line covers some metres
constexpr float kSameSpotMetres = 0.5f;

glm::vec3 carPosition(probe::Session& session) {
  const Json position = ask(session, "state")["car"]["position"];
  return {position[0].get<float>(), position[1].get<float>(), position[2].get<float>()};
}

TEST(LevelCommand, FromInsideALevelAnswersOnceTheNewLevelIsUp) {
  testsupport::TempDir dir;
  probe::Session session(probesupport::freshInstall(dir));
  ASSERT_EQ(session.start(), "");
  ask(session, "wait 2.5");
  ask(session, "level Level_1_5");
  EXPECT_EQ(ask(session, "level Level_1_6")["level"]["number"], 6);

  const glm::vec3 start = carPosition(session);
  const Json drive = ask(session, "drive lawful " + std::to_string(kDriveSeconds));
  ASSERT_GT(drive["metres"].get<double>(), 2 * kSameSpotMetres) << drive.dump();
  // Restarting the same level puts the car back on its start.
  ask(session, "level Level_1_6");
  EXPECT_LT(glm::distance(carPosition(session), start), kSameSpotMetres);
}

}  // namespace
