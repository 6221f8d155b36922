// The level manager's life: creation, the first frame, and its small members.
#include "game/level/game_manager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "game/garage/car_catalogue.h"
#include "game/level/audio_manager.h"
#include "game/rules/main_parker.h"
#include "game/services/ga_helper.h"
#include "game/state/game_constants.h"
#include "game/state/game_data.h"
#include "game/state/prefs.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {

using Mode = ZelGameConstants::ChapterMode;

constexpr Setting<int> kPlayCount{"playcount", 0};
constexpr const char* kTrafficContainer = "TrafficCarsContainer";
constexpr const char* kTrafficManager = "TrafficSystem";
// Lessons that run without AI traffic.
constexpr std::array kQuietLessons{1,  2,  3,  4,  5,  8,  9,  10, 52, 53, 59,
                                   61, 62, 63, 65, 66, 71, 77, 80, 84, 95, 97};

const char* modeWord(Mode mode) {
  switch (mode) {
    case Mode::NIGHT:
      return "Night";
    case Mode::CHALLENGES:
      return "Challenges";
    default:
      return "Pravel";
  }
}

int chapterOf(Mode mode) {
  return mode == Mode::NIGHT ? 3 : (mode == Mode::CHALLENGES ? 2 : 1);
}

}  // namespace

GameManager::GameManager() = default;

GameManager::~GameManager() {
  // Another manager's awake may already have taken the pointer, so only the current owner clears
  // it.
  if (gameManager == this) {
    gameManager = nullptr;
  }
}

// Publishes the manager and resets the per-level flags before start runs. The actions are
// registered here because start schedules "StartAudio" by name.
void GameManager::awake() {
  gameManager = this;
  run.totalCoinsEarnedInThisLevel = 0;
  pickMusic();
  takeLivesFromCatalogue();
  ZelGameConstants::run.gameOverByPedestrian = false;
  run.gameOver = false;
  // Taken before the level pays anything, so it holds the balance the player came in with.
  oldCoinsBalance = ScoreManager::GetCoinBalance();
  ZelGameConstants::run.isPlayingFreeDrive = isFreeMode;
  if (!allParkings.empty() && allParkings.front()) {
    currentParkingspot = &allParkings.front()->object();
  }
  if (GameConstants::run.constants != nullptr) {
    GameConstants::run.constants->currentScene = GameConstants::Scenes::LEVEL_SELECT;
  }
  action("StartAudio", [this](std::string_view) { StartAudio(); });
  action("Next", [this](std::string_view) { Next(); });
  action("gamecomplete", [this](std::string_view) { gamecomplete(); });
  action("StartLevelDelayed1", [this](std::string_view) { startRoutine(StartLevelDelayed1()); });
  action("SaveUnlockedCars", [this](std::string_view) { SaveUnlockedCars(); });
}

void GameManager::pickMusic() {
  music_ = object().get<engine::AudioSource>();
  if (music_ == nullptr) {
    return;
  }
  const AudioManager* shared = AudioManager::aud;
  // With fewer than two shared clips the source keeps the clip it already has.
  if (shared != nullptr && shared->BGAudio.size() > 1) {
    const int count = static_cast<int>(shared->BGAudio.size());
    music_->setClip(shared->BGAudio[static_cast<std::size_t>(world().random().range(0, count))]);
  }
  music_->setSpatialBlend(0);
  music_->setGroup(engine::AudioGroup::Music);
}

// Gives the lives a first value from the chosen car's record, or 0 when there is none. spawnCar
// may set maxDamage again; a multi-parking level skips it and keeps this value.
void GameManager::takeLivesFromCatalogue() {
  const CarDynamicData* catalogue = CarDynamicData::carDynamicData;
  const DynamicCarProperties* record =
      catalogue ? catalogue->FindCar(ZelGameConstants::CurrentCar.get()) : nullptr;
  maxDamage = record ? record->Health : 0;
  currentDamage = maxDamage;
}

