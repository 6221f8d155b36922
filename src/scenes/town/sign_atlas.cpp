/*
 * Paints road signs, street name blades and level panels into one texture and records where each
 * one lies. The atlas height comes first, from a dry run of the same shelf layout; then each
 * picture is made, lettered and copied into the next free spot, which yields its texture rectangle
 * and its size in metres. The dry run and the real run must place the same sizes in the same
 * order, or the height will not match the rows. The half-size image for the backs of signs is
 * derived last, from the finished atlas.
 */
#include "scenes/town/sign_atlas.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

#include "engine/ui/image_cache.h"
#include "scenes/town/sign_lettering.h"

namespace scenes::town {

namespace {

constexpr int kAtlasWidth = 2048;
// The atlas is as tall as its rows need, rounded up to this many pixels (so the half-size backs
// and the first mipmap levels stay whole), and never taller than the most a texture may be.
constexpr int kHeightStep = 16;
constexpr int kMaxAtlasHeight = 4096;
constexpr int kGutter = 8;  // transparent pixels round each face, so mipmaps do not bleed
constexpr int kBladeWidth = 320;
constexpr int kBladeHeight = 64;
constexpr int kPanelWidth = 256;
constexpr int kPanelHeight = 160;

const Rgba kWhite{255, 255, 255};
const Rgba kBlack{17, 17, 17};
const Rgba kRed{200, 16, 46};
const Rgba kGreen{0, 107, 63};
const Rgba kWarningYellow{255, 194, 14};

using Lettering = std::function<void(engine::Image&, SignLettering&)>;

// One face to paint. `pixels` is both the size the picture is loaded at and the room it takes in
// the atlas; `metres` is the size before kSignScale is applied. `letters` may be null, for
// pictures that need no words.
struct FaceDesign {
  SignFace face;
  const char* picture;  // under pictures/signs/
  glm::ivec2 pixels;
  glm::vec2 metres;
  bool mirror;
  Lettering letters;
};

// The returned function keeps the pointer and not a copy of the text, so pass a string literal or
// something else that outlives the design.
Lettering speedLetters(const char* limit) {
  return [limit](engine::Image& image, SignLettering& text) {
    const int mid = image.width / 2;
    text.draw(image, "SPEED", 44, mid, 24, kBlack, 170);
    text.draw(image, "LIMIT", 44, mid, 74, kBlack, 170);
    text.draw(image, limit, 118, mid, 128, kBlack, 180);
  };
}

// Order matters for packing, since a change of pixel height starts a new row: keep faces of one
// height together. The two one-way signs share a picture; the left one is mirrored, so its words
// are centred at 256 - 106 = 150 instead of 106.
std::vector<FaceDesign> faceDesigns() {
  const glm::vec2 regulatory{0.6f, 0.75f};
  const glm::vec2 diamond{0.9f, 0.9f};
  const glm::vec2 square{0.6f, 0.6f};
  return {
      {SignFace::Stop,
       "stop",
       {256, 256},
       {0.76f, 0.76f},
       false,
       [](engine::Image& i, SignLettering& t) { t.draw(i, "STOP", 96, 128, 84, kWhite, 212); }},
      {SignFace::Yield,
       "yield",
       {256, 256},
       {0.9f, 0.9f},
       false,
       [](engine::Image& i, SignLettering& t) { t.draw(i, "YIELD", 30, 128, 54, kRed, 104); }},
      {SignFace::Speed10, "regulatory", {204, 256}, regulatory, false, speedLetters("10")},
      {SignFace::Speed25, "regulatory", {204, 256}, regulatory, false, speedLetters("25")},
      {SignFace::Speed30, "regulatory", {204, 256}, regulatory, false, speedLetters("30")},
      {SignFace::Speed35, "regulatory", {204, 256}, regulatory, false, speedLetters("35")},
      {SignFace::Speed45, "regulatory", {204, 256}, regulatory, false, speedLetters("45")},
      {SignFace::Speed55, "regulatory", {204, 256}, regulatory, false, speedLetters("55")},
      {SignFace::DoNotEnter,
       "do_not_enter",
       {256, 256},
       {0.76f, 0.76f},
       false,
       [](engine::Image& i, SignLettering& t) {
         t.draw(i, "DO NOT", 40, 128, 56, kWhite, 170);
         t.draw(i, "ENTER", 40, 128, 160, kWhite, 170);
       }},
      {SignFace::NoLeftTurn, "no_left_turn", {256, 256}, square, false, nullptr},
      {SignFace::NoRightTurn, "no_right_turn", {256, 256}, square, false, nullptr},
      {SignFace::NoUTurn, "no_u_turn", {256, 256}, square, false, nullptr},
      {SignFace::School, "school", {256, 256}, diamond, false, nullptr},
      {SignFace::Pedestrian, "pedestrian", {256, 256}, diamond, false, nullptr},
      {SignFace::SignalAhead, "signal_ahead", {256, 256}, diamond, false, nullptr},
      {SignFace::StopAhead, "stop_ahead", {256, 256}, diamond, false, nullptr},
      {SignFace::Parking,
       "parking",
       {256, 256},
       square,
       false,
       [](engine::Image& i, SignLettering& t) { t.draw(i, "P", 210, 128, 34, kWhite); }},
      {SignFace::OneWayLeft,
       "one_way",
       {256, 86},
       {0.9f, 0.3f},
       true,
       [](engine::Image& i, SignLettering& t) { t.draw(i, "ONE WAY", 27, 150, 31, kBlack, 150); }},
      {SignFace::OneWayRight,
       "one_way",
       {256, 86},
       {0.9f, 0.3f},
       false,
       [](engine::Image& i, SignLettering& t) { t.draw(i, "ONE WAY", 27, 106, 31, kBlack, 150); }},
  };
}

// Swaps each pixel of the left half with its partner on the right, all four channels; with an odd
// width the middle column stays as it is.
void mirror(engine::Image& image) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width / 2; ++x) {
      std::uint8_t* a = &image.rgba[static_cast<std::size_t>((y * image.width + x) * 4)];
      std::uint8_t* b =
          &image.rgba[static_cast<std::size_t>((y * image.width + image.width - 1 - x) * 4)];
      for (int k = 0; k < 4; ++k) {
        std::swap(a[k], b[k]);
      }
    }
  }
}

