#pragma once
// GPU copies of Images, uploaded again when an Image's version moves on, and the sampler states
// that go with them. A camera's render target registers its own texture here, so materials that
// use the same Image show the drawing directly.
#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/image.h"

namespace engine::gl {

enum class Wrap { Repeat, Clamp };

class TextureCache {
 public:
  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Binds the image to a texture unit with its filtering; false (and nothing bound) when empty.
  bool bind(const ImagePtr& image, int unit, Wrap wrap);
  // Makes `texture` (owned by the caller) stand for `image` until the image is gone.
  void adopt(const ImagePtr& image, GLuint texture);
  void collect();
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    GLuint texture = 0;
    std::uint64_t version = 0;
    std::weak_ptr<const Image> owner;
    bool adopted = false;
  };
  GLuint texture(const ImagePtr& image, Entry& entry);
  GLuint sampler(bool smooth, bool mipmaps, Wrap wrap) const;

  std::unordered_map<const Image*, Entry> entries_;
  // Indexed by filter (0 nearest, 1 linear, 2 linear with mipmaps) and wrap.
  GLuint samplers_[3][2] = {};
};

}  // namespace engine::gl
