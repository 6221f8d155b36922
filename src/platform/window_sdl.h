#pragma once
// The game window: SDL2 with an OpenGL ES 3.0 context (depth 24, stencil 8, 4x multisample
// when the driver has it), vsync on.
#include <cstdint>
#include <string>

#include "platform/opened.h"

namespace platform {

struct WindowOptions {
  std::string title = "Kerbside";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;  // desktop-sized borderless fullscreen
  bool vsync = true;
  bool multisample = true;  // try 4x first, fall back to none
};

struct PixelSize {
  int width = 0;
  int height = 0;
};

class Window {
 public:
  // Initialises SDL video. A clear error text when there is no display or no GLES 3 driver.
  static Opened<Window> create(const WindowOptions& options = {});

  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  PixelSize drawableSize() const;  // framebuffer pixels (differs from window size on HiDPI)
  PixelSize windowSize() const;    // window coordinates
  void swap();
  bool makeCurrent();
  void setFullscreen(bool on);
  void setTitle(const std::string& title);
  int samples() const { return samples_; }     // 4 or 0
  void* sdlWindow() const { return window_; }  // SDL_Window*
  std::uint32_t windowId() const;

 private:
  Window() = default;
  void* window_ = nullptr;   // SDL_Window*
  void* context_ = nullptr;  // SDL_GLContext
  int samples_ = 0;
};

}  // namespace platform
