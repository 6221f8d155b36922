#pragma once
// The end screen "GameOver" of every level, won or lost: the balance, a status text by stars or
// cause, the stars, and whether the next level may open (also after repeated losses). Its
// buttons replay, go on, return to the list or home, open the garage, shop, settings, daily
// rewards and feedback, rate the game and ask for double coins.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Button;
class Object;
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class GameOver : public engine::Component {
 public:
  static inline GameOver* _inst = nullptr;
  static constexpr double kGarageLockSeconds = 1.0;
  static constexpr int kAlwaysOpenNext = 26;  // this level's next button is never locked
  static constexpr int kExcellenceBalance = 3000;
  static constexpr float kLostTextSize = 25;  // canvas units

  std::string vimoClickURL;
  engine::Ref<engine::UiText> coinBalance, LevelStatusText, coinsEarnedText, bonusEarnedText,
      rewardText, gracePlayMsg;
  engine::Ref<engine::Button> nextButton;
  std::array<engine::Ref<engine::UiImage>, 3> star;
  std::string StarON, StarOff;
  engine::Ref<engine::Object> damagedText, coinsMultiplierButton, RateUSButton, dailyRewardButton,
      dailyRewardBlip, freeDriveButtonsPanel, FreeDrivePopUp, noInternetPopup, FeedbackPanel;
  std::vector<engine::Ref<engine::Object>> objectsToHideForFreeDrive;
  engine::Ref<engine::UiImage> vimoRawImage;
  engine::Ref<engine::Object> pedestrianPicture;  // shown with the pedestrian message

  ~GameOver() override;
  void awake() override;
  void start() override;
  void update() override;

  void Replay();
  void OpenNextLevel();
  void OpenLevelSelect();
  void OpenChapterSelect();
  void Garage();
  void OpenStore();
  void OpenSettings();
  void ShowFreeGift();
  void FeedbackButton();
  void RateUs();
  void DoubleCoins();
  void LoadVimo();
  void DriveNowFreeDrive();
  void LaterFreeDrive();

  // The won level's status text by stars, before upper-casing.
  static std::string WinText(int stars);
  // The key the retry unlock stores, or empty (levels 80 and 25 of their modes, other modes).
  static std::string RetryUnlockKey(int level, int nextLevel);
  // The free-drive "Duration" bucket of a number of seconds.
  static std::string DurationBucket(double seconds);

 private:
  void logEnd();
  void showDailyReward();
  void logCoinsWon();
  void placeCoinTexts();
  void logPlays();
  void logChapterEnd(int level);
  void disableUnservedButtons();
  void won();
  void lost();
  void gateNext();
  void showStars();
  void replayFreeDrive();
  void bindButtons();
  bool offlineAlert();
};

}  // namespace game