// Rows of pictures of one height, left to right, each with its gutter.
class Shelves {
 public:
  explicit Shelves(int width) : width_(width) {}

  // The top left of the next free spot for a picture of the given size.
  glm::ivec2 place(int width, int height) {
    // A row is closed for good once a picture does not fit or has another height. Blades take 320
    // + 16 = 336 pixels with their gutters, so six fill 2016 of the 2048 and the seventh starts a
    // new row.
    if (x_ + width + 2 * kGutter > width_ || height != rowHeight_) {
      // Zero means no row has been opened yet, so the first picture starts at the top.
      if (rowHeight_ > 0) {
        y_ += rowHeight_ + 2 * kGutter;
      }
      x_ = 0;
      rowHeight_ = height;
    }
    const glm::ivec2 at{x_ + kGutter, y_ + kGutter};
    x_ += width + 2 * kGutter;
    return at;
  }
  // Pixels from the top to the bottom of the last row, its gutter included.
  int height() const { return rowHeight_ > 0 ? y_ + rowHeight_ + 2 * kGutter : y_; }

 private:
  int width_;
  int x_ = 0;
  int y_ = 0;
  int rowHeight_ = 0;
};

// Keeps a reference to the atlas and reads its width on construction, so the image must have its
// final size before the packer is made and must outlive it.
class Packer {
 public:
  explicit Packer(engine::Image& atlas) : atlas_(atlas), shelves_(atlas.width) {}

  SignRect blit(const engine::Image& picture, glm::vec2 metres) {
    glm::ivec2 at = shelves_.place(picture.width, picture.height);
    if (at.y + picture.height > atlas_.height) {
      spdlog::error("the sign atlas is full; later signs stay blank");
      at = {0, 0};
    }
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        const std::uint8_t* src =
            &picture.rgba[static_cast<std::size_t>((y * picture.width + x) * 4)];
        std::uint8_t* dst =
            &atlas_.rgba[static_cast<std::size_t>(((at.y + y) * atlas_.width + at.x + x) * 4)];
        std::copy(src, src + 4, dst);
      }
    }
    const auto w = static_cast<float>(atlas_.width);
    const auto h = static_cast<float>(atlas_.height);
    SignRect rect;
    // Left, top, right and bottom as fractions of the atlas, without the gutter. A 256-pixel
    // picture placed at x = 8 runs from 8/2048 to 264/2048.
    rect.uv = {at.x / w, at.y / h, (at.x + picture.width) / w, (at.y + picture.height) / h};
    rect.metres = metres * kSignScale;
    return rect;
  }

 private:
  engine::Image& atlas_;
  Shelves shelves_;
};

