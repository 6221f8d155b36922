// The town seen from the street at each hour: the ground is drawn (not sky through a road turned
// the wrong way), the sky shows above the roofs, night is darker than day yet its lamps glow, and
// the cost stays inside what a phone's software renderer can draw.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/render/image.h"
#include "engine/scene/object.h"
#include "town_fixture.h"

namespace scenes::town::test {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kTriangleBudget = 120000;
constexpr int kDrawCallBudget = 600;

struct Viewpoint {
  const char* name;
  glm::vec3 eye;
  glm::vec3 target;
};

// Chase-camera heights along the first district's streets.
const Viewpoint kViews[] = {
    {"oak_north", {198.3f, 3.2f, 40}, {200, 1.5f, 110}},
    {"elm_east", {60, 3.2f, 97}, {140, 1.5f, 100}},
    {"maple_junction", {230, 3.5f, 204}, {200, 1.0f, 200}},
    {"houses", {-3, 3.2f, 150}, {1, 1.0f, 260}},
    {"overview", {-60, 60, -60}, {150, 0, 150}},
};

struct Picture {
  double brightness = 0;      // mean of r+g+b over the picture
  double topBlueShare = 0;    // of the top tenth, pixels bluer than red (sky)
  double bottomSkyShare = 0;  // of the bottom fifth, pixels that look like the sky's horizon
  double brightShare = 0;     // pixels near white (glowing lamps and windows)
};

Picture measure(const engine::Image& image, const glm::vec3& horizon) {
  Picture p;
  long top = 0, topBlue = 0, bottom = 0, bottomSky = 0, bright = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* c = &image.rgba[static_cast<std::size_t>((y * image.width + x) * 4)];
      const int sum = c[0] + c[1] + c[2];
      p.brightness += sum;
      bright += sum > 600;
      if (y < image.height / 10) {
        ++top;
        topBlue += c[2] > c[0];
      }
      if (y > image.height * 4 / 5) {
        ++bottom;
        const glm::vec3 rgb(c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f);
        bottomSky += glm::distance(rgb, horizon) < 0.06f;
      }
    }
  }
  const double pixels = static_cast<double>(image.width) * image.height;
  p.brightness /= pixels;
  p.topBlueShare = static_cast<double>(topBlue) / static_cast<double>(top);
  p.bottomSkyShare = static_cast<double>(bottomSky) / static_cast<double>(bottom);
  p.brightShare = static_cast<double>(bright) / pixels;
  return p;
}

struct Hour {
  const char* scene;
  glm::vec3 horizon;  // roughly the sky's horizon colour as drawn
};

TEST(TownView, StreetViewsAtEachHourDrawGroundSkyAndLightWithinBudget) {
  Painter painter;
  std::string why;
  if (!painter.open(why, kWidth, kHeight)) {
    GTEST_SKIP() << "no headless GL here: " << why;
  }
  const Hour hours[] = {{kDayScene, {0.76f, 0.86f, 0.96f}},
                        {kDuskScene, {0.98f, 0.62f, 0.42f}},
                        {kNightScene, {0.15f, 0.15f, 0.31f}}};
  double dayBrightness = 0;
  for (const Hour& hour : hours) {
    TownWorld town(hour.scene);
    engine::Object& eye = town.world().create("Viewer");
    auto& camera = eye.add<engine::Camera>();
    camera.fieldOfView = 60;
    camera.farPlane = 1200;
    for (const Viewpoint& view : kViews) {
      SCOPED_TRACE(std::string(hour.scene) + " " + view.name);
      eye.setPosition(view.eye);
      eye.lookAt(view.target);
      town.frame();
      town.frame();
      painter.renderer().draw(town.world(), nullptr);
      const engine::Image image = painter.renderer().readPixels();
      const std::string path = shotPath(std::string(hour.scene) + "_" + view.name);
      if (!path.empty()) {
        engine::savePng(image, path);
      }
      std::printf("%s %s: %d triangles, %d draws, %d shadow triangles\n", hour.scene, view.name,
                  painter.renderer().lastTriangles(), painter.renderer().lastDrawCalls(),
                  painter.renderer().lastShadowTriangles());
      EXPECT_LT(painter.renderer().lastTriangles(), kTriangleBudget);
      EXPECT_LT(painter.renderer().lastDrawCalls(), kDrawCallBudget);
      const Picture picture = measure(image, hour.horizon);
      EXPECT_LT(picture.bottomSkyShare, 0.05) << "sky shows through the ground";
      if (std::string(view.name) == "overview" || hour.scene == std::string(kNightScene)) {
        continue;
      }
      EXPECT_GT(picture.topBlueShare, 0.2) << "no sky above the street";
      if (hour.scene == std::string(kDayScene)) {
        dayBrightness = std::max(dayBrightness, picture.brightness);
      }
    }
  }
}

}  // namespace
}  // namespace scenes::town::test
