#include "game/screens/mode_unlock_popups.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "game/host/platform_services.h"
#include "game/screens/screen_helpers.h"
#include "game/services/ad_show.h"
#include "game/state/prefs.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {
void setText(const engine::Ref<engine::UiText>& text,
             const std::function<std::string(int, int)>& make, int balance, int price) {
  if (text && make) {
    text->text = make(balance, price);
  }
}
}  // namespace

void ModeUnlockPopups::start() {
  // A video needs someone to serve it; offline the button says so by being disabled.
  if (videoButton) {
    videoButton->setInteractable(!offer.videoReason.empty() && platformServices().device.online);
  }
}

void ModeUnlockPopups::update() {
  // Coins bought in the shop over the locked card show on it at once, and a balance that now
  // reaches the price turns it into the offer to unlock.
  if (locked && locked->activeInHierarchy() && ScoreManager::GetCoinBalance() != offeredBalance_) {
    Offer();
  }
}

bool ModeUnlockPopups::Affordable(int balance, int price) const {
  return offer.atLeast ? balance >= price : balance > price;
}

void ModeUnlockPopups::showOnly(engine::Object* shown) {
  show(locked, locked.get() == shown);
  show(canAfford, canAfford.get() == shown);
  show(congrats, congrats.get() == shown);
}

void ModeUnlockPopups::Offer() {
  const int balance = ScoreManager::GetCoinBalance();
  const int price = offer.price != nullptr ? offer.price->get() : 0;
  offeredBalance_ = balance;
  if (Affordable(balance, price)) {
    show(canAfford, true);
    show(locked, false);
  } else {
    show(locked, true);
    show(canAfford, false);
    setText(lockedOfferText, offer.lockedText, balance, price);
    setText(balanceOfferText, offer.balanceText, balance, price);
  }
  // The same price goes on both pop-ups, so switching between them never shows two prices.
  setText(canAffordOfferText, offer.canAffordText, balance, price);
}

bool ModeUnlockPopups::UnlockWithCoins() {
  if (offer.flag == nullptr || offer.price == nullptr) {
    return false;
  }
  if (offer.flag->get()) {
    // A second tap, or an unlock that came by XP meanwhile: nothing more to pay.
    showOnly(congrats.get());
    return false;
  }
  // The price may have changed, and coins may have been spent, since the pop-up opened.
  const int balance = ScoreManager::GetCoinBalance();
  const int price = offer.price->get();
  if (!Affordable(balance, price)) {
    Offer();
    return false;
  }
  Prefs::store().setInt(ZelGameConstants::KEY_COINBALANCE, balance - price);
  offer.flag->set(true);
  if (onCoinUnlock) {
    onCoinUnlock(price);
  }
  offer.flag->set(true);
  Prefs::save();
  showOnly(congrats.get());
  return true;
}

void ModeUnlockPopups::UnlockWithVideo() {
  if (offer.videoReason.empty()) {
    return;
  }
  AdShow::ShowVideo(offer.videoReason, [life = life(), this](bool watched) {
    if (!life.expired()) {
      videoAnswered(watched);
    }
  });
}

void ModeUnlockPopups::videoAnswered(bool watched) {
  if (!watched) {
    AdShow::AdAlert("看完整个视频即可解锁新模式！",
                    "Watch the complete video to unlock the new mode!");
    return;
  }
  if (offer.flag != nullptr) {
    offer.flag->set(true);
  }
  Prefs::save();
  show(locked, false);
  show(canAfford, false);
  AdShow::AdCom();
  show(congrats, true);
  if (onVideoUnlock) {
    onVideoUnlock();
  }
}

void ModeUnlockPopups::HideAll() {
  showOnly(nullptr);
}
void ModeUnlockPopups::HideLocked() {
  show(locked, false);
}
void ModeUnlockPopups::HideCanAfford() {
  show(canAfford, false);
}
void ModeUnlockPopups::HideCongrats() {
  show(congrats, false);
}

bool ModeUnlockPopups::AnyOpen() const {
  auto open = [](const engine::Ref<engine::Object>& object) {
    return object && object->activeInHierarchy();
  };
  return open(locked) || open(canAfford) || open(congrats);
}

}  // namespace game
