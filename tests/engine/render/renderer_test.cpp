#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/ground_light_bake.h"
#include "engine/ui/ui_draw_list.h"
#include "render_scene.h"

namespace engine::test {
namespace {

const EnvironmentSettings kEnvironment{};
const glm::vec3 kBoxAt{0, 1, 12};
const glm::vec3 kSlabAt{-5, 3, 14};
const glm::vec3 kSunEuler{50, 25, 0};  // pitched down, coming from behind the camera

int colourDistance(const Rgb& a, const glm::vec3& srgb) {
  return std::abs(a.r - static_cast<int>(srgb.r * 255)) +
         std::abs(a.g - static_cast<int>(srgb.g * 255)) +
         std::abs(a.b - static_cast<int>(srgb.b * 255));
}

class RendererTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!scene_.open(why)) {
      GTEST_SKIP() << "no headless GL here: " << why;
    }
  }

  // Ground, a red box straight ahead, a slab floating to the left, a half-clear blue pane in
  // front of the box's right edge, the sun, and the main camera.
  Camera& buildStreet() {
    auto ground = MeshBuilder().plane({400, 400}, {8, 8}).build();
    scene_.addMesh("ground", ground, material({0.55f, 0.6f, 0.5f, 1}), {0, 0, 0});
    scene_.addMesh("box", boxMesh({2, 2, 2}), material({0.85f, 0.1f, 0.08f, 1}), kBoxAt);
    scene_.addMesh("slab", boxMesh({3, 0.3f, 3}), material({0.9f, 0.9f, 0.9f, 1}), kSlabAt);
    auto glass = material({0.1f, 0.3f, 1.0f, 0.5f});
    glass->blend = BlendMode::Transparent;
    scene_.addMesh("glass", boxMesh({1.2f, 1.2f, 0.05f}), glass, kBoxAt + glm::vec3(1, 0, -1.5f));
    sun_ = &scene_.addSun(kSunEuler);
    return scene_.addCamera({0, 2, 0}, {5, 0, 0});
  }

  RenderScene scene_;
  Light* sun_ = nullptr;
};

TEST_F(RendererTest, DrawsSkyLitBoxShadowAndBlendedGlass) {
  Camera& camera = buildStreet();
  Image image = scene_.draw();
  ASSERT_EQ(image.width, kWidth);
  ASSERT_EQ(image.height, kHeight);
  savePng(image, "/tmp/kerbside-render-street.png");

  // Sky: the top of the picture is nearer the zenith colour than the horizon colour.
  Rgb top = pixel(image, kWidth / 2, 2);
  EXPECT_LT(colourDistance(top, kEnvironment.skyTop), colourDistance(top, kEnvironment.skyHorizon));

  // The box's sunlit front is clearly red.
  glm::ivec2 box = scene_.project(camera, kBoxAt + glm::vec3(-0.5f, 0, -1));
  Rgb front = pixel(image, box.x, box.y);
  EXPECT_GT(front.r, 150);
  EXPECT_GT(front.r, front.g + 80);

  // The slab's shadow on the ground is darker than lit ground a few metres to its right.
  glm::vec3 towardSun = -(quatFromEuler(kSunEuler) * glm::vec3(0, 0, 1));
  glm::vec3 shadowAt = kSlabAt - towardSun * (kSlabAt.y / towardSun.y);
  glm::ivec2 shaded = scene_.project(camera, shadowAt);
  glm::ivec2 lit = scene_.project(camera, shadowAt + glm::vec3(-4, 0, 0));
  EXPECT_LT(pixel(image, shaded.x, shaded.y).sum() * 13, pixel(image, lit.x, lit.y).sum() * 10)
      << "shadow " << shaded.x << "," << shaded.y << " lit " << lit.x << "," << lit.y;

  // Through the glass the red box and the blue pane mix.
  glm::ivec2 pane = scene_.project(camera, kBoxAt + glm::vec3(1.3f, 0, -1.5f));
  Rgb mixed = pixel(image, pane.x, pane.y);
  EXPECT_GT(mixed.r, 60);
  EXPECT_GT(mixed.b, 60);
  EXPECT_GT(mixed.b, front.b + 40);
}

