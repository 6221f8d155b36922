// The HUD's messages: the instructor panel, the coin pop-up, the full-screen start-up message
// and the small engine and blinker hints.
#include "game/hud/notification_slide.h"
#include "scenes/hud/hud_build.h"

namespace scenes::hud {

namespace {

constexpr glm::vec2 kTop{0.5f, 0};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kMessageSize{440, 76};
constexpr float kMessageY = 122;  // below the top row
constexpr glm::vec2 kPopupSize{360, 72};
// Over the player's own car, below the horizon: higher up, the pop-up covered the lights and
// signs ahead just when a lesson starts or a rule is met.
constexpr float kPopupY = 400;
constexpr float kMessageFace = 60;

void buildInstructorPanel(HudBuild& b) {
  engine::Object& panel =
      b.kit.panel("NotificationPanel", b.canvas, kTop, {0, kMessageY}, kMessageSize);
  panel.add<game::NotificationSlide>();
  engine::Object& frame = b.kit.node("Frame", panel, {0, 0.5f}, {8 + kMessageFace / 2, 0},
                                     {kMessageFace, kMessageFace});
  auto& ring = frame.add<engine::UiImage>();
  ring.spritePath = picture("instructor_frame");
  ring.raycastTarget = false;
  b.ui.characterImageCenterPanel =
      &b.kit.image("Face", frame, "", kCentre, {0, 0}, {kMessageFace - 8, kMessageFace - 8});
  const float textWidth = kMessageSize.x - kMessageFace - 3 * kPanelPad;
  auto& line = b.kit.text("Message", panel, "", style::kTextBody, {1, 0.5f},
                          {-kPanelPad - textWidth / 2, 0}, {textWidth, kMessageSize.y - 12});
  line.align = engine::TextAlign::Left;
  b.ui.notificationTextCenter = &line;
  b.ui.notificationPanel = &panel;
  panel.setActive(false);
}

void buildCoinPopup(HudBuild& b) {
  engine::Object& holder = b.kit.node("RewardHolder", b.canvas, kTop, {0, kPopupY}, kPopupSize);
  engine::Object& popup = b.kit.panel("RewardPenalty", holder, kCentre, {0, 0}, kPopupSize);
  // Shown for a few seconds while the player drives: a finger on a control it overlaps on a
  // narrow screen (the wheel at 4:3) still reaches that control.
  popup.get<engine::UiImage>()->raycastTarget = false;
  engine::Object& frame = b.kit.node("Frame", popup, {0, 0.5f}, {8 + 24, 0}, {48, 48});
  auto& ring = frame.add<engine::UiImage>();
  ring.spritePath = picture("instructor_frame");
  ring.raycastTarget = false;
  b.ui.rewardPenaltyCharacter = &b.kit.image("Face", frame, "", kCentre, {0, 0}, {40, 40});
  b.kit.image("Coin", popup, picture("coin"), {1, 0.5f}, {-24, 0}, {28, 28});
  const float width = kPopupSize.x - 48 - 40 - 3 * kPanelPad;
  auto& amount = b.kit.text("Amount", popup, "", style::kTextBody, kCentre, {4, -15}, {width, 26});
  auto& reason = b.kit.text("Reason", popup, "", style::kTextSmall, kCentre, {4, 14}, {width, 34});
  b.ui.coinsRewardText = &amount;
  b.ui.rewardText = &reason;
  b.ui.rewardPenaltyObj = &popup;
  popup.setActive(false);
}

void buildFullMessage(HudBuild& b) {
  engine::Object& scrim =
      b.kit.panel("FullNotification", b.canvas, kCentre, {0, 0}, {0, 0}, style::kScrim);
  scrim.get<engine::UiRect>()->stretch();
  engine::Object& card = b.kit.panel("Card", scrim, kCentre, {0, -40}, {480, 260}, style::kAsphalt);
  // Room for three lines of title text above the button: level openings run that long. The card
  // sits high, so the night and pedal hints low between the wheel and the pedals leave its
  // button free.
  b.ui.FullNotificationText =
      &b.kit.text("Text", card, "", style::kTextTitle, kCentre, {0, -36}, {440, 150});
  b.kit.labelButton("OK", card, say("好的", "OK"), true, "OKOnFullNotification", &b.ui, {0.5f, 1},
                    {0, -44}, {160, style::kButtonHeight});
  b.ui.notificationPanelFull = &scrim;
  scrim.setActive(false);
}

engine::Object& hint(HudBuild& b, engine::Object& parent, const char* name, std::string_view words,
                     glm::vec2 anchor, glm::vec2 centre) {
  engine::Object& panel = b.kit.panel(name, parent, anchor, centre, {230, 48});
  panel.get<engine::UiImage>()->color = style::kSignalYellow;
  auto& label = b.kit.text("Text", panel, words, style::kTextSmall, kCentre, {0, 0}, {214, 40});
  label.color = style::kInk;
  label.shadow.enabled = false;
  panel.setActive(false);
  return panel;
}

void buildHints(HudBuild& b) {
  b.ui.noMapNotification =
      &hint(b, b.canvas, "EngineHint", say("点击钥匙启动发动机", "TAP THE KEY TO START THE ENGINE"),
            {0.5f, 0}, {0, 300});
  engine::Object& blinkers = b.kit.node("BlinkerHint", b.canvas, kCentre, {0, 0}, {0, 0});
  blinkers.get<engine::UiRect>()->stretch();
  const std::string words = say("转弯前请打转向灯!", "USE YOUR BLINKERS BEFORE YOU TURN!");
  // Beside the blinker buttons of each arrangement (left column or right column).
  engine::Object& left = hint(b, blinkers, "LeftSide", words, {0, 0}, {280, 251});
  engine::Object& right = hint(b, blinkers, "RightSide", words, {1, 0}, {-280, 251});
  b.ui.leftBlinkersNotification = &left;
  b.ui.rightBlinkersNotification = &right;
  b.ui.blinkersNotificationPanel = &blinkers;
  blinkers.setActive(false);
}

}  // namespace

void buildMessages(HudBuild& b) {
  buildInstructorPanel(b);
  buildCoinPopup(b);
  buildHints(b);
  buildFullMessage(b);
}

}  // namespace scenes::hud
