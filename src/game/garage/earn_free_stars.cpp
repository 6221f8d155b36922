/*
 * Drives the offers overlay through named actions bound in awake, apart from the back key, which
 * update polls each frame. Closing unloads the whole "Offers" scene, this component with it, while
 * the thank-you popup is only hidden and can be shown again.
 */
#include "game/garage/earn_free_stars.h"

#include <cstdlib>

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_text.h"
#include "game/host/platform_services.h"
#include "game/screens/actions.h"
#include "game/screens/screen_helpers.h"

namespace game {

void EarnFreeStars::awake() {
  bindActions<EarnFreeStars>(*this, {{"ShowAd", &EarnFreeStars::ShowAd},
                                     {"ShowOffers", &EarnFreeStars::ShowOffers},
                                     {"CloseThankYouPopUp", &EarnFreeStars::CloseThankYouPopUp},
                                     {"CloseOffers", &EarnFreeStars::CloseOffers}});
  action("ShowThankYou",
         [this](std::string_view stars) { ShowThankYou(std::atoi(std::string(stars).c_str())); });
}

void EarnFreeStars::update() {
  engine::Input* input = world().system<engine::Input>();
  if (input != nullptr && input->backPressed()) {
    // Taking the press here keeps it from being handled again while the delayed close is pending.
    input->consumeBack();
    invoke("CloseOffers", kCloseDelay);
  }
}

void EarnFreeStars::ShowAd() {
  if (!platformServices().device.online) {
    ShowNoInternetAlert();
    return;
  }
  // Counts the press while online, in a stored setting; offline, the alert shows and the count
  // stays.
  numOfAdsWatched.add(1);
}

void EarnFreeStars::ShowOffers() {
  ShowNoInternetAlert();
}

void EarnFreeStars::ShowThankYou(int stars) {
  if (starsText) {
    // For 5 the text reads "You have earned 5 stars!"; this method only shows the number and
    // credits nothing.
    starsText->text = "You have earned " + std::to_string(stars) + " stars!";
  }
  if (congratsPopUp) {
    congratsPopUp->setActive(true);
  }
}

void EarnFreeStars::CloseThankYouPopUp() {
  if (congratsPopUp) {
    congratsPopUp->setActive(false);
  }
}

void EarnFreeStars::CloseOffers() {
  world().unloadScene("Offers");
}

}  // namespace game
