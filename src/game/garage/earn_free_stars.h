#pragma once
// The offers overlay over a running level: counts the ads the player chose to watch, thanks with
// the stars earned, and closes itself half a second after the back key.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/state/setting.h"

namespace engine {
class Object;
class UiText;
}  // namespace engine

namespace game {

class EarnFreeStars : public engine::Component {
 public:
  static constexpr Setting<int> numOfAdsWatched{"numOfAdsWatched", 0};
  static constexpr double kCloseDelay = 0.5;  // s after the back key

  engine::Ref<engine::Object> congratsPopUp;
  engine::Ref<engine::UiText> starsText;

  void awake() override;
  void update() override;

  void ShowAd();
  void ShowOffers();
  void ShowThankYou(int stars);
  void CloseThankYouPopUp();
  void CloseOffers();
};

}  // namespace game
