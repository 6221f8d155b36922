/*
 * Turns picture files into RGBA images and keeps each result under its path and size. A load looks
 * in the map first; on a miss it resolves the path, decodes the file through SDL_image and copies
 * the pixels into an Image that the caller shares with the cache. A failure is stored as null, so
 * a file that appears later is not picked up until the cache is cleared.
 */
#include "engine/ui/image_cache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <cstring>

namespace engine {

namespace {

bool isSvg(const std::string& path) {
  return path.size() >= 4 && SDL_strcasecmp(path.c_str() + path.size() - 4, ".svg") == 0;
}

ImagePtr toImage(SDL_Surface* surface) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (rgba == nullptr) {
    return nullptr;
  }
  auto image = std::make_shared<Image>();
  image->resize(rgba->w, rgba->h);
  image->mipmaps = false;  // UI pictures are drawn near their own size
  SDL_LockSurface(rgba);
  size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
  for (int y = 0; y < rgba->h; ++y) {
    // Copied row by row because a surface's pitch may exceed width * 4, while the image's rows are
    // packed.
    std::memcpy(image->rgba.data() + y * rowBytes,
                static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rowBytes);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace

std::string ImageCache::defaultRoot() {
#ifdef KB_ASSET_DIR
  return KB_ASSET_DIR;
#else
  return "assets";
#endif
}

std::string ImageCache::resolve(const std::string& path) const {
  if (path.empty() || path.front() == '/' || root_.empty()) {
    return path;
  }
  return root_ + "/" + path;
}

ImagePtr ImageCache::load(const std::string& path, glm::ivec2 pixels) {
  // A raster picture has one size whatever is asked.
  if (!isSvg(path)) {
    // Gives every request for one raster file the same key, so asking at 32x32 and 64x64 decodes
    // it once.
    pixels = {0, 0};
  }
  auto key = std::make_pair(path, std::make_pair(pixels.x, pixels.y));
  auto found = images_.find(key);
  if (found != images_.end()) {
    return found->second;
  }
  std::string file = resolve(path);
  SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
  SDL_Surface* surface = nullptr;
  if (source != nullptr) {
    surface =
        isSvg(path) ? IMG_LoadSizedSVG_RW(source, pixels.x, pixels.y) : IMG_Load_RW(source, 0);
    SDL_RWclose(source);
  }
  ImagePtr image;
  if (surface != nullptr) {
    image = toImage(surface);
    SDL_FreeSurface(surface);
  }
  if (image == nullptr) {
    spdlog::warn("picture {} does not load: {}", file, IMG_GetError());
  }
  images_.emplace(std::move(key), image);  // a failure is remembered too: logged once
  return image;
}

}  // namespace engine
