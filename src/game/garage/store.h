#pragma once
// The shop, added over the screen that opened it: the balance, a video card that pays 20000
// coins for a video watched to the end, the free gift and the daily rewards, and the ways to the
// garage, the deals and the settings.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
class UiImage;
class UiText;
}  // namespace engine

namespace game {

class Store : public engine::Component {
 public:
  static constexpr int kVideoCoins = 20000;
  static constexpr int kGaragePictures = 9;  // "1" .. "9"
  static constexpr int kLastGiftDay = 29;

  engine::Ref<engine::UiText> TotalCoins;
  engine::Ref<engine::UiImage> CarOnGarageBtn;
  std::string garagePicturePrefix;  // + "1".."9" + ".svg"
  engine::Ref<engine::Object> CarUnlockBlip, giftButton, dailyRewardButton, dailyRewardBlip;

  void awake() override;
  void start() override;
  void update() override;
  void onEnable() override;
  void onDisable() override;

  void BuyCoinPack_2();
  void WatchVideoBtn();
  void GarageBtn();
  void SettingsBtn();
  void OpenDeals();
  void ShowFreeGift();
  void OpenCoinsTab();
  void OpenCarsTab();
  void BackButton();

 private:
  void videoAnswered(bool watched);
  bool waitingForVideo_ = false;  // a second tap while the video plays asks nothing more
};

}  // namespace game
