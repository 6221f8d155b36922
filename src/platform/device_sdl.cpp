/*
 * Describes the device in layers: the defaults of DeviceInfo, then whatever SDL can report, then
 * the command-line overrides, which win. A value SDL cannot give, or gives as nonsense, leaves the
 * default in place. System and override languages pass through the same reduction to a short code.
 */
#include "platform/device_sdl.h"

#include <SDL.h>

#include <cctype>
#include <cmath>

namespace platform {

// Keeps the part before the first separator, in lower case: "zh_TW.UTF-8" gives "zh", and
// "C.UTF-8" gives "c", which then reads as "en".
std::string languageFromLocale(std::string_view locale) {
  std::string code;
  for (char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@')
      break;
    // The cast matters: tolower is undefined for negative char values.
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (code.empty() || code == "c" || code == "posix")
    return "en";
  static const char* chinese[] = {"zh",  "zho", "chi", "cmn", "yue", "wuu", "hak", "nan", "gan",
                                  "hsn", "cjy", "cdo", "cpx", "czh", "czo", "mnp", "lzh"};
  for (const char* c : chinese) {
    if (code == c)
      return "zh";
  }
  return code;
}

DeviceInfo queryDevice(const DeviceOverrides& overrides) {
  DeviceInfo info;
  int ram = SDL_GetSystemRAM();
  if (ram > 0)
    info.memoryMegabytes = ram;

  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // SDL orders the list by preference and ends it with an entry whose language is null, so the
    // first entry must be checked.
    if (locales[0].language)
      info.systemLanguage = languageFromLocale(locales[0].language);
    // One free releases the whole list, strings included, so the language has to be copied before
    // it.
    SDL_free(locales);
  }
  if (const char* platform = SDL_GetPlatform(); platform && *platform)
    info.model = platform;

  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetNumVideoDisplays() > 0) {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
      info.screenWidth = mode.w;
      info.screenHeight = mode.h;
    }
    float ddpi = 0, hdpi = 0, vdpi = 0;
    if (SDL_GetDisplayDPI(0, &ddpi, &hdpi, &vdpi) == 0 && ddpi > 1 && std::isfinite(ddpi)) {
      info.dotsPerInch = ddpi;
    }
  }

  if (overrides.memoryMegabytes)
    info.memoryMegabytes = *overrides.memoryMegabytes;
  if (overrides.screenWidth)
    info.screenWidth = *overrides.screenWidth;
  if (overrides.screenHeight)
    info.screenHeight = *overrides.screenHeight;
  if (overrides.dotsPerInch)
    info.dotsPerInch = *overrides.dotsPerInch;
  if (overrides.language)
    info.systemLanguage = languageFromLocale(*overrides.language);
  if (overrides.model)
    info.model = *overrides.model;
  if (overrides.online)
    info.online = *overrides.online;
  return info;
}

}  // namespace platform
