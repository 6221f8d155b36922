#pragma once
// The home screen "ChapterSelect": the five modes of play, the coin balance, the garage, the
// shop and the settings. Challenges, night driving and free drive can be locked; each opens
// with coins, with a watched video, or by XP on the result screens.
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
class UiText;
}  // namespace engine

namespace game {

class ModeUnlockPopups;

class ChapterSelect : public engine::Component {
 public:
  static inline ChapterSelect* _inst = nullptr;
  static constexpr int kGarageCars = 35;            // the catalogue is complete from this many
  static constexpr double kListDelaySeconds = 0.1;  // scaled, before some lists load

  engine::Ref<engine::UiText> coinBalance;
  engine::Ref<ModeUnlockPopups> challenge;
  engine::Ref<ModeUnlockPopups> night;
  engine::Ref<ModeUnlockPopups> freeDrive;
  engine::Ref<ModeUnlockPopups> seasons;
  engine::Ref<engine::Object> freeModeSelectPanel;
  // The paged cards: the arrows and the also-play caption of the last page.
  engine::Ref<engine::Object> nextArrow;
  engine::Ref<engine::Object> previousArrow;
  engine::Ref<engine::Object> alsoPlayCaption;
  std::function<void(int step)> turnPage;  // the scroll view's paging, set by the scene

  ~ChapterSelect() override;
  void awake() override;
  void start() override;
  void update() override;

  // The free-drive pop-ups, as the back key sees them.
  engine::Object* FreeDriveLockedPopUp() const;
  engine::Object* FreeDriveUnLockedPopUp() const;
  engine::Object* CongratsPopUp() const;

  void OpenChapter();
  void OpenMission();
  void OpenNightMode();
  void OpenFreeDrive();
  void OpenSeasons();
  void OpenPravel();
  void BacktoIntro();
  void BacktoPravel();
  void OpenStore();
  void Garage();
  void CheckGarageLoadProgressCancel();
  void OpenSettings();
  void StartFreeMode();
  void BackFromFreeMode();
  void OnGameCenter();
  void ShowNativePermissionPopup();
  void NextPage();
  void PreviousPage();

  // Coin unlocks, video unlocks and the pop-ups' buttons.
  void UnlockNowUnlocked();
  void ChallengeUnlockedNowUnlocked();
  void ChallengeUnlockedNowUnlockedNight();
  void SeasonsUnlockedNowUnlocked();
  void AdFreeUnlockNowUnlocked();
  void AdFreeChallengeUnlockedNowUnlocked();
  void AdFreeChallengeUnlockedNowUnlockedNight();
  void LaterUnlocked();
  void LaterLocked();
  void ChallengeLaterUnlocked();
  void ChallegneLaterLocked();
  void LaterUnlockedNight();
  void NightLaterLocked();
  void LaterUnlockedSeasons();
  void SeasonsLaterLocked();
  void LaterCongrats();
  void ChallengeLaterCongrats();
  void NightLaterCongrats();
  void SeasonsLaterCongrats();
  void StoreLocked();
  void ChallengeStoreLocked();
  void DriveNowCongrats();
  void ChallengeDriveNowCongrats();
  void ChallengeDriveNowCongratsNight();
  void SeasonsDriveNowCongrats();

  // The offers of the four modes, for their widgets.
  static void ConfigureChallengeOffer(ModeUnlockPopups& popups);
  static void ConfigureNightOffer(ModeUnlockPopups& popups);
  static void ConfigureFreeDriveOffer(ModeUnlockPopups& popups);
  static void ConfigureSeasonsOffer(ModeUnlockPopups& popups);
  // "Mission-" + the last mission level, or "Pravel-" + the last lesson.
  static std::string ProgressText();

 private:
  void openLockable(ModeUnlockPopups* popups, bool unlocked);
  void enterChallenges();
  void enterNight();
  void enterFreeDrive();
  void loadAfterDelay(std::string scene);
  void garageTick();
  void openGarageNow();
  void bindButtons();
  void bindPopupButtons();
};

}  // namespace game
