#pragma once
// Fonts by name ("ui", "ui-bold", "ui-semibold", "signs", "signs-wide", "cjk"), opened lazily at
// each pixel size they are drawn at. A character a face lacks is taken from its fallback face
// (Chinese from "cjk"), glyph by glyph. Needs no video: text works headless.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FontRegistry {
 public:
  struct LineMetrics {
    int ascent = 0;    // pixels above the baseline
    int descent = 0;   // pixels below it (positive)
    int lineSkip = 0;  // baseline to baseline
  };
  // A glyph's coverage, placed relative to the pen (left) and the line's top (top).
  struct Bitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> alpha;
  };

  FontRegistry();  // registers the game's fonts at their system paths
  ~FontRegistry();
  FontRegistry(const FontRegistry&) = delete;
  FontRegistry& operator=(const FontRegistry&) = delete;

  // Adds or repoints a face. `fallback` names the face for characters this one lacks.
  void setPath(const std::string& name, std::string path, std::string fallback = "cjk");
  int find(std::string_view name) const;  // -1 when unknown
  // True when the face's file opens.
  bool usable(int face);

  // The face that draws `c`: this one, else its fallback, else this one (a box).
  int faceFor(int face, char32_t c);
  LineMetrics line(int face, int pixels);
  int advance(int face, int pixels, char32_t c);
  // The shaped pair minus both advances; 0 across faces.
  int kerning(int face, int pixels, char32_t first, char32_t second);
  bool rasterise(int face, int pixels, char32_t c, Bitmap& out);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
