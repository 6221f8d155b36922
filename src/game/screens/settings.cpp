/*
 * Runs the settings overlay. On start it fills the widgets from stored values, takes over from an
 * open pause screen and schedules the controls tab. Each button's action then writes its choice to
 * the settings and, where driving is affected, has the HUD lay itself out again. Every frame
 * update repaints the tabs and the chosen-scheme frames from the state of the panels and buttons,
 * so the actions need not do it. GoBack brings back the pause screen for a running level and
 * unloads the overlay.
 */
#include "game/screens/settings.h"

#include "engine/audio/audio_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_style.h"
#include "engine/ui/ui_text.h"
#include "game/level/game_manager.h"
#include "game/screens/actions.h"
#include "game/screens/outside_addresses.h"
#include "game/screens/pause.h"
#include "game/screens/screen_helpers.h"
#include "game/screens/screen_links.h"
#include "game/screens/screen_settings.h"
#include "game/services/ad_show.h"
#include "game/services/ga_helper.h"
#include "game/state/game_constants.h"
#include "game/state/prefs.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {
// Accepts null, so the button lists below can include buttons that the scene leaves out.
void interactable(engine::Button* button, bool value) {
  if (button != nullptr) {
    button->setInteractable(value);
  }
}
// Asks for activity in the whole hierarchy, unlike shown(), which looks at the object's own
// switch.
bool isOpen(const engine::Ref<engine::Object>& object) {
  return object && object->activeInHierarchy();
}
void setDrive(GameManager::allDrives drive) {
  if (GameManager::gameManager != nullptr) {
    GameManager::gameManager->currentDrive = drive;
  }
}
// The car's name is part of the key, so each car keeps its own tilt sensitivity.
std::string sensitivityKey() {
  return std::string(ZelGameConstants::KEY_SENSITIVITY) + ZelGameConstants::CurrentCar.get();
}
// Without an audio system the volume counts as 1, so the audio button shows its "on" picture.
float masterVolume(engine::World& world) {
  auto* audio = world.system<engine::AudioSystem>();
  return audio != nullptr ? audio->volume() : 1.0f;
}
void setMasterVolume(engine::World& world, float volume) {
  if (auto* audio = world.system<engine::AudioSystem>()) {
    audio->setVolume(volume);
  }
}
constexpr glm::vec4 kReviveOn{0.22f, 0.72f, 0.35f, 1};
constexpr glm::vec4 kReviveOff{0.85f, 0.22f, 0.2f, 1};
constexpr glm::vec4 kOpenTab{0.30f, 0.31f, 0.35f, 1};      // lighter than the raised asphalt
constexpr glm::vec4 kClosedTab = engine::style::kAsphalt;  // the card's own colour
}  // namespace

Settings::~Settings() {
  // The pointer is cleared only while it still refers to this object; a later instance may already
  // have replaced it in awake.
  if (settings == this) {
    settings = nullptr;
  }
}

void Settings::awake() {
  settings = this;
  bindButtons();
  // Bound apart from the table because it takes an argument. Only "0" hides the panel; any other
  // text, even an empty one, shows it.
  action("ShowInstructorSelect",
         [this](std::string_view show) { ShowInstructorSelect(show != "0"); });
}

void Settings::bindButtons() {
  bindActions<Settings>(*this, {{"GoBack", &Settings::GoBack},
                                {"ShowControlsPanel", &Settings::ShowControlsPanel},
                                {"ShowTutorials", &Settings::ShowTutorials},
                                {"ShowSharePanel", &Settings::ShowSharePanel},
                                {"FlipControls", &Settings::FlipControls},
                                {"SelectLHC", &Settings::SelectLHC},
                                {"SelectRHC", &Settings::SelectRHC},
                                {"SelectButtons", &Settings::SelectButtons},
                                {"SelectButtonsRight", &Settings::SelectButtonsRight},
                                {"SelectAccelerometer", &Settings::SelectAccelerometer},
                                {"SelectRightHandControls", &Settings::SelectRightHandControls},
                                {"SelectLeftHandControls", &Settings::SelectLeftHandControls},
                                {"SelectTiltControls", &Settings::SelectTiltControls},
                                {"MaultransmissionBtn", &Settings::MaultransmissionBtn},
                                {"ShowAudioPanel", &Settings::ShowAudioPanel},
                                {"ChangeAudioVolume", &Settings::ChangeAudioVolume},
                                {"UpdateSFX", &Settings::UpdateSFX},
                                {"UpdateMusic", &Settings::UpdateMusic},
                                {"ChangeSensitivity", &Settings::ChangeSensitivity},
                                {"SwitchRevive", &Settings::SwitchRevive},
                                {"MoreGames", &Settings::MoreGames},
                                {"OnFacebook", &Settings::OnFacebook},
                                {"OnTwitter", &Settings::OnTwitter},
                                {"ShowEmailComposer", &Settings::ShowEmailComposer},
                                {"WhatsappShare", &Settings::WhatsappShare},
                                {"PrivacyPolicyPressed", &Settings::PrivacyPolicyPressed},
                                {"OnGameCenter", &Settings::OnGameCenter}});
}

