/*
 * Opens the SDL window with an OpenGL ES 3.0 context and forwards size, swap, fullscreen and title
 * calls to SDL. create() does everything that can fail, in a fixed order: start the video
 * subsystem, turn down drivers that draw nowhere, then try framebuffer settings until a window and
 * a context both exist. The handles are stored only once both exist, so the destructor can tell a
 * finished window from a failed attempt. The other methods pass the stored handles on without
 * checking them.
 */
#include "platform/window_sdl.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <string>

namespace platform {

namespace {

// A variable that is set but empty counts as unset, and the hint appears only when both are
// missing: with DISPLAY=":0" the text holds just SDL's reason.
std::string noDisplay(const std::string& reason) {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  std::string hint = (!display || !*display) && (!wayland || !*wayland)
                         ? " Neither DISPLAY nor WAYLAND_DISPLAY is set: run the game on a "
                           "desktop or under xvfb-run."
                         : "";
  return "No display to open the window on (SDL: " + reason + ")." + hint;
}

// With no real display SDL falls back to drivers that draw nowhere; a window nobody can see is
// no game, unless someone asked for such a driver by name.
bool onlyAnInvisibleDisplay() {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (asked != nullptr && *asked) {
    return false;
  }
  // SDL returns null while no video driver is running, and a std::string can't be built from null,
  // so that case becomes an empty name. Call this after SDL_InitSubSystem, or there is no driver
  // to judge.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  return driver == "offscreen" || driver == "dummy";
}

}  // namespace

Opened<Window> Window::create(const WindowOptions& options) {
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");  // GLES through EGL on X11 as on a phone
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    return Opened<Window>::failure(noDisplay(SDL_GetError()));
  }
  if (onlyAnInvisibleDisplay()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return Opened<Window>::failure(noDisplay("only an invisible display driver is available"));
  }
  std::unique_ptr<Window> window(new Window());
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen)
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

  // SDL reads these attributes while creating the window and the context, so they must be set
  // before each attempt. The reset clears what the previous attempt asked for.
  auto setAttributes = [](int samples) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
  };

  std::string lastError;
  for (int samples : {options.multisample ? 4 : 0, 0}) {
    setAttributes(samples);
    SDL_Window* sdl =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, flags);
    if (!sdl) {
      lastError = SDL_GetError();
      continue;
    }
    SDL_GLContext context = SDL_GL_CreateContext(sdl);
    if (!context) {
      // Copied before the window is destroyed, since later SDL calls may replace the error text.
      // If both attempts fail, the message carries the second one's reason.
      lastError = SDL_GetError();
      SDL_DestroyWindow(sdl);
      continue;
    }
    window->window_ = sdl;
    window->context_ = context;
    window->samples_ = samples;
    break;
  }
  if (!window->window_) {
    // The destructor skips its own SDL_QuitSubSystem while window_ is null, so the video start is
    // undone here, exactly once.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return Opened<Window>::failure("Could not open a window with OpenGL ES 3.0 (SDL: " + lastError +
                                   ").");
  }
  // The swap interval applies to the current context, which SDL_GL_CreateContext has just made
  // current. A refusal is only logged, and the window is still returned.
  if (options.vsync && SDL_GL_SetSwapInterval(1) != 0) {
    spdlog::warn("Window: vsync is not available: {}", SDL_GetError());
  }
  return Opened<Window>{std::move(window), {}};
}

// Releases in reverse order of creation: context, window, then the video subsystem.
Window::~Window() {
  if (context_)
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_)
    SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
  if (window_)
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize Window::drawableSize() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &size.width, &size.height);
  return size;
}

PixelSize Window::windowSize() const {
  PixelSize size;
  SDL_GetWindowSize(static_cast<SDL_Window*>(window_), &size.width, &size.height);
  return size;
}

void Window::swap() {
  SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
}

bool Window::makeCurrent() {
  return SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_),
                            static_cast<SDL_GLContext>(context_)) == 0;
}

void Window::setFullscreen(bool on) {
  SDL_SetWindowFullscreen(static_cast<SDL_Window*>(window_),
                          on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::setTitle(const std::string& title) {
  SDL_SetWindowTitle(static_cast<SDL_Window*>(window_), title.c_str());
}

std::uint32_t Window::windowId() const {
  return SDL_GetWindowID(static_cast<SDL_Window*>(window_));
}

}  // namespace platform
