#pragma once
// The in-level HUD: instructor messages and coin pop-ups, the lives bar, speed, stars and the
// time-trial clock, pause and the revive offer, the car's buttons and pedals, and the placement
// of the driving controls for the chosen hand and scheme.
//
// One lives in each HUD scene ("HUD", "HUD free") and one in each level scene until the start
// button hands over to the HUD scene; the running one is UIManager::ui. Widgets are references
// set by the scene builder; the HUD does not own them. One source file per job:
//   ui_manager.cpp (start and hand-over), ui_messages.cpp, ui_status.cpp, ui_revive.cpp,
//   ui_car_buttons.cpp, ui_controls.cpp.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/hud/one_off_coins.h"
#include "game/level/level_links.h"

namespace engine {
class Button;
class Object;
class UiImage;
class UiRect;
class UiText;
}  // namespace engine

namespace game {

class GameManager;
class NightTutorial;
class Steering;
class DrivingButtons;

class UIManager : public engine::Component, public HudLink {
 public:
  static inline UIManager* ui = nullptr;
  // Paused by the pause button, the back key or the app leaving the foreground; blocks a second
  // pause until the pause overlay resumes.
  static inline bool IsEscapePause = false;
  static inline bool IsWatchingVideoAd = false;

  // Timings, seconds of scaled time unless said otherwise.
  static constexpr double kRewardHideSeconds = 3.0;
  static constexpr double kEngineHintSeconds = 3.0;
  static constexpr double kBlinkerHintSeconds = 5.0;
  static constexpr double kHeadlightBlinkSeconds = 4.0;
  static constexpr float kMphPerSpeedUnit = 1.3f;
  static constexpr float kPedalThreshold = 0.01f;
  static constexpr float kForwardDrive = 0.06f;  // times speedMultiplier
  static constexpr int kFirstSlowLessons = 3;    // Pravel lessons 1..3 drive at half
  static constexpr int kStarTotal = 60;
  static constexpr float kFarClipSmall = 200.0f;  // m, devices of 2047 MB or less
  static constexpr float kFarClipLarge = 250.0f;
  static constexpr int kSmallDeviceMegabytes = 2047;

  // --- Messages and pop-ups ---
  engine::Ref<engine::Object> notificationPanel;
  engine::Ref<engine::UiText> notificationTextCenter;
  engine::Ref<engine::UiImage> characterImageCenterPanel;
  engine::Ref<engine::UiImage> instructorFace;
  std::string happyFace;  // picture paths of the chosen instructor
  std::string angryFace;
  bool isShowingImportantNotifiacation = false;
  std::string pendingNotification;  // empty when none
  std::vector<engine::Ref<engine::Object>> objectsToHideOnInstructorPopUp;
  engine::Ref<engine::Object> rewardPenaltyObj;
  engine::Ref<engine::UiImage> rewardPenaltyCharacter;
  engine::Ref<engine::UiText> coinsRewardText;
  engine::Ref<engine::UiText> rewardText;
  engine::Ref<engine::UiText> coinsText;
  glm::vec4 redCoinsColor{0.93f, 0.26f, 0.21f, 1};
  glm::vec4 greenCoinsColor{0.30f, 0.85f, 0.39f, 1};
  engine::Ref<engine::Object> notificationPanelFull;
  engine::Ref<engine::UiText> FullNotificationText;
  engine::Ref<engine::Object> noMapNotification;
  engine::Ref<engine::Object> leftBlinkersNotification;
  engine::Ref<engine::Object> rightBlinkersNotification;
  engine::Ref<engine::Object> blinkersNotificationPanel;