engine::Image blank(int width, int height, Rgba fill) {
  TexturePainter p(width, height, fill);
  return *p.finish();
}

// A rectangle with rounded corners cut out and a border inset by `inset` pixels.
engine::Image plate(int width, int height, Rgba fill, Rgba border, int radius, int inset) {
  engine::Image image = blank(width, height, fill);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The pixel's centre is clamped to the plate shrunk by `radius` on each side, and d is the
      // distance to that inner rectangle, which rounds the corners. Both sides of the plate must
      // be at least twice the radius, as std::clamp needs its lower bound not above the upper.
      const float cx =
          std::clamp(static_cast<float>(x) + 0.5f, float(radius), float(width - radius));
      const float cy =
          std::clamp(static_cast<float>(y) + 0.5f, float(radius), float(height - radius));
      const float d =
          std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
      std::uint8_t* p = &image.rgba[static_cast<std::size_t>((y * width + x) * 4)];
      // Depth inside the outline, topping out at `radius` in the interior. With radius 14 and
      // inset 5, pixel columns 5, 6 and 7 have depths 5.5, 6.5 and 7.5 and form a three-pixel
      // border. Keep the radius at least inset + 3, or the interior counts as border too.
      const float edge = static_cast<float>(radius) - d;
      const bool onBorder =
          edge < static_cast<float>(inset) + 3 && edge > static_cast<float>(inset) && border.a > 0;
      if (onBorder) {
        p[0] = border.r;
        p[1] = border.g;
        p[2] = border.b;
      }
      // Alpha fades over the last pixel to soften the outline: along a straight side the outermost
      // pixel has depth 0.5 and gets 127. Beyond the rounded corners it is 0.
      p[3] = edge <= 0 ? 0 : static_cast<std::uint8_t>(std::min(1.0f, edge) * 255);
    }
  }
  return image;
}

// Splits at each '|'. Empty text gives no rows, "A||B" keeps an empty middle row, and a trailing
// '|' adds none.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  std::string line;
  while (std::getline(in, line, '|')) {
    out.push_back(line);
  }
  return out;
}

engine::Image panelPicture(const PanelDesign& design, SignLettering& text) {
  // Green with white is what any style other than Warning and Regulatory gets.
  Rgba fill = kGreen, ink = kWhite, border = kWhite;
  if (design.style == PanelStyle::Warning) {
    fill = kWarningYellow;
    ink = kBlack;
    border = kBlack;
  } else if (design.style == PanelStyle::Regulatory) {
    fill = kWhite;
    ink = kBlack;
    border = kBlack;
  }
  engine::Image image = plate(kPanelWidth, kPanelHeight, fill, border, 14, 5);
  const std::vector<std::string> rows = lines(design.text);
  // The max avoids dividing by zero when the text is empty. Two rows get 130 / 2 = 65 pixels each,
  // with tops at 28 and 93 and a lettering size of 48.
  const int rowHeight = (kPanelHeight - 30) / std::max<int>(1, static_cast<int>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int top = 18 + static_cast<int>(i) * rowHeight + rowHeight / 6;
    text.draw(image, rows[i], rowHeight * 3 / 4, kPanelWidth / 2, top, ink, kPanelWidth - 30);
  }
  return image;
}

// Makes a white image at half size whose alpha is the average of each 2 by 2 block of the atlas,
// so the same texture coordinates fit both images. It relies on even atlas sides, which the fixed
// width and kHeightStep provide.
engine::ImagePtr silhouettes(const engine::Image& atlas) {
  auto backs = std::make_shared<engine::Image>();
  backs->resize(atlas.width / 2, atlas.height / 2);
  for (int y = 0; y < backs->height; ++y) {
    for (int x = 0; x < backs->width; ++x) {
      int alpha = 0;
      for (int k = 0; k < 4; ++k) {
        // k counts through the block: bit 0 picks the column and bit 1 the row.
        const int sx = 2 * x + (k & 1);
        const int sy = 2 * y + (k >> 1);
        alpha += atlas.rgba[static_cast<std::size_t>((sy * atlas.width + sx) * 4 + 3)];
      }
      std::uint8_t* p = &backs->rgba[static_cast<std::size_t>((y * backs->width + x) * 4)];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<std::uint8_t>(alpha / 4);
    }
  }
  backs->touch();
  return backs;
}

