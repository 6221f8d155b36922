#pragma once
// A current OpenGL ES 3.0 context with no window, for drawing into a framebuffer object:
// EGL on Mesa's surfaceless platform, else the default display with
// EGL_KHR_surfaceless_context, else a 1x1 pbuffer. Works under plain ssh with no DISPLAY on
// Mesa's software rasteriser (llvmpipe).
#include <string>

#include "platform/opened.h"

namespace platform {

class HeadlessContext {
 public:
  static Opened<HeadlessContext> create();

  ~HeadlessContext();
  HeadlessContext(const HeadlessContext&) = delete;
  HeadlessContext& operator=(const HeadlessContext&) = delete;

  bool makeCurrent();
  const std::string& method() const { return method_; }      // which way it was made
  const std::string& renderer() const { return renderer_; }  // GL_RENDERER, e.g. "llvmpipe ..."

 private:
  HeadlessContext() = default;
  void* display_ = nullptr;  // EGLDisplay
  void* context_ = nullptr;  // EGLContext
  void* surface_ = nullptr;  // EGLSurface, only for the pbuffer fallback
  std::string method_;
  std::string renderer_;
};

}  // namespace platform
