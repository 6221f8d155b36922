#pragma once
// Starts, restarts and chains levels and free drive: the environment scene loaded alone, then
// the level scene added on top of it. A persistent service reached as LevelDataManager::instance.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace game {

class LevelDataManager : public engine::Component {
 public:
  static inline LevelDataManager* instance = nullptr;
  static constexpr double kLaunchDelay = 0.1;    // s of game time before the scenes load
  static constexpr int kLastDaylightLesson = 4;  // lessons 1 to 4 always run by day

  // The free-drive variant last started from the level list (1 day, 2 dusk, 3 night); the
  // level-select screen connects it. Unset reads 0, for which a restart does nothing.
  static inline std::function<int()> FreeDriveRestartNumber;

  std::vector<int> levelsToRedirectToChapterSelect;

  ~LevelDataManager() override;
  void awake() override;
  void start() override;

  void RestartLevel(int level);
  void LoadNextLevel(int level);
  void RestartFreeDrive();
  void StartNextLevel(int level);

  // The level scene's name for a level number in the current mode ("Night_1_7").
  static std::string LevelSceneName(int level);

 private:
  engine::Routine loadLevel(std::string number);
  engine::Routine freeDrive(int variant);
  void addLoadingOverlay();
};

}  // namespace game