// The rows the faces, blades and panels take, laid out as buildSignAtlas will lay them: a
// fixed-height atlas would be mostly empty or too small as the map's streets come and go.
int atlasHeight(std::size_t streets, std::size_t panels) {
  // With 10 streets and 5 panels, the faces end at 918, two rows of blades add 160 and one row of
  // panels 176, which makes 1254, rounded up to 1264.
  Shelves shelves(kAtlasWidth);
  for (const FaceDesign& design : faceDesigns()) {
    shelves.place(design.pixels.x, design.pixels.y);
  }
  for (std::size_t i = 0; i < streets; ++i) {
    shelves.place(kBladeWidth, kBladeHeight);
  }
  for (std::size_t i = 0; i < panels; ++i) {
    shelves.place(kPanelWidth, kPanelHeight);
  }
  const int rounded = (shelves.height() + kHeightStep - 1) / kHeightStep * kHeightStep;
  return std::clamp(rounded, kHeightStep, kMaxAtlasHeight);
}

}  // namespace

// Picks the face whose limit lies nearest to mph. On a tie the lower limit wins, because a later
// one must be strictly closer: 40 gives 35, not 45. Speeds beyond the table take its end, so 70
// gives 55.
SignFace SignAtlas::speedFace(float mph) const {
  struct Limit {
    float mph;
    SignFace face;
  };
  constexpr Limit kLimits[] = {{10, SignFace::Speed10}, {25, SignFace::Speed25},
                               {30, SignFace::Speed30}, {35, SignFace::Speed35},
                               {45, SignFace::Speed45}, {55, SignFace::Speed55}};
  SignFace best = SignFace::Speed25;
  float gap = 1e9f;
  for (const Limit& limit : kLimits) {
    if (std::abs(limit.mph - mph) < gap) {
      gap = std::abs(limit.mph - mph);
      best = limit.face;
    }
  }
  return best;
}

SignAtlas buildSignAtlas(const std::filesystem::path& assetRoot,
                         const std::vector<std::string>& streets,
                         const std::vector<PanelDesign>& panels) {
  SignAtlas atlas;
  atlas.image = std::make_shared<engine::Image>();
  // The counts include repeated names, because the loops below place a picture for each entry,
  // repeated or not.
  atlas.image->resize(kAtlasWidth, atlasHeight(streets.size(), panels.size()));
  Packer packer(*atlas.image);
  SignLettering text;
  if (!text.usable()) {
    spdlog::warn("the road-sign typeface does not open; signs carry no lettering");
  }
  engine::ImageCache pictures(assetRoot.string());
  for (const FaceDesign& design : faceDesigns()) {
    const engine::ImagePtr svg =
        pictures.load("pictures/signs/" + std::string(design.picture) + ".svg", design.pixels);
    // Works on a copy, because several faces start from the same picture (the speed limits all use
    // "regulatory") and each is then mirrored or lettered in its own way. A picture that fails to
    // load becomes a plain white rectangle.
    engine::Image picture = svg ? *svg : blank(design.pixels.x, design.pixels.y, kWhite);
    // Mirroring comes before the lettering, or the words would read backwards.
    if (design.mirror) {
      mirror(picture);
    }
    if (design.letters) {
      design.letters(picture, text);
    }
    atlas.faces[static_cast<int>(design.face)] = packer.blit(picture, design.metres);
  }
  for (const std::string& street : streets) {
    engine::Image blade = plate(kBladeWidth, kBladeHeight, kGreen, kWhite, 8, 3);
    text.draw(blade, street, 40, kBladeWidth / 2, 13, kWhite, kBladeWidth - 24);
    // Keyed by street name, so a repeated name takes a second spot and the map keeps the later
    // one.
    atlas.blades[street] = packer.blit(blade, {1.2f, 0.24f});
  }
  for (const PanelDesign& panel : panels) {
    // Keyed by the whole text, '|' included, and not by style: of two panels with equal text, the
    // later one is kept.
    atlas.panels[panel.text] = packer.blit(panelPicture(panel, text), {1.2f, 0.75f});
  }
  atlas.image->touch();
  // Must follow the last blit, since it reads the finished alpha.
  atlas.backs = silhouettes(*atlas.image);
  return atlas;
}

}  // namespace scenes::town
