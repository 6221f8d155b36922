/*
 * Wraps an Image's RGBA bytes in an SDL surface without copying them and has SDL_image write it as
 * a PNG.
 */
#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/renderer.h"

namespace engine {

bool savePng(const Image& image, const std::string& path) {
  // Widened before multiplying, so a large picture does not overflow int.
  auto bytes = static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4;
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() < bytes) {
    return false;
  }
  // SDL only reads the pixels, but its API takes them as writable.
  void* pixels = const_cast<std::uint8_t*>(image.rgba.data());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      pixels, image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    return false;
  }
  bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  // Frees the surface alone; the pixels still belong to the image.
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace engine
