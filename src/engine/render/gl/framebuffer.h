#pragma once
// A framebuffer object with colour and depth: the offscreen screen of the headless game, or a
// camera's render target (colour in a texture so materials can sample it).
#include <GLES3/gl3.h>

namespace engine::gl {

class Framebuffer {
 public:
  Framebuffer() = default;
  ~Framebuffer();
  Framebuffer(const Framebuffer&) = delete;
  Framebuffer& operator=(const Framebuffer&) = delete;

  // (Re)makes the attachments when the size or kind changes; false if the driver refuses.
  bool ensure(int width, int height, bool colorInTexture);
  void bind() const { glBindFramebuffer(GL_FRAMEBUFFER, id_); }
  GLuint id() const { return id_; }
  GLuint colorTexture() const { return colorTexture_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void release();

  GLuint id_ = 0;
  GLuint colorTexture_ = 0;
  GLuint colorBuffer_ = 0;
  GLuint depthBuffer_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool colorInTexture_ = false;
};

// The sun's depth map, sampled with hardware comparison for filtered shadow edges.
class ShadowMap {
 public:
  ShadowMap() = default;
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  bool ensure(int size);
  void bind() const { glBindFramebuffer(GL_FRAMEBUFFER, id_); }
  GLuint depthTexture() const { return depthTexture_; }
  int size() const { return size_; }

 private:
  GLuint id_ = 0;
  GLuint depthTexture_ = 0;
  int size_ = 0;
};

}  // namespace engine::gl
