/*
 * Registers one object in the static run state and turns the screen metrics into a size class.
 * Awake() claims the slot if it is empty and stores the metrics; Start() acts only on the object
 * holding the slot, and the destructor frees it. The size queries are static and measure from
 * run.metrics at each call, so they mean something only after Awake().
 */
#include "game/state/game_constants.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <cmath>

#include "game/host/platform_services.h"
#include "game/state/prefs.h"
#include "platform/host_dialogs.h"

namespace game {

namespace {

constexpr double kPhoneMaxInches = 6.0;
constexpr double kTablet7MaxInches = 8.0;
constexpr double kTablet10MaxInches = 11.0;
constexpr float kDefaultTilt = 1.0f;

// Each draw is padded to 16 hex digits, so the id has 32 characters whatever the bits: a draw of
// 255 gives "00000000000000ff".
std::string installId(const std::function<std::uint64_t()>& randomBits) {
  return fmt::format("{:016x}{:016x}", randomBits(), randomBits());
}

}  // namespace

ScreenMetrics ScreenMetrics::of(const platform::DeviceInfo& device) {
  return {static_cast<float>(device.screenWidth), static_cast<float>(device.screenHeight),
          device.dotsPerInch, device.dotsPerInch};
}

GameConstants::~GameConstants() {
  // A duplicate destroyed after its Awake() returned false must not clear the slot of the object
  // still held.
  if (run.constants == this) {
    run.constants = nullptr;
  }
}

bool GameConstants::Awake(const ScreenMetrics& metrics) {
  const bool held = run.constants == nullptr;
  if (held) {
    run.constants = this;
  }
  auto& store = Prefs::store();
  run.tiltSensitivity = store.getFloat(KEY_SENSITIVITY, kDefaultTilt);
  store.setInt(KEY_SESSIONCOUNT, store.getInt(KEY_SESSIONCOUNT) + 1);
  // Must come before the two measurements below, which both read run.metrics.
  run.metrics = metrics;
  run.isAndroidPhone = IsAndroidPhone();
  spdlog::info("degrading quality settings... --------------------------------------------->>>>>");
  run.androidDevSize = screenDiagonal();
  return held;
}

void GameConstants::Start(const std::function<std::uint64_t()>& randomBits) {
  if (run.constants != this) {
    return;
  }
  authenticated = false;
  auto& store = Prefs::store();
  if (store.getString(KEY_USERID).empty()) {
    store.setString(KEY_USERID, installId(randomBits));
  }
}

// Also refreshes run.screenWidth and run.screenHeight. 1080 x 1920 pixels at 480 dpi give 2.25 x 4
// inches, a diagonal of about 4.59.
double GameConstants::screenDiagonal() {
  const ScreenMetrics& m = run.metrics;
  // Unknown metrics divide 0 by 0: the diagonal is then not a number and no size test passes.
  run.screenWidth = m.widthPixels / m.xdpi;
  run.screenHeight = m.heightPixels / m.ydpi;
  return std::sqrt(double(run.screenWidth) * run.screenWidth +
                   double(run.screenHeight) * run.screenHeight);
}

bool GameConstants::IsAndroidPhone() {
  return screenDiagonal() <= kPhoneMaxInches;
}

std::string GameConstants::androidDevType() {
  const double size = screenDiagonal();
  // 1200 x 1920 pixels at 320 dpi measure about 7.08 inches and land here. A size that is not a
  // number fails the three tests and reaches the last return.
  if (size > kPhoneMaxInches && size < kTablet7MaxInches) {
    return "androidTAB7inches";
  }
  if (size > kTablet7MaxInches && size < kTablet10MaxInches) {
    return "androidTAB10inches";
  }
  if (size < kPhoneMaxInches) {
    return "androidPhone";
  }
  return "checkforkindle";
}

int GameConstants::gamePlayCount() {
  auto& store = Prefs::store();
  run.gameplayCount += store.getInt(KEY_GAMEPLAYCOUNT);
  store.setInt(KEY_GAMEPLAYCOUNT, run.gameplayCount);
  return run.gameplayCount;
}

void GameConstants::ShowRateUsPopUp() {
  Prefs::store().setInt(KEY_ONCERATEPOPEDUP, 1);
  if (platform::HostDialogs* dialogs = platformServices().dialogs) {
    dialogs->showReviewPrompt("Did you enjoy playing Kerbside?", "Please rate us!");
  }
}

}  // namespace game
