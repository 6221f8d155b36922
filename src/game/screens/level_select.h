#pragma once
// A level list, the seasons chooser and the free-drive chooser: one component for all of them.
// It reads the mode from the game state, starts a level behind the loading overlay (only the
// first few levels while offline), and unlocks the fog and snow lists with coins.
#include <array>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/state/zel_game_constants.h"

namespace engine {
class Object;
class UiText;
}  // namespace engine

namespace game {

class ModeUnlockPopups;

class LevelSelect : public engine::Component {
 public:
  static inline int FreeDriveRestartNumber = 0;  // 1 day, 2 dusk, 3 night, 4 fog, 5 snow
  static constexpr double kLaunchDelay = 0.1;    // scaled seconds before the scenes load

  engine::Ref<engine::UiText> coinBalance;
  engine::Ref<engine::UiText> gracePlayMsg;
  engine::Ref<ModeUnlockPopups> fog;
  engine::Ref<ModeUnlockPopups> snow;

  void awake() override;
  void start() override;
  void update() override;

  void StartLevel(std::string_view levelNo);
  void OpenFreeDrive(int DriveMode);
  void OpenFog();
  void OpenSnow();
  void FogUnlocked();
  void SnowUnlocked();
  void FogLater();
  void SnowLater();
  void FogLaterLocked();
  void SnowLaterLocked();
  void FogCongratsLater();
  void SnowCongratsLater();
  void FogCongratsTryNow();
  void SnowCongratsTryNow();
  void FogOpenStore();
  void SnowOpenStore();
  void OpenStore();
  void SettingsBtn();
  void GarageBtn();
  void BackButton();
  void BackFromSeasons();

  // The level number text of a scene name in the current mode ("Level_1_7" gives "7"); empty
  // for a mode without levels of its own.
  static std::string LevelNumberText(std::string_view levelNo);
  // The environment a level starts in: "roadsigns", "roadsigns_dusk", "roadsigns_night", or
  // empty (a season without levels). `coin` is the launch's draw, 0 or 1.
  static std::string EnvironmentFor(std::string_view levelNo, int coin);
  static void ConfigureSeasonOffer(ModeUnlockPopups& popups, bool fog);

 private:
  engine::Routine startScene(std::string levelno);
  engine::Routine startFreeDrive(int variant);
  void openSeason(bool fog);
  void unlockSeason(bool fog);
  void enterSeason(bool fog);
  void bindButtons();
};

// A level button's look: locked, starred, or the pulsing next level that the list scrolls to.
class LevelStatus : public engine::Component {
 public:
  static constexpr float kButtonSpacing = 90;  // canvas units between level buttons
  int stars = 0;
  int CurrentLevelNumber = 0;
  std::array<engine::Ref<engine::Object>, 3> star;
  engine::Ref<engine::Object> LockImg;
  std::string StarON;
  std::string StarOff;
  engine::Ref<engine::Object> pulse;  // the next level's animated ring

  void start() override;

  // The level number in a button's object name ("Level_12" gives 12); nullopt without one.
  static std::optional<int> NumberOf(std::string_view objectName);
  // Where the list's container goes to show level n as the next level; nullopt: stays.
  static std::optional<glm::vec2> ContainerFor(int n);
  // The container's y in the lists of a mode, wherever the list scrolls to.
  static float ContainerY(ZelGameConstants::ChapterMode mode);
  // Where a mode's list container starts: its first levels in view. A list whose next level is
  // the fourth keeps this position, so it must show the list's start.
  static float ContainerStartX(ZelGameConstants::ChapterMode mode);

 private:
  void lockLook();
  void unlockLook();
};

// Shows the level buttons of a container one after another when it opens.
class AnimatedLevels : public engine::Component {
 public:
  static constexpr std::size_t kSlots = 10;
  static constexpr double kStepSeconds = 0.06;
  std::array<engine::Ref<engine::Object>, kSlots> levels;

  void onEnable() override;

 private:
  engine::Routine appear();
};

}  // namespace game
