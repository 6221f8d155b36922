#pragma once
// The pause overlay "Pause", over a running level: resume, restart, quit to the home screen or
// the level list, the garage (each with its own confirmation), settings, the hand side, tilt
// sensitivity and the two volumes.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
class Slider;
class UiImage;
}  // namespace engine

namespace game {

class Pause : public engine::Component {
 public:
  static inline Pause* pause = nullptr;  // the last overlay; test it for a live object
  static inline bool inPause = false;
  static constexpr int kGaragePictures = 9;

  engine::Ref<engine::Object> pausePanel, reallyWantToQuitPanel, reallyWantToRestartPanel,
      reallyWantToGoToGaragePanel;
  engine::Ref<engine::Object> lhcSelectBtn, lhcSelectedBtn, rhcSelectBtn, rhcSelectedBtn;
  engine::Ref<engine::Slider> sensitivitySlider, sfxSlider, musicSlider;
  engine::Ref<engine::Object> CarUnlockBlip;
  engine::Ref<engine::UiImage> CarOnGarageBtn;
  std::string garagePicturePrefix;  // + "1" .. "9"
  bool OnClickedLevelHome = false;

  ~Pause() override;
  void awake() override;
  void start() override;
  void update() override;

  // A live overlay, if there is one.
  static Pause* live();

  void Resume();
  void Home();
  void LevelSelect();
  void Yes();
  void No();
  void Restart();
  void RestartYes();
  void RestartNo();
  void AskGoToGarage();
  void GoToGarageYes();
  void GoToGarageNo();
  void OpenSettings();
  void SelectControl(int num);
  void ChangeSensitivity();
  void UpdateSFX();
  void UpdateMusic();

  // The replay event's category for the pause and end screens; empty: no event.
  static std::string ReplayCategory(int level);

 private:
  void showHandSide(int drive);
  void bindButtons();
};

}  // namespace game
