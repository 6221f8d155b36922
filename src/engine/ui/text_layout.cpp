/*
 * Turns a text request into glyph positions in whole pixels and caches the result. layout looks up
 * the key first, then decodes the text and calls layoutAt, repeatedly when best fit has to search
 * for a size. layoutAt gets its lines from breakLines, which sums the widths that measure gives
 * for the parts from pieces, and then places each glyph. Glyph widths and the box are compared in
 * window pixels, so sizes are converted before measuring.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/utf8.h"

namespace engine {

namespace {

constexpr size_t kMaxCachedLayouts = 4096;
constexpr int kFitSlackPixels = 1;  // rounding may push a fitting text over by a pixel

bool isSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x3000;
}

// Every field of TextRequest takes part; a new one that affects the result must be added here, or
// a layout made for another value would be returned. The box enters in whole pixels, as layoutAt
// uses it: at 1.2 pixels per unit, widths of 100 and 100.2 both give 120 and share a layout.
std::string cacheKey(const TextRequest& r) {
  std::string key = r.text;
  // Keeps a text ending in digits apart from the face number: "a1" with face 2 must differ from
  // "a" with face 12.
  key += '\x1f';
  key += std::to_string(r.face) + '|' + std::to_string(std::lround(r.size * 100)) + '|' +
         std::to_string(std::lround(r.minSize * 100)) + '|' +
         std::to_string(std::lround(r.box.x * r.pixelsPerUnit)) + 'x' +
         std::to_string(std::lround(r.box.y * r.pixelsPerUnit)) + '|' +
         std::to_string(std::lround(r.pixelsPerUnit * 1000)) + '|' +
         std::to_string(std::lround(r.lineSpacing * 100)) + '|' + std::to_string(r.bestFit) +
         std::to_string(r.wrap) + std::to_string(r.upperCase) +
         std::to_string(static_cast<int>(r.align)) + std::to_string(static_cast<int>(r.valign));
  return key;
}

// Pieces a line may break between: a word, one space, or one character of a script written
// without spaces.
// Closing punctuation of those scripts never starts a line: it stays with what it follows.
bool closesLine(char32_t c) {
  static constexpr std::u32string_view kClosing = U"，。、；：！？）」』】》〉～…";
  return kClosing.find(c) != std::u32string_view::npos;
}

std::vector<std::u32string_view> pieces(std::u32string_view text) {
  std::vector<std::u32string_view> out;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (closesLine(text[i]) && i > 0 && !isSpace(text[i - 1])) {
      if (i > start) {
        // The mark ends the word being collected: "ab，cd" gives "ab，" and then "cd".
        out.push_back(text.substr(start, i - start + 1));
      } else if (!out.empty()) {
        // The last piece ends exactly at i here, and pieces are views into one text, so one more
        // character takes in the mark.
        out.back() = std::u32string_view(out.back().data(), out.back().size() + 1);
      }
      start = i + 1;
      continue;
    }
    bool single = isSpace(text[i]) || breaksAnywhere(text[i]);
    if (single) {
      if (i > start) {
        out.push_back(text.substr(start, i - start));
      }
      out.push_back(text.substr(i, 1));
      start = i + 1;
    }
  }
  if (start < text.size()) {
    out.push_back(text.substr(start));
  }
  return out;
}

}  // namespace

int TextLayouter::measure(std::u32string_view chars, int face, int pixels) {
  int width = 0;
  int previousFace = -1;
  for (size_t i = 0; i < chars.size(); ++i) {
    int used = fonts_.faceFor(face, chars[i]);
    // Kerning pairs belong to one font, so none is added where the face changes.
    if (i > 0 && used == previousFace) {
      width += fonts_.kerning(used, pixels, chars[i - 1], chars[i]);
    }
    width += fonts_.advance(used, pixels, chars[i]);
    previousFace = used;
  }
  return width;
}

std::vector<TextLayouter::Line> TextLayouter::breakLines(const std::u32string& text, int face,
                                                         int pixels, int maxWidth, bool& split) {
  split = false;
  // Starting with one line gives even an empty text a line's height.
  std::vector<Line> lines(1);
  auto newLine = [&] { lines.emplace_back(); };
  auto append = [&](std::u32string_view piece, int width) {
    lines.back().chars += piece;
    lines.back().width += width;
  };
  size_t start = 0;
  // With <= a final newline still opens an empty last line: "a\n" has size 2, and start reaches 2.
  while (start <= text.size()) {
    size_t end = text.find(U'\n', start);
    std::u32string_view paragraph =
        std::u32string_view(text).substr(start, end == std::u32string::npos ? end : end - start);
    if (start > 0) {
      newLine();
    }
    for (std::u32string_view piece : pieces(paragraph)) {
      int width = measure(piece, face, pixels);
      bool space = piece.size() == 1 && isSpace(piece[0]);
      // A maxWidth of 0 turns wrapping off, and only newlines then break lines.
      bool overflows = maxWidth > 0 && lines.back().width + width > maxWidth;
      if (overflows && space) {
        continue;  // a space at a break vanishes
      }
      // An empty line takes the piece even when it is too wide; otherwise a blank line would come
      // before it.
      if (overflows && !lines.back().chars.empty()) {
        newLine();
      }
      if (maxWidth > 0 && width > maxWidth && !space) {
        // A word longer than the box breaks between its characters.
        split = true;
        // With a box of 30 and letters of 10, "abcd" gives "abc" and "d", and the next piece
        // continues after "d".
        for (char32_t c : piece) {
          int w = measure(std::u32string_view(&c, 1), face, pixels);
          if (lines.back().width + w > maxWidth && !lines.back().chars.empty()) {
            newLine();
          }
          append(std::u32string_view(&c, 1), w);
        }
        continue;
      }
      if (space && lines.back().chars.empty() && lines.size() > 1) {
        continue;  // no leading space on a wrapped line
      }
      append(piece, width);
    }
    if (end == std::u32string::npos) {
      break;
    }
    start = end + 1;
  }
  // Trailing spaces take no room when aligning.
  for (Line& line : lines) {
    while (!line.chars.empty() && isSpace(line.chars.back())) {
      line.width -= measure(line.chars.substr(line.chars.size() - 1), face, pixels);
      line.chars.pop_back();
    }
  }
  return lines;
}

std::shared_ptr<TextLayout> TextLayouter::layoutAt(const std::u32string& text,
                                                   const TextRequest& request, int pixels) {
  auto out = std::make_shared<TextLayout>();
  out->pixels = pixels;
  int boxWidth = static_cast<int>(std::lround(request.box.x * request.pixelsPerUnit));
  int boxHeight = static_cast<int>(std::lround(request.box.y * request.pixelsPerUnit));
  bool split = false;
  std::vector<Line> lines =
      breakLines(text, request.face, pixels, request.wrap ? boxWidth : 0, split);
  FontRegistry::LineMetrics metrics = fonts_.line(request.face, pixels);
  int step = static_cast<int>(std::lround(metrics.lineSkip * request.lineSpacing));
  int count = static_cast<int>(lines.size());
  out->lines = count;
  // Spacing stretches only the steps between lines: three lines with step 20, ascent 15 and
  // descent 5 take 2 * 20 + 15 + 5 = 60.
  out->height = (count - 1) * step + metrics.ascent + metrics.descent;
  for (const Line& line : lines) {
    out->width = std::max(out->width, line.width);
  }
  out->fits =
      out->width <= boxWidth + kFitSlackPixels && out->height <= boxHeight + kFitSlackPixels;
  // Best fit would rather shrink a word than break it.
  out->fits = out->fits && !(request.bestFit && split);

  int top = 0;
  if (request.valign == TextVAlign::Middle) {
    // Negative when the text is taller than the box, so it spills evenly above and below: (100 -
    // 140) / 2 = -20.
    top = (boxHeight - out->height) / 2;
  } else if (request.valign == TextVAlign::Bottom) {
    top = boxHeight - out->height;
  }
  for (int i = 0; i < count; ++i) {
    const Line& line = lines[i];
    int x = 0;
    if (request.align == TextAlign::Center) {
      x = (boxWidth - line.width) / 2;
    } else if (request.align == TextAlign::Right) {
      x = boxWidth - line.width;
    }
    int lineTop = top + i * step;
    int previousFace = -1;
    for (size_t k = 0; k < line.chars.size(); ++k) {
      char32_t c = line.chars[k];
      int face = fonts_.faceFor(request.face, c);
      if (k > 0 && face == previousFace) {
        x += fonts_.kerning(face, pixels, line.chars[k - 1], c);
      }
      // A fallback face sits on the same baseline as the line's own face.
      int y = lineTop + metrics.ascent - fonts_.line(face, pixels).ascent;
      // With a line ascent of 20 and a fallback ascent of 16, the fallback glyph's box starts 4
      // pixels lower.
      out->glyphs.push_back({face, c, x, y});
      x += fonts_.advance(face, pixels, c);
      previousFace = face;
    }
  }
  return out;
}

std::shared_ptr<const TextLayout> TextLayouter::layout(const TextRequest& request) {
  std::string key = cacheKey(request);
  auto cached = cache_.find(key);
  if (cached != cache_.end()) {
    return cached->second;
  }
  // Layouts have shared ownership, so callers still holding one keep it after the clear.
  if (cache_.size() >= kMaxCachedLayouts) {
    cache_.clear();  // texts that change every frame (timers) would otherwise pile up
  }
  std::u32string text = decodeUtf8(request.text);
  if (request.upperCase) {
    text = upperCase(std::move(text));
  }
  auto toPixels = [&](float units) {
    return std::max(1, static_cast<int>(std::lround(units * request.pixelsPerUnit)));
  };
  int largest = toPixels(request.size);
  std::shared_ptr<TextLayout> best = layoutAt(text, request, largest);
  // The bisection relies on larger sizes failing once a smaller one fails.
  if (request.bestFit && !best->fits) {
    // The largest size that fits, by bisection between the minimum and the asked size.
    int low = std::min(toPixels(request.minSize), largest);
    int high = largest - 1;
    // If even the minimum overflows, the loop is skipped and this layout is returned with fits
    // false.
    std::shared_ptr<TextLayout> found = layoutAt(text, request, low);
    while (found->fits && low < high) {
      // Rounding up guarantees progress: with low 10 and high 11 the middle is 11, so either low
      // rises or high drops. Rounding down would try 10 forever.
      int middle = (low + high + 1) / 2;
      std::shared_ptr<TextLayout> attempt = layoutAt(text, request, middle);
      if (attempt->fits) {
        low = middle;
        found = attempt;
      } else {
        high = middle - 1;
      }
    }
    best = found;
  }
  cache_.emplace(std::move(key), best);
  return best;
}

}  // namespace engine