// The order matters in several places: the pause screen is handled before the controls tab is
// scheduled, and the drive table is applied before FlipControls reads the toggle.
void Settings::start() {
  if (sfxSlider) {
    sfxSlider->setValue(ZelGameConstants::sfx.get(), false);
  }
  if (musicSlider) {
    musicSlider->setValue(ZelGameConstants::music.get(), false);
  }
  applyRevive();
  show(icloudText, false);
  if (Pause* open = Pause::live()) {
    open->Resume();
    SetLevelAudio(false);
    // Set after Resume, so whatever Resume does to the flag, settleOpening finds it true and stops
    // the level's time.
    Pause::inPause = true;
  }
  // settleOpening cancels this call when the player picks a tab first.
  invoke("ShowControlsPanel", kControlsTabDelay);
  if (LevelManagerExists()) {
    ShowHudControls(false);
  }
  // Sets the toggle from the stored drive, which FlipControls then reads and writes back. In the
  // other order the toggle's scene state would overwrite the stored drive: a stored 1 would become
  // 2 if the toggle started off.
  applyDriveTable();
  FlipControls();
  if (audioButton) {
    if (auto* image = audioButton->object().get<engine::UiImage>()) {
      image->spritePath = masterVolume(world()) != 0 ? audioOnButton : audioMuteButton;
    }
  }
  // A car without a stored value starts at 3. The fraction is dropped, as in ChangeSensitivity.
  ZelGameConstants::run.tiltSensitivity =
      static_cast<int>(Prefs::store().getFloat(sensitivityKey(), 3));
  if (tiltSensitivitySlider) {
    tiltSensitivitySlider->setValue(static_cast<float>(ZelGameConstants::run.tiltSensitivity),
                                    false);
  }
  // Two objects picture the one setting, so exactly one of them should be on; MaultransmissionBtn
  // keeps the same rule.
  const bool manual = ZelGameConstants::IsManualTransmission.get();
  show(Manual_on, manual);
  show(Manual_off, !manual);
  // Outside links answer only when they have an address.
  const auto& addresses = OutsideAddresses::get();
  interactable(moreGamesButton.get(), !addresses.moreGames.empty());
  interactable(shareButton.get(), !addresses.storePage.empty());
  interactable(privacyButton.get(), !addresses.privacyPolicy.empty());
  // Stays true until GoBack clears it.
  ZelGameConstants::run.SettingsOpen = true;
}

// Finds the button that matches the stored drive and control and makes it the one that cannot be
// pressed. Drive 1 with control 1 picks the left buttons scheme, leaving the other three
// pressable.
void Settings::applyDriveTable() {
  const int drive = ScreenSettings::drive.get();
  const int control = ZelGameConstants::CurrentControl.get();
  engine::Button* lhc = LHC.get();
  engine::Button* rhc = RHC.get();
  engine::Button* leftButtons = LeftHandButtonSelect.get();
  engine::Button* rightButtons = RightHandButtonSelect.get();
  if (drive == 1 || drive == 2) {
    engine::Button* chosen = nullptr;
    if (control == 0) {
      chosen = drive == 1 ? lhc : rhc;
    } else if (control == 1) {
      chosen = drive == 1 ? leftButtons : rightButtons;
    }
    // Control 2 has no button among these four, so chosen is null and all of them become
    // pressable. Any other control value leaves them as they are.
    if (control >= 0 && control <= 2) {
      for (engine::Button* button : {lhc, rhc, leftButtons, rightButtons}) {
        interactable(button, button != chosen);
      }
    }
    if (flipControlsToggle) {
      flipControlsToggle->setIsOn(drive == 1, false);
    }
  } else if (drive == 3 || drive == 4) {
    interactable(lhc, true);
    interactable(rhc, true);
  }
}

