#pragma once
// Pictures for the UI: PNG, JPEG and SVG files loaded once per path and size. An SVG is drawn
// at the pixel size it is shown at, so icons stay sharp at any window size.
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <utility>

#include "engine/render/image.h"

namespace engine {

class ImageCache {
 public:
  // Relative paths are read under `root` (the game's assets folder by default).
  explicit ImageCache(std::string root = defaultRoot()) : root_(std::move(root)) {}

  // Null when the file is missing or unreadable (logged once). `pixels` is the size to draw an
  // SVG at; 0 in either axis keeps the picture's own proportions; {0, 0} its own size.
  ImagePtr load(const std::string& path, glm::ivec2 pixels = {0, 0});
  void clear() { images_.clear(); }
  size_t size() const { return images_.size(); }
  static std::string defaultRoot();

 private:
  std::string resolve(const std::string& path) const;

  std::string root_;
  std::map<std::pair<std::string, std::pair<int, int>>, ImagePtr> images_;
};

}  // namespace engine