  // --- Lives, speed, stars, start, revive ---
  std::array<engine::Ref<engine::Object>, 4> healthPanels;  // for cars of 3, 4, 5 and 6 lives
  std::array<std::vector<engine::Ref<engine::UiImage>>, 4> healthSegments;
  std::string damageGreen, damageYellow, damageRed, damageGray;
  engine::Ref<engine::UiText> speedText;
  std::array<engine::Ref<engine::UiImage>, 3> stars;
  std::string starSprite;
  engine::Ref<engine::UiText> totalStarsText;
  engine::Ref<engine::UiText> timer;
  engine::Ref<engine::UiText> distanceText;
  engine::Ref<engine::Object> onScreenUIPanel;
  engine::Ref<engine::Object> startbutton2;
  engine::Ref<engine::Object> startbutton3;
  engine::Ref<engine::Object> firstTimeTutorial;
  engine::Ref<engine::Object> revivePanel;
  engine::Ref<engine::UiText> reviveUsingCoinsText;
  engine::Ref<engine::UiText> reviveSecondsText;
  engine::Ref<engine::UiImage> reviveTimer;
  engine::Ref<engine::Button> reviveCoinsButton;
  engine::Ref<engine::Button> nextButton;
  engine::Ref<engine::Object> map;
  engine::Ref<engine::UiImage> brakeButton;
  bool doNotShowStartScreen = false;
  bool transferCharacters = false;  // this is the HUD scene's HUD
  bool bGameWon = false;
  std::string myLoadedLevel;
  int originalMaxTimeInSec = 0;
  bool externalLinkclicked = false;

  // --- Car buttons ---
  bool engineStarted = false;
  bool seatBeltOn = false;
  bool seatBeltRewarded = false;
  bool headlightsOn = false;
  int currentGear = 0;  // 0 forward, 1 reverse
  engine::Ref<engine::Button> engineButton;
  std::string engineStartedSprite, engineStoppedSprite;
  std::string seatBeltOffSprite, seatBeltOnSprite;
  engine::Ref<engine::Object> gearOn;
  engine::Ref<engine::Object> gearReverse;
  engine::Ref<engine::UiImage> headlightButtonImage;
  std::string headlightOff, headlightUpper, headlightDipper;
  engine::Ref<engine::Object> tutorialPanel;

  // --- Driving controls ---
  engine::Ref<engine::UiRect> steeringWheel;
  engine::Ref<Steering> steering;
  engine::Ref<engine::UiRect> acc;
  engine::Ref<engine::UiRect> brakes;
  engine::Ref<engine::UiRect> leftBlinkerButton;
  engine::Ref<engine::UiRect> rightBlinkerButton;
  engine::Ref<engine::UiRect> headlightButton;
  engine::Ref<engine::UiRect> highLowHeadlightButton;
  engine::Ref<engine::UiRect> seatBeltButton;
  engine::Ref<engine::UiRect> engineStartButton;
  engine::Ref<engine::UiRect> manualGearButton;
  engine::Ref<engine::UiRect> camButton;
  engine::Ref<engine::UiRect> camButton2;
  engine::Ref<engine::UiRect> honkButton;
  engine::Ref<engine::UiRect> pauseButton;
  engine::Ref<engine::UiRect> coinsPanel;
  engine::Ref<engine::UiRect> mapButton;
  engine::Ref<engine::Object> touchButtonsLeft;
  engine::Ref<engine::Object> touchButtonsRight;

  UIManager();
  ~UIManager() override;

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  // --- Messages (ui_messages.cpp) ---
  void ShowNotificationPanel(std::string_view message, bool isImportant) override;
  void HideNotificationPanel() override;
  void ShowRewardPenaltyNotification(int reward, std::string_view reason);
  void HideReward();
  void ShowGoodText() override {}
  void HideGoodText() override {}
  void ShowNotificationFull(std::string_view text);
  void OKOnFullNotification();
  void ShowEngineStartNotification();
  void HideNoMap();
  void ShowBlinkersNotification();
  void HideBlinkersNotification();
  void UpdateCharacter();
  void UpdateInstructor();
  void ShowHealth(bool show);
  // "Char/<name>_happy" or "_stern" of a known instructor as a picture path; empty otherwise.
  static std::string GetSpriteFromResources(std::string_view resourcePath);

  // --- Lives, speed, stars, pause (ui_status.cpp) ---
  void UpdateDamage();
  void UpdateSpeed(float value) override;
  void UpdateStars(int num);
  void UpdateStars();
  void _Pause();
  void Pause() override { _Pause(); }
  void HideOnScreenUI() override;
  void OnApplicationPause(bool paused);
  void OnApplicationFocus(bool focus) { externalLinkclicked = !focus; }
  void HideFeedbackPanel();
  void HideFeedbackPanelLater() { HideFeedbackPanel(); }
  void ShowMap();
  void HideMap() override;

