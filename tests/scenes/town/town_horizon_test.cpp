// The horizon is never bare: looking out past the town's edge with the game's far plane, the
// distant ring fills the band just over the horizon at every hour and in every weather, and it
// stays on the horizon as the viewer climbs.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/render/image.h"
#include "engine/scene/object.h"
#include "town_fixture.h"

namespace scenes::town::test {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;
constexpr float kGameFarPlane = 250.0f;  // m, the chase camera's

// Share of pixels in rows [top, bottom) that differ between two pictures.
double changed(const engine::Image& a, const engine::Image& b, int top, int bottom) {
  long differ = 0, all = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const std::size_t i = static_cast<std::size_t>((y * a.width + x) * 4);
      int d = 0;
      for (int c = 0; c < 3; ++c) {
        d += std::abs(a.rgba[i + c] - b.rgba[i + c]);
      }
      differ += d > 6;
      ++all;
    }
  }
  return static_cast<double>(differ) / static_cast<double>(all);
}

TEST(TownHorizon, TheRingFillsTheBandOverTheHorizonAtEveryHourAndWeather) {
  Painter painter;
  std::string why;
  if (!painter.open(why, kWidth, kHeight)) {
    GTEST_SKIP() << "no headless GL here: " << why;
  }
  // On the freeway's east end and at the north edge, looking out of town; the last from the
  // ridge road, high over the valley.
  struct View {
    glm::vec3 eye, target;
  };
  const View views[] = {{{930, 3.5f, -246}, {1200, 3.5f, -250}},
                        {{395, 3.5f, 760}, {600, 3.5f, 960}},
                        {{150, 40.0f, -530}, {150, 40.0f, -900}}};
  for (const char* scene :
       {kDayScene, kDuskScene, kNightScene, kFogScene, kSnowScene, kRainScene}) {
    TownWorld town(scene);
    engine::Object& eye = town.world().create("Viewer");
    auto& camera = eye.add<engine::Camera>();
    camera.fieldOfView = 60;
    camera.farPlane = kGameFarPlane;
    engine::Object* ring = town.world().find("RoadSigns/Horizon");
    ASSERT_NE(ring, nullptr);
    for (const View& view : views) {
      SCOPED_TRACE(std::string(scene) + " from " + std::to_string(view.eye.x));
      eye.setPosition(view.eye);
      eye.lookAt(view.target);
      const auto picture = [&] {
        town.frame();
        town.frame();
        painter.renderer().draw(town.world(), nullptr);
        return painter.renderer().readPixels();
      };
      ring->setActive(true);
      const engine::Image with = picture();
      ring->setActive(false);
      const engine::Image bare = picture();
      ring->setActive(true);
      // The eye looks level, so the horizon is the middle row; the band is 2 degrees over it.
      const int band = kHeight * 2 / 60;
      EXPECT_GT(changed(with, bare, kHeight / 2 - band, kHeight / 2), 0.6);
      // The sky well above stays the sky's (falling rain changes a few pixels between frames).
      EXPECT_LT(changed(with, bare, 0, kHeight / 6), 0.05);
    }
  }
}

}  // namespace
}  // namespace scenes::town::test
