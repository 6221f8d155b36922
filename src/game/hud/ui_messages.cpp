// The HUD's message channel: instructor messages with two priorities and one held-back message,
// coin pop-ups, the coin counter, the fixed hints and the instructor's face.
#include <spdlog/spdlog.h>

#include <string>

#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"
#include "game/hud/hud_events.h"
#include "game/hud/hud_links.h"
#include "game/hud/hud_widgets.h"
#include "game/hud/instructor_pictures.h"
#include "game/hud/notification_slide.h"
#include "game/hud/ui_manager.h"
#include "game/level/game_manager.h"
#include "game/services/ad_show.h"
#include "game/sound/ui_sounds.h"
#include "game/state/game_constants.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {

// Shows timed messages and pop-ups whose hiding is scheduled by name: the names below link each
// invoke() to the action bound in bindMessageActions(). An important message replaces whatever is
// showing, while a normal one that arrives during it waits in pendingNotification.
// HideNotificationPanel() ends the current message and starts the waiting one, which then gets its
// own timer. Coin pop-ups run beside this on a separate timer and refresh the coin counter. The
// face methods share happyFace and angryFace, which loadFaces() overwrites with the chosen
// instructor's pictures.
constexpr const char* kHideNotification = "HideNotificationPanel";
constexpr const char* kHideReward = "HideReward";
constexpr const char* kHideNoMap = "HideNoMap";
constexpr const char* kHideBlinkers = "HideBlinkersNotification";
// With this default an important message stays 4 s and a normal one 3 s.
constexpr int kDefaultNotificationSeconds = 5;
constexpr int kImportantShortening = 1;  // s taken off the display time of an important message
constexpr int kNormalShortening = 2;
constexpr glm::vec2 kTabletPopupPosition{47, -52};  // canvas units, y downward
constexpr float kTabletPopupScale = 0.8f;
constexpr int kSternBelowLives = 2;  // lives left at which the face turns stern
constexpr int kInstructorSternAt = 2;

// Read for each message, so a changed notificationTime applies from the next one on.
int notificationSeconds() {
  GameManager* gm = GameManager::gameManager;
  return gm != nullptr ? gm->notificationTime : kDefaultNotificationSeconds;
}

}  // namespace

void UIManager::bindMessageActions() {
  action(kHideNotification, [this](std::string_view) { HideNotificationPanel(); });
  action(kHideReward, [this](std::string_view) { HideReward(); });
  action(kHideNoMap, [this](std::string_view) { HideNoMap(); });
  action(kHideBlinkers, [this](std::string_view) { HideBlinkersNotification(); });
  action("OKOnFullNotification", [this](std::string_view) { OKOnFullNotification(); });
  // Bound to do nothing, like the empty methods of the same names, so a widget may still name
  // these actions.
  action("ShowGoodText", [](std::string_view) {});
  action("HideGoodText", [](std::string_view) {});
}

// "Char/X_happy" becomes the name X and its happy picture, provided X is a known instructor.
std::string UIManager::GetSpriteFromResources(std::string_view resourcePath) {
  constexpr std::string_view kPrefix = "Char/";
  if (resourcePath.substr(0, kPrefix.size()) != kPrefix) {
    return {};
  }
  // Valid only after the prefix test, since substr throws when its start lies past the end.
  std::string_view rest = resourcePath.substr(kPrefix.size());
  const bool happy = rest.ends_with("_happy");
  const bool stern = rest.ends_with("_stern");
  if (!happy && !stern) {
    return {};
  }
  // Both suffixes are six characters long, so one length serves for either.
  std::string_view name = rest.substr(0, rest.size() - std::string_view("_happy").size());
  if (!InstructorPictures::known(name)) {
    return {};
  }
  return InstructorPictures::face(name, happy);
}

// Replaces both paths on every call, including any that StartGame() or UpdateInstructor() stored.
void UIManager::loadFaces() {
  happyFace = InstructorPictures::chosenFace(true);
  angryFace = InstructorPictures::chosenFace(false);
}

