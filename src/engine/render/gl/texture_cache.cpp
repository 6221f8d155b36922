#include "engine/render/gl/texture_cache.h"

namespace engine::gl {

namespace {

enum Filter { kNearest = 0, kLinear = 1, kMipmapped = 2 };

void upload(const Image& image, GLuint texture) {
  glBindTexture(GL_TEXTURE_2D, texture);
  // Rows from the top go to t = 0, so a texture coordinate v = 0 reads the top row.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.rgba.data());
  if (image.mipmaps) {
    glGenerateMipmap(GL_TEXTURE_2D);
  }
}

bool usable(const Image& image) {
  auto bytes = static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4;
  return image.width > 0 && image.height > 0 && image.rgba.size() >= bytes;
}

}  // namespace

TextureCache::TextureCache() {
  // Mipmapped textures read the nearest level only: blending two levels doubles the reads for a
  // seam that the town's soft textures do not show.
  const GLint minFilters[3] = {GL_NEAREST, GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST};
  const GLint magFilters[3] = {GL_NEAREST, GL_LINEAR, GL_LINEAR};
  const GLint wraps[2] = {GL_REPEAT, GL_CLAMP_TO_EDGE};
  for (int filter = 0; filter < 3; ++filter) {
    for (int wrap = 0; wrap < 2; ++wrap) {
      GLuint& s = samplers_[filter][wrap];
      glGenSamplers(1, &s);
      glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, minFilters[filter]);
      glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, magFilters[filter]);
      glSamplerParameteri(s, GL_TEXTURE_WRAP_S, wraps[wrap]);
      glSamplerParameteri(s, GL_TEXTURE_WRAP_T, wraps[wrap]);
    }
  }
}

TextureCache::~TextureCache() {
  for (auto& [image, entry] : entries_) {
    if (!entry.adopted) {
      glDeleteTextures(1, &entry.texture);
    }
  }
  for (auto& row : samplers_) {
    glDeleteSamplers(2, row);
  }
}

GLuint TextureCache::sampler(bool smooth, bool mipmaps, Wrap wrap) const {
  int filter = kNearest;
  if (smooth) {
    filter = mipmaps ? kMipmapped : kLinear;
  }
  return samplers_[filter][wrap == Wrap::Repeat ? 0 : 1];
}

GLuint TextureCache::texture(const ImagePtr& image, Entry& entry) {
  bool sameImage = entry.owner.lock() == image;
  if (!sameImage) {
    if (entry.texture != 0 && !entry.adopted) {
      glDeleteTextures(1, &entry.texture);
    }
    entry = Entry{};
    entry.owner = image;
  }
  if (entry.adopted) {
    return entry.texture;
  }
  if (entry.texture == 0) {
    glGenTextures(1, &entry.texture);
    entry.version = 0;
  }
  if (entry.version != image->version) {
    upload(*image, entry.texture);
    entry.version = image->version;
  }
  return entry.texture;
}

bool TextureCache::bind(const ImagePtr& image, int unit, Wrap wrap) {
  if (!image) {
    return false;
  }
  Entry& entry = entries_[image.get()];
  if (!entry.adopted && !usable(*image)) {
    return false;
  }
  // Choose the unit first: an upload binds the texture to the active unit, and must not
  // replace what an earlier call left bound there.
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  GLuint id = texture(image, entry);
  glBindTexture(GL_TEXTURE_2D, id);
  // A render target has no mipmaps, so it never takes the mipmapped sampler.
  bool mipmaps = image->mipmaps && !entry.adopted;
  glBindSampler(static_cast<GLuint>(unit), sampler(image->smooth, mipmaps, wrap));
  return true;
}

void TextureCache::adopt(const ImagePtr& image, GLuint texture) {
  Entry& entry = entries_[image.get()];
  if (entry.texture != 0 && !entry.adopted) {
    glDeleteTextures(1, &entry.texture);
  }
  entry = Entry{};
  entry.texture = texture;
  entry.owner = image;
  entry.adopted = true;
}

void TextureCache::collect() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.owner.expired()) {
      if (!it->second.adopted) {
        glDeleteTextures(1, &it->second.texture);
      }
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::gl
