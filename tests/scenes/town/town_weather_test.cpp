// The town under weather: snow whitens the ground, fog flattens the distance, and the flakes and
// drops stay round the viewer wherever it goes, without a jump when their field wraps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/render/image.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "scenes/props/weather_particles.h"
#include "town_fixture.h"

namespace scenes::town::test {
namespace {

TEST(TownWeather, WrappedFieldKeepsTheCentreInsideAndThePatternInPlace) {
  const float period = 14.0f;
  for (const float centre : {-1000.3f, -7.0f, 0.0f, 0.01f, 13.99f, 14.0f, 523.7f}) {
    for (const float drift : {0.0f, 3.5f, -22.0f, 141.0f}) {
      SCOPED_TRACE(testing::Message() << "centre " << centre << " drift " << drift);
      const float origin = props::wrappedOrigin(centre, period, drift);
      // The field spans two periods; the centre keeps half a period of flakes on every side.
      EXPECT_GE(centre - origin, 0.5f * period - 1e-3f);
      EXPECT_LE(centre - origin, 1.5f * period + 1e-3f);
      // The pattern repeats every period, so the origin may only differ from the drift by whole
      // periods: the flakes never jump.
      const float cells = (origin - drift) / period;
      EXPECT_NEAR(cells, std::round(cells), 1e-3f);
    }
  }
}

struct Shot {
  double groundBrightness = 0;  // mean of r+g+b over the bottom third
  double groundWhite = 0;       // share of the bottom third that is near white and grey
  double contrast = 0;          // spread of brightness over the band where the distance shows
};

Shot measure(const engine::Image& image) {
  Shot s;
  double sum = 0, sumSq = 0;
  long ground = 0, upper = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* c = &image.rgba[static_cast<std::size_t>((y * image.width + x) * 4)];
      const double v = c[0] + c[1] + c[2];
      if (y > image.height * 2 / 3) {
        s.groundBrightness += v;
        const int lo = std::min({c[0], c[1], c[2]});
        const int hi = std::max({c[0], c[1], c[2]});
        s.groundWhite += lo > 180 && hi - lo < 30;
        ++ground;
      } else if (y > image.height * 3 / 10 && y < image.height / 2) {
        sum += v;
        sumSq += v * v;
        ++upper;
      }
    }
  }
  s.groundBrightness /= static_cast<double>(ground);
  s.groundWhite /= static_cast<double>(ground);
  const double mean = sum / static_cast<double>(upper);
  s.contrast = std::sqrt(std::max(0.0, sumSq / static_cast<double>(upper) - mean * mean));
  return s;
}

Shot look(Painter& painter, const char* scene, const std::string& name) {
  TownWorld town(scene);
  engine::Object& eye = town.world().create("Viewer");
  auto& camera = eye.add<engine::Camera>();
  camera.fieldOfView = 60;
  camera.farPlane = 1200;
  // Over a garden street, looking along it past lawns and roofs.
  eye.setPosition({-3, 6.0f, 140});
  eye.lookAt({1, 0.0f, 240});
  town.frame();
  town.frame();
  painter.renderer().draw(town.world(), nullptr);
  const engine::Image image = painter.renderer().readPixels();
  if (const std::string path = shotPath(name); !path.empty()) {
    engine::savePng(image, path);
  }
  std::printf("%s: %d triangles, %d draws\n", scene, painter.renderer().lastTriangles(),
              painter.renderer().lastDrawCalls());
  return measure(image);
}

TEST(TownWeather, SnowWhitensTheGroundAndFogFlattensTheDistance) {
  Painter painter;
  std::string why;
  if (!painter.open(why, 640, 360)) {
    GTEST_SKIP() << "no headless GL here: " << why;
  }
  const Shot day = look(painter, kDayScene, "weather_clear");
  const Shot fog = look(painter, kFogScene, "weather_fog");
  const Shot snow = look(painter, kSnowScene, "weather_snow");
  const Shot rain = look(painter, kRainScene, "weather_rain");
  EXPECT_GT(snow.groundWhite, 0.4) << "snow left the ground bare";
  EXPECT_LT(day.groundWhite, 0.2) << "the clear day is already white";
  EXPECT_LT(fog.contrast, day.contrast * 0.7) << "the fog hides nothing";
  EXPECT_LT(rain.groundBrightness, day.groundBrightness) << "rain left the street dry";
}

TEST(TownWeather, FlakesStayRoundTheViewerWhereverItGoes) {
  for (const char* scene : {kSnowScene, kRainScene}) {
    SCOPED_TRACE(scene);
    TownWorld town(scene);
    engine::Object& eye = town.world().create("Viewer");
    eye.add<engine::Camera>();
    engine::Object* field =
        town.world().find(scene == std::string(kSnowScene) ? "RoadSigns/Snow/Snowflakes"
                                                           : "RoadSigns/Rain/Raindrops");
    ASSERT_NE(field, nullptr);
    const auto* renderer = field->get<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    const engine::Bounds bounds = renderer->parts.at(0).mesh->bounds;
    for (const glm::vec3 at :
         {glm::vec3{0, 2, 0}, glm::vec3{350, 5, -120}, glm::vec3{-500, 1, 9}}) {
      eye.setPosition(at);
      town.frame(0.5);
      const glm::vec3 lo = field->position() + bounds.min;
      const glm::vec3 hi = field->position() + bounds.max;
      EXPECT_TRUE(glm::all(glm::lessThan(lo, at)) && glm::all(glm::greaterThan(hi, at)))
          << "viewer at " << at.x << "," << at.z << " is outside the falling field";
    }
  }
}

}  // namespace
}  // namespace scenes::town::test