TEST_F(RendererTest, SpotLightBrightensTheGroundItPointsAt) {
  Camera& camera = buildStreet();
  sun_->intensity = 0.0f;  // night
  Object& lamp = scene_.world().create("lamp");
  lamp.setPosition({4, 5, 10});
  lamp.setEulerAngles({90, 0, 0});  // straight down
  Light& spot = lamp.add<Light>(LightType::Spot);
  spot.range = 12;
  spot.spotAngle = 50;
  spot.intensity = 3;
  Image image = scene_.draw();
  savePng(image, "/tmp/kerbside-render-night.png");
  glm::ivec2 under = scene_.project(camera, {4, 0, 10});
  glm::ivec2 beside = scene_.project(camera, {-4, 0, 10});
  EXPECT_GT(pixel(image, under.x, under.y).sum(), pixel(image, beside.x, beside.y).sum() + 120);
}

// A row of lamps down a road on one wide ground mesh, more of them than one draw takes: each
// lamp still lights its own pool, and the ground between the pools stays dark.
TEST_F(RendererTest, EveryLampOfARowLightsItsPoolOnOneWideGround) {
  auto ground = MeshBuilder().plane({400, 400}, {80, 80}).build();
  scene_.addMesh("ground", ground, material({0.6f, 0.6f, 0.6f, 1}), {0, 0, 0});
  Camera& camera = scene_.addCamera({0, 14, -6}, {35, 0, 0});
  constexpr int kLamps = 12;  // more than the eight lamps one draw is lit by
  constexpr float kSpacing = 5.0f;
  std::vector<glm::vec3> feet;
  for (int i = 0; i < kLamps; ++i) {
    Object& lamp = scene_.world().create("lamp");
    glm::vec3 foot{0, 0, 6 + kSpacing * static_cast<float>(i)};
    lamp.setPosition(foot + glm::vec3(0, 4, 0));
    lamp.setEulerAngles({90, 0, 0});  // straight down
    Light& spot = lamp.add<Light>(LightType::Spot);
    spot.range = 7;
    spot.spotAngle = 40;
    spot.intensity = 3;
    feet.push_back(foot);
  }
  Image image = scene_.draw();
  savePng(image, "/tmp/kerbside-render-lamp-row.png");
  for (const glm::vec3& foot : feet) {
    glm::ivec2 under = scene_.project(camera, foot);
    glm::ivec2 between = scene_.project(camera, foot + glm::vec3(0, 0, kSpacing / 2));
    EXPECT_GT(pixel(image, under.x, under.y).sum(), pixel(image, between.x, between.y).sum() + 90)
        << "the pool of the lamp at z = " << foot.z;
  }
}

// A low lamp aimed down the road, as a headlamp is: with a near fade and wrap, the road it grazes
// far ahead is lit plainly and a wall right beside it no longer glares.
TEST_F(RendererTest, LowBeamLightsTheRoadAheadWithoutGlaringWhatIsNear) {
  auto ground = MeshBuilder().plane({400, 400}, {8, 8}).build();
  scene_.addMesh("ground", ground, material({0.6f, 0.6f, 0.6f, 1}), {0, 0, 0});
  scene_.addMesh("post", boxMesh({0.4f, 2, 0.4f}), material({0.8f, 0.8f, 0.8f, 1}), {1.3f, 1, 3});
  Camera& camera = scene_.addCamera({0, 2.5f, -2}, {12, 0, 0});
  Object& lamp = scene_.world().create("headlamp");
  lamp.setPosition({0, 0.7f, 0});
  lamp.setEulerAngles({5, 0, 0});  // a little down
  Light& beam = lamp.add<Light>(LightType::Spot);
  beam.range = 26;
  beam.spotAngle = 58;
  beam.intensity = 1.8f;
  glm::ivec2 road = scene_.project(camera, {0, 0, 14});
  glm::ivec2 post = scene_.project(camera, {1.3f, 1.0f, 2.75f});

  Image plain = scene_.draw();
  beam.nearFade = 4;
  beam.wrap = 0.7f;
  Image shaped = scene_.draw();
  savePng(shaped, "/tmp/kerbside-render-beam.png");
  int roadBefore = pixel(plain, road.x, road.y).sum();
  int roadAfter = pixel(shaped, road.x, road.y).sum();
  EXPECT_GT(roadAfter, roadBefore + 90) << "the road 14 m ahead " << roadBefore << " " << roadAfter;
  Rgb nearFace = pixel(shaped, post.x, post.y);
  EXPECT_LT(nearFace.sum() + 60, pixel(plain, post.x, post.y).sum()) << "the post beside it";
  EXPECT_LT(std::max({nearFace.r, nearFace.g, nearFace.b}), 230);
}