void UIManager::ShowNotificationPanel(std::string_view message, bool isImportant) {
  loadFaces();
  hud::setPicture(characterImageCenterPanel, happyFace);
  const int seconds = notificationSeconds();
  if (isImportant) {
    showMessage(message, seconds - kImportantShortening);
    isShowingImportantNotifiacation = true;
    // A message held back from an earlier important one is dropped, not shown later.
    pendingNotification.clear();
    return;
  }
  if (isShowingImportantNotifiacation) {
    // There is one slot: if two normal messages arrive during an important one, only the second is
    // kept.
    pendingNotification = std::string(message);
    return;
  }
  spdlog::info("{}", message);
  // The result can reach 0 or below: a notificationTime of 2 gives 0, which showMessage() accepts.
  showMessage(message, seconds - kNormalShortening);
  isShowingImportantNotifiacation = false;
  pendingNotification.clear();
}

void UIManager::showMessage(std::string_view message, int delaySeconds) {
  // Without this, the previous message's timer would end the new message early.
  cancelInvoke(kHideNotification);
  if (notificationPanel) {
    notificationPanel->setActive(true);
    if (auto* slide = notificationPanel->get<NotificationSlide>()) {
      slide->Play();
    }
  }
  hud::setText(notificationTextCenter, hud::upper(message));
  // A delay of 0 or less runs at the next frame, as any delayed call does.
  invoke(kHideNotification, delaySeconds > 0 ? delaySeconds : 0.0);
}

// Runs when a message's time is up and also when called directly, so it cancels a timer that may
// still be waiting.
void UIManager::HideNotificationPanel() {
  ShowHealth(true);
  cancelInvoke(kHideNotification);
  isShowingImportantNotifiacation = false;
  if (pendingNotification.empty()) {
    return;
  }
  // Moved into a local because showMessage() takes only a view; the explicit clear follows because
  // a moved-from string has no guaranteed content.
  std::string held = std::move(pendingNotification);
  pendingNotification.clear();
  spdlog::info("{}", held);
  // This schedules another call of this method, which finds the slot empty and ends the chain
  // unless a new message was held meanwhile.
  showMessage(held, notificationSeconds() - kNormalShortening);
  isShowingImportantNotifiacation = false;
}

// A reward of 0 takes the branch for gains: happy face, green "+0" and no coin sound.
void UIManager::ShowRewardPenaltyNotification(int reward, std::string_view reason) {
  if (rewardPenaltyObj) {
    if (!hudIsPhone()) {
      if (auto* rect = rewardPenaltyObj->get<engine::UiRect>()) {
        rect->anchoredPosition = kTabletPopupPosition;
        rect->scale = kTabletPopupScale;
      }
    }
    rewardPenaltyObj->setActive(true);
  }
  loadFaces();
  if (reward > 0) {
    UiSounds::Play(UiSounds::Cue::Coin);
  }
  std::string amount;
  if (reward < 0) {
    spdlog::info("noOfRulesNotFollowed {}", ZelGameConstants::run.noOfRulesNotFollowed);
    hud::setPicture(rewardPenaltyCharacter, angryFace);
    if (coinsRewardText) {
      coinsRewardText->color = redCoinsColor;
    }
    // A negative number brings its own minus sign, while the other branch has to add the plus.
    amount = std::to_string(reward) + AdShow::AdFanYi("金币被扣除!!", " coins lost!!");
  } else {
    hud::setPicture(rewardPenaltyCharacter, happyFace);
    if (coinsRewardText) {
      coinsRewardText->color = greenCoinsColor;
    }
    amount = "+" + std::to_string(reward) + AdShow::AdFanYi("金币已添加!!", " coins added!!");
  }
  hud::setText(coinsRewardText, hud::upper(amount));
  hud::setText(rewardText, hud::upper(reason));
  refreshCoins();
  HudEvents::recordPopup(reward, std::string(reason));
  // An earlier hide stays scheduled: two pop-ups close together share the first one's end.
  invoke(kHideReward, kRewardHideSeconds);
}

