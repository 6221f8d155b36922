/*
 * Builds the screen that follows a completed level: confetti, stars, a coins card, the buttons, a
 * level-up pop-up and two unlock offers, all on one canvas. The helpers create the objects and
 * store pointers to the changing ones in the InterimScreen component on that canvas, which is also
 * the target most buttons call by handler name. Figures start as "0" and captions empty, so the
 * texts here are only places to be filled. Order matters: objects made later are drawn over
 * earlier ones, and the top bar has to exist before buttons are put into it.
 */
#include "engine/ui/slider.h"
#include "game/screens/interim_screen.h"
#include "game/screens/interim_xp.h"
#include "game/screens/screen_links.h"
#include "scenes/screens/result_scenes.h"
#include "scenes/screens/screen_kit.h"

namespace scenes {

namespace {
using namespace engine;
using namespace scenes::menu;

// Also fixes the picture names: indices 0 to 2 ask for confetti_0, confetti_1 and confetti_2, so a
// higher count needs more pictures.
constexpr int kConfetti = 3;
// The burst is centred on the stars (their top at 96, 84 high) and spread wide rather than tall,
// so that it stays below the top bar and above the coins card.
constexpr glm::vec2 kBurstAt{0, 18};
// With its top at 18, the burst's middle is 18 + 120 = 138 down, the same as the stars' 96 + 42. A
// new height needs a new top to keep the two centred.
constexpr glm::vec2 kBurstSize{460, 240};
// The coins card is opaque: what celebrates above it never shows through its figures.
constexpr glm::vec4 kCoinsCard{0.085f, 0.09f, 0.10f, 1};

// Each confetti picture fills the whole burst area and starts hidden; the spawner on the burst
// object is given a pointer to each, in index order.
void celebration(Object& canvas) {
  Object& burst = ui::rect(canvas, "Celebration", ui::kTop, kBurstAt, kBurstSize);
  auto& spawner = burst.add<game::ParticleSpawner>();
  for (int i = 0; i < kConfetti; ++i) {
    Object& effect = ui::fill(burst, "Confetti" + std::to_string(i));
    ui::picture(effect, icon("confetti_" + std::to_string(i)), false);
    effect.setActive(false);
    spawner.particleSystems.emplace_back(&effect);
  }
}

void coins(Object& canvas, game::InterimScreen& screen) {
  Object& panel = ui::rect(canvas, "CoinsPanel", ui::kCentre, {0, 40}, {460, 120});
  ui::panel(panel, kCoinsCard, style::kCorner * 1.5f).raycastTarget = false;
  label(panel, "EarnedLabel", ui::kTopLeft, {24, 14}, {250, 30},
        tr("本关获得", "Earned in this level"),
        {style::kTextBody, style::kMuted, false, false, TextAlign::Left});
  // The sparkle of coins counted in is drawn first, so it rays out from behind the coin.
  Object& sparkle = ui::rect(panel, "CoinBurst", ui::kTopRight, {-138, 0}, {56, 56});
  ui::picture(sparkle, icon("confetti_1"));
  sparkle.setActive(false);
  screen.earnedCoinsAnimation = &sparkle;
  // Coin and sparkle share a centre: 138 + 28 and 150 + 16 are both 166 in from the right edge,
  // and 0 + 28 and 12 + 16 are both 28 down. Move one and the other has to follow.
  Object& coin = ui::rect(panel, "Coin", ui::kTopRight, {-150, 12}, {32, 32});
  ui::picture(coin, icon("coin"));
  // The box is 120 wide and ends 24 from the edge, so it starts 144 in, 6 units clear of the coin.
  // The text is right-aligned and grows towards the coin as digits are added.
  screen.earnedCoins =
      &label(panel, "Earned", ui::kTopRight, {-24, 12}, {120, 34}, "0",
             {style::kTextTitle, style::kSignalYellow, true, false, TextAlign::Right});
  label(panel, "BalanceLabel", ui::kBottomLeft, {24, -16}, {250, 30}, tr("金币余额", "Your coins"),
        {style::kTextBody, style::kMuted, false, false, TextAlign::Left});
  screen.coinBalanceText =
      &label(panel, "Balance", ui::kBottomRight, {-24, -12}, {200, 40}, "0",
             {style::kTextTitle, style::kWhite, true, false, TextAlign::Right});
}

void buttons(Object& canvas, game::InterimScreen& screen) {
  // The three buttons form one row: Continue spans -130 to 130 and its neighbours start at 148 on
  // either side, a gap of 18. The differing offsets line up their middles, as 28 + 32 and 32 + 28
  // are both 60 above the bottom edge.
  textButton(canvas, "Continue", ui::kBottom, {0, -28}, {260, 64}, tr("继续", "Continue"),
             "ShowEndScreen", &screen);
  IconButtonStyle look;
  look.label = tr("再玩一次", "Replay");
  look.iconScale = 0.5f;
  iconButton(canvas, "Replay", ui::kBottom, {-262, -32}, {228, 56}, "replay", "Replay", &screen, {},
             look);
  look.label = tr("双倍金币", "Double coins");
  // Set only after Replay has been built, so the yellow marks the double-coins button alone; the
  // icon scale set earlier carries over to both.
  look.color = style::kSignalYellow;
  screen.RewardVideoButton = &iconButton(canvas, "DoubleCoins", ui::kBottom, {262, -32}, {228, 56},
                                         "video", "DoubleCoins", &screen, {}, look);
  // The lookup is dereferenced directly, so topBar must have run on this canvas before this
  // function is called.
  iconButton(*canvas.findChild("TopBar/Right"), "Store", ui::kRight, {0, 0}, {52, 52}, "store",
             "OpenStore", &screen);
  iconButton(*canvas.findChild("TopBar/Right"), "Garage", ui::kRight, {-60, 0}, {52, 52}, "garage",
             "OpenGarage", &screen);
}

void xpPanel(Object& canvas, game::InterimScreen& screen) {
  Object& card = modal(canvas, "XPPanel", {520, 330}, tr("升级了！", "Level up!"));
  // The manager lives on the canvas, not in the pop-up, so hiding the pop-up's root does not
  // deactivate the object that carries it.
  auto& xp = canvas.add<game::InterimScreenXPManager>();
  xp.XPPanel = &modalRoot(card);
  // Screen and manager point at the same root object; a change to one pointer has to be made to
  // the other.
  screen.XPPanel = xp.XPPanel;
  Object& badge = ui::rect(card, "Badge", ui::kTop, {-70, 70}, {90, 90});
  ui::picture(badge, icon("xp"));
  xp.XPLevelText = &label(card, "Level", ui::kTop, {60, 90}, {180, 50}, "",
                          {style::kTextDisplay, style::kWhite, true});
  xp.levelBonusText = &label(card, "Bonus", ui::kTop, {0, 180}, {460, 40}, "",
                             {style::kTextTitle, style::kSignalYellow, true});
  // Unlike the screen's other buttons, this one calls the XP manager.
  Button& collect = textButton(card, "Collect", ui::kBottom, {0, -24}, {260, 60},
                               tr("领取奖励", "Collect"), "Collect", &xp);
  xp.okButton = &collect;
  Object& rain = ui::rect(card, "CoinsAnimation", ui::kTop, {0, 150}, {200, 120});
  ui::picture(rain, icon("confetti_2"));
  rain.setActive(false);
  xp.CoinsAnimation = &rain;
}

void unlockOffers(Object& canvas, game::InterimScreen& screen) {
  struct Offer {
    const char* name;
    std::string title;
    const char* picture;
    // Points at the screen's own field, so the loop can store each offer's price text without
    // knowing which offer it is building.
    engine::Ref<UiText>* text;
  };
  // The order is part of the contract: the row index is also the index in
  // enoughCoinsUnlockChapterPopup, so 0 is night and 1 is challenges.
  Offer offers[] = {{"NightOffer", tr("解锁夜间驾驶？", "Unlock night driving?"), "card_night",
                     &screen.chapterUnlockNightText},
                    {"ChallengesOffer", tr("解锁挑战？", "Unlock challenges?"), "card_challenges",
                     &screen.chapterUnlockChallengesText}};
  for (size_t i = 0; i < 2; ++i) {
    Object& card = modal(canvas, offers[i].name, {540, 380}, offers[i].title);
    Object& art = ui::rect(card, "Picture", ui::kTop, {0, 66}, {220, 138});
    ui::picture(art, icon(offers[i].picture), false);
    // The price line is English only, as the offer writes it.
    Object& line = ui::rect(card, "Price", ui::kTop, {0, 220}, {480, 60});
    line.setTag("EnglishOnly");
    *offers[i].text = &ui::text(line, "", {style::kTextBody, style::kWhite});
    // Both offers use the same two handlers and pass no argument, so the press itself does not
    // tell the screen which offer it came from.
    textButton(card, "Later", ui::kBottom, {-128, -24}, {236, 56}, tr("以后再说", "Later"),
               "ChapterUnlockPopupLater", &screen, false);
    textButton(card, "DriveNow", ui::kBottom, {128, -24}, {236, 56},
               tr("解锁并出发", "Unlock and drive"), "ChapterUnlockPopupDriveNow", &screen);
    // The root is stored rather than the card, so that the whole modal is shown or hidden
    // together.
    screen.enoughCoinsUnlockChapterPopup[i] = &modalRoot(card);
  }
}
}  // namespace

void buildInterimScreenScene(Scene& scene) {
  ensureBackButtonHelper(scene);
  Object& canvas = screenCanvas(scene, "Canvas");
  // Built before anything else on the canvas, so the confetti is drawn behind the stars, caption
  // and cards.
  celebration(canvas);
  auto& screen = canvas.add<game::InterimScreen>();
  TopBar bar = topBar(canvas, tr("关卡完成", "Level complete"), "", &screen);
  (void)bar;
  auto stars = starRow(canvas, ui::kTop, {0, 96}, 84, true);
  for (size_t i = 0; i < 3; ++i) {
    screen.star[i] = stars[i];
  }
  screen.StarON = scenes::assets().picture(icon("star_on"));
  screen.StarOff = scenes::assets().picture(icon("star_off"));
  screen.captionText =
      &label(canvas, "Caption", ui::kTop, {0, 190}, {600, 60}, "",
             {style::kTextDisplay, style::kSignalYellow, true, false, TextAlign::Center, true});
  coins(canvas, screen);
  buttons(canvas, screen);
  xpPanel(canvas, screen);
  unlockOffers(canvas, screen);
  // The counter and captions are the screen's; the top bar's pill would show a second balance.
  if (Object* pill = canvas.findChild("TopBar/Coins")) {
    pill->setActive(false);
  }
  // Its buttons then take the pill's place at the right edge.
  if (Object* right = canvas.findChild("TopBar/Right")) {
    // Negative x moves inward from the right edge. Store and Garage are placed relative to this
    // group, so shifting it moves both and keeps their spacing.
    right->get<UiRect>()->anchoredPosition.x = -style::kGap;
  }
}

}  // namespace scenes