// A lamp baked into the ground light map lights the ground as the lamp itself did, from the
// map alone, while the wall it shines on still takes it per pixel; a deck well above the ground
// baked is not lit from the map.
TEST_F(RendererTest, BakedLampLightsTheGroundAsTheLampItselfDid) {
  auto ground = material({0.6f, 0.6f, 0.6f, 1});
  ground->groundLight = true;
  scene_.addMesh("ground", MeshBuilder().plane({120, 120}, {12, 12}).build(), ground, {0, 0, 0});
  scene_.addMesh("wall", boxMesh({10, 6, 0.3f}), material({0.7f, 0.7f, 0.7f, 1}), {0, 3, 21});
  scene_.addMesh("deck", boxMesh({3, 0.2f, 3}), ground, {-4.5f, 5.5f, 15});
  Camera& camera = scene_.addCamera({0, 9, -6}, {28, 0, 0});
  Object& lamp = scene_.world().create("lamp");
  lamp.setPosition({0, 6, 14});
  lamp.setEulerAngles({75, 0, 0});  // down, a little ahead
  Light& light = lamp.add<Light>(LightType::Spot);
  light.range = 16;
  light.spotAngle = 110;
  light.softEdge = 0.6f;
  light.intensity = 2.5f;
  light.nearFade = 2;
  const glm::vec3 onGround[] = {{0, 0, 15}, {3, 0, 18}, {-4, 0, 11}, {5, 0, 13}, {-2, 0, 19}};
  const glm::vec3 onWall{2, 2, 20.8f};
  const glm::vec3 onDeck{-4.5f, 5.6f, 15};

  Image perPixel = scene_.draw();
  light.bakedOnGround = true;
  GroundLightMap map =
      bakeGroundLight({{spotOf(light, lamp.worldMatrix()), 0.0f}}, {-30, -10}, {30, 50}, 0.5f);
  scene_.world().create("ground light").add<GroundLight>().map = map;
  Image baked = scene_.draw();
  savePng(baked, "/tmp/kerbside-render-baked-lamp.png");
  std::fill(map.image->rgba.begin(), map.image->rgba.end(), 0);
  map.image->touch();
  Image blank = scene_.draw();

  auto at = [&](const Image& image, const glm::vec3& point) {
    glm::ivec2 p = scene_.project(camera, point);
    return pixel(image, p.x, p.y);
  };
  for (const glm::vec3& point : onGround) {
    Rgb a = at(perPixel, point);
    Rgb b = at(baked, point);
    EXPECT_LE(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 9)
        << "ground at " << point.x << "," << point.z << ": " << a.sum() << " " << b.sum();
  }
  EXPECT_GT(at(baked, onGround[0]).sum(), at(blank, onGround[0]).sum() + 150)
      << "the ground's light comes from the map";
  EXPECT_NEAR(at(baked, onWall).sum(), at(perPixel, onWall).sum(), 6);
  EXPECT_GT(at(blank, onWall).sum(), at(perPixel, onWall).sum() - 6) << "the wall keeps the lamp";
  EXPECT_NEAR(at(baked, onDeck).sum(), at(perPixel, onDeck).sum(), 6) << "the deck above it";
}

