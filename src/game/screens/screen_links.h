#pragma once
// The menus' calls into classes that other folders own and that may not be in the game yet:
// the ad helper's interstitial check, rewarded video and permission request, achievements, the
// daily-reward panel, the garage and deals pop-ups the back key closes, and the running level's
// sound and HUD. Each is one function here, so the screens call them by the names they will
// keep, and a missing piece answers harmlessly.
#include <functional>
#include <string_view>

namespace game {

struct ScreenLinks {
  // Interstitial timing check on pause, replay, game over and leaving a level.
  std::function<void()> checkForInterstitial;
  // A rewarded video for the result screens' double coins; the reward comes from its own handlers.
  std::function<void()> showRewardedVideo;
  // The coarse-location request, once, a second after the title screen's tap.
  std::function<void()> checkPermission;
  std::function<void(std::string_view id)> unlockAchievement;
  // Shows the daily-reward panel's canvas; false when there is no such panel.
  std::function<bool()> showDailyRewards;
  // Back-key answers of screens owned elsewhere; each returns true when it acted.
  std::function<bool()> backFromDeals;
  std::function<bool()> backInGarage;  // closes the topmost garage pop-up
  std::function<bool()> newCarOfferOpen;
  std::function<void()> closeNewCarOffer;
  // Police siren of the car in the level: stop (false) or start again (true).
  std::function<void(bool on)> policeSiren;
};

ScreenLinks& screenLinks();
void resetScreenLinks();

// The running level's music and effects source on or off (pause and settings mute it).
void SetLevelAudio(bool on);
// The HUD's on-screen driving controls shown or hidden; nothing without a HUD.
void ShowHudControls(bool show);
// The HUD lays out its driving controls again from the stored choices.
void RelayHud();
// Whether a level manager exists, and its state is not OTHER.
bool LevelRunning();
bool LevelManagerExists();

}  // namespace game
