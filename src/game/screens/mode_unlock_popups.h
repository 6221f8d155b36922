#pragma once
// The three unlock pop-ups of one mode, as one widget: "locked" (the balance falls short: free
// unlock by video, the shop, later), "can afford" (unlock now for coins, later) and the
// congratulation after an unlock (drive now, later). The home screen keeps one per lockable
// mode and the seasons chooser one each for fog and snow.
//
// The price is read and the balance tested again at the moment of purchase, with the offer's own
// comparison, and an unlocked mode is never charged twice.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/state/setting.h"

namespace engine {
class Button;
class Object;
class UiText;
}  // namespace engine

namespace game {

struct ModeOffer {
  const Setting<bool>* flag = nullptr;  // the stored unlock
  const Setting<int>* price = nullptr;  // coins
  bool atLeast = false;                 // true: a balance equal to the price suffices
  std::string_view videoReason;         // the rewarded video's reason word; empty: no video
  // Texts written into the pop-ups, from the balance and the price at the time.
  std::function<std::string(int balance, int price)> lockedText;
  std::function<std::string(int balance, int price)> canAffordText;
  std::function<std::string(int balance, int price)> balanceText;
};

class ModeUnlockPopups : public engine::Component {
 public:
  engine::Ref<engine::Object> locked;
  engine::Ref<engine::Object> canAfford;
  engine::Ref<engine::Object> congrats;
  engine::Ref<engine::UiText> lockedOfferText;
  engine::Ref<engine::UiText> canAffordOfferText;
  engine::Ref<engine::UiText> balanceOfferText;
  engine::Ref<engine::Button> videoButton;  // usable only while something can serve a video
  ModeOffer offer;
  // After a coin unlock has been charged and stored: the mode's analytics, with the price paid.
  std::function<void(int price)> onCoinUnlock;
  // After a completed video has unlocked the mode.
  std::function<void()> onVideoUnlock;

  void start() override;
  void update() override;

  bool Affordable(int balance, int price) const;
  // Shows "can afford" or "locked" by the balance now, with their texts.
  void Offer();
  // Charges the price and unlocks. False (and the locked pop-up) when the balance no longer
  // reaches the price; false without a charge when the mode is already open.
  bool UnlockWithCoins();
  // Asks for the rewarded video; a watched one unlocks for free.
  void UnlockWithVideo();
  void HideAll();
  void HideLocked();
  void HideCanAfford();
  void HideCongrats();
  bool AnyOpen() const;

 private:
  void showOnly(engine::Object* shown);
  void videoAnswered(bool watched);
  int offeredBalance_ = 0;  // the balance the open offer was made with
};

}  // namespace game
