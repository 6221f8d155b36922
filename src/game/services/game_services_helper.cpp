/*
 * Keeps achievements and the review counter in the stored settings and answers sign-in and
 * sign-out results with logs or host alerts. Both paths share shouldShowAchievement: a successful
 * sign-in consumes it, and the buttons of the offline alert clear it. The rate-us components meet
 * in GameConstants::dynamic_rateus, which DynamicRateUs switches off and RateUsButton reads in its
 * own start. PermissionPopups publishes the instance that awoke last through a static pointer.
 */
#include "game/services/game_services_helper.h"

#include <spdlog/spdlog.h>

#include "engine/scene/object.h"
#include "game/host/platform_services.h"
#include "game/services/ad_show.h"
#include "game/services/service_fetch.h"
#include "game/services/services_config.h"
#include "game/state/game_constants.h"
#include "game/state/prefs.h"
#include "game/state/setting.h"
#include "platform/address_opener.h"
#include "platform/host_dialogs.h"

namespace game {

namespace {

// Looked up afresh at each use; null when the host offers no dialogs, so callers check it before
// showing an alert.
platform::HostDialogs* Dialogs() {
  return platformServices().dialogs;
}

}  // namespace

void GameServicesHelper::UnlockAchievements(std::string_view id) {
  spdlog::info("GPGS  - Unlock achievement");
  // The test is for the key's presence, not its value, so a repeated unlock costs neither a write
  // nor a save.
  if (id.empty() || setting_io::has(id)) {
    return;
  }
  setting_io::write(id, std::int32_t{1});
  Prefs::save();
}

bool GameServicesHelper::IsUnlocked(std::string_view id) {
  // An id that was never stored reads as 0 and so counts as locked.
  return setting_io::read(id, std::int32_t{0}) == 1;
}

void GameServicesHelper::SignOut() {
  if (NetworkReachable()) {
    spdlog::info("SignOut");
    return;
  }
  platform::HostDialogs* dialogs = Dialogs();
  if (dialogs == nullptr) {
    return;
  }
  dialogs->showAlert(AdShow::AdFanYi("Google+ 登录", "Google+ sign in"),
                     AdShow::AdFanYi("无法连接到互联网", "Unable to Connect to the Internet"),
                     {platform::DialogButton{"OK!", [] { shouldShowAchievement = false; },
                                             AdShow::AdFanYi("好的!", "OK!")},
                      platform::DialogButton{"Retry",
                                             [] {
                                               // The flag is cleared before the new attempt; if the
                                               // device is still offline, SignOut simply shows this
                                               // alert again.
                                               shouldShowAchievement = false;
                                               SignOut();
                                             },
                                             AdShow::AdFanYi("重试", "Retry")}});
}

void GameServicesHelper::SignInResult(bool success, std::string_view error) {
  if (success) {
    spdlog::info("signed in to the game services");
    if (shouldShowAchievement) {
      // Cleared before the call, so one pending request opens the achievements once and a later
      // sign-in does not repeat it.
      shouldShowAchievement = false;
      showAchievements();
    }
    return;
  }
  // Only this exact text counts as the player's own refusal; it is saved at once so that it
  // outlasts the run.
  if (error == "Canceled") {
    setting_io::write(KEY_STOPAUTOSIGNIN, std::int32_t{1});
    Prefs::save();
    return;
  }
  platform::HostDialogs* dialogs = Dialogs();
  // The code is searched for inside the error text, so words around it do not matter. Other
  // failures end here without an alert.
  if (error.find("SERVICE_VERSION_UPDATE_REQUIRED") == std::string_view::npos ||
      dialogs == nullptr) {
    return;
  }
  dialogs->showAlert(
      AdShow::AdFanYi("更新 Google Play 服务", "Update Google Play Services"),
      AdShow::AdFanYi("很遗憾，您的 Google Play 服务版本过旧。请更新到最新版本后重新启动游戏。",
                      "Unfortunately your Google Play Services App is not updated. Please update "
                      "it with the latest version and restart the game."),
      {platform::DialogButton{"Update Now",
                              [] {
                                // The address is read when the button is pressed, not when the
                                // alert is built; without an opener the press does nothing.
                                const std::string& page =
                                    ServicesConfig::current().gameServicesUpdatePage;
                                if (platform::AddressOpener* opener = platformServices().opener) {
                                  opener->open(page);
                                }
                              },
                              AdShow::AdFanYi("立即更新", "Update Now")}});
}

void GameServicesHelper::authenticate() {}
void GameServicesHelper::SignIn() {}
void GameServicesHelper::showLeaderboard() {}
void GameServicesHelper::showAchievements() {
  spdlog::info("GPGS  - Open achievemetn UI");
}

void GameServicesHelper::AchievementUnlockResult(bool success) {
  spdlog::info(success ? "GPGS -  Achievement unlocked successfully"
                       : "GPGS -  Achievement unlock failed");
}

void rateuscount::ShowRateUsPopUps() {
  const std::int32_t count = setting_io::read(KEY_RATECOUNTER, std::int32_t{0});
  // Four calls raise the counter from 0 to 4; the fifth finds 4, leaves it there and opens the
  // prompt, as does each call after it.
  if (count < kCallsBeforePrompt) {
    setting_io::write(KEY_RATECOUNTER, count + 1);  // saved with the next save
    return;
  }
  GameConstants::ShowRateUsPopUp();
}

void RateUsButton::start() {
  const bool off = !GameConstants::dynamic_rateus.get();
  const bool rated = setting_io::read(KEY_RATED, std::int32_t{0}) == 1;
  // Either reason is enough to hide the button: rating switched off, or a stored "rated" of 1.
  if (!off && !rated) {
    return;
  }
  if (starsRequired) {
    starsRequired->setActive(false);
  }
  object().setActive(false);
}

void DynamicRateUs::start() {
  if (!NetworkReachable()) {
    GameConstants::dynamic_rateus.set(false);  // nothing turns it on again
  }
  // Read after the offline step above, so an offline start does not show the button. The "rated"
  // setting plays no part here; RateUsButton::start looks at it.
  if (GameConstants::dynamic_rateus.get() && rateUsButton) {
    rateUsButton->setActive(true);
  }
}

PermissionPopups::~PermissionPopups() {
  // A later instance may have taken over the pointer in awake; destroying the older one must not
  // clear it.
  if (instance == this) {
    instance = nullptr;
  }
}

void PermissionPopups::awake() {
  instance = this;
  action("OnConsent", [this](std::string_view) { OnConsent(); });
}

void PermissionPopups::OnConsent() {
  if (consentDialogLoaded && consentPopup) {
    consentPopup->setActive(false);
  }
}

}  // namespace game
