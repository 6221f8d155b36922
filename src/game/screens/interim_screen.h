#pragma once
// The win screen "InterimScreen": the coins earned in the level, a caption and stars, a coin
// counter running up to the new balance, the XP panel when the XP level rose, a one-time offer
// of the night or challenges mode, and the way on to the end screen.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Button;
class Object;
class UiText;
}  // namespace engine

namespace game {

class InterimScreen : public engine::Component {
 public:
  static inline InterimScreen* instance = nullptr;
  static constexpr double kGarageLockSeconds = 3.0;  // level time before the garage answers

  int score = 0;
  bool coinsUpdated = false;
  int duration = 5;  // seconds of one counter run
  int coinsToAdd = 0;
  std::string chapterToUnlock;
  std::vector<bool> CarPopUpshown;
  int priceRange = 0;

  engine::Ref<engine::UiText> coinBalanceText, earnedCoins, captionText;
  std::array<engine::Ref<engine::Object>, 3> star;
  std::string StarON;  // pictures of a won and a missed star
  std::string StarOff;
  std::array<engine::Ref<engine::Object>, 2> enoughCoinsUnlockChapterPopup;  // night, challenges
  engine::Ref<engine::UiText> chapterUnlockNightText, chapterUnlockChallengesText;
  engine::Ref<engine::Object> carCamera, XPPanel, earnedCoinsAnimation, doubleCoinsAnimation;
  engine::Ref<engine::Button> RewardVideoButton;
  engine::Ref<engine::Object> rewardCoinCollected, rateUsPanel;

  ~InterimScreen() override;
  void awake() override;
  void start() override;
  void update() override;

  void ShowEndScreen();
  void Replay();
  void OpenGarage();
  void OpenStore();
  void DailyRewardButton();
  void DoubleCoins();
  void ChapterUnlockPopupLater();
  void ChapterUnlockPopupDriveNow();
  void StartCoinAnim(bool isXpAnim, int target);
  void LogCarWithinRangeEvent() {}

  // "GOOD JOB!", "GREAT!" or "SUPERB!" for a star count (0 shows "SUPERB!"), in the run's language.
  static std::string CaptionFor(int stars);
  // Which mode the win offers now: "night", "challenge" or empty.
  static std::string OfferFor(int balance);

 private:
  engine::Routine countCoins(int target);
  void offerChapter();
  engine::Routine offerAfterLevelUp();
  void starsAndCaption();
  void buildCarFlags();
  void bindButtons();
  int runId_ = 0;
};

}  // namespace game