// What reaches the screen, against the exact curves: an unlit colour comes out as given, a
// texture's texels as they are stored, and a glow past the tone map's knee rolls off as
// knee + (1 - knee)(1 - e^-t) would, each within a step of 255.
TEST_F(RendererTest, ColoursReachTheScreenOnTheGammaCurveAndRollOffPastTheKnee) {
  constexpr float kGamma = 2.2f;
  constexpr float kKnee = 0.6f;
  auto rolledOff = [&](float linear) {
    float over = std::max(linear - kKnee, 0.0f) / (1.0f - kKnee);
    float mapped = linear < kKnee ? linear : kKnee + (1.0f - kKnee) * (1.0f - std::exp(-over));
    return 255.0f * std::pow(mapped, 1.0f / kGamma);
  };
  struct Case {
    const char* what;
    float value;     // the colour's, the texel's (sRGB) or the glow's (sRGB, may pass 1)
    float expected;  // on screen, of 255
  };
  const std::vector<Case> cases = {
      {"unlit", 0.05f, 12.75f},
      {"unlit", 0.3f, 76.5f},
      {"unlit", 0.75f, 191.25f},
      {"unlit", 0.98f, 249.9f},
      {"texel", 0.1f, 25.5f},
      {"texel", 0.5f, 127.5f},
      {"texel", 0.9f, 229.5f},
      {"glow", 0.7f, rolledOff(std::pow(0.7f, kGamma))},
      {"glow", 1.0f, rolledOff(1.0f)},
      {"glow", 1.4f, rolledOff(std::pow(1.4f, kGamma))},
      {"glow", 3.0f, rolledOff(std::pow(3.0f, kGamma))},
  };
  Camera& camera = scene_.addCamera({0, 0, 0}, {0, 0, 0});
  for (const Case& c : cases) {
    auto m = material({0, 0, 0, 1});
    if (std::string(c.what) == "glow") {
      m->emission = glm::vec3(c.value);  // on black: the glow alone
    } else {
      m->unlit = true;
      m->color = {c.value, c.value, c.value, 1};
    }
    if (std::string(c.what) == "texel") {
      auto texel = std::make_shared<Image>();
      texel->resize(4, 4);
      auto stored = static_cast<std::uint8_t>(std::lround(c.value * 255));
      for (size_t i = 0; i < texel->rgba.size(); ++i) {
        texel->rgba[i] = i % 4 == 3 ? 255 : stored;
      }
      m->color = {1, 1, 1, 1};
      m->texture = texel;
    }
    Object& box = scene_.addMesh(c.what, boxMesh({4, 4, 0.2f}), m, {0, 0, 5});
    Image image = scene_.draw();
    glm::ivec2 middle = scene_.project(camera, {0, 0, 4.9f});
    Rgb shown = pixel(image, middle.x, middle.y);
    EXPECT_NEAR(shown.g, c.expected, 1.01f) << c.what << " " << c.value;
    EXPECT_EQ(shown.r, shown.g) << c.what << " " << c.value;
    box.setActive(false);
  }
}

TEST_F(RendererTest, ViewportCameraDrawsOnlyInsideItsRectangle) {
  buildStreet();
  Camera& mirror = scene_.addCamera({0, 2, 0}, {0, 180, 0});
  mirror.depth = 1;
  mirror.viewport = {0.75f, 0.75f, 0.25f, 0.25f};  // top right: y counts from the bottom
  mirror.clear = ClearMode::Color;
  mirror.clearColor = {1, 0, 1, 1};
  mirror.cullingMask = 0;  // sees nothing, so the rectangle shows its clear colour
  Image image = scene_.draw();
  Rgb inside = pixel(image, kWidth - 10, 10);
  Rgb outside = pixel(image, kWidth - 10, kHeight * 3 / 4 - 8);
  EXPECT_EQ(inside.r, 255);
  EXPECT_EQ(inside.g, 0);
  EXPECT_EQ(inside.b, 255);
  EXPECT_GT(outside.g, 100);
}

TEST_F(RendererTest, RenderTargetCameraFillsItsPictureTopRowFirst) {
  buildStreet();
  Camera& rear = scene_.addCamera({0, 2, 0}, {5, 0, 0});
  rear.target = std::make_shared<Image>();
  rear.target->resize(64, 48);
  rear.readBack = true;
  scene_.draw();
  const Image& picture = *rear.target;
  Rgb sky = pixel(picture, 32, 1);
  Rgb ground = pixel(picture, 5, 46);
  EXPECT_GT(sky.b, sky.r + 30) << "the top row of the picture is sky";
  EXPECT_LT(ground.b, ground.g + 20) << "the bottom row is ground";
}

