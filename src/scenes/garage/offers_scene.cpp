// The offers overlay over a level, and the registration of the garage's scenes.
#include "engine/scene/object.h"
#include "game/garage/earn_free_stars.h"
#include "scenes/garage/garage_scenes.h"
#include "scenes/garage/garage_ui.h"
#include "scenes/screens/screen_kit.h"

namespace scenes::garage {

namespace {
using namespace engine;
using namespace scenes::menu;
// Builds the star-offer overlay on one canvas ordered above the HUD: a card that is visible at
// once and a thank-you pop-up. A single EarnFreeStars component on the canvas receives the presses
// from both, and it is handed the pop-up and its message text to work with. The registration
// function below ties each garage scene's name to its builder, so a scene can be asked for by
// string.
constexpr int kOffersOrder = 40;  // over the HUD
}  // namespace

void buildOffersScene(Scene& scene) {
  Object& canvas = ui::canvas(scene, "OffersCanvas", kOffersOrder);
  auto& offers = canvas.add<game::EarnFreeStars>();
  Object& card = modal(canvas, "Offers", {520, 300}, tr("免费星星", "Free stars"));
  // The card must be switched on here, as this scene has no other way in; the pop-up built below
  // stays hidden.
  modalRoot(card).setActive(true);
  Object& star = ui::rect(card, "Star", ui::kTop, {0, 64}, {80, 80});
  ui::picture(star, icon("star_on"));
  label(card, "Text", ui::kTop, {0, 150}, {460, 40},
        tr("看广告即可获得星星。", "Watch ads to earn stars."), {style::kTextBody, style::kWhite});
  textButton(card, "ShowAd", ui::kBottomLeft, {24, -20}, {150, style::kButtonHeight},
             tr("看广告", "Watch ad"), "ShowAd", &offers);
  textButton(card, "ShowOffers", ui::kBottom, {0, -20}, {150, style::kButtonHeight},
             tr("更多", "More offers"), "ShowOffers", &offers, false);
  textButton(card, "CloseOffers", ui::kBottomRight, {-24, -20}, {150, style::kButtonHeight},
             tr("关闭", "Close"), "CloseOffers", &offers, false);
  Object& thanks = confirmPopup(canvas, "congratsPopUp", tr("谢谢！", "Thank you!"), "",
                                {{tr("好的", "OK"), "CloseThankYouPopUp", true}}, &offers);
  offers.congratsPopUp = &thanks;
  // The pop-up was given an empty message, and this text is where the words go later. The path has
  // to match the names confirmPopup gives its children, because the result is used without a null
  // check.
  offers.starsText = thanks.findChild("Card/Message")->get<UiText>();
}

void registerGarageScenes(SceneRegistry& registry) {
  registry.add("Garage", buildGarageScene);
  registry.add("Store", buildStoreScene);
  registry.add("Deals", buildDealsScene);
  registry.add("DealsCarsView", buildDealsCarsViewScene);
  registry.add("Offers", buildOffersScene);
  registry.add("NewCarUnlocked", buildNewCarOfferScene);
  registry.add("CarSelect", buildCarSelectScene);
}

}  // namespace scenes::garage
