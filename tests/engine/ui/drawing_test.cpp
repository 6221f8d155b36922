/*
 * Builds small widget trees on the fixture's canvas, runs frames over them and checks the draw
 * list the UI hands back, both as counts and as pixels. The helper methods turn canvas coordinates
 * into objects; draw() then collects a fresh list, paints it in software and returns the picture
 * for colorAt to sample. The menu test's sample points repeat the numbers buildMenu places widgets
 * with, so moving a widget there means moving its points too. The tests run frame() between
 * changing the scene and drawing it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_style.h"
#include "platform/host_dialogs.h"
#include "raster.h"
#include "ui_fixture.h"

namespace engine::test {
namespace {

class DrawingTest : public UiFixture {
 protected:
  // The object becomes a child of parent and topLeft counts from the parent's corner, which is how
  // the fuel level at {0, 0} lands on its bar at {60, 340}. Callers go on to adjust the returned
  // object.
  Object& panel(const std::string& name, Object& parent, glm::vec2 topLeft, glm::vec2 size,
                glm::vec4 color, float radius = 0) {
    Object& object = world.create(name, &parent);
    rectAt(object, topLeft, size);
    auto& image = object.add<UiImage>();
    image.color = color;
    image.cornerRadius = radius;
    return object;
  }

  // The text gets an object of its own, stretched over the parent so that it follows the parent's
  // size. Best fit is on, so a text too long for its box may end up smaller than size.
  UiText& label(Object& parent, const std::string& text, float size, glm::vec4 color,
                bool bold = false) {
    Object& object = world.create("text", &parent);
    object.add<UiRect>().stretch(8);
    auto& t = object.add<UiText>();
    t.text = text;
    t.size = size;
    t.color = color;
    t.bold = bold;
    t.bestFit = true;
    return t;
  }

  // name doubles as object name and click handler, while text is what the player reads. primary
  // switches panel and label colours as a pair; changing one alone would put white text on the
  // yellow panel.
  Button& menuButton(const std::string& name, const std::string& text, glm::vec2 topLeft,
                     bool primary) {
    Object& object = panel(name, *canvas, topLeft, {360, style::kButtonHeight},
                           primary ? style::kSignalYellow : style::kAsphaltRaised, style::kCorner);
    object.get<UiImage>()->shadow.enabled = true;
    auto& b = object.add<Button>();
    b.handler = name;
    label(object, text, style::kTextButton, primary ? style::kInk : style::kWhite, true);
    return b;
  }

  // A main menu in the game's look, with each kind of widget.
  void buildMenu() {
    // Created before the other widgets, because later siblings are drawn over earlier ones. The
    // zero size given here does not matter once the rect is stretched.
    Object& background = panel("background", *canvas, {0, 0}, {0, 0}, style::kAsphalt);
    background.get<UiRect>()->stretch();
    Object& title = world.create("title", canvas);
    title.add<UiRect>().place({0.5f, 0}, {0, 40}, {700, 70});
    auto& t = title.add<UiText>();
    t.text = "Kerbside";
    t.upperCase = true;
    t.bold = true;
    t.size = 56;
    t.color = style::kSignalYellow;
    t.shadow.enabled = true;
    Object& subtitle = world.create("subtitle", canvas);
    subtitle.add<UiRect>().place({0.5f, 0}, {0, 110}, {700, 30});
    auto& s = subtitle.add<UiText>();
    s.text = "Driving school · 驾驶学校";
    s.size = style::kTextBody;
    s.color = style::kMuted;

    // Buttons are 360 wide, so starting 180 left of the middle centres them: on a canvas 1066.667
    // wide, left is 353.333.
    float left = canvas->get<Canvas>()->size().x / 2 - 180;
    menuButton("Play", "Play", {left, 170}, true);
    menuButton("Garage", "Garage", {left, 240}, false);
    menuButton("Settings", "设置 Settings", {left, 310}, false);
    menuButton("Shop", "Shop (coming soon)", {left, 380}, false).setInteractable(false);

    // The square spans (60, 180) to (180, 300), so the radial fill turns about (120, 240). The
    // unfilled three quarters draw nothing and let the background show.
    Object& gauge = panel("timer", *canvas, {60, 180}, {120, 120}, style::kSignalYellow);
    auto* image = gauge.get<UiImage>();
    image->fill = FillMethod::Radial;
    image->fillAmount = 0.25f;

    Object& bar = panel("fuel", *canvas, {60, 340}, {200, 20}, style::kAsphaltRaised, 10);
    // As wide as its bar but filled to 0.6, so yellow covers 120 of 200 units and ends at canvas x
    // = 180, with the bar visible beyond it.
    Object& fuel = panel("level", bar, {0, 0}, {200, 20}, style::kSignalYellow, 10);
    fuel.get<UiImage>()->fill = FillMethod::Horizontal;
    fuel.get<UiImage>()->fillAmount = 0.6f;

    Object& icon = world.create("hand", canvas);
    rectAt(icon, {60, 400}, {64, 64});
    auto& hand = icon.add<UiImage>();
    hand.spritePath = "pictures/tap_hand.svg";
    hand.preserveAspect = true;

    Object& small = world.create("hint", canvas);
    small.add<UiRect>().place({0.5f, 1}, {0, -24}, {900, 24});
    auto& hint = small.add<UiText>();
    hint.text = "Tap a button to start. Text stays crisp at small sizes: 0123456789";
    hint.size = style::kTextSmall;
    hint.color = style::kWhite;
  }

  // Draws the scene as it stands without advancing a frame. The returned picture has the window's
  // size in pixels, and the list starts empty, so repeated calls do not add up.
  Image draw(const std::string& file) {
    UiDrawList list;
    ui->buildDrawList(list);
    Image picture;
    picture.resize(input->windowSize().x, input->windowSize().y);
    rasterise(list, picture, glm::vec4(0, 0, 0, 1));
    // Saving is optional: without KB_TEST_TMP nothing is written, and the checks work on the
    // returned picture either way.
    if (const char* tmp = std::getenv("KB_TEST_TMP")) {
      std::system(("mkdir -p '" + std::string(tmp) + "'").c_str());
      savePng(picture, std::string(tmp) + "/" + file);
    }
    return picture;
  }
};

void expectColor(glm::vec4 actual, glm::vec4 expected, const char* where) {
  // About 10 steps of an 8-bit channel (0.04 * 255 = 10.2), which leaves room for rounding and
  // blending. Alpha is not compared.
  constexpr float kTolerance = 0.04f;
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(actual[k], expected[k], kTolerance) << where << " channel " << k;
  }
}

TEST_F(DrawingTest, FiftyWidgetsDrawInAFewBatches) {
  for (int i = 0; i < 50; ++i) {
    // Integer division picks the row: widget 37 sits in column 7, row 3, at (710, 340). Steps of
    // 100 and 110 exceed the 90 by 100 size, so panels do not overlap.
    float x = 10.0f + 100 * (i % 10);
    float y = 10.0f + 110 * (i / 10);
    Object& widget = panel("w" + std::to_string(i), *canvas, {x, y}, {90, 100},
                           style::kAsphaltRaised, style::kCorner);
    widget.get<UiImage>()->shadow.enabled = true;
    widget.add<Button>().handler = "Pick";
    Object& icon = world.create("icon", &widget);
    rectAt(icon, {29, 8}, {32, 32});
    icon.add<UiImage>().spritePath = "pictures/tap_hand.svg";
    // Alternating Latin and Chinese labels bring glyphs of different faces into the same list,
    // which must not split it into more batches.
    label(widget, i % 2 ? "Level " + std::to_string(i) : "第" + std::to_string(i) + "关", 18,
          style::kWhite);
  }
  frame();
  UiDrawList list;
  ui->buildDrawList(list);
  EXPECT_LE(list.batches.size(), 2u);
  size_t indices = 0;
  for (const UiBatch& batch : list.batches) {
    indices += batch.indexCount;
  }
  // The batches together must account for as many indices as the list holds; a lower sum would
  // leave triangles undrawn.
  EXPECT_EQ(indices, list.indices.size());
  // Shadow and panel take 16 vertices each and the icon 4, so 36 per widget and 1800 for 50. The
  // strict comparison means text has to add more.
  EXPECT_GT(list.vertices.size(), 50u * (16 * 2 + 4)) << "shadow, panel, icon and text each";
}

TEST_F(DrawingTest, MenuDrawsInTheGameLook) {
  buildMenu();
  frame();
  frame();
  Image picture = draw("ui-menu.png");
  float left = canvas->get<Canvas>()->size().x / 2 - 180;
  expectColor(colorAt(picture, {5, 5}), style::kAsphalt, "background");
  expectColor(colorAt(picture, {left + 12, 170 + 28}), style::kSignalYellow, "primary button");
  expectColor(colorAt(picture, {left + 12, 240 + 28}), style::kAsphaltRaised, "second button");
  // The disabled button is grey at half alpha over the asphalt: neither its colour nor the
  // background's.
  glm::vec4 disabled = colorAt(picture, {left + 12, 380 + 28});
  // Equal red and blue is what tells grey from the yellow or a tinted panel.
  EXPECT_NEAR(disabled.r, disabled.b, 0.02f) << "grey";
  // The radial timer at a quarter fills the top right only.
  expectColor(colorAt(picture, {120 + 30, 180 + 30}), style::kSignalYellow, "timer, top right");
  // Both timer points are 30 units off the centre (120, 240) on each axis, one up and right, the
  // other down and left.
  expectColor(colorAt(picture, {120 - 30, 180 + 90}), style::kAsphalt, "timer, bottom left");
  // The fuel gauge at 60% has yellow at 50% and the track at 80%.
  expectColor(colorAt(picture, {60 + 100, 350}), style::kSignalYellow, "gauge, filled");
  expectColor(colorAt(picture, {60 + 160, 350}), style::kAsphaltRaised, "gauge, empty");
  // The picture drew something white in its box.
  glm::vec4 hand = colorAt(picture, {60 + 36, 400 + 50});
  EXPECT_GT(hand.r, 0.5f);
}

TEST_F(DrawingTest, DialogDimsTheMenuAndDrawsOnTop) {
  buildMenu();
  platform::HostDialogs dialogs;
  ui->setHostDialogs(&dialogs);
  dialogs.showAlert("Unlock the night levels?", "Watch a short video to unlock them for free.",
                    {{"Watch", nullptr, ""}, {"Not now", nullptr, ""}});
  dialogs.showToast("Saved", 2);
  frame();
  Image picture = draw("ui-dialog.png");
  glm::vec4 corner = colorAt(picture, {5, 5});
  EXPECT_LT(corner.r, style::kAsphalt.r * 0.6f) << "the scrim darkens what is underneath";
  // The button boxes come from the dialog layer, so this has to be read while the alert is still
  // open. The sample lies 10 units inside the left edge at half height.
  const DialogButtonBox& watch = ui->dialogLayer().buttons().at(0);
  expectColor(colorAt(picture, watch.box.min() + glm::vec2(10, watch.box.height / 2)),
              style::kSignalYellow, "the first button");

  // The alert goes first so that the video card is what the next frame lays out.
  dialogs.close(dialogs.openDialogs().back().id);
  dialogs.showVideoCard(nullptr);
  // Time for dialogs is passed in by hand: 1.5 seconds into the card, its countdown has to read 4.
  dialogs.update(1.5);
  frame();
  draw("ui-video.png");
  bool countdown = false;
  for (const VisibleText& text : ui->visibleTexts()) {
    countdown = countdown || text.text == "4";
    EXPECT_NE(text.text, "Play") << "the full-screen card hides the menu";
  }
  EXPECT_TRUE(countdown);
}

}  // namespace
}  // namespace engine::test