TEST_F(RendererTest, CullsByFrustumAndDrawDistanceAndCountsWhatItDrew) {
  Camera& camera = scene_.addCamera({0, 2, 0}, {0, 0, 0});
  camera.farPlane = 2000;
  auto red = material({1, 0, 0, 1});
  scene_.addMesh("ahead", boxMesh({1, 1, 1}), red, {0, 2, 10});
  scene_.addMesh("behind", boxMesh({1, 1, 1}), red, {0, 2, -10});
  scene_.addMesh("far", boxMesh({1, 1, 1}), red, {0, 2, 900});
  struct Case {
    int quality;
    int triangles;
    int drawCalls;
  };
  const Case cases[] = {{0, 12, 1}, {Renderer::kMaxQuality, 24, 2}};
  for (const Case& c : cases) {
    scene_.renderer().setQuality(c.quality);
    scene_.draw();
    EXPECT_EQ(scene_.renderer().lastTriangles(), c.triangles) << "quality " << c.quality;
    EXPECT_EQ(scene_.renderer().lastDrawCalls(), c.drawCalls) << "quality " << c.quality;
  }
}

// A ground as wide as a block with the camera in its middle: by day and under lamps alike only
// the cells in view are sent, to the view and to the sun's map, and the ground shows no holes.
TEST_F(RendererTest, WideGroundSendsOnlyItsCellsInViewAndLeavesNoHoles) {
  auto ground = MeshBuilder().plane({400, 400}, {80, 80}).build();
  const int groundTriangles = static_cast<int>(ground->triangleCount());
  scene_.addMesh("ground", ground, material({0.8f, 0.1f, 0.1f, 1}), {0, 0, 0});
  scene_.addSun(kSunEuler);
  scene_.addCamera({0, 2, 0}, {10, 30, 0});
  scene_.renderer().setQuality(Renderer::kMaxQuality);
  Object& lamp = scene_.world().create("lamp");
  lamp.setPosition({0, 4, 8});
  lamp.setEulerAngles({90, 0, 0});
  Light& spot = lamp.add<Light>(LightType::Spot);
  spot.range = 7;
  for (bool lit : {false, true}) {
    lamp.setActive(lit);
    Image image = scene_.draw();
    EXPECT_LT(scene_.renderer().lastTriangles(), groundTriangles / 2) << "lamp " << lit;
    EXPECT_LT(scene_.renderer().lastShadowTriangles(), groundTriangles / 2) << "lamp " << lit;
    int holes = 0;
    for (int y = image.height * 6 / 10; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        Rgb p = pixel(image, x, y);
        holes += p.r > p.g + 40 ? 0 : 1;
      }
    }
    EXPECT_EQ(holes, 0) << "lamp " << lit;
  }
}

TEST_F(RendererTest, SunMapTakesOnlyCastersWhoseShadowCanBeSeen) {
  scene_.addSun(kSunEuler);  // shadows fall forwards, away from the camera
  scene_.addCamera({0, 2, 0}, {5, 0, 0});
  scene_.renderer().setQuality(Renderer::kMaxQuality);
  struct Case {
    const char* what;
    glm::vec3 at;
    glm::vec3 size;
    bool casts;
  };
  const Case cases[] = {
      {"a box ahead", {0, 1, 15}, {2, 2, 2}, true},
      {"a tower behind the camera, its shadow reaching into view", {0, 30, -30}, {8, 60, 8}, true},
      {"a low box behind the camera", {0, 0.5f, -15}, {2, 1, 2}, false},
      {"a low box ahead beyond where shadows fade", {0, 0.5f, 120}, {2, 1, 2}, false},
  };
  for (const Case& c : cases) {
    Object& caster = scene_.addMesh(c.what, boxMesh(c.size), material({1, 1, 1, 1}), c.at);
    scene_.draw();
    EXPECT_EQ(scene_.renderer().lastShadowTriangles() > 0, c.casts) << c.what;
    caster.setActive(false);
  }
}