void Settings::update() {
  // A tab's two looks. "white" is the open tab: raised, white words and a yellow bar under
  // them; "yellow" a closed one: flat on the card, yellow words.
  auto sprite = [](const engine::Ref<engine::Button>& button, const std::string& path) {
    if (!button) {
      return;
    }
    const bool open = path == "white";
    if (auto* image = button->object().get<engine::UiImage>()) {
      image->color = open ? kOpenTab : kClosedTab;
    }
    engine::Object* words = button->object().findChild("Label");
    if (auto* text = words != nullptr ? words->get<engine::UiText>() : nullptr) {
      text->color = open ? engine::style::kWhite : engine::style::kSignalYellow;
    }
    // The label and the bar are found by child name; a tab lacking either simply goes without that
    // part of the look.
    if (engine::Object* bar = button->object().findChild("Underline")) {
      bar->setActive(open);
    }
  };
  auto label = [this](glm::vec4 color) {
    if (SelectInstructor) {
      SelectInstructor->color = color;
    }
  };
  // The chosen scheme cannot be pressed; its frame says so.
  for (const auto& scheme : {RHC, RightHandButtonSelect, RHCTilt}) {
    // The frame follows the button's own state each frame, so an action only has to make its
    // scheme unpressable.
    if (engine::Object* chosen = scheme ? scheme->object().findChild("Chosen") : nullptr) {
      chosen->setActive(!scheme->interactable());
    }
  }
  // The first open panel in this order decides the look. When none of the three is open, as can
  // happen after ShowSharePanel, the tabs keep their last look.
  if (isOpen(controlsPanel)) {
    sprite(ControlPanelButton, "white");
    sprite(TutorialPanelButton, "yellow");
    sprite(InstructorPanelButton, "yellow");
    label(engine::style::kSignalYellow);
  } else if (isOpen(tutorialsPanel)) {
    sprite(ControlPanelButton, "yellow");
    sprite(TutorialPanelButton, "white");
    sprite(InstructorPanelButton, "yellow");
    label(engine::style::kSignalYellow);
  } else if (isOpen(selectInstructorPanel)) {
    sprite(ControlPanelButton, "yellow");
    sprite(TutorialPanelButton, "yellow");
    sprite(InstructorPanelButton, "white");
    label(engine::style::kWhite);
  }
}

void Settings::GoBack() {
  // start resumed the pause screen it found, so a running level needs a new one on the way out.
  if (LevelRunning()) {
    world().loadScene("Pause", engine::LoadMode::Additive);
  }
  ZelGameConstants::run.SettingsOpen = false;
  if (world().activeScene() == "ChapterSelect") {
    AdShow::AdHome();
  } else {
    AdShow::AdInGame();
  }
  // The unload comes last, after every step that still uses this object and its world.
  world().unloadScene("Settings");
}

// Shared by the calls that open a tab. It stops the level's time again and drops the delayed
// opening, which would otherwise switch the tab back to controls.
void Settings::settleOpening() {
  if (LevelManagerExists() && Pause::inPause) {
    world().setTimeScale(0);  // the level stays paused while settings are open
  }
  cancelInvoke("ShowControlsPanel");
}

void Settings::ShowControlsPanel() {
  show(selectInstructorPanel, false);
  show(controlsPanel, true);
  show(tutorialsPanel, false);
  show(audioPanel, false);
  settleOpening();
}

// A tab the player picks before the opening's delayed call must not be switched back by it.
void Settings::ShowTutorials() {
  settleOpening();
  show(selectInstructorPanel, false);
  show(tutorialsPanel, true);
  show(controlsPanel, false);
  show(audioPanel, false);
  GAHelper::LogEvent("Select Tutorial", "Tapped");
}

void Settings::ShowInstructorSelect(bool showIt) {
  // Hiding leaves the other panels and the delayed opening untouched, so nothing is shown in its
  // place.
  if (showIt) {
    settleOpening();
    show(tutorialsPanel, false);
    show(controlsPanel, false);
  }
  show(selectInstructorPanel, showIt);
}

void Settings::ShowSharePanel() {
  settleOpening();
  show(controlsPanel, false);
  show(tutorialsPanel, false);
  show(audioPanel, false);
}

