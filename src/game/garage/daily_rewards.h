#pragma once
// The daily-reward panel of the shop and the end screen: thirty days of coins (or, from the
// server's tables, a car), one claim a day on the claim clock. It opens by itself when a reward
// is due from the second install day on; the free-gift buttons open it on demand.
#include <array>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/garage/daily_reward_clock.h"

namespace engine {
class Object;
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class DailyRewardsInterface : public engine::Component {
 public:
  static constexpr int kDays = 30;
  static constexpr int kDaysAPage = 5;
  static constexpr int kPages = kDays / kDaysAPage;

  enum class TileState { Unclaimed, Claimable, Claimed };

  engine::Ref<engine::Object> canvas;  // the panel's root, shown and hidden
  engine::Ref<engine::Object> panelReward;
  engine::Ref<engine::UiText> textReward;
  engine::Ref<engine::UiImage> imageReward;
  engine::Ref<engine::Object> claimButton, closeButton;
  engine::Ref<engine::UiText> textTimeDue;
  std::array<engine::Ref<engine::Object>, kDays> collectedButtons;
  std::array<engine::Ref<engine::UiText>, kDays> rewardValues;
  std::array<engine::Ref<engine::UiImage>, kDays> tiles;  // their faces show the tile's state
  std::array<engine::Ref<engine::Object>, kPages> panels;
  std::string coinPicture, carPicture;
  bool keepOpen = false;

  ~DailyRewardsInterface() override;
  void awake() override;
  void start() override;
  void update() override;
  void onDisable() override;

  void Show();
  void Claim();
  void CloseDailyRewards();
  void ClosePopup();
  void Refresh();
  TileState StateOf(int day) const;  // day 1 based, as the clock counts
  DailyRewardClock& clock() { return *clock_; }

  // The amount a day's tile shows: the day's own table, or the alternate one for a car day.
  static std::string TileAmount(int day);
  // Pays reward d (1 based) from the table: coins, or the car it names. No save.
  static void Pay(int reward);

 private:
  static double installDay();
  static int currentDay();
  void buildTiles();
  void anchorClaimButton();
  void showPage();
  void clockFound();
  void OnClaimPrize(int reward);
  bool fromGift() const;
  std::unique_ptr<DailyRewardClock> clock_;
  int available_ = 0;
};

}  // namespace game