// A ball with a box as its far model and a small detail part with none: near, the ball and the
// detail; beyond the switch, the box alone, in the view and in the sun's map alike.
TEST_F(RendererTest, FarModelStandsInBeyondItsDistanceInViewAndSunMap) {
  constexpr float kSwitch = 30.0f;
  scene_.addSun(kSunEuler);
  scene_.addCamera({0, 2, 0}, {0, 0, 0});
  scene_.renderer().setQuality(Renderer::kMaxQuality);
  auto ball = MeshBuilder().sphere(1.0f, 12, 8).build();
  auto detail = boxMesh({0.2f, 0.2f, 0.2f});
  const int ballTriangles = static_cast<int>(ball->triangleCount());
  const int boxTriangles = 12;  // the far box and the detail alike
  Object& thing = scene_.addMesh("thing", ball, material({1, 1, 1, 1}), {0, 1, 0});
  auto& renderer = *thing.get<MeshRenderer>();
  renderer.parts[0].far = boxMesh({2, 2, 2});
  renderer.add(detail, material({0, 0, 1, 1}));
  renderer.lodDistance = kSwitch;
  struct Case {
    float ahead;  // metres from the camera
    int triangles;
  };
  const Case cases[] = {{kSwitch - 10, ballTriangles + boxTriangles}, {kSwitch + 15, boxTriangles}};
  for (const Case& c : cases) {
    thing.setPosition({0, 1, c.ahead});
    scene_.draw();
    EXPECT_EQ(scene_.renderer().lastTriangles(), c.triangles) << c.ahead << " m";
    EXPECT_EQ(scene_.renderer().lastShadowTriangles(), c.triangles) << c.ahead << " m";
  }
}

TEST_F(RendererTest, OccludersDrawnFirstIntoDepthLeaveThePictureAsItWas) {
  buildStreet();
  Image plain = scene_.draw();
  for (const char* name : {"ground", "box", "slab"}) {
    scene_.world().find(name)->get<MeshRenderer>()->occluder = true;
  }
  Image layered = scene_.draw();
  ASSERT_EQ(plain.rgba.size(), layered.rgba.size());
  size_t differing = 0;
  for (size_t i = 0; i < plain.rgba.size(); ++i) {
    differing += plain.rgba[i] != layered.rgba[i] ? 1 : 0;
  }
  EXPECT_EQ(differing, 0u);
}

TEST_F(RendererTest, EditedMeshIsUploadedAgainAfterTouch) {
  scene_.addCamera({0, 0, 0}, {0, 0, 0});
  auto unlit = material({1, 1, 1, 1});
  unlit->unlit = true;
  unlit->fog = false;
  MeshPtr mesh = boxMesh({4, 4, 1});
  mesh->colors.assign(mesh->positions.size(), glm::vec4(1, 0, 0, 1));
  scene_.addMesh("wall", mesh, unlit, {0, 0, 5});
  Rgb before = pixel(scene_.draw(), kWidth / 2, kHeight / 2);
  mesh->colors.assign(mesh->positions.size(), glm::vec4(0, 1, 0, 1));
  mesh->touch();
  Rgb after = pixel(scene_.draw(), kWidth / 2, kHeight / 2);
  EXPECT_EQ(before.r, 255);
  EXPECT_EQ(before.g, 0);
  EXPECT_EQ(after.r, 0);
  EXPECT_EQ(after.g, 255);
}

// A level's own meshes and pictures, made anew each time it loads: a restarted level must not
// leave the last copy's buffers and textures on the GPU, however few frames are drawn between.
TEST_F(RendererTest, SceneLoadLetsGoOfTheOldScenesGpuCopiesAtTheNextDraw) {
  constexpr int kBoxes = 5;
  scene_.scenes().add("level", [](Scene& scene) {
    for (int i = 0; i < kBoxes; ++i) {
      auto look = material({1, 1, 1, 1});
      look->texture = std::make_shared<Image>();
      look->texture->resize(4, 4);
      Object& box = scene.create("box");
      box.setPosition({static_cast<float>(i) - 2, 0, 6});
      box.add<MeshRenderer>(boxMesh({0.5f, 0.5f, 0.5f}), look);
    }
  });
  scene_.addCamera({0, 0, 0}, {0, 0, 0});
  World& world = scene_.world();
  world.loadScene("level");
  world.settle();
  scene_.draw();
  const Renderer::GpuObjects first = scene_.renderer().gpuObjects();
  EXPECT_EQ(first.meshes, static_cast<std::size_t>(kBoxes));
  EXPECT_EQ(first.pictures, static_cast<std::size_t>(kBoxes));
  for (int restart = 0; restart < 3; ++restart) {
    world.loadScene("level");
    world.settle();
    scene_.draw();
    const Renderer::GpuObjects now = scene_.renderer().gpuObjects();
    EXPECT_EQ(now.meshes, first.meshes) << "after restart " << restart + 1;
    EXPECT_EQ(now.pictures, first.pictures) << "after restart " << restart + 1;
  }
}