// Readies the level in a fixed order: the car comes first because its record can change maxDamage,
// and the snapshot for the result screens comes last, when those figures are settled.
void GameManager::start() {
  auto& zel = ZelGameConstants::run;
  const Mode mode = zel.curMode;
  if (mode == Mode::CHALLENGES || mode == Mode::NIGHT) {
    zel.levelStartTime =
        ZelRunState::Clock::time_point(std::chrono::seconds(world().clock().unixSeconds()));
  }
  if (mode == Mode::NIGHT || mode == Mode::CHALLENGES || mode == Mode::PRAVEL) {
    zel.levelFromWhere = false;
    const std::string number = std::to_string(thisLevelNumber);
    GAHelper::LogEvent(std::string("Start Level ") + modeWord(mode) + " " + number, "Tapped");
    constexpr int kChapterEventEvery = 5;
    // Levels 1, 5 and 10 log this second event; level 7 logs only the one above.
    if (thisLevelNumber == 1 || thisLevelNumber % kChapterEventEvery == 0) {
      GAHelper::LogEvent("Chapter " + std::to_string(chapterOf(mode)) + " Start level " + number,
                         "Tapped");
    }
  }
  if (!multiParkingLevel) {
    spawnCar();
  }
  ZelGameConstants::lastPlayedLevel.write(isFreeMode ? "free" : std::to_string(thisLevelNumber));
  // Refilled after spawnCar, which may have replaced the maxDamage that awake used.
  currentDamage = maxDamage;
  run.levelEnd = false;
  world().setTimeScale(1);
  for (std::size_t i = 0; i < allParkings.size(); ++i) {
    if (allParkings[i]) {
      // Only the spot to reach now is shown.
      allParkings[i]->object().setActive(i == 0);
    }
  }
  // Repeats awake's choice of the first spot and adds the arrow. An empty list, or an empty first
  // entry, leaves both untouched.
  if (!allParkings.empty() && allParkings.front()) {
    moveArrowTo(*allParkings.front());
    currentParkingspot = &allParkings.front()->object();
  }
  kPlayCount.write(kPlayCount.get() + 1);
  // The pause screen is loaded additively, so it can still be there when a level starts.
  if (world().isSceneLoaded("Pause")) {
    world().unloadScene("Pause");
    world().setTimeScale(1);
  }
  gotHitwithAi = false;
  invoke("StartAudio", kMusicDelaySeconds);
  GameConstants::run.citydamage = 0;
  GameConstants::run.signaldemage = 0;
  GameConstants::run.gameplayCount += 1;
  // Hidden but kept in map, so that the HUD's ShowMap can switch it on later.
  if (engine::Object* found = world().find("Map")) {
    map = found;
    found->setActive(false);
  }
  ZelGameConstants::GamePlayCounter.write(ZelGameConstants::GamePlayCounter.get() + 1);
  zel.currentStarCount = 0;
  // Every level is judged on its own rules: a count left over from a lost attempt would lower
  // this one's stars.
  zel.noOfRulesNotFollowed = 0;
  if (!tempCompass) {
    tempCompass = world().find("Compass");
  }
  if (!isFreeMode) {
    restartCompass();
  }
  silenceQuietLesson();
  // Comes after the last setting written above, so one save covers the play counts, the last level
  // and the car choice.
  Prefs::save();
  recordLastLevel();
}

// The lesson numbers count only in PRAVEL mode; a night or challenge level with the same number
// keeps its traffic.
void GameManager::silenceQuietLesson() {
  if (ZelGameConstants::run.curMode != Mode::PRAVEL) {
    return;
  }
  if (std::find(kQuietLessons.begin(), kQuietLessons.end(), thisLevelNumber) ==
      kQuietLessons.end()) {
    return;
  }
  for (const char* name : {kTrafficManager, kTrafficContainer}) {
    if (engine::Object* found = world().find(name)) {
      found->setActive(false);
    }
  }
}

void GameManager::moveArrowTo(const MainParker& spot) {
  if (!arrow) {
    return;
  }
  glm::vec3 above = spot.object().position();
  above.y += kArrowHeight;
  arrow->setPosition(above);
}

// Switching off and on makes the compass start afresh, and leaves it active even if it was
// inactive before.
void GameManager::restartCompass() {
  if (tempCompass) {
    tempCompass->setActive(false);
    tempCompass->setActive(true);
  }
}

// Takes the snapshot again, so the result screens get the figures as they stand at the end, not
// those from start.
void GameManager::onDestroy() {
  recordLastLevel();
}

void GameManager::recordLastLevel() {
  lastLevel.thisLevelNumber = thisLevelNumber;
  lastLevel.nextLevelNumber = nextLevelNumber;
  lastLevel.maxDamage = maxDamage;
  lastLevel.currentDamage = currentDamage;
  lastLevel.totalCoinEarned = totalCoinEarned;
  lastLevel.totalCreditsEarned = totalCreditsEarned;
  lastLevel.totalCreditsDeducted = totalCreditsDeducted;
  lastLevel.isFreeMode = isFreeMode;
}

void GameManager::StartAudio() {
  // Drops a start still pending, so a direct call before the delay is over does not restart the
  // music later.
  cancelInvoke("StartAudio");
  if (music_ != nullptr) {
    music_->setEnabled(true);
    music_->play();
  }
}

// timer counts up and the remainder is cut to whole seconds: with a limit of 120 and 0.5 s
// elapsed, 119 is left. Raising maxTimeInSeconds, as a time-trial revive does, therefore extends
// the clock without touching timer.
void GameManager::settimer() {
  timer += static_cast<float>(world().time().deltaTime);
  timeRemaining = static_cast<int>(static_cast<float>(maxTimeInSeconds) - timer);
}

// Ignores its argument: the pedals are released both on leaving and on coming back.
void GameManager::OnApplicationPause(bool) {
  // The game's own release: it must not start the engine or fine the belt.
  if (HudLink* hud = levelHud()) {
    hud->ReleasePedals();
  }
}

// Needs no running manager; without a current world the answer is false.
bool GameManager::GetLoadedSceneByName(const std::string& name) {
  const engine::World* world = engine::World::current();
  return world != nullptr && world->isSceneLoaded(name);
}

void GameManager::TimeUp() {
  GameData::run.reasonToLose = "Time Up";
  world().loadScene("GameOver");
  // While this is set, the HUD keeps the level music paused even when the app returns to the
  // foreground.
  run.levelEnd = true;
}

// Sends the target's name to the pointer's owner: tempObject, or with manualSelect the container
// child at carCounter.
void GameManager::displayPointer(engine::Object& target) {
  spdlog::info("it came to display");
  engine::Object* owner = tempObject.get();
  if (manualSelect && carsContainer) {
    const auto& slots = carsContainer->children();
    // A negative carCounter becomes a huge index here, so the bounds check below catches it too
    // and nothing is sent.
    const auto index = static_cast<std::size_t>(carCounter);
    owner = index < slots.size() ? slots[index] : nullptr;
  }
  if (owner != nullptr) {
    owner->sendMessage("EnablePointer", target.name());
  }
}

}  // namespace game
