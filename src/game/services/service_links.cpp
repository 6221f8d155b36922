/*
 * Fills the link tables of the menus and the HUD with the services' functions, and gives the ad
 * helper four callbacks into the screens. The small functions here look up the current helper,
 * screen or form at each call and do nothing when there is none, so the links can be set before
 * those objects exist.
 */
#include "game/services/service_links.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "game/hud/hud_links.h"
#include "game/screens/interim_screen.h"
#include "game/screens/pause.h"
#include "game/screens/screen_links.h"
#include "game/services/feedback_script.h"
#include "game/services/game_services_helper.h"
#include "game/services/zel_ad_helper.h"

namespace game {

namespace {

void CheckForInterstitial() {
  // Checked on every call, because the link is stored once while the instance may be null at that
  // moment.
  if (ZelAdHelper::instance != nullptr) {
    ZelAdHelper::instance->CheckForInterstitial();
  }
}

void CheckPermission() {
  if (ZelAdHelper::instance != nullptr) {
    ZelAdHelper::instance->CheckPermission();
  }
}

// The win screen takes the reward: its video button goes, the collected coins and their effect
// show. False when no win screen is open.
bool WinScreenRewarded() {
  InterimScreen* screen = InterimScreen::instance;
  if (screen == nullptr) {
    return false;
  }
  if (screen->RewardVideoButton) {
    screen->RewardVideoButton->object().setActive(false);
  }
  // The loop goes over pointers to the two references, so an effect that is not set on the screen
  // is skipped and the other one still shows.
  for (engine::Ref<engine::Object>* shown :
       {&screen->rewardCoinCollected, &screen->doubleCoinsAnimation}) {
    if (*shown) {
      (*shown)->setActive(true);
    }
  }
  return true;
}

void WinScreenCountCoins() {
  if (InterimScreen::instance != nullptr) {
    InterimScreen::instance->StartCoinAnim(true, 0);
  }
}

bool ResumePause() {
  // Both tests are needed for a true result: a live pause object counts only while the game is
  // actually paused.
  Pause* pause = Pause::live();
  if (pause == nullptr || !Pause::inPause) {
    return false;
  }
  pause->Resume();
  return true;
}

void ResumeSounds() {
  SetLevelAudio(true);
  // The siren is itself a link and may be unset; calling an empty function would throw.
  if (screenLinks().policeSiren) {
    screenLinks().policeSiren(true);
  }
}

void ClearFeedbackText() {
  FeedbackScript* form = FeedbackScript::feedbackScript;
  if (form != nullptr && form->feedbackText) {
    form->feedbackText->setText({});
  }
}

}  // namespace

void ConnectServiceLinks() {
  ScreenLinks& screens = screenLinks();
  screens.checkForInterstitial = CheckForInterstitial;
  screens.showRewardedVideo = ZelAdHelper::ShowRewardedVideo;
  screens.checkPermission = CheckPermission;
  screens.unlockAchievement = GameServicesHelper::UnlockAchievements;

  HudLinks& hud = hudLinks();
  hud.showRewardedVideo = ZelAdHelper::ShowRewardedVideo;
  hud.unlockAchievement = GameServicesHelper::UnlockAchievements;
  hud.clearFeedbackText = ClearFeedbackText;

  // The four callbacks are matched by position, so their order must follow the member order of the
  // ad helper's struct.
  ZelAdHelper::screens = {WinScreenRewarded, WinScreenCountCoins, ResumePause, ResumeSounds};
}

}  // namespace game
