/*
 * Checks text from font lookup through line layout to glyph pixels in the atlas. A test describes
 * a text with request(), the layouter turns it into placed glyphs, and the tests read positions,
 * line counts and sizes from that layout. Requests give box and size in canvas units while layouts
 * answer in whole pixels, so comparisons multiply by kPixelsPerUnit and often allow one pixel for
 * rounding. The last test goes on through the painter's atlas and looks at the pixels themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/ui/text_layout.h"
#include "engine/ui/ui_atlas.h"
#include "engine/ui/ui_painter.h"
#include "raster.h"

namespace engine::test {
namespace {

constexpr float kPixelsPerUnit = 1.2f;  // 1280x720

class TextTest : public ::testing::Test {
 protected:
  // Starts from the "ui" face; tests then set alignment or best fit on the returned request as
  // they need.
  TextRequest request(const std::string& text, glm::vec2 box, float size) {
    TextRequest r;
    r.text = text;
    r.face = fonts.find("ui");
    r.size = size;
    r.box = box;
    r.pixelsPerUnit = kPixelsPerUnit;
    return r;
  }

  // Must stay above layouter, which is built from it: members are initialised in the order they
  // are declared.
  FontRegistry fonts;
  TextLayouter layouter{fonts};
};

TEST_F(TextTest, TheGameFontsOpen) {
  for (const char* name : {"ui", "ui-bold", "ui-semibold", "signs", "cjk"}) {
    EXPECT_TRUE(fonts.usable(fonts.find(name))) << name;
  }
  EXPECT_EQ(fonts.find("nope"), -1);
}

TEST_F(TextTest, BestFitShrinksLongTextsIntoTheirBoxInBothLanguages) {
  // shrinks says whether the text is too big for its box at the full size of 28, which decides the
  // check made at the end of the loop.
  struct Case {
    const char* what;
    const char* text;
    glm::vec2 box;
    bool shrinks;
  };
  const Case cases[] = {
      {"long English",
       "Park between the cones without touching them, then set the handbrake",
       {300, 60},
       true},
      {"long Chinese", "在两个锥桶之间停车，不要碰到它们，然后拉上手刹。", {300, 60}, true},
      {"one long word", "Unbelievably", {90, 40}, true},
      {"short", "Play", {300, 60}, false},
  };
  constexpr float kSize = 28;
  constexpr float kMinSize = 8;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextRequest r = request(c.text, c.box, kSize);
    r.bestFit = true;
    r.minSize = kMinSize;
    auto layout = layouter.layout(r);
    EXPECT_TRUE(layout->fits);
    // A box 300 wide is 360 pixels, so up to 361 passes.
    EXPECT_LE(layout->width, c.box.x * kPixelsPerUnit + 1);
    EXPECT_LE(layout->height, c.box.y * kPixelsPerUnit + 1);
    float shown = layout->size(kPixelsPerUnit);
    EXPECT_GE(shown, kMinSize);
    if (c.shrinks) {
      EXPECT_LT(shown, kSize);
      // As large as fits: one pixel more would not.
      r.size = (layout->pixels + 1) / kPixelsPerUnit;
      // With the smallest size equal to the asked one, best fit has no room to shrink and has to
      // report that the text does not fit.
      r.minSize = r.size;
      EXPECT_FALSE(layouter.layout(r)->fits);
    } else {
      // Sizes snap to whole pixels: 28 * 1.2 = 33.6 becomes 34, shown as 28.33 units, so an
      // unshrunk text can come out slightly larger than asked.
      EXPECT_FLOAT_EQ(shown, std::round(kSize * kPixelsPerUnit) / kPixelsPerUnit);
    }
  }
}

TEST_F(TextTest, ChineseComesFromTheFallbackFaceOnTheSameBaseline) {
  auto layout = layouter.layout(request("Go 出发", {400, 60}, 24));
  // The space counts as a glyph, which puts the two Chinese characters at 3 and 4.
  ASSERT_EQ(layout->glyphs.size(), 5u);
  int ui = fonts.find("ui");
  int cjk = fonts.find("cjk");
  EXPECT_EQ(layout->glyphs[0].face, ui);
  EXPECT_EQ(layout->glyphs[3].face, cjk);
  EXPECT_EQ(layout->glyphs[4].face, cjk);
  int px = layout->pixels;
  // A glyph's y is the top of its face's line, so adding that face's ascent gives the baseline.
  // Comparing y alone would fail for faces with different ascents.
  EXPECT_EQ(layout->glyphs[0].y + fonts.line(ui, px).ascent,
            layout->glyphs[3].y + fonts.line(cjk, px).ascent);
}

TEST_F(TextTest, WrappingBreaksAtSpacesAndBetweenChineseCharacters) {
  struct Case {
    const char* text;
    float width;
    int lines;
  };
  const Case cases[] = {
      {"Turn left at the stop sign", 130, 2},
      {"左转在停车标志处", 60, 3},  // three 24-pixel characters to a 72-pixel line
      {"Line one\nLine two", 400, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The box is 300 high so that width is the one limit that matters here.
    TextRequest r = request(c.text, {c.width, 300}, 20);
    r.align = TextAlign::Left;
    auto layout = layouter.layout(r);
    EXPECT_EQ(layout->lines, c.lines);
    for (const LaidGlyph& g : layout->glyphs) {
      // The advance, not the drawn shape, marks a glyph's right end.
      int right = g.x + fonts.advance(g.face, layout->pixels, g.c);
      EXPECT_LE(right, c.width * kPixelsPerUnit + 1) << "glyph past the box";
    }
  }
}

TEST_F(TextTest, ChineseClosingPunctuationNeverStartsALine) {
  // Filling the first line with three characters would leave the full stop alone on the second.
  // The break has to come one character earlier, giving two characters on each line.
  TextRequest r = request("左转停。", {60, 300}, 20);  // three characters to a line
  r.align = TextAlign::Left;
  auto layout = layouter.layout(r);
  ASSERT_EQ(layout->lines, 2);
  // With left alignment, the first glyph's x is where lines start, so a full stop further right
  // cannot be the first of its line.
  int left = layout->glyphs.front().x;
  for (const LaidGlyph& g : layout->glyphs) {
    if (g.c == U'。') {
      EXPECT_GT(g.x, left) << "the full stop goes to the next line with the character before it";
    }
  }
}

TEST_F(TextTest, AlignmentPlacesLinesInTheBox) {
  const TextAlign aligns[] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
  int firstX[3] = {};
  for (int i = 0; i < 3; ++i) {
    TextRequest r = request("Stop", {400, 60}, 24);
    r.align = aligns[i];
    auto layout = layouter.layout(r);
    firstX[i] = layout->glyphs.front().x;
    if (aligns[i] == TextAlign::Right) {
      // The box is 400 * 1.2 = 480 pixels wide, and the line must end there.
      EXPECT_NEAR(firstX[i] + layout->width, 400 * kPixelsPerUnit, 1);
    }
  }
  EXPECT_EQ(firstX[0], 0);
  // Equal space on both sides puts the centred start halfway between the left and right ones.
  EXPECT_NEAR(firstX[1], (firstX[0] + firstX[2]) / 2, 1);
}

TEST_F(TextTest, GlyphsRasteriseCrispIntoTheAtlas) {
  UiAtlas atlas(fonts);
  UiDrawList list;
  UiPainter painter(list, atlas, layouter, kPixelsPerUnit);
  float y = 0;
  // Five sizes and both scripts go into one atlas, so the stem is checked on a page that already
  // holds other glyphs.
  for (float size : {12.0f, 16.0f, 20.0f, 28.0f, 44.0f}) {
    TextRequest r = request("Kerbside 驾驶学校 AVATAR Wg 0123456789", {900, size * 1.5f}, size);
    r.align = TextAlign::Left;
    painter.text(r, {0, y, 900, size * 1.5f}, glm::vec4(1));
    y += size * 1.5f;
  }
  // A vertical stem drawn at its own pixel size covers whole pixels (the rounded top may not).
  const AtlasGlyph& stem = atlas.glyph(fonts.find("ui"), 24, U'l');
  ASSERT_FALSE(stem.empty);
  const Image& page = *atlas.page(stem.region.page);
  int solidRows = 0;
  for (int row = 0; row < stem.region.size.y; ++row) {
    bool solid = false;
    for (int col = 0; col < stem.region.size.x; ++col) {
      // Byte offset of a pixel in the page: the glyph's region is only part of it, so rows step by
      // the page's width. Coverage sits in the fourth byte.
      size_t at = (static_cast<size_t>(stem.region.origin.y + row) * page.width +
                   stem.region.origin.x + col) *
                  4;
      solid = solid || page.rgba[at + 3] == 255;
    }
    solidRows += solid ? 1 : 0;
  }
  // One row may miss, for the rounded top. A stem lying between two pixel columns would reach full
  // coverage in neither.
  EXPECT_GE(solidRows, stem.region.size.y - 1) << "a blurred stem has rows without a solid pixel";
  const char* tmp = std::getenv("KB_TEST_TMP");
  if (tmp != nullptr) {
    std::string dir = tmp;
    std::system(("mkdir -p '" + dir + "'").c_str());
    // Coverage as grey on black, so the glyphs can be looked at.
    Image view = page;
    // Works on a copy, as the page is read-only here. Coverage moves into the colour channels and
    // alpha becomes opaque, or the picture would be hard to see.
    for (size_t i = 0; i < view.rgba.size(); i += 4) {
      std::uint8_t coverage = view.rgba[i + 3];
      view.rgba[i] = view.rgba[i + 1] = view.rgba[i + 2] = coverage;
      view.rgba[i + 3] = 255;
    }
    EXPECT_TRUE(savePng(view, dir + "/ui-atlas.png"));
  }
}

}  // namespace
}  // namespace engine::test
