// Wall textures: four bays by four storeys of one style, and the mask of windows lit at night.
// The wall itself is near white, so each building tints it with its own colour.
#include <functional>

#include "scenes/town/texture_paint.h"
#include "scenes/town/town_textures.h"

namespace scenes::town {

namespace {

// The cell painters below use fixed pixel offsets within a 64-pixel cell, so another size would
// mean redrawing them.
constexpr int kCell = 64;  // pixels per bay and storey
// 4 bays of 64 pixels give 256. The image is square, so this works for the height only while
// kFacadeStoreys equals kFacadeBays.
constexpr int kSize = kCell * kFacadeBays;

const Rgba kFrame{244, 242, 236};
const Rgba kGlass{58, 78, 102};
const Rgba kGlassSky{112, 142, 170};
const Rgba kUnlit{0, 0, 0};

// A window pane with a little sky caught in its upper half.
void pane(TexturePainter& p, int x0, int y0, int x1, int y1) {
  p.rect(x0, y0, x1, y1, kGlass);
  // The gradient ends in the plain glass colour, so it meets the lower half without an edge.
  p.gradient(x0, y0, x1, y0 + (y1 - y0) / 2, kGlassSky, kGlass);
}

// The seed is shifted by 7 so that the tone is a separate draw from the lit test in paintWall.
// With the same draw, a house window lit because its value is under 0.45 could never reach the
// last colour, which needs 0.55 or more.
Rgba litColour(std::uint32_t seed, std::uint32_t cell) {
  const float tone = hashUnit(seed + 7, cell);
  if (tone < 0.15f) {
    return {150, 175, 235};  // a screen's cool light
  }
  if (tone < 0.55f) {
    return {255, 214, 150};
  }
  return {255, 190, 110};
}

using CellPainter =
    std::function<void(TexturePainter&, TexturePainter&, int x, int y, bool lit, Rgba light)>;

// Paints the colour image and the emission mask side by side, handing the cell painter the top
// left pixel of each bay. The count n numbers the cells 0 to 15 row by row, and together with the
// seed it fixes which are lit, so a style looks the same on every run. Whether a cell is lit
// should touch only the mask, as the colour image serves day and night alike.
WallTextures paintWall(Rgba wall, std::uint32_t seed, float litShare, const CellPainter& cell) {
  TexturePainter colour(kSize, kSize, wall);
  TexturePainter mask(kSize, kSize, kUnlit);
  std::uint32_t n = 0;
  for (int storey = 0; storey < kFacadeStoreys; ++storey) {
    for (int bay = 0; bay < kFacadeBays; ++bay, ++n) {
      const bool lit = hashUnit(seed, n) < litShare;
      cell(colour, mask, bay * kCell, storey * kCell, lit, litColour(seed, n));
    }
  }
  return {colour.finish(), mask.finish()};
}

// Draws from back to front: the frame, the glass 3 pixels inside it, then the glazing bars across
// the glass. The mask repeats the rectangle given to pane, so the two have to be changed together.
void houseCell(TexturePainter& c, TexturePainter& m, int x, int y, bool lit, Rgba light) {
  c.rect(x + 16, y + 12, x + 48, y + 50, kFrame);
  pane(c, x + 19, y + 15, x + 45, y + 47);
  c.rect(x + 31, y + 15, x + 33, y + 47, kFrame);
  c.rect(x + 19, y + 30, x + 45, y + 32, kFrame);
  c.rect(x + 9, y + 12, x + 15, y + 50, {150, 150, 150});  // shutters, tinted with the wall
  c.rect(x + 49, y + 12, x + 55, y + 50, {150, 150, 150});
  c.rect(x + 14, y + 50, x + 50, y + 54, {226, 222, 214});
  if (lit) {
    m.rect(x + 19, y + 15, x + 45, y + 47, light);
  }
}

void shopUpperCell(TexturePainter& c, TexturePainter& m, int x, int y, bool lit, Rgba light) {
  c.rect(x, y, x + kCell, y + 4, {214, 210, 202});  // string course
  c.rect(x + 14, y + 10, x + 50, y + 54, kFrame);
  pane(c, x + 17, y + 13, x + 47, y + 51);
  c.rect(x + 17, y + 28, x + 47, y + 30, kFrame);
  c.rect(x + 12, y + 54, x + 52, y + 58, {222, 218, 210});
  if (lit) {
    m.rect(x + 17, y + 13, x + 47, y + 51, light);
  }
}

// The glass runs nearly from bay to bay. The spandrel is drawn last and covers the foot of the
// dividing strip, which therefore shows only beside the glass, in the top 50 rows.
void officeCell(TexturePainter& c, TexturePainter& m, int x, int y, bool lit, Rgba light) {
  pane(c, x + 2, y + 2, x + 62, y + 50);
  c.rect(x, y, x + 2, y + kCell, {206, 210, 216});
  c.rect(x + 31, y + 2, x + 33, y + 50, {176, 182, 190});
  c.rect(x, y + 50, x + kCell, y + kCell, {236, 236, 236});  // spandrel, tinted
  if (lit) {
    m.rect(x + 2, y + 2, x + 62, y + 50, light);
  }
}

void brickCell(TexturePainter& c, TexturePainter& m, int x, int y, bool lit, Rgba light) {
  for (int row = 0; row < kCell; row += 4) {
    c.rect(x, y + row + 3, x + kCell, y + row + 4, {214, 200, 190});
    // Every other course shifts its joints by half a 12-pixel brick. A cell holds 16 courses, an
    // even number, so the alternation carries on into the storey below. The 64-pixel width is no
    // multiple of 12, so bricks at a cell's edge differ: 4 pixels in even courses (60 to 64), 16
    // in odd ones (54 to 70).
    const int offset = (row / 4) % 2 == 0 ? 0 : 6;
    for (int k = offset; k < kCell; k += 12) {
      c.rect(x + k, y + row, x + k + 1, y + row + 3, {214, 200, 190});
    }
  }
  // The seed comes from the cell's position, so the grain varies between cells. Speckling comes
  // before the window is drawn, which keeps the grain off the lintel, frame and glass.
  c.speckle(x, y, x + kCell, y + kCell, 14, static_cast<std::uint32_t>(x * 31 + y));
  c.rect(x + 17, y + 10, x + 47, y + 14, {232, 226, 214});  // lintel
  c.rect(x + 18, y + 14, x + 46, y + 50, kFrame);
  pane(c, x + 21, y + 17, x + 43, y + 47);
  c.rect(x + 21, y + 31, x + 43, y + 33, kFrame);
  c.rect(x + 16, y + 50, x + 48, y + 53, {232, 226, 214});
  if (lit) {
    m.rect(x + 21, y + 17, x + 43, y + 47, light);
  }
}

void shedCell(TexturePainter& c, TexturePainter& m, int x, int y, bool lit, Rgba light) {
  for (int k = 0; k < kCell; k += 6) {
    c.rect(x + k, y, x + k + 2, y + kCell, {200, 200, 200});
  }
  // Only the top storey has windows, a strip high under the roof. The lit flag of the lower cells
  // is ignored, and lit strips share one fixed colour instead of the one passed in.
  if (y == 0) {
    pane(c, x + 4, y + 10, x + 60, y + 24);
    c.rect(x + 31, y + 10, x + 33, y + 24, {200, 200, 200});
    if (lit) {
      m.rect(x + 4, y + 10, x + 60, y + 24, {255, 236, 196});
    }
  }
  (void)light;
}

}  // namespace

// The first call paints all five styles, whichever is asked for; later calls only pick one. The
// references stay valid until the program ends.
const WallTextures& wallTextures(WallStyle style) {
  static const WallTextures house = paintWall({250, 250, 248}, 101, 0.45f, houseCell);
  static const WallTextures shop = paintWall({250, 248, 244}, 102, 0.4f, shopUpperCell);
  static const WallTextures office = paintWall({248, 248, 250}, 103, 0.6f, officeCell);
  static const WallTextures brick = paintWall({178, 92, 70}, 104, 0.5f, brickCell);
  static const WallTextures shed = paintWall({238, 238, 238}, 105, 0.5f, shedCell);
  switch (style) {
    case WallStyle::House:
      return house;
    case WallStyle::Shop:
      return shop;
    case WallStyle::Office:
      return office;
    case WallStyle::Brick:
      return brick;
    case WallStyle::Shed:
      return shed;
  }
  return house;
}

const WallTextures& shopFrontTextures() {
  static const WallTextures front = [] {
    // 256 x 128: one shop 8 m wide and 4 m tall. Fascia board on top (tinted per shop), two
    // display windows either side of a glazed door, a low stall riser under the glass.
    TexturePainter c(256, 128, {250, 250, 250});
    TexturePainter m(256, 128, kUnlit);
    c.rect(0, 0, 256, 28, {236, 236, 236});
    c.rect(0, 26, 256, 30, {90, 90, 96});
    // At 32 pixels to the metre both ways, each display window is 92 pixels, or about 2.9 m, wide.
    const int windows[2][2] = {{12, 104}, {152, 244}};
    for (const auto& w : windows) {
      c.rect(w[0] - 3, 34, w[1] + 3, 112, {70, 70, 76});
      pane(c, w[0], 37, w[1], 104);
      c.rect(w[0], 104, w[1], 112, {120, 120, 126});
      m.rect(w[0], 37, w[1], 104, {255, 226, 170});
    }
    c.rect(112, 34, 144, 128, {70, 70, 76});
    pane(c, 116, 38, 140, 124);
    c.rect(136, 78, 138, 90, {230, 230, 230});
    m.rect(116, 38, 140, 124, {255, 214, 150});
    c.rect(0, 112, 256, 128, {160, 156, 150});
    // The riser was just painted across the full width, door included, so the foot of the door is
    // painted again over it.
    c.rect(112, 112, 144, 128, {70, 70, 76});
    return WallTextures{c.finish(), m.finish()};
  }();
  return front;
}

const WallTextures& garageDoorTextures() {
  static const WallTextures doors = [] {
    // 256 x 128: one engine bay 5 m wide, 4 m tall: a roller door with a row of windows.
    TexturePainter c(256, 128, {250, 250, 250});
    TexturePainter m(256, 128, kUnlit);
    c.rect(16, 12, 240, 128, {190, 36, 32});
    for (int y = 16; y < 128; y += 10) {
      c.rect(20, y, 236, y + 1, {140, 24, 22});
    }
    // Four windows start at 28, 78, 128 and 178, drawn over the slat lines. The scale differs by
    // axis, 51.2 pixels to the metre across and 32 down, so 40 by 16 pixels is about 0.78 by 0.5 m
    // on the wall.
    for (int x = 28; x < 228; x += 50) {
      pane(c, x, 40, x + 40, 56);
      m.rect(x, 40, x + 40, 56, {255, 226, 170});
    }
    return WallTextures{c.finish(), m.finish()};
  }();
  return doors;
}

}  // namespace scenes::town
