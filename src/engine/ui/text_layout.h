#pragma once
// Lays out UTF-8 text in a box at the pixel size it is drawn at: advances and kerning, breaks
// at spaces (and anywhere in Chinese), alignment, and best fit, which shrinks the size until the
// text fits. Layouts are cached, so a text that does not change costs nothing per frame.
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/font_registry.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextRequest {
  std::string text;    // UTF-8
  int face = 0;        // from FontRegistry::find
  float size = 24;     // canvas units, the em size
  float minSize = 10;  // best fit stops here
  bool bestFit = false;
  bool wrap = true;
  bool upperCase = false;
  float lineSpacing = 1.0f;  // times the font's line height
  TextAlign align = TextAlign::Left;
  TextVAlign valign = TextVAlign::Middle;
  glm::vec2 box{0};            // canvas units
  float pixelsPerUnit = 1.2f;  // window pixels per canvas unit
};

struct LaidGlyph {
  int face = 0;
  char32_t c = 0;
  int x = 0;  // pen, pixels from the box's left
  int y = 0;  // top of this face's line box, pixels from the box's top
};

struct TextLayout {
  int pixels = 0;  // the size chosen, in pixels
  std::vector<LaidGlyph> glyphs;
  int lines = 0;
  int width = 0;   // pixels of the widest line
  int height = 0;  // pixels of all lines
  bool fits = true;
  float size(float pixelsPerUnit) const { return pixels / pixelsPerUnit; }
};

class TextLayouter {
 public:
  explicit TextLayouter(FontRegistry& fonts) : fonts_(fonts) {}

  std::shared_ptr<const TextLayout> layout(const TextRequest& request);
  FontRegistry& fonts() { return fonts_; }

 private:
  struct Line {
    std::u32string chars;
    int width = 0;
  };
  std::shared_ptr<TextLayout> layoutAt(const std::u32string& text, const TextRequest& request,
                                       int pixels);
  // `split` tells whether a word had to break between its letters.
  std::vector<Line> breakLines(const std::u32string& text, int face, int pixels, int maxWidth,
                               bool& split);
  int measure(std::u32string_view chars, int face, int pixels);

  FontRegistry& fonts_;
  std::unordered_map<std::string, std::shared_ptr<const TextLayout>> cache_;
};

}  // namespace engine
