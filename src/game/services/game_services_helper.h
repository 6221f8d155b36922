#pragma once
// Achievements, the review prompt and rate-us. Achievements are recorded on the device only: the
// first time one is earned its id is stored as 1. The rate-us button hides itself when rating is
// switched off or done; the rate-us switch turns rating off for good once a screen starts
// offline; the counter opens the review prompt on every fifth call.
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

namespace game {

class GameServicesHelper {
 public:
  static constexpr std::string_view KEY_STOPAUTOSIGNIN = "StopAutoSignIn";
  static inline bool shouldShowAchievement = false;

  // Stores `id` = 1 and saves the first time; later calls change nothing.
  static void UnlockAchievements(std::string_view id);
  static bool IsUnlocked(std::string_view id);

  // Online only logs; offline shows the no-connection alert with "OK!" and "Retry".
  static void SignOut();
  // What a sign-in reports: success, or the error text of a failure.
  static void SignInResult(bool success, std::string_view error);
  static void authenticate();
  static void SignIn();
  static void showLeaderboard();
  static void showAchievements();
  static void AchievementUnlockResult(bool success);

  static void resetStatics() { shouldShowAchievement = false; }
};

class NativeReviewRequest {
 public:
  static void RequestReview() {}
};

class rateuscount {
 public:
  static constexpr std::string_view KEY_RATECOUNTER = "ratecounter";
  static constexpr int kCallsBeforePrompt = 4;
  // Counts calls; the fifth and every later one opens the platform's review prompt.
  static void ShowRateUsPopUps();
};

// The rate-us button: hides itself (and the scene's "stars required" label) when rating is off or
// already done.
class RateUsButton : public engine::Component {
 public:
  static constexpr std::string_view KEY_RATED = "rated";
  engine::Ref<engine::Object> starsRequired;  // set in the scene when it has one
  void start() override;
};

// Turns rating off for good when a screen starts offline; shows the button while it is on.
class DynamicRateUs : public engine::Component {
 public:
  engine::Ref<engine::Object> rateUsButton;
  void start() override;
};

// The game's own consent pop-up, hidden once the ad network's consent dialog has loaded (nothing
// reports that yet).
class PermissionPopups : public engine::Component {
 public:
  static inline PermissionPopups* instance = nullptr;
  engine::Ref<engine::Object> consentPopup;
  bool consentDialogLoaded = false;

  ~PermissionPopups() override;
  void awake() override;
  void OnConsent();

  static void resetStatics() { instance = nullptr; }
};

class NativeAdClickHandler : public engine::Component {
 public:
  void OnPointerDown() {}
};

}  // namespace game