void UIManager::HideReward() {
  hud::show(rewardPenaltyObj, false);
  // With pop-ups at 0 s and 2 s, both close at 3 s; cancelling drops the call due at 5 s, which
  // could cut a later pop-up short.
  cancelInvoke(kHideReward);
}

// Writes the text only when the balance has changed. shownCoins_ starts at -1, so a first balance
// of 0 is still written, and it is updated only if the text widget exists.
void UIManager::refreshCoins() {
  const int balance = ScoreManager::GetCoinBalance();
  if (coinsText && balance != shownCoins_) {
    coinsText->text = std::to_string(balance);
    shownCoins_ = balance;
  }
}

// No hide is scheduled here, unlike for the other messages; OKOnFullNotification() closes the
// panel.
void UIManager::ShowNotificationFull(std::string_view text) {
  hud::show(notificationPanelFull, true);
  hud::setText(FullNotificationText, hud::upper(text));
}

void UIManager::OKOnFullNotification() {
  if (const auto& setWaiting = hudLinks().cameras.setWaiting) {
    setWaiting(false);
  }
  hud::show(notificationPanelFull, false);
}

void UIManager::ShowEngineStartNotification() {
  hud::show(noMapNotification, true);
  invoke(kHideNoMap, kEngineHintSeconds);
}

void UIManager::HideNoMap() {
  hud::show(noMapNotification, false);
  cancelInvoke(kHideNoMap);
}

void UIManager::ShowBlinkersNotification() {
  GameManager* gm = GameManager::gameManager;
  // Without a manager this is false, so the left-hand hint is shown.
  const bool wheelRight = gm != nullptr && gm->currentDrive == GameManager::allDrives::RIGHT_HAND;
  hud::show(blinkersNotificationPanel, true);
  hud::show(rightBlinkersNotification, wheelRight);
  hud::show(leftBlinkersNotification, !wheelRight);
  invoke(kHideBlinkers, kBlinkerHintSeconds);
}

void UIManager::HideBlinkersNotification() {
  // The two hints keep their own state under the hidden panel; the next ShowBlinkersNotification()
  // sets both again.
  hud::show(blinkersNotificationPanel, false);
}

void UIManager::UpdateCharacter() {
  loadFaces();
  GameManager* gm = GameManager::gameManager;
  // Without a manager the value 2 passes the test below, so the face is happy; with one, it turns
  // angry at 1 life or fewer.
  const int lives = gm != nullptr ? gm->currentDamage : kSternBelowLives;
  hud::setPicture(instructorFace, lives > 1 ? happyFace : angryFace);
}

void UIManager::UpdateInstructor() {
  // The instructor index selects among the known pictures; an unknown one keeps the last.
  const int index = GameConstants::instructor.get();
  const auto& names = InstructorPictures::kNames;
  // The lower bound must be checked before the cast, as a negative index would turn into a huge
  // size_t.
  if (index >= 0 && index < static_cast<int>(names.size())) {
    happyFace = InstructorPictures::face(names[static_cast<size_t>(index)], true);
    angryFace = InstructorPictures::face(names[static_cast<size_t>(index)], false);
  }
  GameManager* gm = GameManager::gameManager;
  // Here 2 lives already give the stern face and 3 the happy one; no manager also means happy.
  const bool stern = gm != nullptr && gm->currentDamage <= kInstructorSternAt;
  hud::setPicture(instructorFace, stern ? angryFace : happyFace);
}

// Shows or hides the whole list together; HideNotificationPanel() calls it with true even when no
// message is waiting.
void UIManager::ShowHealth(bool show) {
  for (const auto& object : objectsToHideOnInstructorPopUp) {
    hud::show(object, show);
  }
}

}  // namespace game
