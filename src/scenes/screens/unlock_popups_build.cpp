#include "scenes/screens/unlock_popups_build.h"

#include "engine/ui/button.h"
#include "scenes/screens/screen_kit.h"

namespace scenes::menu {

using namespace engine;

namespace {
constexpr glm::vec2 kCard{600, 410};
constexpr glm::vec2 kPicture{208, 130};  // leaves three lines of offer text below it
constexpr glm::vec2 kWide{236, 56};
constexpr float kButtonsY = -style::kGap * 1.5f;
constexpr float kQuietWidth = 150;  // the locked card's later and shop buttons, beside a video
constexpr float kVideoWidth = 200;  // its video button: an icon and two words on one line

// The offer texts the fog and snow screen writes itself are English only; the rest of their
// pop-ups speaks the run's language.
void markEnglishOnly(UiText& text, const UnlockPopupSetup& setup) {
  if (setup.englishOnly) {
    text.object().setTag("EnglishOnly");
  }
}

Object& popupCard(Object& canvas, const UnlockPopupSetup& setup, const std::string& suffix,
                  const std::string& title) {
  Object& card = modal(canvas, setup.name + suffix, kCard, title);
  Object& art = ui::rect(card, "Picture", ui::kTop, {0, 68}, kPicture);
  ui::picture(art, setup.cardPicture, false);
  return card;
}

UiText& message(Object& card, const std::string& text) {
  ui::TextStyle style{style::kTextBody, style::kWhite};
  return label(card, "Message", ui::kTop, {0, 206}, {kCard.x - 4 * style::kGap, 84}, text, style);
}

// Two buttons side by side at the bottom: a primary on the right, a quiet one on the left.
void buttonPair(Object& card, const UnlockPopupSetup& setup, const std::string& primaryLabel,
                const std::string& primaryHandler, const std::string& laterHandler) {
  const float x = kWide.x / 2 + style::kStep;
  textButton(card, "Later", ui::kBottom, {-x, kButtonsY}, kWide, tr("以后再说", "Later"),
             laterHandler, setup.target, false);
  textButton(card, primaryLabel, ui::kBottom, {x, kButtonsY}, kWide, primaryLabel, primaryHandler,
             setup.target, true);
}
}  // namespace

game::ModeUnlockPopups& buildUnlockPopups(Object& canvas, const UnlockPopupSetup& setup) {
  Object& holder = ui::fill(canvas, setup.name + "Popups");
  auto& popups = holder.add<game::ModeUnlockPopups>();

  // Locked: the balance falls short.
  Object& locked = popupCard(canvas, setup, "LockedPopUp",
                             tr(setup.modeName + "未解锁", setup.modeName + " is locked"));
  popups.lockedOfferText = &message(locked, "");
  markEnglishOnly(*popups.lockedOfferText, setup);
  popups.locked = &modalRoot(locked);
  const float third = (kCard.x - 4 * style::kGap) / 3;
  const glm::vec2 small{third - style::kStep, 56};
  textButton(locked, "Later", ui::kBottomLeft, {style::kGap * 2, kButtonsY}, small,
             tr("以后再说", "Later"), setup.laterLockedHandler, setup.target, false);
  textButton(locked, "Shop", ui::kBottom, {0, kButtonsY}, small, tr("金币商店", "Coin shop"),
             setup.storeHandler, setup.target, false);
  if (!setup.videoHandler.empty()) {
    // The video button carries an icon as well as its words, so it takes a wider share of the
    // row: "Watch video" stays on one line. The three keep even gaps.
    const glm::vec2 quiet{kQuietWidth, small.y};
    const glm::vec2 wide{kVideoWidth, small.y};
    const float gap = (kCard.x - 4 * style::kGap - 2 * kQuietWidth - kVideoWidth) / 2;
    locked.findChild("Later")->get<UiRect>()->place(ui::kBottomLeft, {style::kGap * 2, kButtonsY},
                                                    quiet);
    locked.findChild("Shop")->get<UiRect>()->place(
        ui::kBottomLeft, {style::kGap * 2 + kQuietWidth + gap, kButtonsY}, quiet);
    IconButtonStyle video;
    video.color = style::kSignalYellow;
    video.label = tr("看视频", "Watch video");
    video.iconScale = 0.5f;
    popups.videoButton =
        &iconButton(locked, "Video", ui::kBottomRight, {-style::kGap * 2, kButtonsY}, wide, "video",
                    setup.videoHandler, setup.target, {}, video);
  } else {
    // Without a video the balance stands under the offer, where the eye already is.
    ui::TextStyle note{style::kTextBody, style::kSignalYellow, true};
    popups.balanceOfferText =
        &label(locked, "Balance", ui::kTop, {0, 280}, {kCard.x - 4 * style::kGap, 26}, "", note);
    markEnglishOnly(*popups.balanceOfferText, setup);
    // And the two buttons move to the middle.
    locked.findChild("Later")->get<UiRect>()->place(
        ui::kBottom, {-(small.x / 2 + style::kStep), kButtonsY}, small);
    locked.findChild("Shop")->get<UiRect>()->place(ui::kBottom,
                                                   {small.x / 2 + style::kStep, kButtonsY}, small);
  }

  // Can afford: unlock now for coins.
  Object& canAfford = popupCard(canvas, setup, "UnLockedPopUp",
                                tr("解锁" + setup.modeName, "Unlock " + setup.modeName));
  UiText& priceText = message(
      canAfford, tr("你的金币足够解锁这个模式！", "You have enough coins to unlock this mode!"));
  popups.canAffordOfferText = setup.englishOnly ? &priceText : nullptr;
  markEnglishOnly(priceText, setup);
  buttonPair(canAfford, setup, tr("立即解锁", "Unlock now"), setup.unlockHandler,
             setup.laterUnlockedHandler);
  popups.canAfford = &modalRoot(canAfford);

  // Congratulations: the mode is open.
  Object& congrats = popupCard(canvas, setup, "CongratsPopUp", tr("恭喜！", "Congratulations!"));
  message(congrats,
          tr(setup.modeName + "已解锁，出发吧！", setup.modeName + " is unlocked. Time to drive!"));
  buttonPair(congrats, setup, tr("马上出发", "Drive now"), setup.driveNowHandler,
             setup.laterCongratsHandler);
  popups.congrats = &modalRoot(congrats);
  return popups;
}

}  // namespace scenes::menu
