// The top row of the HUD: the instructor's face and the lives bar on the left, the speed with
// the level's stars in the middle, the coin counter on the right, the time-trial clock below.
#include <array>
#include <string>

#include "scenes/hud/hud_build.h"

namespace scenes::hud {

namespace {

// Creates the status widgets through `b.kit` and leaves pointers to the changing ones in `b.ui`,
// along with the sprites for their states. Positions are offsets from an anchor given as a
// fraction of the parent, with y growing downward, so bottom-anchored items use negative y. The
// three builders share only `b`, and none reads what another stored.
constexpr glm::vec2 kTopLeft{0, 0};
constexpr glm::vec2 kTop{0.5f, 0};
constexpr glm::vec2 kTopRight{1, 0};
constexpr float kRowCentre = 42;  // canvas units below the top edge
constexpr float kFace = 52;
constexpr float kHeart = 26;
constexpr float kHeartGap = 4;
constexpr int kFewestLives = 3;

void buildFaceAndLives(HudBuild& b) {
  engine::Object& frame = b.kit.node("InstructorFace", b.canvas, kTopLeft,
                                     {16 + kFace / 2, kRowCentre}, {kFace, kFace});
  auto& ring = frame.add<engine::UiImage>();
  ring.spritePath = picture("instructor_frame");
  ring.raycastTarget = false;
  b.ui.instructorFace =
      &b.kit.image("Face", frame, "", {0.5f, 0.5f}, {0, 0}, {kFace - 8, kFace - 8});
  b.ui.damageGreen = picture("heart_green");
  b.ui.damageYellow = picture("heart_yellow");
  b.ui.damageRed = picture("heart_red");
  b.ui.damageGray = picture("heart_empty");
  // One bar is built for each lives count from 3 to 6, stored at index `lives - kFewestLives` (0
  // to 3), so both arrays in `b.ui` need at least four slots.
  for (int lives = kFewestLives; lives <= kFewestLives + 3; ++lives) {
    const float width = lives * kHeart + (lives - 1) * kHeartGap + 2 * kPanelPad;
    // Adding half the width keeps every bar's left edge at 76, whatever its number of hearts.
    engine::Object& bar = b.kit.panel("Lives" + std::to_string(lives), b.canvas, kTopLeft,
                                      {16 + kFace + 8 + width / 2, kRowCentre}, {width, 40});
    auto& segments = b.ui.healthSegments[static_cast<size_t>(lives - kFewestLives)];
    for (int i = 0; i < lives; ++i) {
      // Hearts step by 30 units from the left padding: with three lives their centres fall at -30,
      // 0 and 30.
      const float x = -width / 2 + kPanelPad + kHeart / 2 + i * (kHeart + kHeartGap);
      // Uses the sprite stored above, so `damageGreen` must be set before this loop.
      segments.push_back(&b.kit.image("Heart" + std::to_string(i), bar, b.ui.damageGreen,
                                      {0.5f, 0.5f}, {x, 0}, {kHeart, kHeart}));
    }
    // All the bars occupy the same place, so each starts hidden.
    bar.setActive(false);
    b.ui.healthPanels[static_cast<size_t>(lives - kFewestLives)] = &bar;
  }
}

void buildSpeedAndStars(HudBuild& b) {
  engine::Object& box = b.kit.panel("SpeedPanel", b.canvas, kTop, {0, kRowCentre - 2}, {156, 64});
  b.ui.speedText =
      &b.kit.text("Speed", box, "0 mph", style::kTextTitle, {0.5f, 0.5f}, {0, -9}, {140, 32});
  engine::Object& row = b.kit.node("Stars", box, {0.5f, 1}, {-26, -14}, {66, 18});
  for (size_t i = 0; i < b.ui.stars.size(); ++i) {
    // The fixed start at -20 centres exactly three stars; another count needs a new offset and row
    // width.
    b.ui.stars[i] = &b.kit.image("Star" + std::to_string(i), row, picture("star_off"), {0.5f, 0.5f},
                                 {-20 + 20.0f * static_cast<float>(i), 0}, {18, 18});
  }
  b.ui.starSprite = picture("star_on");
  auto& total =
      b.kit.text("TotalStars", box, "00/60", style::kTextSmall, {0.5f, 1}, {38, -14}, {60, 20});
  total.color = style::kMuted;
  b.ui.totalStarsText = &total;
  // The clock's top edge is at 94 - 18 = 76, four units below the speed panel's bottom at 72.
  engine::Object& clock =
      b.kit.panel("TimerPanel", b.canvas, kTop, {0, kRowCentre + 52}, {100, 36});
  b.ui.timer = &b.kit.text("Timer", clock, "", style::kTextBody, {0.5f, 0.5f}, {0, 0}, {88, 28});
  b.ui.timer->color = style::kSignalYellow;
  b.ui.distanceText =
      &b.kit.text("Distance", clock, "", style::kTextSmall, {0.5f, 0.5f}, {0, 0}, {1, 1});
}

void buildCoins(HudBuild& b) {
  engine::Object& panel =
      b.kit.panel("CoinsPanel", b.canvas, kTopRight, {-92, kRowCentre}, {150, 40});
  b.kit.image("Coin", panel, picture("coin"), {0, 0.5f}, {22, 0}, {26, 26});
  auto& count = b.kit.text("Coins", panel, "0", style::kTextBody, {0.5f, 0.5f}, {14, 0}, {104, 30});
  // Right alignment keeps the last digit still while a growing number extends toward the coin.
  count.align = engine::TextAlign::Right;
  b.ui.coinsText = &count;
  b.ui.coinsPanel = panel.get<engine::UiRect>();
}

}  // namespace

void buildStatus(HudBuild& b) {
  buildFaceAndLives(b);
  buildSpeedAndStars(b);
  buildCoins(b);
}

}  // namespace scenes::hud
