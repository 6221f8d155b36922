#pragma once
// The settings overlay "Settings", over the home screen, a level list, the pause overlay or a
// result screen: the control scheme and hand side, tutorials, the instructor, sound, the manual
// gearbox, the revive switch and the outside links. Opened over a paused level it keeps the
// level paused and gives the pause overlay back when it closes.
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Button;
class Object;
class Slider;
class Toggle;
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class Settings : public engine::Component {
 public:
  static inline Settings* settings = nullptr;
  static constexpr double kControlsTabDelay = 0.7;  // scaled seconds

  engine::Ref<engine::Object> controlsPanel, tutorialsPanel, selectInstructorPanel, audioPanel;
  engine::Ref<engine::Button> ControlPanelButton, TutorialPanelButton, InstructorPanelButton;
  engine::Ref<engine::UiText> SelectInstructor;  // the instructor tab's label
  engine::Ref<engine::Button> RHC, RightHandButtonSelect, RHCTilt;
  engine::Ref<engine::Button> LHC, LeftHandButtonSelect, LHCTilt;
  engine::Ref<engine::Toggle> flipControlsToggle;
  engine::Ref<engine::UiImage> buttonControlsImage, steeringCongrolImage, tiltCongrolImage;
  std::string leftButton, rightButton, leftSteering, rightSteering, leftTilt, rightTilt;
  engine::Ref<engine::Object> leftHandPanel, rightHandPanel, tiltPanel;
  engine::Ref<engine::Object> Manual_on, Manual_off;
  engine::Ref<engine::Slider> tiltSensitivitySlider, volumeController, sfxSlider, musicSlider;
  engine::Ref<engine::Button> audioButton;
  std::string audioOnButton, audioMuteButton;
  engine::Ref<engine::UiImage> switchButton;
  engine::Ref<engine::UiText> reviveText;  // "ON" or "OFF" on the switch
  engine::Ref<engine::Object> icloudText;
  engine::Ref<engine::Button> moreGamesButton, shareButton, privacyButton;

  ~Settings() override;
  void awake() override;
  void start() override;
  void update() override;

  void GoBack();
  void ShowControlsPanel();
  void ShowTutorials();
  void ShowInstructorSelect(bool show);
  void ShowSharePanel();
  void FlipControls();
  void SelectLHC();
  void SelectRHC();
  void SelectButtons();
  void SelectButtonsRight();
  void SelectAccelerometer();
  void SelectRightHandControls();
  void SelectLeftHandControls();
  void SelectTiltControls();
  void MaultransmissionBtn();
  void ShowAudioPanel();
  void ChangeAudioVolume();
  void UpdateSFX();
  void UpdateMusic();
  void ChangeSensitivity();
  void SwitchRevive();
  void MoreGames();
  void OnFacebook();
  void OnTwitter();
  void ShowEmailComposer();
  void WhatsappShare();
  void PrivacyPolicyPressed();
  void OnGameCenter();

  // The outside addresses the links open, built from the address settings.
  static std::string MoreGamesAddress();
  static std::string SharerAddress(std::string_view feed);
  static std::string EmailAddress();
  static std::string WhatsappAddress();

 private:
  // Ends the opening: the level under a pause stays paused and the delayed tab switch is dropped.
  void settleOpening();
  void setSchemeButtons(engine::Button* chosen, std::initializer_list<engine::Button*> others);
  void applyDriveTable();
  void applyRevive();
  void showDetail(engine::Object* shown);
  void bindButtons();
  bool offlineAlert();
};

// Applies the stored music or effects volume (0 to 6, heard as value / 6) to audio sources.
class ControlMusic : public engine::Component {
 public:
  void start() override { UpdateVolume(); }
  void UpdateVolume();
  static void UpdateAll(engine::World& world);
};

class ControlSFX : public engine::Component {
 public:
  void awake() override { UpdateVolume(); }
  void UpdateVolume();
  static void UpdateAll(engine::World& world);
};

}  // namespace game
