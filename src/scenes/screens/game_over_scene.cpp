#include "game/level/game_manager.h"
#include "game/screens/game_over.h"
#include "game/screens/outside_addresses.h"
#include "game/screens/screen_helpers.h"
#include "game/state/zel_game_constants.h"
#include "scenes/garage/garage_ui.h"
#include "scenes/screens/result_scenes.h"
#include "scenes/screens/screen_kit.h"
#include "scenes/screens/xp_bar_build.h"
#include "scenes/services/service_panels.h"

namespace scenes {

namespace {
using namespace engine;
using namespace scenes::menu;

constexpr glm::vec2 kStatus{620, 250};
// Above the next button, clear of the side buttons at 4:3; the promotion pictures are square.
constexpr glm::vec2 kPromoSize{92, 92};
constexpr int kDailyRewardsOrder = 15;  // over the screen, under the shop's 20

// What a lost level shows in place of the stars and the earnings: the wrecked car above the
// status and its cause below it; a pedestrian hit shows the crossing sign under its message.
void lossLooks(Object& panel, game::GameOver& screen) {
  Object& damaged = ui::fill(panel, "Damaged");
  Object& wreck = ui::rect(damaged, "Picture", ui::kTop, {0, 8}, {160, 96});
  ui::picture(wreck, icon("wrecked"));
  label(damaged, "Cause", ui::kBottom, {0, -22}, {580, 34},
        tr("你的车损坏了", "Your car is wrecked"),
        {style::kTextBody, glm::vec4(1, 0.45f, 0.4f, 1), true});
  damaged.setActive(false);
  screen.damagedText = &damaged;
  Object& crossing = ui::rect(panel, "Pedestrian", ui::kBottom, {0, -20}, {112, 112});
  ui::picture(crossing, icon("sign_crossing"));
  crossing.setActive(false);
  screen.pedestrianPicture = &crossing;
}

void status(Object& canvas, game::GameOver& screen) {
  Object& panel = ui::rect(canvas, "StatusPanel", ui::kTop, {0, 86}, kStatus);
  ui::panel(panel, glm::vec4(0, 0, 0, 0.4f), style::kCorner * 1.5f).raycastTarget = false;
  auto stars = starRow(panel, ui::kTop, {0, 14}, 64, false);
  for (size_t i = 0; i < 3; ++i) {
    screen.star[i] = stars[i]->get<UiImage>();
  }
  screen.StarON = scenes::assets().picture(icon("star_on"));
  screen.StarOff = scenes::assets().picture(icon("star_off"));
  // Texts the screen moves: their anchored positions are offsets from the panel's middle.
  Object& middle = ui::rect(panel, "Middle", ui::kTop, {0, 76}, {kStatus.x, 90});
  screen.LevelStatusText = &label(middle, "LevelStatus", ui::kCentre, {0, 0}, {580, 80}, "",
                                  {style::kTextTitle, style::kWhite, true, true});
  lossLooks(panel, screen);
  // The level's own figures: its star coins and its bonus, both already in the balance.
  const std::string coins = std::to_string(game::GameManager::run.totalCoinsEarnedInThisLevel);
  const std::string bonus = std::to_string(game::ZelGameConstants::run.bonusCoinsEarned);
  Object& earnings = ui::rect(panel, "Earnings", ui::kBottom, {0, -12}, {kStatus.x, 56});
  screen.coinsEarnedText = &label(earnings, "CoinsEarned", ui::kCentre, {-150, 0}, {280, 30},
                                  tr("获得金币 " + coins, "Coins earned " + coins),
                                  {style::kTextBody, style::kSignalYellow, true});
  screen.bonusEarnedText = &label(earnings, "BonusEarned", ui::kCentre, {150, 0}, {280, 30},
                                  tr("关卡奖励 " + bonus, "Level bonus " + bonus),
                                  {style::kTextBody, style::kSignalYellow, true});
  screen.rewardText =
      &label(earnings, "Reward", ui::kCentre, {0, 22}, {560, 24},
             tr("金币已存入你的余额", "Added to your coins"), {style::kTextSmall, style::kMuted});
}

void actions(Object& canvas, game::GameOver& screen) {
  Object& row = ui::rect(canvas, "Actions", ui::kBottom, {0, -26}, {760, 64});
  screen.nextButton = &textButton(row, "Next", ui::kRight, {0, 0}, {230, 64},
                                  tr("下一关", "Next level"), "OpenNextLevel", &screen);
  IconButtonStyle look;
  look.iconScale = 0.5f;
  look.label = tr("重玩", "Replay");
  iconButton(row, "Replay", ui::kLeft, {0, 0}, {160, 60}, "replay", "Replay", &screen, {}, look);
  look.label = tr("关卡", "Levels");
  iconButton(row, "Levels", ui::kLeft, {172, 0}, {160, 60}, "list", "OpenLevelSelect", &screen, {},
             look);
  look.label = tr("主页", "Home");
  iconButton(row, "Home", ui::kLeft, {344, 0}, {160, 60}, "home", "OpenChapterSelect", &screen, {},
             look);

  // Under the status card only the double-coins offer of a won level; the feedback and rating
  // buttons sit with the other small ones in the top bar, so no row is left half empty.
  Object& side = ui::rect(canvas, "Side", ui::kTop, {0, 350}, {620, 56});
  look.color = style::kSignalYellow;
  look.label = tr("双倍金币", "Double coins");
  screen.coinsMultiplierButton = &iconButton(side, "DoubleCoins", ui::kCentre, {0, 0}, {220, 52},
                                             "video", "DoubleCoins", &screen, {}, look)
                                      .object();
  // The daily gift is one more small button of the top bar: beside the status card it would
  // overlap the card on a 4:3 screen. It is always there: the screen has a daily panel of its own.
  Object* bar = canvas.findChild("TopBar/Right");
  if (bar != nullptr) {
    Button& gift = iconButton(*bar, "DailyReward", ui::kRight, {-240, 0}, {52, 52}, "gift",
                              "ShowFreeGift", &screen);
    screen.dailyRewardButton = &gift.object();
    Object& blip = ui::rect(gift.object(), "Blip", ui::kTopRight, {4, -4}, {16, 16});
    ui::panel(blip, glm::vec4(0.9f, 0.2f, 0.2f, 1), 8).raycastTarget = false;
    screen.dailyRewardBlip = &blip;
  }
}

Object& notice(Object& canvas, const std::string& name, const std::string& title,
               const std::string& text) {
  Object& card = modal(canvas, name, {520, 280}, title);
  Object& root = modalRoot(card);
  auto& closer = root.add<game::HideNotification>();
  label(card, "Message", ui::kTop, {0, 80}, {460, 90}, text, {style::kTextBody, style::kWhite});
  textButton(card, "OK", ui::kBottom, {0, -24}, {220, 56}, tr("好的", "OK"),
             "HideNotificationPanel", &closer);
  return root;
}
}  // namespace

void buildGameOverScene(Scene& scene) {
  ensureBackButtonHelper(scene);
  game::OutsideAddresses::load(scenes::assets().path("config/addresses.json"));
  Object& canvas = screenCanvas(scene, "Canvas");
  auto& screen = canvas.add<game::GameOver>();
  TopBar bar = topBar(canvas, tr("关卡结束", "Level over"), "", &screen);
  screen.coinBalance = bar.coins;
  iconButton(*bar.right, "Settings", ui::kRight, {0, 0}, {52, 52}, "settings", "OpenSettings",
             &screen);
  iconButton(*bar.right, "Store", ui::kRight, {-60, 0}, {52, 52}, "store", "OpenStore", &screen);
  iconButton(*bar.right, "Garage", ui::kRight, {-120, 0}, {52, 52}, "garage", "Garage", &screen);
  iconButton(*bar.right, "Feedback", ui::kRight, {-180, 0}, {52, 52}, "feedback", "FeedbackButton",
             &screen);
  screen.RateUSButton =
      &iconButton(*bar.right, "RateUs", ui::kRight, {-300, 0}, {52, 52}, "thumb", "RateUs", &screen)
           .object();
  status(canvas, screen);
  actions(canvas, screen);
  buildXpBar(canvas, ui::kTop, {0, 420}, 360);
  ui::TextStyle grace{style::kTextBody, style::kSignalYellow, true};
  screen.gracePlayMsg = &label(canvas, "GracePlayMsg", ui::kTop, {0, 470}, {620, 30}, "", grace);
  screen.noInternetPopup =
      &notice(canvas, "NoInternetPopup", tr("没有网络", "No internet"),
              tr("请打开网络，继续下一关。", "Switch on your internet to play the next level."));
  buildPromoPicture(canvas, ui::kBottomRight, {-16, -98}, kPromoSize);
  screen.FeedbackPanel = &buildFeedbackForm(canvas);
  // Free drive has no levels to list or go on to: its own three buttons take their place.
  Object& free = ui::rect(canvas, "FreeDriveButtons", ui::kBottom, {0, -26}, {560, 64});
  textButton(free, "Again", ui::kLeft, {0, 0}, {176, 60}, tr("再开一次", "Drive again"), "Replay",
             &screen);
  textButton(free, "Choose", ui::kCentre, {0, 0}, {176, 60}, tr("换个时段", "Other time"),
             "OpenLevelSelect", &screen, false);
  textButton(free, "Home", ui::kRight, {0, 0}, {176, 60}, tr("主页", "Home"), "OpenChapterSelect",
             &screen, false);
  free.setActive(false);
  screen.freeDriveButtonsPanel = &free;
  screen.objectsToHideForFreeDrive = {canvas.findChild("Actions"),
                                      canvas.findChild("Side/DoubleCoins")};
  // The daily rewards open over the end screen, under a shop opened from it.
  Object& rewards = ui::canvas(scene, "DailyRewardsCanvas", kDailyRewardsOrder);
  garage::buildDailyRewardPanel(scene, rewards);
}

}  // namespace scenes
