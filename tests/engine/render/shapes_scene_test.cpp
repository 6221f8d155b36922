// Every shape the builder makes, drawn in daylight with glossy paint, a street strip with kerbs
// and a rear-view camera in a corner; each must show where it stands.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "render_scene.h"

namespace engine::test {
namespace {

// The size is handed to open below, so the picture is larger than the scene's own default and
// keeps small shapes several pixels wide.
constexpr int kShotWidth = 640;
constexpr int kShotHeight = 360;

// The outline is drawn flat with x as the car's length, then extruded 1.7 deep and turned to face
// along z.
MeshPtr carBody() {
  // Side profile (z forward, y up) pushed out across the car's width.
  const std::vector<glm::vec2> profile = {{-2.1f, 0.3f}, {2.1f, 0.3f},  {2.2f, 0.75f},
                                          {1.1f, 0.85f}, {0.5f, 1.35f}, {-1.2f, 1.4f},
                                          {-2.0f, 0.95f}};
  MeshBuilder b;
  // Minus 90 degrees about y sends the profile's +x to +z, so the nose at x = 2.2 ends up at z =
  // 2.2, facing forward.
  glm::mat4 sideways = glm::rotate(glm::mat4(1.0f), glm::radians(-90.0f), glm::vec3(0, 1, 0));
  b.setTransform(sideways).extrude(profile, 1.7f);
  return b.build();
}

// All four wheels go into one mesh, so the car needs a single extra part for them. The transform
// has to be set before each wheel, and the centre height of 0.35 equals the radius, which puts the
// tread on the ground at y = 0.
MeshPtr wheels() {
  MeshBuilder b;
  for (float x : {-0.85f, 0.85f}) {
    for (float z : {-1.3f, 1.35f}) {
      b.setTransform(glm::translate(glm::mat4(1.0f), {x, 0.35f, z})).wheel(0.35f, 0.25f, 20);
    }
  }
  return b.build();
}

TEST(RenderShapes, EveryBuiltShapeShowsInDaylight) {
  RenderScene scene;
  std::string why;
  if (!scene.open(why, kShotWidth, kShotHeight)) {
    GTEST_SKIP() << "no headless GL here: " << why;
  }
  auto road = material({0.32f, 0.33f, 0.35f, 1});
  auto kerb = material({0.75f, 0.74f, 0.7f, 1});
  auto grass = material({0.42f, 0.62f, 0.3f, 1});
  // The grass lies 0.02 below the road, so the two flat surfaces don't share a depth and flicker
  // through each other.
  scene.addMesh("grass", MeshBuilder().plane({600, 600}).build(), grass, {0, -0.02f, 0});
  std::vector<glm::vec3> street = {{0, 0, -20}, {0, 0, 30}, {20, 0, 70}, {20, 0, 200}};
  scene.addMesh("road", MeshBuilder().strip(street, -4, 4).build(), road, {0, 0, 0});
  for (float side : {-1.0f, 1.0f}) {
    // The kerb's top corner is listed twice, so the upright face and the flat top each have their
    // own point there.
    std::vector<glm::vec2> section = {{0, 0}, {0, 0.15f}, {0, 0.15f}, {2.5f, 0.15f}};
    std::vector<glm::vec3> edge;
    for (const glm::vec3& p : street) {
      edge.push_back(p);
    }
    MeshBuilder pavement;
    glm::mat4 flip = glm::scale(glm::mat4(1.0f), glm::vec3(side, 1, 1));
    // Shifts the pavement to x = 4 or -4, the edges of a road strip built from -4 to 4.
    glm::mat4 out = glm::translate(glm::mat4(1.0f), glm::vec3(4 * side, 0, 0));
    (void)flip;
    pavement.setTransform(out);
    std::vector<glm::vec2> oriented = section;
    if (side < 0) {
      // The left pavement runs the other way across, so walk its section mirrored.
      for (glm::vec2& p : oriented) {
        p.x = -p.x;
      }
      // Mirroring alone would turn the faces over; reversing the order makes x grow across the
      // section again, here from -2.5 to 0 as it grows from 0 to 2.5 on the right.
      std::reverse(oriented.begin(), oriented.end());
    }
    pavement.sweep(edge, oriented);
    scene.addMesh("pavement", pavement.build(), kerb, {0, 0, 0});
  }

  auto paint = material({0.85f, 0.08f, 0.1f, 1});
  paint->gloss = 0.8f;
  auto tyre = material({0.08f, 0.08f, 0.09f, 1});
  Object& car = scene.addMesh("car", carBody(), paint, {1.8f, 0, 14});
  car.setEulerAngles({0, -12, 0});
  // The tyres are a second part of the car's own renderer, so they keep their own material yet
  // move and turn with the body.
  car.get<MeshRenderer>()->add(wheels(), tyre);

  auto stone = material({0.85f, 0.8f, 0.7f, 1});
  auto blue = material({0.2f, 0.4f, 0.85f, 1});
  blue->gloss = 0.5f;
  struct Shape {
    const char* name;
    MeshPtr mesh;
    MaterialPtr material;
    glm::vec3 at;
  };
  // Pairs of radius and height, turned about the upright axis. The first and last radius are 0,
  // which closes the foot and the top.
  const std::vector<glm::vec2> pole = {{0, 0},    {0.25f, 0},   {0.12f, 0.3f},
                                       {0.1f, 4}, {0.3f, 4.2f}, {0, 4.4f}};
  const Shape shapes[] = {
      {"house", MeshBuilder().bevelBox({6, 5, 6}, 0.3f).build(), stone, {-10, 2.5f, 26}},
      {"tank", MeshBuilder().cylinder(1.2f, 2.5f, 24).build(), blue, {-6.5f, 1.25f, 13}},
      {"ball", MeshBuilder().sphere(0.9f, 24, 16).build(), blue, {6.5f, 1.0f, 9}},
      {"lamp", MeshBuilder().lathe(pole, 12).build(), kerb, {5, 0.15f, 18}},
  };
  for (const Shape& s : shapes) {
    scene.addMesh(s.name, s.mesh, s.material, s.at);
  }
  scene.addSun({40, 60, 0});  // from the left, so contact shadows fall into view
  Camera& camera = scene.addCamera({-1.5f, 2.6f, 0}, {8, 5, 0});
  Camera& mirror = scene.addCamera({-1.5f, 2.6f, 0}, {5, 180, 0});
  mirror.depth = 1;
  // Fractions of the picture with y counted from the bottom: 0.82 + 0.15 = 0.97 leaves a thin
  // margin above, and 0.36 on either side centres it.
  mirror.viewport = {0.36f, 0.82f, 0.28f, 0.15f};

  Image image = scene.draw();
  savePng(image, "/tmp/kerbside-render-shapes.png");
  // Each shape covers the pixel at its centre, which is then no sky colour.
  for (const Shape& s : shapes) {
    glm::ivec2 at = scene.project(camera, s.at);
    Rgb got = pixel(image, at.x, at.y);
    // Sky here means green near 222 with blue close to red. A pixel of (210, 222, 220) scores 10
    // and fails, while (60, 110, 200) scores 140 + 112 = 252 and passes.
    EXPECT_GT(std::abs(got.b - got.r) + std::abs(got.g - 222), 30) << s.name;
  }
  // At 0.8 up the point is above the wheels, which end at 0.7, and inside the body's side.
  glm::ivec2 body = scene.project(camera, car.position() + glm::vec3(0, 0.8f, 0));
  Rgb red = pixel(image, body.x, body.y);
  EXPECT_GT(red.r, red.g + 60) << "the car's paint";
}

}  // namespace
}  // namespace engine::test
