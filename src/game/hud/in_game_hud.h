#pragma once
// A level's instruction pages before driving starts: the player leafs through them, the first
// run also chooses the hand the wheel sits in, and then the car camera takes over.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/state/setting.h"

namespace engine {
class Object;
}

namespace game {

class InGameHUD : public engine::Component {
 public:
  static constexpr double kTutorialDelaySeconds = 6.0;
  static constexpr double kMissionStartSeconds = 1.5;
  static constexpr int kControlSetupOffered = 2;

  static constexpr Setting<bool> tutorialCompleted{"tutorialCompleted", false};
  static constexpr Setting<int> InitalControlSetup{"InitalControlSetup", 0};

  std::vector<engine::Ref<engine::Object>> allPages;
  int pageCounter = 0;
  bool isTutorial = false;
  engine::Ref<engine::Object> tutorialObj;
  engine::Ref<engine::Object> freeDriveTextiphone;
  engine::Ref<engine::Object> selectControlPanel;

  InGameHUD();
  void start() override;

  void NextPage();
  void StartGame();
  void StartGameMission();
  void ContinuePressedSelectControlScreen();
  void SelectControl(int num);
  void ShowTutorial();

 private:
  engine::Routine missionStart();
  void showOnly(int page);
  void startCamera();
  void markTimerStart();
};

}  // namespace game
