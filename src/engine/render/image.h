#pragma once
// A picture in memory: 8-bit RGBA, rows from the top. Drawing uploads it again when `version`
// changes, so whoever edits the pixels calls touch().
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
  std::uint64_t version = 1;
  bool smooth = true;   // linear filtering; false for pixel-exact pictures
  bool mipmaps = true;  // for textures seen at a distance

  void resize(int w, int h) {
    width = w;
    height = h;
    rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    touch();
  }
  void touch() { ++version; }
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace engine
