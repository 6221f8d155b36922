// The daily-reward panel: six pages of five days, each day's amount and its collected tick, the
// claim button on the day that is due, the count-down and the pop-up of what was won.
#include "engine/scene/object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/garage/daily_rewards.h"
#include "scenes/garage/garage_ui.h"
#include "scenes/screens/screen_kit.h"

namespace scenes::garage {

namespace {

using namespace engine;
using namespace scenes::menu;
using Panel = game::DailyRewardsInterface;

constexpr glm::vec2 kCardSize{720, 400};
constexpr glm::vec2 kTile{118, 196};  // room for the claim button under the amount
constexpr float kPageY = -16;         // the tiles sit a little above the card's middle
// Five tiles and four gaps take 5 * 118 + 4 * 14 = 646 units, inside the page's 720 - 40 = 680.
// Widening a tile or a gap has to respect that limit.
constexpr float kTileGap = 14;

// Builds one tile and hands the panel pointers to the parts that change: face, amount and tick.
// day counts from 0 across all pages and indexes the panel's arrays, while the object name and the
// label show day + 1.
void buildDay(Object& page, Panel& panel, int day, float x) {
  Object& tile = ui::rect(page, "Day" + std::to_string(day + 1), ui::kCentre, {x, 0}, kTile);
  UiImage& face = ui::panel(tile, style::kAsphaltRaised, style::kCorner);
  face.raycastTarget = false;
  panel.tiles[static_cast<std::size_t>(day)] = &face;
  ui::TextStyle dayStyle{style::kTextBody, style::kWhite, true, true};
  ui::TextStyle dark = dayStyle;
  dark.shadow = true;
  label(tile, "Label", ui::kTop, {0, 8}, {kTile.x - 12, 28},
        tr("第" + std::to_string(day + 1) + "天", "Day " + std::to_string(day + 1)), dark);
  Object& coin = ui::rect(tile, "Coin", ui::kTop, {0, 42}, {44, 44});
  ui::picture(coin, icon("coin")).raycastTarget = false;
  // The amount starts as empty text; the panel gets the label's address so that it can be filled
  // in later.
  panel.rewardValues[static_cast<std::size_t>(day)] =
      &label(tile, "Amount", ui::kTop, {0, 92}, {kTile.x - 8, 30}, "",
             {style::kTextButton, style::kWhite, true, false, TextAlign::Center, true});
  Object& tick = ui::rect(tile, "Collected", ui::kBottom, {0, -12}, {40, 40});
  ui::picture(tick, icon("tick")).raycastTarget = false;
  panel.collectedButtons[static_cast<std::size_t>(day)] = &tick;
}

}  // namespace

// The panel component sits on an object of its own rather than under the canvas, so switching the
// modal's root on or off leaves that object alone. The component holds plain pointers into the
// tree built here, and the buttons name their action by a string paired with &panel, so a renamed
// action must change in both places.
void buildDailyRewardPanel(Scene& scene, Object& canvas) {
  Object& controller = scene.create("DailyRewards");
  auto& panel = controller.add<Panel>();
  Object& card = modal(canvas, "DailyRewardPanel", kCardSize, tr("每日奖励", "Daily rewards"));
  panel.canvas = &modalRoot(card);
  panel.canvas->setActive(true);  // the panel decides when it starts
  for (int p = 0; p < Panel::kPages; ++p) {
    Object& page = ui::rect(card, "Page" + std::to_string(p + 1), ui::kCentre, {0, kPageY},
                            {kCardSize.x - 40, kTile.y});
    for (int d = 0; d < Panel::kDaysAPage; ++d) {
      // Centres the row on its third tile: with a step of 118 + 14 = 132, d = 0 gives -264, d = 2
      // gives 0 and d = 4 gives 264. The 2 fits five days a page and must change with that number.
      const float x = (static_cast<float>(d) - 2) * (kTile.x + kTileGap);
      // Turns page and column into the running day: p = 1, d = 3 gives 8, the tile labelled day 9.
      buildDay(page, panel, p * Panel::kDaysAPage + d, x);
    }
    panel.panels[static_cast<std::size_t>(p)] = &page;
  }
  panel.textTimeDue = &label(card, "TimeDue", ui::kBottom, {0, -82}, {kCardSize.x - 40, 30}, "",
                             {style::kTextBody, style::kMuted});
  ui::ButtonStyle claimLook;  // dark on the yellow tile of the day that is due
  claimLook.color = style::kInk;
  claimLook.textColor = style::kSignalYellow;
  // One button serves all the days, so it is a child of the card and not of a page or tile. Its
  // width of 118 - 10 = 108 fits within a tile.
  Button& claim = ui::button(ui::rect(card, "Claim", ui::kCentre, {0, 0}, {kTile.x - 10, 44}),
                             tr("领取", "Claim"), "ClaimDailyReward", &panel, "", claimLook);
  panel.claimButton = &claim.object();
  Button& close = textButton(card, "Close", ui::kBottom, {0, -20}, {200, style::kButtonHeight},
                             tr("关闭", "Close"), "CloseDailyRewards", &panel, false);
  panel.closeButton = &close.object();
  // These are full file paths, built from the assets root, which must be set by now; the
  // ui::picture call below takes the bare name instead.
  panel.coinPicture = assets().picture("menu/coin");
  panel.carPicture = assets().picture("garage/car_3");
  Object& won = modal(canvas, "RewardPopup", {420, 260}, tr("恭喜！", "Well done!"));
  Object& art = ui::rect(won, "Picture", ui::kTop, {0, 64}, {90, 70});
  panel.imageReward = &ui::picture(art, "menu/coin");
  panel.textReward = &label(won, "Text", ui::kTop, {0, 140}, {380, 36}, "",
                            {style::kTextTitle, style::kSignalYellow, true});
  textButton(won, "OK", ui::kBottom, {0, -16}, {180, style::kButtonHeight}, tr("好的", "OK"),
             "CloseRewardPopup", &panel);
  // Unlike the daily panel's root, this one is not activated here and keeps the state modal() gave
  // it.
  panel.panelReward = &modalRoot(won);
}

}  // namespace scenes::garage
