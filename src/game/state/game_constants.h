#pragma once
// The older holder of game-wide state that the level, rule and camera code still use beside
// ZelGameConstants: a few stored settings, the per-level rule and collision counters, the revive
// switch, the legacy screen markers and the screen size class of the device.
//
// One object is held for the whole run (run.constants); the app creates it with the first
// scene and calls Awake() and Start() as the scene would. A later duplicate's Awake() returns
// false and its owner destroys it.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "game/state/setting.h"
#include "platform/device.h"

namespace game {

class GameConstants;

// The display in pixels and dots per inch of each axis.
struct ScreenMetrics {
  float widthPixels = 0;
  float heightPixels = 0;
  float xdpi = 0;
  float ydpi = 0;
  static ScreenMetrics of(const platform::DeviceInfo& device);
};

struct GameConstantsRunState {
  GameConstants* constants = nullptr;  // the held object
  int signaldemage = 0;                // rule violations of the current level
  int citydamage = 0;                  // collisions of the current level
  bool isReviveOn = false;             // running out of lives does not end the level at once
  int gameplayCount = 0;
  int gamesPlayed = 0;
  int restartCount = 0;
  int maxRestartForNextEnable = 1;
  int popupNumber = 0;
  int themeNumber = 0;  // 0, 1 or 10
  std::string fromScreen;
  bool comingFromCarUnlockPopUp = false;
  int carCounterOverride = 0;
  bool homeFromLevelEnd = false;
  std::string currentNotificationText;
  std::string newCarAvailable = "You have unlocked a new car!";
  std::string newChapterAvailabel = "You have unlocked a new chapter!";
  float tiltSensitivity = 1;  // legacy; the driving code uses the tilt step instead
  ScreenMetrics metrics;
  float screenWidth = 0;      // inches
  float screenHeight = 0;     // inches
  double androidDevSize = 0;  // diagonal in inches
  bool isAndroidPhone = false;
};

class GameConstants {
 public:
  enum class Scenes { MAIN_MENU = 0, LEVEL_SELECT, CAR_SELECT, MODE_SELECT, FREE, INTRO };
  enum class Modes {
    Licence_test = 0,
    Parking_garage,
    Car_test,
    City_test,
    Snow,
    Rain,
    Road_Signs,
    Free,
    New_City1,
    New_City2,
    New_City3,
  };
  enum class Scenario { Night = 0, Day, open, None };

  static constexpr Setting<int> camCounter{"cam", 0};  // 0 chase, 1 driver's seat, 2 inside
  static constexpr Setting<int> collectedStars{"coll stars", 0};
  static constexpr Setting<int> instructor{"instructor", -1};
  static constexpr Setting<bool> dynamic_rateus{"dynamic_rateus", true};
  static constexpr Setting<bool> ShowNewxCarBlip{"ShowNewxCarBlip", false};
  static constexpr Setting<bool> ShowNewChapterBlip{"ShowNewChapterBlip", true};
  static constexpr Setting<int> OfferwallStars{"offerwall stars", 0};
  static constexpr Setting<int> RewardedStars{"rewardedStars", 5};
  static constexpr Setting<std::string> feedbackstring{"feedbacktext",
                                                       "LIKE THE GAME?\nTELL US MORE!"};
  static constexpr Setting<bool> isBannerOnFromBack{"BannerOnBack", true};

  // Keys written without a save of their own; they become durable with the next save.
  static constexpr std::string_view KEY_SESSIONCOUNT = "sessioncount";
  static constexpr std::string_view KEY_USERID = "userid";
  static constexpr std::string_view KEY_ONCERATEPOPEDUP = "OnceRatePopedUp";
  static constexpr std::string_view KEY_GAMEPLAYCOUNT = "gameplaycount";
  static constexpr std::string_view KEY_SENSITIVITY = "sensitivity";

  using ScreenMetrics = game::ScreenMetrics;
  using RunState = GameConstantsRunState;
  static inline RunState run;

  // Markers of the legacy end panel, the city streaming and the cameras.
  Scenes currentScene = Scenes::MAIN_MENU;
  Modes currentMode = Modes::Licence_test;
  Scenario currentScenario = Scenario::Night;
  // The car's state kept across a streamed change of city part.
  bool keepPlayerStats = false;
  glm::vec3 playerPos{0};
  glm::vec3 playerRot{0};  // degrees
  glm::vec3 cameraPos{0};
  glm::vec3 cameraRot{0};       // degrees
  glm::vec3 playerVelocity{0};  // m/s
  bool authenticated = false;
  bool externalLinkclicked = false;
  int isReviveOnFromServer = 1;
  int isBannerFromServer = 1;

  GameConstants() = default;
  ~GameConstants();
  GameConstants(const GameConstants&) = delete;
  GameConstants& operator=(const GameConstants&) = delete;

  // Creation steps. True when this object became the held one; false for a duplicate, which
  // still counts a session and reads the metrics, and which its owner then destroys.
  bool Awake(const ScreenMetrics& metrics);
  // Before the first frame of the held object: the install's id is made once, from 128 random
  // bits, and kept under "userid".
  void Start(const std::function<std::uint64_t()>& randomBits);

  void OnApplicationFocus(bool focus) { externalLinkclicked = !focus; }
  void OnEnable() { externalLinkclicked = false; }
  void playerAuthenticated() { authenticated = true; }
  static void ShowNotification(std::string_view text) { run.currentNotificationText = text; }

  // Diagonal of 6 inches or less; false when the metrics are unknown.
  static bool IsAndroidPhone();
  // "androidPhone", "androidTAB7inches", "androidTAB10inches" or "checkforkindle".
  static std::string androidDevType();
  // Adds the stored play count to the run's count, stores the sum and returns it.
  static int gamePlayCount();
  // Marks that the review prompt was asked for, and asks the platform for it.
  static void ShowRateUsPopUp();

  static void resetStatics() { run = RunState{}; }

 private:
  static double screenDiagonal();
};

}  // namespace game
