#pragma once
// The persistent ad service beside the channel placements: the interstitial bookkeeping
// (requested and loaded flags, two timers), the one permission request after the title screen,
// the advertising identifier, and the reward rules that apply when an ad-mediation back end
// reports a completed rewarded video.
//
// No mediation back end is attached: the game neither loads nor shows ads through one, and the
// videos players watch go through the channel bridge (AdShow::ShowVideo), whose callers grant
// their own rewards. A back end implements AdMediation and reports its events to the service;
// the reward rules below then apply whatever supplies them.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace game {

// The events a mediation back end reports, and what the game may ask of it.
class AdMediation {
 public:
  virtual ~AdMediation() = default;
  virtual bool IsInterstitialReady() const = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;
};

// What the screens do when a mediated video completes or closes; each is optional.
struct AdRewardScreens {
  // A win screen is open: hide its video button, show the collected coins, play the effect.
  std::function<bool()> winScreenRewarded;
  // The win screen's count-up to the balance (InterimScreen.StartCoinAnim(true, 0)).
  std::function<void()> winScreenCountCoins;
  // Resumes the pause screen; false when none is open.
  std::function<bool()> resumePause;
  // Switches the scene's police siren and the level's audio back on.
  std::function<void()> resumeSounds;
};

class ZelAdHelper : public engine::Component {
 public:
  static constexpr std::string_view kCoarseLocation = "android.permission.ACCESS_COARSE_LOCATION";
  static constexpr std::string_view KEY_LOCATIONPERMISSIONASKED = "LocationPermissionAsked";
  static constexpr std::string_view KEY_ADID = "adid";
  static constexpr int kPermissionRequestCode = 575757;
  static constexpr double kPermissionDelaySeconds = 1.0;  // real time after the title tap

  static inline ZelAdHelper* instance = nullptr;
  static inline float interstitialTimer = 0;       // seconds since the last interstitial
  static inline float pauseInterstitialTimer = 0;  // seconds since a pause
  static inline bool startPauseInterstitialTimer = false;
  static inline bool HasAskedForPermission = false;
  static inline AdRewardScreens screens;
  static inline AdMediation* mediation = nullptr;  // none attached

  std::string advertisingID;  // nothing on the device fills it
  std::map<std::string, std::vector<std::string>> bannerDict;
  std::map<std::string, std::vector<std::string>> interstitialDict;
  bool isRewarded = false;  // a win-screen reward is waiting for the video to close

  ~ZelAdHelper() override;
  void awake() override;
  void start() override;
  void update() override;

  // The interstitial check; it completes at once.
  void CheckForInterstitial();
  void CheckPermission();
  static void ShowRewardedVideo() {}
  static bool IsGDPRApplicable() { return false; }

  // Events of a mediation back end.
  void RewardedVideoCompleted();
  void RewardedVideoClosed();
  void InterstitialReady();
  void InterstitialLoadFailed();
  void InterstitialShowFailed();
  void InterstitialClosed();

  // "Failed to <action> ad unit <id>[: <error>]", to the error log.
  static std::string FailureLine(std::string_view action, std::string_view unitId,
                                 std::string_view error);

  static void resetStatics();

 private:
  engine::Routine PermissionRoutine();
  void askPermission();
};

}  // namespace game
