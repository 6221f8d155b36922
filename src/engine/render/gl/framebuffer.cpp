/*
 * Owns the GL objects behind an offscreen picture and behind the shadow depth map, and rebuilds
 * them only when the requested size or kind differs from what is held. Callers run ensure before
 * bind or before using the textures. A rebuild leaves the new framebuffer bound while an unchanged
 * request binds nothing, so drawing code has to call bind itself. Destructors delete GL names and
 * so need the context still current.
 */
#include "engine/render/gl/framebuffer.h"

namespace engine::gl {

Framebuffer::~Framebuffer() {
  release();
}

void Framebuffer::release() {
  // GL ignores the name 0 when deleting, so attachments that were not made need no check.
  glDeleteFramebuffers(1, &id_);
  glDeleteTextures(1, &colorTexture_);
  glDeleteRenderbuffers(1, &colorBuffer_);
  glDeleteRenderbuffers(1, &depthBuffer_);
  id_ = colorTexture_ = colorBuffer_ = depthBuffer_ = 0;
  width_ = height_ = 0;
}

bool Framebuffer::ensure(int width, int height, bool colorInTexture) {
  if (id_ != 0 && width == width_ && height == height_ && colorInTexture == colorInTexture_) {
    return true;
  }
  // glTexStorage2D gives storage that cannot be resized, so a new size needs new objects. Names
  // and texture ids read earlier are stale from here on.
  release();
  glGenFramebuffers(1, &id_);
  glBindFramebuffer(GL_FRAMEBUFFER, id_);
  if (colorInTexture) {
    glGenTextures(1, &colorTexture_);
    glBindTexture(GL_TEXTURE_2D, colorTexture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_, 0);
  } else {
    glGenRenderbuffers(1, &colorBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
  }
  glGenRenderbuffers(1, &depthBuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
  width_ = width;
  height_ = height;
  colorInTexture_ = colorInTexture;
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

ShadowMap::~ShadowMap() {
  glDeleteFramebuffers(1, &id_);
  glDeleteTextures(1, &depthTexture_);
}

bool ShadowMap::ensure(int size) {
  if (id_ != 0 && size == size_) {
    return true;
  }
  glDeleteFramebuffers(1, &id_);
  glDeleteTextures(1, &depthTexture_);
  glGenTextures(1, &depthTexture_);
  glBindTexture(GL_TEXTURE_2D, depthTexture_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size, size);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // With comparison on, a lookup returns how much of the sample passes the depth test, not a
  // depth. ES 3.0 also requires it here: a depth texture with linear filtering but no comparison
  // counts as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &id_);
  glBindFramebuffer(GL_FRAMEBUFFER, id_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture_, 0);
  // Depth is the only attachment, so colour writes and reads are switched off.
  GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  size_ = size;
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

}  // namespace engine::gl
