// The shop overlay and the daily-reward panel it carries.
#include "engine/scene/object.h"
#include "engine/ui/ui_image.h"
#include "game/garage/daily_rewards.h"
#include "game/garage/store.h"
#include "game/state/zel_game_constants.h"
#include "scenes/garage/garage_scenes.h"
#include "scenes/garage/garage_ui.h"
#include "scenes/screens/screen_kit.h"

namespace scenes::garage {

namespace {

using namespace engine;
using namespace scenes::menu;

// Builds the shop as a top bar over three cards side by side, for video coins, the garage and
// daily rewards. A single Store component on the shop's canvas is the target of the buttons here,
// which name their handlers by string. In return the builders give it pointers to the widgets it
// has to reach, such as the coin total, the badges and the reward buttons. The daily-reward panel
// goes on a second canvas with a higher order, so it covers the shop when shown.
constexpr int kShopOrder = 20;     // over the screen it opens on
constexpr int kRewardsOrder = 30;  // over the shop
constexpr glm::vec2 kCard{240, 300};
// Comes to 256, so three cards span 2 * 256 + 240 = 752 units. A 4:3 canvas 600 units high is 800
// wide, which leaves 24 at each side.
constexpr float kCardStep = kCard.x + 16;  // card to card: a margin stays at 4:3
// A badge sits on its card's corner, half outside, so it never covers the card's title.
constexpr glm::vec2 kBadgeOffset{12, -12};
constexpr glm::vec2 kBadgeSize{32, 32};

Object& card(Object& parent, const std::string& name, float x, const std::string& title) {
  // Offsets grow downwards, so the 20 moves the card below the middle, away from the top bar.
  Object& face = ui::rect(parent, name, ui::kCentre, {x, 20}, kCard);
  UiImage& look = ui::panel(face, style::kAsphaltRaised, style::kCorner * 1.5f);
  look.shadow.enabled = true;
  look.raycastTarget = false;
  label(face, "Title", ui::kTop, {0, 16}, {kCard.x - 24, 34}, title,
        {style::kTextTitle, style::kWhite, true});
  return face;
}

void videoCard(Object& canvas, game::Store& store) {
  Object& face = card(canvas, "VideoCard", -kCardStep, tr("免费金币", "Free coins"));
  Object& art = ui::rect(face, "Video", ui::kTop, {0, 62}, {96, 96});
  ui::picture(art, "garage/video");
  Object& amount = ui::rect(face, "Amount", ui::kTop, {0, 168}, {220, 40});
  Object& coin = ui::rect(amount, "Coin", ui::kLeft, {20, 0}, {34, 34});
  ui::picture(coin, icon("coin"));
  // Printed from the store's own constant, so the amount shown follows any change to it.
  label(amount, "Value", ui::kCentre, {20, 0}, {150, 40}, std::to_string(game::Store::kVideoCoins),
        {style::kTextTitle, style::kSignalYellow, true});
  textButton(face, "Watch", ui::kBottom, {0, -16}, {kCard.x - 40, style::kButtonHeight},
             tr("观看视频", "Watch video"), "BuyCoinPack_2", &store);
}

void garageCard(Object& canvas, game::Store& store) {
  Object& face = card(canvas, "GarageCard", 0, tr("车库", "Garage"));
  Object& art = ui::rect(face, "Car", ui::kTop, {0, 70}, {200, 100});
  store.CarOnGarageBtn = &ui::picture(art, "garage/car_1");
  // A file path that stops just before the car's number, unlike the picture name above, which is
  // relative and complete. Both must keep to the same car_ naming.
  store.garagePicturePrefix = (assets().root / "pictures" / "garage" / "car_").string();
  Object& blip = ui::rect(face, "CarUnlockBlip", ui::kTopRight, kBadgeOffset, kBadgeSize);
  ui::picture(blip, "garage/badge");
  // The badge is built visible; the store holds the pointer through which it can be hidden.
  store.CarUnlockBlip = &blip;
  label(face, "Hint", ui::kTop, {0, 184}, {kCard.x - 24, 30},
        tr("解锁并喷涂新车", "Unlock and paint new cars"), {style::kTextSmall, style::kMuted});
  textButton(face, "GarageBtn", ui::kBottom, {0, -16}, {kCard.x - 40, style::kButtonHeight},
             tr("打开车库", "Open garage"), "GarageBtn", &store);
}

void rewardsCard(Object& canvas, game::Store& store) {
  Object& face = card(canvas, "RewardsCard", kCardStep, tr("每日奖励", "Daily rewards"));
  Object& art = ui::rect(face, "Calendar", ui::kTop, {0, 62}, {96, 96});
  ui::picture(art, "garage/calendar");
  Object& blip = ui::rect(face, "dailyRewardBlip", ui::kTopRight, kBadgeOffset, kBadgeSize);
  ui::picture(blip, "garage/badge");
  store.dailyRewardBlip = &blip;
  // Sits one button height and an 8-unit gap above the gift button, which keeps the bottom place.
  // Both call the same handler.
  Button& daily = textButton(face, "DailyReward", ui::kBottom, {0, -16 - style::kButtonHeight - 8},
                             {kCard.x - 40, style::kButtonHeight}, tr("领取奖励", "Daily reward"),
                             "ShowFreeGift", &store);
  // The store keeps the button's object rather than the Button component, so the whole widget can
  // be switched on or off.
  store.dailyRewardButton = &daily.object();
  Button& gift =
      textButton(face, "FreeGift", ui::kBottom, {0, -16}, {kCard.x - 40, style::kButtonHeight},
                 tr("免费礼物", "Free gift"), "ShowFreeGift", &store, false);
  store.giftButton = &gift.object();
}

}  // namespace

void buildStoreScene(Scene& scene) {
  connectGarageBackKey();
  Object& canvas = screenCanvas(scene, "StoreCanvas", kShopOrder);
  // Added before the bar and the cards because they need it as the target of their buttons.
  auto& store = canvas.add<game::Store>();
  TopBar bar = topBar(canvas, tr("商店", "Shop"), "BackButton", &store);
  store.TotalCoins = bar.coins;
  iconButton(*bar.right, "Settings", ui::kRight, {0, 0}, {52, 52}, "settings", "SettingsBtn",
             &store);
  IconButtonStyle deals;
  deals.label = tr("特惠", "Deals");
  // Shifted left past the 52-unit settings button, with 8 units between them. The icon's path
  // climbs out of the icon folder to reach the garage pictures.
  iconButton(*bar.right, "Deals", ui::kRight, {-60, 0}, {140, 52}, "../garage/deals", "OpenDeals",
             &store, {}, deals);
  videoCard(canvas, store);
  garageCard(canvas, store);
  rewardsCard(canvas, store);
  Object& rewards = ui::canvas(scene, "DailyRewardsCanvas", kRewardsOrder);
  buildDailyRewardPanel(scene, rewards);
}

}  // namespace scenes::garage
