/*
 * Finds the text lines in an SVG source with regular expressions and draws them onto an image of
 * the same picture. The parser keeps positions and sizes in picture units, and the drawing step
 * scales them to the image's pixels. The entry point for a face and its file joins the two, and
 * copies the face only when there is something to draw.
 */
#include "scenes/levels/picture_lettering.h"

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>

#include "scenes/town/sign_lettering.h"

namespace scenes::levels {

namespace {

constexpr float kCapitalHeight = 0.72f;  // of the font size: capitals' top above the baseline
constexpr float kWidestLine = 0.94f;     // of the picture's width: longer lines are shrunk

// The name must stand at the start or after white space, so asking for "width" does not pick up
// "stroke-width". A missing attribute and an empty one both give an empty string. Only
// double-quoted values match.
std::string attribute(const std::string& attributes, const char* name) {
  const std::regex pattern(std::string("(^|\\s)") + name + "=\"([^\"]*)\"");
  std::smatch found;
  return std::regex_search(attributes, found, pattern) ? found[2].str() : std::string();
}

// Reads the leading number and ignores what follows it, so "24px" gives 24. Empty or non-numeric
// text gives the fallback.
float number(const std::string& text, float fallback) {
  if (text.empty()) {
    return fallback;
  }
  try {
    return std::stof(text);
  } catch (const std::exception&) {
    return fallback;
  }
}

// Takes only the six-digit form: "#1a2b3c" becomes 26, 43, 60 with full opacity. Colour names and
// short forms such as "#fff" give the fallback.
town::Rgba colourOf(const std::string& fill, town::Rgba fallback) {
  if (fill.size() != 7 || fill[0] != '#') {
    return fallback;
  }
  const auto channel = [&](int at) {
    return static_cast<std::uint8_t>(
        std::stoi(fill.substr(static_cast<std::size_t>(at), 2), nullptr, 16));
  };
  return {channel(1), channel(3), channel(5), 255};
}

}  // namespace

// The size is read before the lines because a line without an x is centred at half the width.
// Without a view box the size comes from the width and height attributes.
PictureText pictureText(std::string_view svg) {
  const std::string source(svg);
  PictureText text;
  std::smatch root;
  if (std::regex_search(source, root, std::regex("<svg([^>]*)>"))) {
    const std::string box = attribute(root[1].str(), "viewBox");
    float left = 0;
    float top = 0;
    std::istringstream(box) >> left >> top >> text.width >> text.height;
    if (box.empty()) {
      text.width = number(attribute(root[1].str(), "width"), 0);
      text.height = number(attribute(root[1].str(), "height"), 0);
    }
  }
  // The content may hold no "<", so a text element with nested elements does not match.
  const std::regex line("<text([^>]*)>([^<]*)</text>");
  for (auto it = std::sregex_iterator(source.begin(), source.end(), line);
       it != std::sregex_iterator(); ++it) {
    const std::string attributes = (*it)[1].str();
    PictureWords words;
    words.text = (*it)[2].str();
    words.x = number(attribute(attributes, "x"), text.width / 2);
    words.y = number(attribute(attributes, "y"), 0);
    words.size = number(attribute(attributes, "font-size"), 16);
    words.colour = colourOf(attribute(attributes, "fill"), words.colour);
    if (!words.text.empty()) {
      text.lines.push_back(std::move(words));
    }
  }
  return text;
}

// Scales the two axes separately. On a 512 by 256 image with a 100 by 50 view box, both scales are
// 5.12: size 10 at baseline 30 becomes 51 pixels high with its top at (30 - 7.2) * 5.12, row 117.
void letterPicture(engine::Image& image, const PictureText& text) {
  if (text.width <= 0 || text.height <= 0 || text.lines.empty()) {
    return;
  }
  static town::SignLettering lettering;  // one typeface for every sign face
  const float across = static_cast<float>(image.width) / text.width;
  const float down = static_cast<float>(image.height) / text.height;
  const int widest = static_cast<int>(static_cast<float>(image.width) * kWidestLine);
  for (const PictureWords& words : text.lines) {
    const int pixels = static_cast<int>(std::lround(words.size * down));
    const int top = static_cast<int>(std::lround((words.y - words.size * kCapitalHeight) * down));
    const int centre = static_cast<int>(std::lround(words.x * across));
    lettering.draw(image, words.text, pixels, centre, top, words.colour, widest);
  }
}

// A file that cannot be opened reads as empty text, gives no lines and so returns the face as it
// is. A null face is returned at once.
engine::ImagePtr withWords(const engine::ImagePtr& face, const std::filesystem::path& file) {
  if (!face) {
    return face;
  }
  std::ifstream in(file);
  std::stringstream source;
  source << in.rdbuf();
  const PictureText text = pictureText(source.str());
  if (text.lines.empty()) {
    return face;
  }
  // The words go onto a copy, so other holders of the same face do not get them.
  auto lettered = std::make_shared<engine::Image>(*face);
  letterPicture(*lettered, text);
  return lettered;
}

}  // namespace scenes::levels