// Serves both the toggle's action and start. It takes the side from the toggle, swaps the
// pictures, stores the side and then marks the scheme in use.
void Settings::FlipControls() {
  // A missing toggle counts as off, which means the right-hand layout.
  const bool left = flipControlsToggle && flipControlsToggle->isOn();
  auto picture = [](const engine::Ref<engine::UiImage>& image, const std::string& path) {
    // An empty path keeps the picture that the image already has.
    if (image && !path.empty()) {
      image->spritePath = path;
    }
  };
  picture(buttonControlsImage, left ? leftButton : rightButton);
  picture(steeringCongrolImage, left ? leftSteering : rightSteering);
  picture(tiltCongrolImage, left ? leftTilt : rightTilt);
  ScreenSettings::drive.set(left ? 1 : 2);
  ZelGameConstants::ControlsFlipped.set(left);
  // Marks one of the same three buttons whose frames update draws: 0 is RHC, 1 the right buttons,
  // 2 tilt. Other values change nothing.
  const int control = ZelGameConstants::CurrentControl.get();
  if (control == 0) {
    setSchemeButtons(RHC.get(), {RightHandButtonSelect.get(), RHCTilt.get()});
  } else if (control == 1) {
    setSchemeButtons(RightHandButtonSelect.get(), {RHC.get(), RHCTilt.get()});
  } else if (control == 2) {
    setSchemeButtons(RHCTilt.get(), {RHC.get(), RightHandButtonSelect.get()});
  }
  static constexpr const char* kLeftEvents[] = {"Controls Selected - Touch - LHD (Settings menu)",
                                                "Controls Selected - Buttons - LHD (Settings menu)",
                                                "Controls Selected - Tilt LHD(Settings menu)"};
  // The control value is the index into the three event names, so the range test also guards the
  // array. The right-hand layout logs nothing here.
  if (left && control >= 0 && control <= 2) {
    GAHelper::LogEvent(kLeftEvents[control], "Tapped");
  }
  // Comes after the settings are stored, because the HUD lays itself out from the stored choices.
  RelayHud();
}

// Keeps the rule that the scheme in use is the one that cannot be pressed. Buttons left out of the
// list keep their state.
void Settings::setSchemeButtons(engine::Button* chosen,
                                std::initializer_list<engine::Button*> others) {
  interactable(chosen, false);
  for (engine::Button* button : others) {
    interactable(button, true);
  }
}

// Picks control 0 on the left side. The choice is stored in any scene, while the level's
// currentDrive is changed only when a level manager exists.
void Settings::SelectLHC() {
  setSchemeButtons(LHC.get(), {RHC.get(), LeftHandButtonSelect.get(), RightHandButtonSelect.get()});
  ScreenSettings::drive.set(1);
  Prefs::save();
  ZelGameConstants::CurrentControl.set(0);
  GAHelper::LogEvent("Controls Selected - Touch - LHD (Settings menu)", "Tapped");
  if (LevelManagerExists()) {
    setDrive(GameManager::allDrives::LEFT_HAND);
    RelayHud();
  }
}

// Shares control 0 with SelectLHC; in a level the two differ by the drive they hand to the
// manager.
void Settings::SelectRHC() {
  setSchemeButtons(RHC.get(), {LHC.get(), LeftHandButtonSelect.get(), RightHandButtonSelect.get(),
                               RHCTilt.get()});
  Prefs::save();
  ZelGameConstants::CurrentControl.set(0);
  GAHelper::LogEvent("Controls Selected - Touch - RHD (Settings menu)", "Tapped");
  if (LevelManagerExists()) {
    setDrive(GameManager::allDrives::RIGHT_HAND);
    RelayHud();
  }
}

// Picks control 1 with the left-hand drive. SelectButtonsRight stores the same control value and
// differs in the drive given to the level.
void Settings::SelectButtons() {
  setSchemeButtons(LeftHandButtonSelect.get(),
                   {LHC.get(), RHC.get(), RightHandButtonSelect.get(), RHCTilt.get()});
  Prefs::save();
  ZelGameConstants::CurrentControl.set(1);
  GAHelper::LogEvent("Controls Selected - Buttons - RHD (Settings menu)", "Tapped");
  if (LevelManagerExists()) {
    setDrive(GameManager::allDrives::LEFT_HAND);
    RelayHud();
  }
}

void Settings::SelectButtonsRight() {
  setSchemeButtons(RightHandButtonSelect.get(),
                   {LHC.get(), RHC.get(), LeftHandButtonSelect.get(), RHCTilt.get()});
  Prefs::save();
  ZelGameConstants::CurrentControl.set(1);
  if (LevelManagerExists()) {
    setDrive(GameManager::allDrives::RIGHT_HAND);
    RelayHud();
  }
}

