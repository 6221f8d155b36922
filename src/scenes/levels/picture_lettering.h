#pragma once
// The words on a sign picture. The picture loader draws an SVG's shapes but not its <text>
// lines, so a level sign's words are lettered onto its face here, in the road signs' typeface.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/image.h"
#include "scenes/town/texture_paint.h"

namespace scenes::levels {

struct PictureWords {
  std::string text;
  float x = 0;     // picture units: the line's centre
  float y = 0;     // picture units: its baseline
  float size = 0;  // picture units: the font size
  town::Rgba colour{17, 17, 17};
};

struct PictureText {
  float width = 0;  // the picture's view box, in picture units
  float height = 0;
  std::vector<PictureWords> lines;
};

// The view box and the centred <text> lines of an SVG source.
PictureText pictureText(std::string_view svg);

// Letters `text` onto `image`, the picture drawn at the image's size.
void letterPicture(engine::Image& image, const PictureText& text);

// `face` with the words of the SVG file at `file` lettered on: a copy when there are words,
// `face` itself when there are none or the file does not read.
engine::ImagePtr withWords(const engine::ImagePtr& face, const std::filesystem::path& file);

}  // namespace scenes::levels