  // --- Start and hand-over (ui_manager.cpp) ---
  void StartGame();
  void StartGame2();
  void ShowStartButton();
  void skipIntro();
  void ShowFirstTimeTutorial();
  void OpenSettings();
  void ShowOfferWall();
  void GotoModeSelect();
  void ToGarage();
  void WinLevel();
  void InGameTutorialPanel();

  // --- Revive offer (ui_revive.cpp) ---
  void ShowRevivePanel(bool show) override;
  void ReviveUsingCoins();
  void WatchAd();
  // The rewarded video's answer: true when it was watched to the end.
  void OnReviveVideoReward(bool rewarded);
  void NoThanksOnRevive();
  void CloseAd(std::string_view ignored) { (void)ignored, NoThanksOnRevive(); }
  void UpdateReviveTimer(float amount);
  // The revive price at the run's revive count, and whether the balance covers it.
  static int RevivePrice();
  static bool CanAffordRevive();

  // --- Car buttons and pedals (ui_car_buttons.cpp) ---
  void Accelerator(float value);
  void Brake(float value);
  void ReleasePedals() override;
  void StartEngine();
  void SeatBelt();
  void ToggleHeadlights();
  void ToggleUpperDipper();
  void SwitchGear();
  void UpdateHeadlightButton(int state);
  void BlinkHeadlightsButton();
  void StopHeadlightBlink();

  // --- Driving controls (ui_controls.cpp) ---
  void UpdateDrive();
  void TurnLeftButton(float value);
  void TurnRightButton(float value);
  void Turn(float amount);
  void Honk();
  void BackCam();
  void NormalCam();

  // --- What the level manager reads (HudLink) ---
  void SetGameWon(bool won) override;
  void SetTimerText(const std::string& text) override;
  bool SteeringAngle(float& angle) const override;
  bool EscapePaused() const override { return IsEscapePause; }
  void SetEscapePaused(bool paused) override { IsEscapePause = paused; }
  engine::Object* CameraButton() const override;

  // The pedal widgets, for the keys and for releasing them with the game.
  DrivingButtons* acceleratorPedal() const;
  DrivingButtons* brakePedal() const;

  // --- Development (ui_play_test.cpp) ---
  // Replaces the player's car with the next model of the test scene's car holder.
  void PlayTest();
  int counter = 0;  // models PlayTest has set down

 private:
  void bindActions();
  void bindMessageActions();
  void bindStatusActions();
  void bindReviveActions();
  void bindCarButtonActions();
  void bindControlActions();
  void setUpCamera();
  void loadFaces();
  void showMessage(std::string_view message, int delaySeconds);
  void refreshCoins();
  void holdLevelMusic(bool hold);
  void refreshReviveOffer();
  void restoreAfterRevive();
  void beginDriving();
  void driveForward(float value);
  void settleBelt();
  void startEngineQuietly();
  bool nightTutorialQuiet() const;
  void payCoins(int amount, std::string_view chinese, std::string_view english);
  // Pays the engine's or the belt's coins unless an earlier drive of this level paid them.
  void payOneOff(OneOffCoins::Kind kind, int amount, std::string_view chinese,
                 std::string_view english);
  // The level this HUD drives (its scene), empty without a level manager.
  std::string levelKey() const;
  void placeControls(bool wheelRight);
  void showScheme(int scheme, bool wheelRight);
  void switchBeamAtStart();
  void playSirenIfPolice();
  // The lessons are "Pravel mode" in the revive events but "Pravel" in the skip event.
  std::string reviveModeWord(bool skipEvent = false) const;
  std::string reviveModeLabel() const;

  NightTutorial* nightTutorial() const;
  GameManager* manager() const;

  int shownCoins_ = -1;
  bool headlightBlinking_ = false;
  bool waitingForVideo_ = false;
};

}  // namespace game
