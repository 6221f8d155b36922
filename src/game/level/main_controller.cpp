/*
 * Prepares the stored progress once at start-up, then moves on to the title scene. awake runs the
 * steps in a fixed order: keys are made to exist, unlocks are repaired, the player is classed as
 * new or returning, and a missing star total is summed before everything is saved. The steps share
 * the Prefs store, and two stored flags carry the new-or-returning decision from one run to the
 * next. Notification handling stands apart from this sequence and only reports to analytics.
 */
#include "game/level/main_controller.h"

#include <spdlog/spdlog.h>

#include <fmt/format.h>

#include <chrono>
#include <string>

#include "engine/scene/world.h"
#include "game/host/platform_services.h"
#include "game/services/ga_helper.h"
#include "game/state/date_master.h"
#include "game/state/prefs.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"
#include "platform/host_bridge.h"
#include "platform/local_notifications.h"

namespace game {

namespace {

constexpr Setting<bool> kYouAreOld{"YouAreOld", false};
constexpr Setting<bool> kUnlockOlderCar{"UnlockOlderCar", false};
constexpr float kApplicationVersion = 1.0f;

// A level whose best stars exist always opens the level after it.
struct UnlockRepair {
  const char* starsOf;
  const char* opens;
};
constexpr UnlockRepair kRepairs[] = {{"Level_1_50", "Level_1_51"}, {"Level_1_80", "Level_1_81"}};

std::string today() {
  return ZelGameConstants::GetCurrentDate(std::chrono::system_clock::now());
}

// Adds to the stored total instead of replacing it, so it relies on starting from an absent total,
// which awake checks first. Levels without a stars key add 0: stars of 3, none and 2 raise the
// total by 5.
void addStarsOf(const char* modePrefix, int levels) {
  auto& store = Prefs::store();
  for (int level = 1; level <= levels; ++level) {
    const std::string key =
        std::string(ZelGameConstants::KEY_LEVELSTARS) + modePrefix + std::to_string(level);
    ZelGameConstants::totalStarCount.write(ZelGameConstants::totalStarCount.get() +
                                           store.getInt(key, 0));
  }
}

}  // namespace

void MainController::awake() {
  world().setTimeScale(1);
  ZelGameConstants::run.ApplicationVersion = kApplicationVersion;
  // Written back with their own values so that the keys exist from now on.
  auto& store = Prefs::store();
  store.setInt(ZelGameConstants::KEY_COINBALANCE, ScoreManager::GetCoinBalance());
  ZelGameConstants::FreeDriveUnlocked.write(ZelGameConstants::FreeDriveUnlocked.get());
  repairUnlocks();
  // This has to come after the balance write above, because an offline newcomer's start balance
  // goes to the same key and must be the last value written.
  greetPlayer(platformServices().device.online);
  if (!ZelGameConstants::totalStarCount.has()) {
    TotalStarCalculator();
  }
  // One save for the whole start-up: a kill part-way never leaves a "returning" player without
  // the start balance or the gift car that came with the same step.
  Prefs::save();
  ZelGameConstants::run.gameState = GameStates::INTRO;
  world().loadScene("Intro");
}

void MainController::repairUnlocks() {
  auto& store = Prefs::store();
  for (const UnlockRepair& repair : kRepairs) {
    // The key's presence decides, not its value, so a stored result of 0 stars also opens the next
    // level.
    if (store.has(std::string(ZelGameConstants::KEY_LEVELSTARS) + repair.starsOf)) {
      store.setInt(std::string(ZelGameConstants::KEY_ISLEVELUNLOCKED) + repair.opens, 1);
    }
  }
}

void MainController::greetPlayer(bool online) {
  // The flag is missing on the first run, so that run takes the newcomer path below and sets it;
  // later runs come in here. The second flag limits the gift car to one grant, and a player who
  // has the first flag but not the second gets it now.
  if (kYouAreOld.get()) {
    if (!kUnlockOlderCar.get()) {
      Prefs::arrays().setBool(std::string("CarIsUnlock_") + kGiftCar, true);
      kUnlockOlderCar.write(true);
      spdlog::info("OLD USER ONCE");
    }
    GAHelper::LogEvent("Updated Users", "Tapped");
    GAHelper::LogEvent("Install Date", "Updated User", today(), 1);
    return;
  }
  GAHelper::LogEvent("New Users", "Tapped");
  kYouAreOld.write(true);
  kUnlockOlderCar.write(true);  // a newcomer never gets the returning player's gift
  spdlog::info("NEW USER");
  GAHelper::LogEvent("Install Date", "NEW USER", today(), 1);
  // An online newcomer keeps the balance awake has just written.
  if (!online) {
    Prefs::store().setInt(ZelGameConstants::KEY_COINBALANCE, ZelGameConstants::DefaultCoinBalance);
  }
}

void MainController::TotalStarCalculator() {
  addStarsOf("Level_1_", ZelGameConstants::noOfLevelsInPravel);
  addStarsOf("Night_1_", ZelGameConstants::noOfLevelsInNighDriving);
  addStarsOf("Mission_1_", ZelGameConstants::noOfLevelsInChallenges);
  Prefs::save();
  spdlog::info("totalStarCount {}", ZelGameConstants::totalStarCount.get());
}

void MainController::localNotificationWasReceivedEvent(const nlohmann::json& payload) {
  // Without a DateMaster the event is reported as day 1.
  const int day = DateMaster::instance ? static_cast<int>(DateMaster::instance->returnDays()) : 1;
  spdlog::info("local notification received: {}", payload.dump());
  GAHelper::LogEvent("PNS sent", fmt::format("D - {}", day),
                     std::to_string(ZelGameConstants::LastUnlockedLevel.get()), 1);
}

void MainController::ListenForLocalNotifications() {
  platform::HostBridge* bridge = platformServices().bridge;
  platform::NotificationScheduler* scheduler = bridge ? bridge->notifications() : nullptr;
  // Covers both a host without a bridge and a bridge without notifications.
  if (scheduler == nullptr) {
    return;
  }
  // The lambda captures nothing and calls a static member, so the receiver stays valid after this
  // component's scene is replaced.
  scheduler->setReceiver([](const platform::LocalNotification& n) {
    localNotificationWasReceivedEvent(
        {{"requestCode", n.requestCode}, {"title", n.title}, {"text", n.text}});
  });
}

}  // namespace game
