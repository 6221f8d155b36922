// The cameras from frame to frame while the test driver plays a lesson with the map open: the
// chase camera and the map's camera move as smoothly as the drawn car, and the car keeps a
// steady place in the picture, at 30 and 60 frames a second. A camera that followed the car's
// last physics step instead of its blended pose moves 30 to 100 times as unevenly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/glm.hpp>
#include <vector>

#include "driver/test_driver.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/vehicle/car_cameras.h"
#include "probe_support.h"

namespace {

using probesupport::ask;

constexpr double kScreenHeight = 720;  // pixels
constexpr double kLessonSeconds = 300;

struct Track {
  std::vector<glm::dvec3> camera, car, map;  // drawn world positions, metres
  std::vector<glm::dvec3> screen;            // the car's centre in the picture, pixels (z 0)
};

// Second differences of a track: how unevenly it moves from one frame to the next.
struct Spread {
  double rms = 0;
  double p99 = 0;
};

Spread secondDifferences(const std::vector<glm::dvec3>& track) {
  std::vector<double> values;
  for (size_t i = 1; i + 1 < track.size(); ++i) {
    values.push_back(glm::length(track[i + 1] - 2.0 * track[i] + track[i - 1]));
  }
  Spread out;
  if (values.empty()) {
    return out;
  }
  double sum = 0;
  for (double v : values) {
    sum += v * v;
  }
  out.rms = std::sqrt(sum / static_cast<double>(values.size()));
  std::sort(values.begin(), values.end());
  out.p99 = values[std::min(values.size() - 1, static_cast<size_t>(0.99 * values.size()))];
  return out;
}

// Drives `level` lawfully at `fps` from a fresh install and records every frame of the chase
// view as it is drawn.
Track recordDrive(const std::string& level, int fps) {
  testsupport::TempDir dir;
  app::Options options = probesupport::freshInstall(dir);
  options.fps = fps;
  probe::Session session(options);
  EXPECT_EQ(session.start(), "");
  ask(session, "wait 2.5");
  ask(session, "level " + level);
  ask(session, "key M down");
  ask(session, "key M up");
  engine::World& world = session.game().world();
  Track track;
  auto frame = [&] {
    session.advance(1.0 / fps);
    auto* rig = world.findComponent<game::CarCameras>();
    auto* lens = rig != nullptr ? rig->object().get<engine::Camera>() : nullptr;
    if (lens == nullptr || !rig->target || rig->overrideCam) {
      return;
    }
    auto alpha = static_cast<float>(world.physicsAlpha());
    glm::dmat4 camera(rig->object().drawMatrix(alpha));
    glm::dvec4 car(rig->target->drawMatrix(alpha)[3]);
    glm::dvec3 seen(glm::inverse(camera) * car);
    if (engine::Object* map = world.find("MapCamera")) {
      track.map.emplace_back(map->drawMatrix(alpha)[3]);
    }
    double focal = kScreenHeight / 2 / std::tan(glm::radians(lens->fieldOfView / 2.0));
    track.camera.emplace_back(camera[3]);
    track.car.emplace_back(car);
    track.screen.emplace_back(focal * seen.x / seen.z, focal * seen.y / seen.z, 0);
  };
  probe::TestDriver driver(session.game(), frame, fps);
  probe::DriveOptions drive;
  drive.maxSeconds = kLessonSeconds;
  EXPECT_EQ(driver.drive(drive).result, "won") << level << " at " << fps;
  return track;
}

class CameraJudderTest : public ::testing::TestWithParam<int> {};

TEST_P(CameraJudderTest, TheCamerasMoveAsSmoothlyAsTheCar) {
  const int fps = GetParam();
  Track track = recordDrive("Level_1_5", fps);
  ASSERT_GT(track.camera.size(), 20u * fps) << "too little of the drive in the chase view";
  Spread camera = secondDifferences(track.camera);
  Spread car = secondDifferences(track.car);
  Spread screen = secondDifferences(track.screen);
  ASSERT_EQ(track.map.size(), track.camera.size()) << "the map was not open all the way";
  Spread map = secondDifferences(track.map);
  std::printf(
      "%d fps, %zu frames: second differences, rms and p99: camera %.3f %.3f mm, car %.3f %.3f "
      "mm, map camera %.3f %.3f mm, car in the picture %.4f %.4f px\n",
      fps, track.camera.size(), 1000 * camera.rms, 1000 * camera.p99, 1000 * car.rms,
      1000 * car.p99, 1000 * map.rms, 1000 * map.p99, screen.rms, screen.p99);
  // The cameras may smooth the car's motion, never add to it.
  EXPECT_LT(camera.rms, 1.2 * car.rms + 1e-4);
  EXPECT_LT(camera.p99, 1.2 * car.p99 + 1e-4);
  EXPECT_LT(map.rms, 1.2 * car.rms + 1e-4);
  EXPECT_LT(map.p99, 1.2 * car.p99 + 1e-4);
  // A tenth of a pixel is far below what a player could see.
  EXPECT_LT(screen.p99, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Rates, CameraJudderTest, ::testing::Values(30, 60));

}  // namespace
