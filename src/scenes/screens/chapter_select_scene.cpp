/*
 * Builds the mode selection screen: two pages of mode cards, a top bar, a garage button, an XP
 * bar, a sale banner and the unlock popups. One ChapterSelect component on the canvas ties it
 * together. The builders give buttons its address and a handler name, and store in it the objects
 * it needs later, such as arrows, popups and the coin display. It must therefore exist before any
 * of them run. Star counts are read from the saved preferences while the cards are built.
 */
#include "scenes/screens/chapter_select_scene.h"

#include "game/screens/chapter_select.h"
#include "game/screens/chapter_status.h"
#include "game/screens/mode_unlock_popups.h"
#include "game/screens/screen_helpers.h"
#include "game/state/prefs.h"
#include "game/state/zel_game_constants.h"
#include "scenes/screens/screen_kit.h"
#include "scenes/screens/unlock_popups_build.h"
#include "scenes/screens/xp_bar_build.h"
#include "scenes/services/service_panels.h"

namespace scenes {

namespace {
using namespace engine;
using namespace scenes::menu;

constexpr glm::vec2 kCard{214, 330};  // three a page, clear of the arrows at 4:3
// Three cards and two gaps take 3 × 214 + 2 × 18 = 678 units across a page.
constexpr float kCardGap = 18;
constexpr float kPagesTop = 92;
constexpr float kPagesHeight = 360;
constexpr int kPages = 2;
constexpr float kStarsPerLevel = 3;

struct ModeCard {
  std::string name;
  std::string picture;
  std::string title;
  std::string handler;
  std::string unlockKey;  // empty: always open
  std::string prefix;     // the mode's level prefix, for its star count; empty: none
  int levels = 0;
  std::string subtitle;  // shown when the card has no stars to count
};

// Adds up the saved stars of levels 1 to `levels`, one preference per level, keyed by the stars
// key, the mode's prefix and the number. A level with nothing saved counts as 0, and so does a
// mode with no levels.
int starsOf(const std::string& prefix, int levels) {
  int stars = 0;
  for (int n = 1; n <= levels; ++n) {
    stars += game::Prefs::store().getInt(
        std::string(game::ZelGameConstants::KEY_LEVELSTARS) + prefix + std::to_string(n), 0);
  }
  return stars;
}

// Builds one card centred `x` units from the middle of its page. The card itself is the button,
// and its ChapterStatus receives the unlock key, the star numbers and the objects that show them.
void buildCard(Object& page, const ModeCard& mode, float x, game::ChapterSelect& screen) {
  Object& card = ui::rect(page, mode.name, ui::kCentre, {x, 0}, kCard);
  UiImage& face = ui::panel(card, style::kAsphaltRaised, style::kCorner * 1.5f);
  face.shadow.enabled = true;
  auto& button = card.add<ScrollButton>();
  // Handlers are plain strings, so the compiler cannot catch a name that ChapterSelect does not
  // know.
  button.handler = mode.handler;
  button.target = &screen;
  Object& art = ui::rect(card, "Picture", ui::kTop, {0, 10}, {kCard.x - 20, 150});
  ui::picture(art, icon(mode.picture), false);
  label(card, "Title", ui::kTop, {0, 172}, {kCard.x - 24, 40}, mode.title,
        {style::kTextTitle, style::kWhite, true});

  auto& status = card.add<game::ChapterStatus>();
  status.playerprefs_name = mode.unlockKey;
  // A mode without an unlock key is marked as a licence card here and gets no lock pill below.
  status.isLicence = mode.unlockKey.empty();
  Object& stars = ui::rect(card, "Stars", ui::kTop, {0, 220}, {kCard.x - 24, 36});
  status.starImage = &stars;
  if (!mode.prefix.empty()) {
    Object& star = ui::rect(stars, "Star", ui::kCentre, {-44, 0}, {30, 30});
    ui::picture(star, icon("star_on"));
    status.Stars_achived = starsOf(mode.prefix, mode.levels);
    // Three stars a level: 100 lessons make a total of 300, and 25 challenges make 75.
    status.totalStarsForThisChapter = static_cast<int>(kStarsPerLevel * mode.levels);
    ui::TextStyle count{style::kTextBody, style::kSignalYellow, true};
    count.align = TextAlign::Left;
    // The label starts empty; the status component gets it together with both star numbers.
    status.lockcondition[0] = &label(stars, "Count", ui::kCentre, {32, 0}, {120, 32}, "", count);
  } else {
    label(stars, "Subtitle", ui::kCentre, {0, 0}, {kCard.x - 24, 32}, mode.subtitle,
          {style::kTextBody, style::kMuted});
  }
  if (!mode.unlockKey.empty()) {
    status.lockImage = &lockPill(card, 214, kCard.x - 40);
  }
  Object& go = ui::rect(card, "Go", ui::kBottom, {0, -14}, {kCard.x - 40, 44});
  // The yellow strip is only drawn. It takes no pointer input, so a press on it is left to the
  // button on the card.
  ui::panel(go, style::kSignalYellow, style::kCorner).raycastTarget = false;
  label(go, "Label", ui::kCentre, {0, 0}, {kCard.x - 56, 36}, tr("开始", "Play"),
        {style::kTextButton, style::kInk, true});
}

void buildPages(Object& canvas, game::ChapterSelect& screen) {
  // A mode's place in this list decides its page and column. The five modes fill all places but
  // the last, which the invitation below takes. A sixth mode would land on top of that invitation,
  // and a seventh would index past the two pages.
  const std::vector<ModeCard> modes = {
      {"Lessons", "card_lessons", tr("驾驶课程", "Lessons"), "OpenChapter", "", "Level_1_", 100},
      {"Challenges", "card_challenges", tr("挑战", "Challenges"), "OpenMission",
       "IsChallengesUnlocked", "Mission_1_", 25},
      {"Night", "card_night", tr("夜间驾驶", "Night driving"), "OpenNightMode", "IsNightUnlocked",
       "Night_1_", 25},
      {"FreeDrive", "card_free", tr("自由驾驶", "Free drive"), "OpenFreeDrive",
       "IsFreeDriveUnlocked", "", 0, tr("随心驾驶，收集星星", "Roam the town, collect stars")},
      {"Seasons", "card_seasons", tr("四季", "Seasons"), "OpenSeasons", "", "", 0,
       tr("雾天和雪天驾驶", "Drive in fog and snow")},
  };
  ScrollParts scroll = pagedScroll(canvas, "Pages", kPagesTop, kPagesHeight, kPages);
  // Wide phones get bigger cards; at 20:9 they still clear the garage button and XP bar below.
  scroll.view->object().add<game::GrowOnWideScreens>();
  std::array<Object*, kPages> pages{};
  for (int p = 0; p < kPages; ++p) {
    Object& page = ui::fill(*scroll.content, "Page" + std::to_string(p + 1));
    // The anchors split the scrolled content evenly: page one spans 0 to 0.5 of its width and page
    // two 0.5 to 1.
    page.get<UiRect>()->anchorMin = {static_cast<float>(p) / kPages, 0};
    page.get<UiRect>()->anchorMax = {static_cast<float>(p + 1) / kPages, 1};
    pages[static_cast<size_t>(p)] = &page;
  }
  for (size_t i = 0; i < modes.size(); ++i) {
    // The columns sit at -232, 0 and 232. Mode 4, for example, has 4 % 3 = 1 and 4 / 3 = 1, so it
    // goes in the middle of the second page.
    const float x = (static_cast<float>(i % 3) - 1) * (kCard.x + kCardGap);
    buildCard(*pages[i / 3], modes[i], x, screen);
  }
  // The last place of the second page invites to the other games.
  Object& also = ui::rect(*pages[1], "AlsoPlay", ui::kCentre, {kCard.x + kCardGap, 0}, kCard);
  ui::panel(also, glm::vec4(0, 0, 0, 0.35f), style::kCorner * 1.5f).raycastTarget = false;
  Object& art = ui::rect(also, "Picture", ui::kTop, {0, 10}, {kCard.x - 20, 150});
  ui::picture(art, icon("card_more"), false);
  label(also, "Title", ui::kTop, {0, 172}, {kCard.x - 24, 40}, tr("更多游戏", "More games"),
        {style::kTextTitle, style::kWhite, true});
  Object& caption = ui::rect(also, "Caption", ui::kTop, {0, 220}, {kCard.x - 24, 60});
  ui::text(caption, tr("也来玩玩我们的其他游戏", "Also play our other games"),
           {style::kTextBody, style::kMuted});
  screen.alsoPlayCaption = &caption;
  // The first page is shown at the start, so the caption begins hidden, as does the previous arrow
  // further down; onPageChanged switches both from then on.
  caption.setActive(false);

  ScrollView* view = scroll.view;
  // The view's pointer is copied because `scroll` is a local that ends with this function. The
  // view itself must live as long as the screen can call turnPage.
  screen.turnPage = [view](int step) { view->setPage(view->page() + step); };
  // The middle of the pages is 92 + 180 = 272; the arrows are 60 tall, so they start 30 higher, at
  // 242.
  const float arrowY = kPagesTop + kPagesHeight / 2;
  IconButtonStyle arrow;
  arrow.color = glm::vec4(0, 0, 0, 0.5f);
  screen.previousArrow = &iconButton(canvas, "PreviousArrow", ui::kTopLeft, {10, arrowY - 30},
                                     {44, 60}, "back", "PreviousPage", &screen, {}, arrow)
                              .object();
  screen.nextArrow = &iconButton(canvas, "NextArrow", ui::kTopRight, {-10, arrowY - 30}, {44, 60},
                                 "next", "NextPage", &screen, {}, arrow)
                          .object();
  screen.previousArrow->setActive(false);
  // Dragging the pages keeps the arrows and caption in step with the page shown.
  game::ChapterSelect* home = &screen;
  // The tests fit exactly two pages. With a third, the next arrow would vanish on the middle page.
  // The callback uses the arrows and caption without a null check, so it is set after they are
  // stored.
  view->onPageChanged = [home](int page) {
    home->nextArrow->setActive(page == 0);
    home->previousArrow->setActive(page != 0);
    home->alsoPlayCaption->setActive(page != 0);
  };
}

void buildBottomBar(Object& canvas, game::ChapterSelect& screen) {
  // Offsets grow downwards, so a negative one lifts the bar off the bottom edge; the XP bar sits 8
  // units higher than the button.
  constexpr float kY = -22;
  IconButtonStyle garage;
  garage.color = style::kSignalYellow;
  garage.label = tr("车库", "Garage");
  iconButton(canvas, "Garage", ui::kBottomLeft, {style::kGap * 2, kY}, {200, 60}, "garage",
             "Garage", &screen, {}, garage);
  buildXpBar(canvas, ui::kBottomRight, {-style::kGap * 2, kY - 8}, 300);
}

// Builds the unlock popups for four modes and stores each set in the screen. The setups are filled
// by position, so the handler names must keep the order of UnlockPopupSetup's fields. Their
// spellings are irregular and some are shared: challenge and night both use
// "ChallengeStoreLocked". Copy them exactly when changing one.
void buildPopups(Object& canvas, game::ChapterSelect& screen) {
  UnlockPopupSetup challenge{"Challenge",
                             tr("挑战模式", "Challenge mode"),
                             icon("card_challenges"),
                             &screen,
                             "AdFreeChallengeUnlockedNowUnlocked",
                             "ChallengeStoreLocked",
                             "ChallegneLaterLocked",
                             "ChallengeUnlockedNowUnlocked",
                             "ChallengeLaterUnlocked",
                             "ChallengeDriveNowCongrats",
                             "ChallengeLaterCongrats"};
  UnlockPopupSetup night{"Night",
                         tr("夜间驾驶", "Night driving"),
                         icon("card_night"),
                         &screen,
                         "AdFreeChallengeUnlockedNowUnlockedNight",
                         "ChallengeStoreLocked",
                         "NightLaterLocked",
                         "ChallengeUnlockedNowUnlockedNight",
                         "LaterUnlockedNight",
                         "ChallengeDriveNowCongratsNight",
                         "NightLaterCongrats"};
  UnlockPopupSetup free{"FreeDrive",
                        tr("自由驾驶", "Free drive"),
                        icon("card_free"),
                        &screen,
                        "AdFreeUnlockNowUnlocked",
                        "StoreLocked",
                        "LaterLocked",
                        "UnlockNowUnlocked",
                        "LaterUnlocked",
                        "DriveNowCongrats",
                        "LaterCongrats"};
  UnlockPopupSetup seasons{"Seasons",
                           tr("四季模式", "Seasons"),
                           icon("card_seasons"),
                           &screen,
                           "",
                           "OpenStore",
                           "SeasonsLaterLocked",
                           "SeasonsUnlockedNowUnlocked",
                           "LaterUnlockedSeasons",
                           "SeasonsDriveNowCongrats",
                           "SeasonsLaterCongrats"};
  // Each set is built first and its offer configured straight after, since the configure call
  // works on the finished popups.
  screen.challenge = &buildUnlockPopups(canvas, challenge);
  game::ChapterSelect::ConfigureChallengeOffer(*screen.challenge);
  screen.night = &buildUnlockPopups(canvas, night);
  game::ChapterSelect::ConfigureNightOffer(*screen.night);
  screen.freeDrive = &buildUnlockPopups(canvas, free);
  game::ChapterSelect::ConfigureFreeDriveOffer(*screen.freeDrive);
  screen.seasons = &buildUnlockPopups(canvas, seasons);
  game::ChapterSelect::ConfigureSeasonsOffer(*screen.seasons);
}
}  // namespace

void buildChapterSelectScene(Scene& scene) {
  ensureBackButtonHelper(scene);
  Object& canvas = screenCanvas(scene, "Canvas");
  auto& screen = canvas.add<game::ChapterSelect>();
  TopBar bar = topBar(canvas, tr("选择模式", "Choose a mode"), "BacktoIntro", &screen);
  screen.coinBalance = bar.coins;
  iconButton(*bar.right, "Settings", ui::kRight, {0, 0}, {52, 52}, "settings", "OpenSettings",
             &screen);
  // The store button is shifted 60 units left of the settings button; at 52 wide, that leaves a
  // gap of 8.
  iconButton(*bar.right, "Store", ui::kRight, {-60, 0}, {52, 52}, "store", "OpenStore", &screen);
  buildPages(canvas, screen);
  buildBottomBar(canvas, screen);
  // At their normal size the cards end at 272 + 165 = 437, so a banner at 446 starts just below
  // them.
  buildSaleBanner(canvas, ui::kTop, {0, 446});
  // The popups are built last, so they are added to the canvas after the pages, bars and banner.
  buildPopups(canvas, screen);
}

}  // namespace scenes
