/*
 * Creates a GL context without a window, clears a 16 by 16 offscreen framebuffer and reads one
 * pixel back, which shows that drawing really happens. The context has to exist before the first
 * gl call.
 */
#include "platform/headless_context.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

TEST(HeadlessContext, ClearsAFramebufferAndReadsThePixelBack) {
  auto context = platform::HeadlessContext::create();
  ASSERT_TRUE(context.ok()) << context.error;
  EXPECT_FALSE(context->method().empty());
  std::printf("headless GL: %s via %s\n", context->renderer().c_str(), context->method().c_str());

  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  ASSERT_NE(version, nullptr);
  EXPECT_NE(std::string(version).find("OpenGL ES 3"), std::string::npos) << version;

  // The test brings its own colour target, so it does not depend on the context having a default
  // framebuffer.
  GLuint fbo = 0, colour = 0;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glGenRenderbuffers(1, &colour);
  glBindRenderbuffer(GL_RENDERBUFFER, colour);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 16, 16);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
  ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
  glViewport(0, 0, 16, 16);
  glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  unsigned char pixel[4] = {};
  glReadPixels(7, 9, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  // A channel is stored as its value times 255: 0.25 gives 63.75, 0.5 gives 127.5 and 0.75 gives
  // 191.25. The tolerance of one allows for rounding either way.
  EXPECT_NEAR(pixel[0], 64, 1);
  EXPECT_NEAR(pixel[1], 128, 1);
  EXPECT_NEAR(pixel[2], 191, 1);
  EXPECT_EQ(pixel[3], 255);
  glDeleteRenderbuffers(1, &colour);
  glDeleteFramebuffers(1, &fbo);
  EXPECT_TRUE(context->makeCurrent());
}
