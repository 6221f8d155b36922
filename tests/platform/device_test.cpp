/*
 * Checks how a device query settles on language, screen size, memory, model and online state.
 * Values come from the system or from defaults, and fields set in DeviceOverrides take their
 * place. The test that changes the locale does so in a forked child, so its environment cannot
 * leak into other tests.
 */
#include "platform/device_sdl.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

using platform::languageFromLocale;
using platform::queryDevice;

TEST(Device, LanguageFromLocale) {
  EXPECT_EQ(languageFromLocale("zh"), "zh");
  EXPECT_EQ(languageFromLocale("zh_CN.UTF-8"), "zh");
  EXPECT_EQ(languageFromLocale("zh-Hant-TW"), "zh");
  EXPECT_EQ(languageFromLocale("ZH_tw"), "zh");
  // yue and cmn are the codes for Cantonese and Mandarin, so they must map to zh; cutting a name
  // to two letters would not do.
  EXPECT_EQ(languageFromLocale("yue"), "zh");
  EXPECT_EQ(languageFromLocale("cmn-Hans"), "zh");
  EXPECT_EQ(languageFromLocale("en_GB.UTF-8"), "en");
  EXPECT_EQ(languageFromLocale("de"), "de");
  EXPECT_EQ(languageFromLocale("pt-BR"), "pt");
  // C and POSIX name the neutral locale and no language, so they fall back to en like the empty
  // string.
  EXPECT_EQ(languageFromLocale("C"), "en");
  EXPECT_EQ(languageFromLocale("POSIX"), "en");
  EXPECT_EQ(languageFromLocale(""), "en");
}

TEST(Device, HeadlessKeepsScreenDefaultsAndReadsTheSystem) {
  platform::DeviceInfo defaults;
  platform::DeviceInfo info = queryDevice();
  EXPECT_EQ(info.screenWidth, defaults.screenWidth);  // SDL video is not initialised
  EXPECT_EQ(info.screenHeight, defaults.screenHeight);
  EXPECT_GT(info.memoryMegabytes, 0);
  EXPECT_EQ(info.model, "Linux");
  EXPECT_TRUE(info.online);
}

TEST(Device, OverridesWin) {
  platform::DeviceOverrides o;
  o.memoryMegabytes = 1024;
  o.screenWidth = 1080;
  o.screenHeight = 2340;
  o.dotsPerInch = 400;
  o.language = "zh-TW";
  o.model = "Phone";
  o.online = false;
  platform::DeviceInfo info = queryDevice(o);
  EXPECT_EQ(info.memoryMegabytes, 1024);
  EXPECT_EQ(info.screenWidth, 1080);
  EXPECT_EQ(info.screenHeight, 2340);
  EXPECT_EQ(info.dotsPerInch, 400.0f);
  EXPECT_EQ(info.systemLanguage, "zh");
  EXPECT_EQ(info.model, "Phone");
  EXPECT_FALSE(info.online);
}

TEST(Device, ChineseSystemLocaleReadsAsZh) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // These variables can take precedence over LANG, so they are cleared to let LANG decide.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    unsetenv("LANGUAGE");
    setenv("LANG", "zh_TW.UTF-8", 1);
    // _exit skips the exit handlers and buffers inherited from the test runner; the exit code
    // carries the result to the parent.
    _exit(queryDevice().systemLanguage == "zh" ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}
