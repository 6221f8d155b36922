#include "platform/window_sdl.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

// Opens a window in a child with no display; `driver` is the SDL video driver asked for by
// name, or null to let SDL pick (it falls back to drivers that draw nowhere).
void expectNoDisplayError(const char* driver) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFds[0]);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    if (driver != nullptr) {
      setenv("SDL_VIDEODRIVER", driver, 1);
    } else {
      unsetenv("SDL_VIDEODRIVER");
    }
    auto window = platform::Window::create();
    std::string error = window.error;
    if (write(pipeFds[1], error.data(), error.size()) < 0)
      _exit(3);
    _exit(window.ok() ? 1 : 0);
  }
  close(pipeFds[1]);
  std::string error;
  char buffer[512];
  ssize_t n;
  while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0)
    error.append(buffer, n);
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "a window opened with no display";
  EXPECT_NE(error.find("No display"), std::string::npos) << error;
  EXPECT_NE(error.find("DISPLAY"), std::string::npos) << error;
}

TEST(Window, NoDisplayGivesAClearErrorText) {
  expectNoDisplayError("x11");
  // Left to itself SDL would settle for an invisible driver and the game would run unseen.
  expectNoDisplayError(nullptr);
}

// Runs where there is a display (a desktop, or under xvfb-run).
TEST(Window, OpensAGles3WindowWhenThereIsADisplay) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display)
    GTEST_SKIP() << "no DISPLAY";
  platform::WindowOptions options;
  options.width = 640;
  options.height = 360;
  auto window = platform::Window::create(options);
  ASSERT_TRUE(window.ok()) << window.error;
  auto size = window->drawableSize();
  EXPECT_GE(size.width, 640);
  EXPECT_GE(size.height, 360);
  std::printf("window: %dx%d drawable, %d samples\n", size.width, size.height, window->samples());
  window->swap();
}
