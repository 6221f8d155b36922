#pragma once
// The start-up bootstrap in the game's first own scene: readies the stored state for this run
// (the balance key, two level-unlock repairs, new or returning player, the offline newcomer's
// start balance, the star total when it is missing) and loads the title scene "Intro".
#include <nlohmann/json.hpp>

#include "engine/scene/component.h"

namespace game {

class MainController : public engine::Component {
 public:
  static constexpr const char* kGiftCar = "Zotye_E200";

  void awake() override;
  // Rebuilds the star total from every level's best stars.
  static void TotalStarCalculator();

  // A local notification the host delivered while the game runs: analytics only.
  static void localNotificationWasReceivedEvent(const nlohmann::json& payload);
  // Hands the host's delivered local notifications to the handler above, for the whole run.
  static void ListenForLocalNotifications();

 private:
  static void repairUnlocks();
  static void greetPlayer(bool online);
};

}  // namespace game