// Tilt is control 2 and has a drive value of its own, ACCELEROMETER, instead of a left or right
// one.
void Settings::SelectAccelerometer() {
  setSchemeButtons(RHCTilt.get(),
                   {LHC.get(), RHC.get(), LeftHandButtonSelect.get(), RightHandButtonSelect.get()});
  Prefs::save();
  ZelGameConstants::CurrentControl.set(2);
  if (LevelManagerExists()) {
    RelayHud();
    setDrive(GameManager::allDrives::ACCELEROMETER);
  }
}

// Compares pointers, so at most the requested panel stays on and the others are hidden. A null
// argument hides all three, since show skips a missing panel.
void Settings::showDetail(engine::Object* shown) {
  for (const auto& panel : {rightHandPanel, leftHandPanel, tiltPanel}) {
    show(panel, panel.get() == shown);
  }
}
void Settings::SelectRightHandControls() {
  showDetail(rightHandPanel.get());
}
void Settings::SelectLeftHandControls() {
  showDetail(leftHandPanel.get());
}
void Settings::SelectTiltControls() {
  showDetail(tiltPanel.get());
}

void Settings::MaultransmissionBtn() {
  GAHelper::LogEvent("Controls Selected - Touch - MD (Settings menu)", "Tapped");
  // The new value is the opposite of the stored one, so each press flips the setting.
  const bool manual = !ZelGameConstants::IsManualTransmission.get();
  ZelGameConstants::IsManualTransmission.set(manual);
  show(Manual_on, manual);
  show(Manual_off, !manual);
  GAHelper::LogEvent(manual ? "MD - ON (Settings Menu)" : "MD - OFF (Settings Menu)", "Tapped");
  if (LevelManagerExists()) {
    RelayHud();
  }
}

// Flips the master volume between silent and full; no panel is opened. The earlier level is not
// remembered: 0.4 goes to 0 and the next press gives 1.
void Settings::ShowAudioPanel() {
  const bool mute = masterVolume(world()) != 0;
  setMasterVolume(world(), mute ? 0.0f : 1.0f);
  if (audioButton) {
    if (auto* image = audioButton->object().get<engine::UiImage>()) {
      image->spritePath = mute ? audioMuteButton : audioOnButton;
    }
  }
  GAHelper::LogEvent(mute ? "Sound OFF" : "Sound ON", "Tapped");
  Prefs::save();
}

void Settings::ChangeAudioVolume() {
  if (volumeController) {
    setMasterVolume(world(), volumeController->value());
  }
}

// The slider's value is stored first, so that the sound controls refreshed afterwards can read the
// new level. The refresh runs even without a slider.
void Settings::UpdateSFX() {
  if (sfxSlider) {
    ZelGameConstants::sfx.set(sfxSlider->value());
  }
  ControlSFX::UpdateAll(world());
}

// Works like UpdateSFX, with the music setting and its own controls.
void Settings::UpdateMusic() {
  if (musicSlider) {
    ZelGameConstants::music.set(musicSlider->value());
  }
  ControlMusic::UpdateAll(world());
}

void Settings::ChangeSensitivity() {
  if (!tiltSensitivitySlider) {
    return;
  }
  // The cast drops the fraction, so a slider at 4.7 gives 4. That whole number is both used in
  // this run and stored for the current car.
  ZelGameConstants::run.tiltSensitivity = static_cast<int>(tiltSensitivitySlider->value());
  Prefs::store().setFloat(sensitivityKey(),
                          static_cast<float>(ZelGameConstants::run.tiltSensitivity));
  Prefs::save();
  GAHelper::LogEvent("Tilt Sensitivity", "Tapped");
}

void Settings::SwitchRevive() {
  // Changes the run's state alone; nothing is written to the stored preferences here.
  GameConstants::run.isReviveOn = !GameConstants::run.isReviveOn;
  applyRevive();
}

// Called by start and by SwitchRevive, so the colour and the word come from the same flag in both
// cases.
void Settings::applyRevive() {
  const bool on = GameConstants::run.isReviveOn;
  if (switchButton) {
    switchButton->color = on ? kReviveOn : kReviveOff;
  }
  if (reviveText) {
    reviveText->text = on ? AdShow::AdFanYi("开", "ON") : AdShow::AdFanYi("关", "OFF");
  }
}

}  // namespace game
