/*
 * Checks where rects land on a canvas whose height is fixed at 600 and whose width follows the
 * window's shape. Each test runs once per entry of kAspects: it resizes the window, then compares
 * boxes with values worked out from the canvas width. Expected boxes are therefore written as a
 * fixed part plus a share of the width, and one table serves every window shape.
 */
#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace engine::test {
namespace {

struct Aspect {
  int width;
  int height;
  float canvasWidth;
};

// 4:3, 16:9 and 20:9 windows all give a canvas 600 high.
constexpr Aspect kAspects[] = {{960, 720, 800.0f}, {1280, 720, 1066.667f}, {2400, 1080, 1333.333f}};

struct Placement {
  const char* what;
  glm::vec2 anchorMin, anchorMax, pivot, position, size;
  // Expected box, from the canvas width W: x = xFixed + xOfWidth * W, width likewise.
  float xFixed, xOfWidth, y, widthFixed, widthOfWidth, height;
};

// Worked example, the bottom right corner: the anchor is (W, 600), the offset of -20 puts the
// pivot at (W - 20, 580), and taking off the 200 by 60 size gives x = W - 220, y = 520. Where the
// anchors differ on an axis, size is added to the distance between them: the top bar is W - 40
// wide, and the full screen box is 600 - 64 = 536 high.
const Placement kPlacements[] = {
    {"centred",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {200, 60},
     -100,
     0.5f,
     270,
     200,
     0,
     60},
    {"bottom right corner",
     {1, 1},
     {1, 1},
     {1, 1},
     {-20, -20},
     {200, 60},
     -220,
     1,
     520,
     200,
     0,
     60},
    {"top left, pivot centred",
     {0, 0},
     {0, 0},
     {0.5f, 0.5f},
     {120, 50},
     {200, 60},
     20,
     0,
     20,
     200,
     0,
     60},
    {"bar stretched across the top",
     {0, 0},
     {1, 0},
     {0.5f, 0},
     {0, 10},
     {-40, 80},
     20,
     0,
     10,
     -40,
     1,
     80},
    {"full screen with a margin",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-64, -64},
     32,
     0,
     32,
     -64,
     1,
     536},
    {"bottom centre, pivot at its bottom",
     {0.5f, 1},
     {0.5f, 1},
     {0.5f, 1},
     {0, -16},
     {300, 100},
     -150,
     0.5f,
     484,
     300,
     0,
     100},
};

class LayoutTest : public UiFixture, public ::testing::WithParamInterface<Aspect> {};

TEST_P(LayoutTest, AnchorsAndPivotsPlaceRectsOnEveryAspect) {
  Aspect aspect = GetParam();
  resize(aspect.width, aspect.height);
  // Asserted first, since the expected boxes below mean nothing if the canvas has another size.
  ASSERT_NEAR(canvas->get<Canvas>()->size().x, aspect.canvasWidth, 0.01f);
  ASSERT_FLOAT_EQ(canvas->get<Canvas>()->size().y, 600.0f);
  float w = aspect.canvasWidth;
  for (const Placement& p : kPlacements) {
    Object& object = world.create(p.what, canvas);
    auto& rect = object.add<UiRect>();
    rect.anchorMin = p.anchorMin;
    rect.anchorMax = p.anchorMax;
    rect.pivot = p.pivot;
    rect.anchoredPosition = p.position;
    rect.sizeDelta = p.size;
    // The box is asked for without running a frame, so it has to be computed from the fields just
    // set.
    UiBox box = rect.box();
    SCOPED_TRACE(p.what);
    EXPECT_NEAR(box.x, p.xFixed + p.xOfWidth * w, 0.01f);
    EXPECT_NEAR(box.y, p.y, 0.01f);
    EXPECT_NEAR(box.width, p.widthFixed + p.widthOfWidth * w, 0.01f);
    EXPECT_NEAR(box.height, p.height, 0.01f);
  }
}

TEST_P(LayoutTest, ChildrenFollowTheirParentAndItsScale) {
  Aspect aspect = GetParam();
  resize(aspect.width, aspect.height);
  Object& panel = world.create("panel", canvas);
  auto& panelRect = panel.add<UiRect>();
  panelRect.place({1, 0}, {-10, 10}, {300, 200});  // top right corner
  Object& child = world.create("child", &panel);
  auto& childRect = child.add<UiRect>();
  childRect.place({0, 1}, {20, -20}, {100, 40});  // bottom left of the panel

  // The panel's right edge is 10 in from the canvas edge and the panel is 300 wide.
  float panelX = aspect.canvasWidth - 310;
  EXPECT_NEAR(childRect.box().x, panelX + 20, 0.01f);
  // Panel bottom at 210, less the offset of 20 and the child's height of 40, gives 150.
  EXPECT_NEAR(childRect.box().y, 10 + 200 - 20 - 40, 0.01f);

  // Halving the panel about its pivot (its top right corner) pulls the child toward it.
  panelRect.scale = 0.5f;
  UiBox scaled = childRect.screenBox();
  glm::vec2 pivot(aspect.canvasWidth - 10, 10);
  // The child starts 280 left of the pivot and 140 below it; halved, that is 140 and 70, so it
  // lands at x = W - 150, y = 80.
  EXPECT_NEAR(scaled.x, pivot.x + (panelX + 20 - pivot.x) * 0.5f, 0.01f);
  EXPECT_NEAR(scaled.y, pivot.y + (150 - pivot.y) * 0.5f, 0.01f);
  EXPECT_NEAR(scaled.width, 50, 0.01f);
  EXPECT_NEAR(childRect.box().x, panelX + 20, 0.01f) << "layout ignores the scale";
  EXPECT_NEAR(childRect.box().width, 100, 0.01f);
}

TEST_P(LayoutTest, PointerPixelsBecomeCanvasUnits) {
  Aspect aspect = GetParam();
  resize(aspect.width, aspect.height);
  platform::InputEvent event;
  event.type = platform::InputEvent::Type::PointerDown;
  event.finger = 1;
  // The right edge at half height has to come out as the full canvas width and 300, whatever the
  // window shape.
  event.x = static_cast<float>(aspect.width);
  event.y = static_cast<float>(aspect.height) / 2;
  input->push(event);
  frame();
  ASSERT_NE(input->touch(1), nullptr);
  EXPECT_NEAR(input->touch(1)->position.x, aspect.canvasWidth, 0.01f);
  EXPECT_NEAR(input->touch(1)->position.y, 300, 0.01f);
}

// Names the runs by window size, such as 960x720. Test names must be unique and made of letters,
// digits and underscores, so a new aspect needs a size of its own.
INSTANTIATE_TEST_SUITE_P(Aspects, LayoutTest, ::testing::ValuesIn(kAspects), [](const auto& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});

}  // namespace
}  // namespace engine::test