// Appends a rectangle in canvas units as its own batch.
void addRect(UiDrawList& list, const glm::vec4& rect, const glm::vec4& color) {
  auto first = static_cast<std::uint32_t>(list.vertices.size());
  const glm::vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const glm::vec2& c : corners) {
    list.vertices.push_back({glm::vec2(rect) + c * glm::vec2(rect.z, rect.w), c, color});
  }
  UiBatch batch;
  batch.firstIndex = static_cast<std::uint32_t>(list.indices.size());
  batch.indexCount = 6;
  list.indices.insert(list.indices.end(),
                      {first, first + 1, first + 2, first, first + 2, first + 3});
  list.batches.push_back(batch);
}

TEST_F(RendererTest, UiQuadsBlendWithStraightAlphaAndClip) {
  Camera& camera = scene_.addCamera({0, 0, 0}, {0, 0, 0});
  camera.clear = ClearMode::Color;
  camera.clearColor = {0, 0, 0, 1};
  UiDrawList list;
  list.canvasWidth = 800;  // 320 x 240 pixels: 0.4 pixels a unit
  addRect(list, {0, 0, 100, 100}, {0.96f, 0.85f, 0.0f, 1.0f});  // signal yellow
  addRect(list, {200, 0, 100, 100}, {1, 1, 1, 0.5f});           // half white over black
  addRect(list, {400, 0, 200, 100}, {0, 1, 0, 1});              // clipped to its left half
  list.batches.back().clipped = true;
  list.batches.back().clip = {400, 0, 100, 100};
  // A blue picture tinted by nothing, and a glyph-style coverage mask whose colour is ignored.
  auto blue = std::make_shared<Image>();
  blue->resize(2, 2);
  auto mask = std::make_shared<Image>();
  mask->resize(2, 2);
  for (size_t i = 0; i < blue->rgba.size(); i += 4) {
    blue->rgba[i + 2] = blue->rgba[i + 3] = 255;
    mask->rgba[i] = 255;  // red where the mask keeps only its alpha
    mask->rgba[i + 3] = 128;
  }
  addRect(list, {0, 200, 100, 100}, {1, 1, 1, 1});
  list.batches.back().texture = blue;
  addRect(list, {200, 200, 100, 100}, {1, 1, 1, 1});
  list.batches.back().texture = mask;
  list.batches.back().alphaTexture = true;
  Image image = scene_.draw(&list);
  savePng(image, "/tmp/kerbside-render-ui.png");
  struct Case {
    glm::vec2 canvas;
    Rgb expected;
  };
  const Case cases[] = {
      {{50, 50}, {245, 217, 0}},      // straight colour
      {{250, 50}, {128, 128, 128}},   // half over black
      {{450, 50}, {0, 255, 0}},       // inside the clip
      {{550, 50}, {0, 0, 0}},         // cut away
      {{50, 250}, {0, 0, 255}},       // the picture's colour
      {{250, 250}, {128, 128, 128}},  // white at the mask's coverage
  };
  for (const Case& c : cases) {
    Rgb got =
        pixel(image, static_cast<int>(c.canvas.x * 0.4f), static_cast<int>(c.canvas.y * 0.4f));
    EXPECT_NEAR(got.r, c.expected.r, 2) << c.canvas.x;
    EXPECT_NEAR(got.g, c.expected.g, 2) << c.canvas.x;
    EXPECT_NEAR(got.b, c.expected.b, 2) << c.canvas.x;
  }
}

}  // namespace
}  // namespace engine::test
