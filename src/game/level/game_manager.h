#pragma once
// The manager of the running level: one per level scene (and the free-drive scene). It spawns
// the player's car, runs the level's state machine each frame, checks the parking spots in
// order, pays the win and runs the revive offer and the loss.
//
// Reached by every other part as GameManager::gameManager while the level runs. The figures the
// result screens read after the scene is gone are kept in GameManager::lastLevel.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/time/routine.h"
#include "game/level/level_links.h"

namespace engine {
class AudioSource;
class Input;
class Object;
class RigidBody;
}  // namespace engine

namespace game {

class MainParker;

// What the result screens read of the last level once its scene has been replaced.
struct LastLevelRecord {
  int thisLevelNumber = 0;
  int nextLevelNumber = 0;
  int maxDamage = 0;
  int currentDamage = 0;
  int totalCoinEarned = 0;
  int totalCreditsEarned = 0;
  int totalCreditsDeducted = 0;
  bool isFreeMode = false;
};

struct GameManagerRunState {
  bool levelEnd = false;                // the level has ended (won, or out of time)
  bool gameOver = false;                // the result of the level is being processed
  int totalCoinsEarnedInThisLevel = 0;  // star coins of the last win
};

class GameManager : public engine::Component {
 public:
  enum class AllGameStates { WAITING = 0, INGAME, PAUSED, GAMEWIN, GAMELOSE, REVIVE, OTHER };
  enum class allDrives { LEFT_HAND = 0, RIGHT_HAND, ACCELEROMETER, BUTTONS, BUTTONS_RIGHT };
  enum class allDrivesLocal { STEERING = 0, BUTTONS, ACCELEROMETER };

  struct characterSlect {
    bool justin = true;
    bool olivia = false;
    bool micheal = false;
    bool Mia = false;
  };

  // Timings and limits of the level's life.
  static constexpr double kMusicDelaySeconds = 2.0;
  static constexpr double kReviveWindowSeconds = 7.0;  // level time
  static constexpr float kStopDrag = 250.0f;           // 1/s: the car stops dead and stays put
  static constexpr float kStopAngularDrag = 200.0f;    // 1/s
  static constexpr float kDragRampPerSecond = 100.0f;  // the closing ramp, up to kStopDrag
  static constexpr float kStoppedSpeed = 0.2f;         // m/s: a parking spot counts below it
  static constexpr float kArrowHeight = 5.0f;          // m above the current spot
  static constexpr float kSpawnLift = 0.55f;           // m above the spawn slot
  static constexpr const char* kDefaultCar = "Ford_Mustang";

  static inline GameManager* gameManager = nullptr;
  static inline GameManagerRunState run;
  static inline LastLevelRecord lastLevel;

  GameManager();
  ~GameManager() override;

  // Settings made on the object in each level scene.
  int maxTimeInSeconds = 120;
  bool isFirstLevel = false;
  std::vector<engine::Ref<MainParker>> allParkings;  // in the order they must be reached
  engine::Ref<engine::Object> arrow;
  std::string startupText;
  bool hasTimer = false;
  bool isTimetrial = false;
  engine::Ref<engine::Object> tt;  // the time-trial relay: "carchanging" with the spot count
  bool isRaining = false;
  bool isFreeMode = false;
  bool hasInstructor = false;
  // Instructor pictures a level may hand to the HUD at its start (paths; empty: none).
  std::string normalInstructorImage;
  std::string happyInstructorImage;
  std::string angryInstructorImage;
  int thisLevelNumber = 1;
  int nextLevelNumber = 2;
  bool multiParkingLevel = false;
  engine::Ref<engine::Object> switchCar;  // answers "Switch" in a multi-car level
  int totalNoOfRules = 0;
  engine::Ref<engine::Object> carsContainer;  // its first child is the player's spawn slot
  bool manualSelect = false;
  int carCounter = 0;
  engine::Ref<engine::Object> tempObject;  // the reverse pointer's owner
  characterSlect CompanionSelect;

  // Run-time state.
  int maxDamage = 3;
  int currentDamage = 5;
  AllGameStates currentGameState = AllGameStates::WAITING;
  int timeRemaining = 0;
  int timeToStartGame = 0;
  float timer = 0;
  allDrives currentDrive = allDrives::LEFT_HAND;
  allDrivesLocal currentDriveLocal = allDrivesLocal::STEERING;
  float buttonSensitivity = 0;
  int notificationTime = 5;
  bool ignoredRule = false;
  bool gotHitwithAi = false;
  int successCount = 0;
  int currentParkingNumber = 0;
  int carNumber = 0;
  int oldCoinsBalance = 0;
  int totalCoinEarned = 0;
  int totalCreditsEarned = 0;
  int totalCreditsDeducted = 0;
  int starCollectedInFreeDrive = 0;
  float reviveStartTimer = 0;
  bool addedNewHud = false;
  engine::Ref<engine::Object> currentParkingspot;
  engine::Ref<engine::Object> temp_ref_obj;
  engine::Ref<engine::Object> tempCompass;
  engine::Ref<engine::Object> map;
  engine::Ref<CarLink> myCar;
  engine::Ref<engine::RigidBody> myCarRigidbody;

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  // Parking progress: spot n reports itself (its index in allParkings).
  void Parked(int parkingNumber, const std::string& message, bool isCheckpoint);
  void displayPointer(engine::Object& target);
  // The win's rule score: 2 when more than half the rules were followed, else 1.
  int StarCalculatorBasedOnRulesFollowed() const;

  // The revive offer's answers. A coin revive is refused (false) when the balance is short.
  bool ReviveUsingCoins();
  void ReviveFromVideo();
  void DeclineRevive();
  // Level seconds left in the revive window (0 outside it), and the same as a share of it.
  double ReviveSecondsLeft() const;
  float ReviveClockFill() const;

  void StartAudio();

  // Members for scene buttons and animations; no code of the game calls them.
  void Next();                           // adds the loading overlay
  void gamecomplete();                   // the same as Next
  engine::Routine StartLevelDelayed1();  // 1 s later, adds the scene built as nextLevelNumber
  void SaveUnlockedCars();
  static int totalstarsachieved() { return 0; }
  // Counts one more achievement in the store; the answer is {"Properties:": the new count}.
  static std::map<std::string, std::string> achievementcount();
  // Analytics labels: of the time since the level was loaded ("0 - 30" ... "300+") and of a
  // star count ("0", "1 - 3" ... "40+").
  std::string GetDuration() const;
  static std::string GetCollectedStarsRange(int stars);
  void TimeUp();
  void settimer();
  // The application went to the background or came back.
  void OnApplicationPause(bool paused);
  static bool GetLoadedSceneByName(const std::string& name);

 private:
  void pickMusic();
  void takeLivesFromCatalogue();
  void spawnCar();
  void placeCar(const std::string& name);
  void silenceQuietLesson();
  void moveArrowTo(const MainParker& spot);
  void restartCompass();

  void stepWaiting(engine::Input* input);
  void stepInGame(engine::Input* input);
  void steer(engine::Input* input);
  void turnSteeringWheel(bool limited);
  void runClock();
  void stepWin();
  void stepLose();
  void stepRevive();
  void stepClosing();
  void rampDrag();
  void recordLastLevel();

  bool spotDone(int index) const;
  void retire(int index);
  void advanceTo(int next, bool fullHandOver);
  void acceptParking(int n, const std::string& message);
  void acceptCheckpoint(int n, const std::string& message);
  void winIfAllDone();

  void payWin(int stars);
  void unlockNext();
  void restoreLives();

  engine::AudioSource* music_ = nullptr;
  bool foreground_ = true;
};

}  // namespace game
