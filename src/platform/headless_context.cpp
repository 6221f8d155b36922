/*
 * Gets an OpenGL ES 3.0 context without a window by trying several EGL routes in order of
 * preference. Each route finds and initialises a display, then makeContext() builds a context on
 * it and makes it current. A failed route is released and its reason added to a running text,
 * which becomes the error if none works. On success the handles move into a HeadlessContext, whose
 * destructor releases them the same way.
 */
#include "platform/headless_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstdio>
#include <cstring>

namespace platform {

namespace {

// Finds a whole name in a space-separated list. A plain strstr would also accept a longer name
// that merely contains this one, so both ends of each hit must be a space or an edge of the list.
// A null list, which EGL returns when the query fails, has no extensions.
bool hasExtension(const char* list, const char* name) {
  if (!list)
    return false;
  std::size_t len = std::strlen(name);
  for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += len) {
    if ((p == list || p[-1] == ' ') && (p[len] == ' ' || p[len] == '\0'))
      return true;
  }
  return false;
}

// eglGetError also resets the stored error, so call this once, straight after the call that
// failed.
std::string eglErrorText(const char* what) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%04X", eglGetError());
  return std::string(what) + " failed (EGL error " + code + ")";
}

// Handles gathered so far on one route. On failure error is set and the handles made before it
// remain, for release() to destroy.
struct Attempt {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  EGLSurface surface = EGL_NO_SURFACE;
  std::string error;
};

// Makes a GLES 3.0 context on an initialised display; surfaceless when it may, else pbuffer.
Attempt makeContext(EGLDisplay display, bool allowSurfaceless) {
  Attempt a;
  a.display = display;
  const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
  bool surfaceless = allowSurfaceless && hasExtension(extensions, "EGL_KHR_surfaceless_context");
  if (!eglBindAPI(EGL_OPENGL_ES_API)) {
    a.error = eglErrorText("eglBindAPI");
    return a;
  }
  // The surface type is spelled out as 0 when no surface is needed, because leaving it out makes
  // EGL ask for window support, which a display without windows may not offer.
  const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE,
                                     EGL_OPENGL_ES3_BIT,
                                     EGL_SURFACE_TYPE,
                                     surfaceless ? 0 : EGL_PBUFFER_BIT,
                                     EGL_RED_SIZE,
                                     8,
                                     EGL_GREEN_SIZE,
                                     8,
                                     EGL_BLUE_SIZE,
                                     8,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // The call can succeed with no match, so the count is checked as well.
  if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1) {
    a.error = eglErrorText("eglChooseConfig (GLES 3)");
    return a;
  }
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                      EGL_NONE};
  a.context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (a.context == EGL_NO_CONTEXT) {
    a.error = eglErrorText("eglCreateContext (GLES 3.0)");
    return a;
  }
  if (!surfaceless) {
    // One pixel is enough: the surface only satisfies eglMakeCurrent, and drawing goes to a
    // framebuffer object.
    const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
    a.surface = eglCreatePbufferSurface(display, config, pbufferAttributes);
    if (a.surface == EGL_NO_SURFACE) {
      a.error = eglErrorText("eglCreatePbufferSurface");
      return a;
    }
  }
  // On the surfaceless route both surfaces are still EGL_NO_SURFACE, which the extension checked
  // above permits.
  if (!eglMakeCurrent(display, a.surface, a.surface, a.context)) {
    a.error = eglErrorText("eglMakeCurrent");
  }
  return a;
}

// Accepts a half-built attempt and resets it, so a second call does nothing.
void release(Attempt& a) {
  if (a.display == EGL_NO_DISPLAY)
    return;
  // Unbound first, since EGL puts off destroying a context or surface that is still current.
  eglMakeCurrent(a.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (a.surface != EGL_NO_SURFACE)
    eglDestroySurface(a.display, a.surface);
  if (a.context != EGL_NO_CONTEXT)
    eglDestroyContext(a.display, a.context);
  // No eglTerminate: EGL displays are shared, another context may still use this one.
  a = Attempt{};
}

}  // namespace

Opened<HeadlessContext> HeadlessContext::create() {
  std::string errors;
  // Asked without a display, this lists the client extensions, which tell whether the Mesa
  // platform can be requested at all.
  const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);

  struct Way {
    const char* name;
    bool surfaceless;
    bool mesaPlatform;
  };
  // Best first. The last two share the default display and differ only in whether a surfaceless
  // context may be used, so the pbuffer is reached when the second route fails.
  const Way ways[] = {
      {"EGL_MESA_platform_surfaceless", true, true},
      {"default display, EGL_KHR_surfaceless_context", true, false},
      {"default display, pbuffer", false, false},
  };
  for (const Way& way : ways) {
    EGLDisplay display = EGL_NO_DISPLAY;
    if (way.mesaPlatform) {
      if (!hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless"))
        continue;
      auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
          eglGetProcAddress("eglGetPlatformDisplayEXT"));
      if (!getPlatformDisplay)
        continue;
      display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    } else {
      display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    }
    if (display == EGL_NO_DISPLAY) {
      errors += std::string(way.name) + ": no display; ";
      continue;
    }
    EGLint major = 0, minor = 0;
    // Initialising a display that is already initialised is harmless, so the third route may
    // repeat it on the second's display.
    if (!eglInitialize(display, &major, &minor)) {
      errors += std::string(way.name) + ": " + eglErrorText("eglInitialize") + "; ";
      continue;
    }
    Attempt a = makeContext(display, way.surfaceless);
    if (!a.error.empty()) {
      errors += std::string(way.name) + ": " + a.error + "; ";
      release(a);
      continue;
    }
    // The constructor is private, so std::make_unique could not reach it.
    std::unique_ptr<HeadlessContext> context(new HeadlessContext());
    context->display_ = a.display;
    context->context_ = a.context;
    context->surface_ = a.surface;
    context->method_ = way.name;
    // Needs the context that makeContext() left current; the text is copied because GL owns it.
    const GLubyte* renderer = glGetString(GL_RENDERER);
    context->renderer_ = renderer ? reinterpret_cast<const char*>(renderer) : "";
    return Opened<HeadlessContext>{std::move(context), {}};
  }
  return Opened<HeadlessContext>::failure("No headless OpenGL ES 3.0 context: " + errors);
}

HeadlessContext::~HeadlessContext() {
  Attempt a;
  a.display = display_;
  a.context = context_;
  a.surface = surface_ ? surface_ : EGL_NO_SURFACE;
  release(a);
}

// A context is current per thread, so call this before drawing if another context has taken its
// place.
bool HeadlessContext::makeCurrent() {
  auto surface = surface_ ? static_cast<EGLSurface>(surface_) : EGL_NO_SURFACE;
  return eglMakeCurrent(display_, surface, surface, context_) == EGL_TRUE;
}

}  // namespace platform
