/*
 * Turns the host's open dialogs and toasts into a flat list of items in canvas units, plus a
 * separate list of tappable boxes. arrange() rebuilds both from scratch, and draw(), buttonAt()
 * and texts() then only read them, so what is seen, hit and reported agrees. List order is paint
 * order: scrim, dialogs from lowest to topmost, then toasts. Only the video countdown lengths
 * carry over from one arrange() to the next.
 */
#include "engine/ui/dialog_layer.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_style.h"

namespace engine {

namespace {

using Kind = DialogLayer::Item::Kind;

constexpr float kCardWidth = 520;  // canvas units, narrower on a narrow screen
constexpr float kScreenMargin = 32;
constexpr float kPadding = 24;
constexpr float kTitleSize = style::kTextTitle;
constexpr float kMessageSize = style::kTextBody;
constexpr float kButtonHeight = 52;
constexpr float kButtonGap = 12;
constexpr float kCardCorner = 18;
constexpr float kVideoRing = 140;  // canvas units across
constexpr float kVideoRingWidth = 10;
constexpr float kCloseWidth = 160;
constexpr float kToastHeight = 44;
constexpr float kToastBottom = 72;  // from the canvas's bottom edge to the lowest toast
constexpr float kToastMaxWidth = 640;
constexpr float kUnbounded = 10000;  // a box height no text reaches

// The shown text may differ from the label; the label is what goes into DialogButtonBox to
// identify the button, so it must not be replaced by this result.
std::string shownLabel(const platform::DialogButtonView& button) {
  return button.text.empty() ? button.label : button.text;
}

}  // namespace

// Lays the text out at the real pixel scale and converts the height back to canvas units: 60
// pixels at 2 pixels per unit give 30. Empty text takes no room, which lets arrangeAlert drop a
// missing title or message. Needs the pointers that arrange() stores.
float DialogLayer::measureHeight(const std::string& text, float size, bool bold, float width) {
  if (text.empty()) {
    return 0;
  }
  TextRequest r;
  r.text = text;
  // find() gives -1 for an unknown name; the clamp then falls back to face 0.
  r.face = std::max(0, fonts_->find(bold ? "ui-bold" : "ui"));
  r.size = size;
  r.box = {width, kUnbounded};
  r.valign = TextVAlign::Top;
  r.pixelsPerUnit = pixelsPerUnit_;
  return static_cast<float>(layouter_->layout(r)->height) / pixelsPerUnit_;
}

void DialogLayer::addText(const UiBox& box, const std::string& text, float size, bool bold,
                          glm::vec4 color, TextAlign align) {
  Item item;
  item.kind = Kind::Text;
  item.box = box;
  item.color = color;
  item.text.text = text;
  item.text.face = std::max(0, fonts_->find(bold ? "ui-bold" : "ui"));
  item.text.size = size;
  // Text too big for its box may shrink to 60% of the asked size, so a clamped card or a long
  // button label still has a chance to fit.
  item.text.minSize = size * 0.6f;
  item.text.bestFit = true;
  item.text.align = align;
  items_.push_back(item);
}

void DialogLayer::addButton(const platform::DialogView& view, size_t index, const UiBox& box,
                            bool primary, bool top) {
  glm::vec4 fill = primary ? style::kSignalYellow : style::kAsphalt;
  glm::vec4 ink = primary ? style::kInk : style::kWhite;
  // A corner radius of half the height, 26 of 52, rounds the ends into a pill.
  items_.push_back({Kind::Panel, box, fill, kButtonHeight / 2, 1, {}});
  addText(box.inset(6), shownLabel(view.buttons[index]), style::kTextButton, true, ink);
  // Buttons of covered dialogs are drawn but get no hit box, so a tap can't reach a dialog below
  // the top one.
  if (top) {
    buttons_.push_back({view.id, view.buttons[index].label, box});
  }
}

void DialogLayer::arrange(const platform::HostDialogs& dialogs, glm::vec2 canvas,
                          FontRegistry& fonts, TextLayouter& layouter, float pixelsPerUnit) {
  // The registry and the layouter are borrowed, not owned. The helpers below use them, so they
  // must be set before any card is arranged.
  fonts_ = &fonts;
  layouter_ = &layouter;
  pixelsPerUnit_ = pixelsPerUnit;
  items_.clear();
  buttons_.clear();
  std::vector<platform::DialogView> open = dialogs.openDialogs();
  modal_ = !open.empty();
  if (modal_) {
    // One scrim lies under all the dialogs, however many are open, so the dimming doesn't build
    // up. Toasts alone add none.
    items_.push_back({Kind::Panel, {0, 0, canvas.x, canvas.y}, style::kScrim, 0, 1, {}});
  }
  for (size_t i = 0; i < open.size(); ++i) {
    bool top = i + 1 == open.size();
    if (open[i].kind == platform::DialogKind::VideoCard) {
      arrangeVideo(open[i], top, canvas);
    } else {
      arrangeAlert(open[i], top, canvas);
    }
  }
  // Forget countdowns of cards that closed.
  std::erase_if(videoLength_, [&](const auto& entry) {
    return std::none_of(open.begin(), open.end(),
                        [&](const platform::DialogView& v) { return v.id == entry.first; });
  });
  arrangeToasts(dialogs.toasts(), canvas);
}

void DialogLayer::arrangeAlert(const platform::DialogView& view, bool top, glm::vec2 canvas) {
  float width = std::min(kCardWidth, canvas.x - 2 * kScreenMargin);
  float inner = width - 2 * kPadding;
  float titleHeight = measureHeight(view.title, kTitleSize, true, inner);
  float messageHeight = measureHeight(view.message, kMessageSize, false, inner);
  // The gap belongs between two texts; with only a title or only a message it would be stray
  // space.
  float between = titleHeight > 0 && messageHeight > 0 ? kButtonGap : 0;
  float height =
      kPadding + titleHeight + between + messageHeight + kPadding + kButtonHeight + kPadding;
  // On a low canvas the card stops 32 units from the top and bottom edges. The buttons keep their
  // height, and the message gives up the room.
  height = std::min(height, canvas.y - 2 * kScreenMargin);
  UiBox card{(canvas.x - width) / 2, (canvas.y - height) / 2, width, height};
  items_.push_back(
      {Kind::Shadow, card.offset({0, 6}), style::kShadow, style::kShadowSpread, 1, {}});
  items_.push_back({Kind::Panel, card, style::kAsphaltRaised, kCardCorner, 1, {}});
  float y = card.y + kPadding;
  if (titleHeight > 0) {
    addText({card.x + kPadding, y, inner, titleHeight}, view.title, kTitleSize, true,
            style::kWhite);
    y += titleHeight + between;
  }
  // What is left between the title and the button row. With a title of 30 and a message of 60 the
  // card is 24+30+12+60+24+52+24 = 226 high, and the room comes out at 60, just the message's
  // height. After clamping it is less, and may fall below zero, hence the max.
  float messageRoom = card.y + card.height - 2 * kPadding - kButtonHeight - y;
  if (messageHeight > 0) {
    addText({card.x + kPadding, y, inner, std::max(messageRoom, 0.0f)}, view.message, kMessageSize,
            false, style::kMuted);
  }
  size_t count = view.buttons.size();
  // Buttons share the inner width equally: on a 520 card the inner width is 472, so two buttons
  // get (472 - 12) / 2 = 230 each.
  float buttonWidth =
      (inner - kButtonGap * static_cast<float>(count - 1)) / static_cast<float>(count);
  float buttonY = card.y + card.height - kPadding - kButtonHeight;
  for (size_t i = 0; i < count; ++i) {
    UiBox box{card.x + kPadding + static_cast<float>(i) * (buttonWidth + kButtonGap), buttonY,
              buttonWidth, kButtonHeight};
    // The first button in the list is the primary one and takes the yellow fill.
    addButton(view, i, box, i == 0, top);
  }
}

void DialogLayer::arrangeVideo(const platform::DialogView& view, bool top, glm::vec2 canvas) {
  // A card seen for the first time gets an entry of 0 here, which the max below raises. The length
  // never shrinks while the card stays open, so the ring empties steadily instead of rescaling.
  double& length = videoLength_[view.id];
  // The usual length unless a card runs longer, so a card first seen part way shows so.
  length = std::max({length, view.secondsLeft, platform::HostDialogs::kVideoSeconds});
  items_.push_back({Kind::Panel, {0, 0, canvas.x, canvas.y}, style::kAsphalt, 0, 1, {}});
  float center = canvas.x / 2;
  // Room for one close button is kept on both sides, though it stands only on the right; otherwise
  // the title would be off centre or run under it.
  float titleWidth = canvas.x - 2 * (kPadding + kCloseWidth + kButtonGap);
  addText({center - titleWidth / 2, kPadding, titleWidth, kButtonHeight}, view.title, kTitleSize,
          true, style::kWhite);
  UiBox ring{center - kVideoRing / 2, canvas.y * 0.42f - kVideoRing / 2, kVideoRing, kVideoRing};
  Item track{Kind::Ring, ring, style::kAsphaltRaised, kVideoRingWidth, 1, {}};
  // The full track goes in first; the yellow ring covers the part of it that is still left.
  items_.push_back(track);
  // With a length of 30 and 12 seconds left, 0.4 of the ring stays yellow.
  float left = length > 0 ? static_cast<float>(view.secondsLeft / length) : 0.0f;
  items_.push_back({Kind::Ring, ring, style::kSignalYellow, kVideoRingWidth, left, {}});
  // Rounded up, so 0.2 seconds left still shows 1, and 0 appears only when the time is over.
  std::string seconds = std::to_string(static_cast<int>(std::ceil(view.secondsLeft)));
  addText(ring.inset(kVideoRingWidth * 2), seconds, style::kTextDisplay, true, style::kWhite);
  addText({kScreenMargin, ring.y + ring.height + 24, canvas.x - 2 * kScreenMargin, 56},
          view.message, kMessageSize, false, style::kMuted);
  // Close sits in the top right corner, where players look for it on a video.
  for (size_t i = 0; i < view.buttons.size(); ++i) {
    // The first button sits at the right edge and further ones line up to its left, 172 units
    // apart.
    float offset = static_cast<float>(i) * (kCloseWidth + kButtonGap);
    UiBox box{canvas.x - kPadding - kCloseWidth - offset, kPadding, kCloseWidth, kButtonHeight};
    Item pill{Kind::Panel, box, style::kAsphaltRaised, kButtonHeight / 2, 1, {}};
    items_.push_back(pill);
    addText(box.inset(6), shownLabel(view.buttons[i]), style::kTextButton, true, style::kWhite);
    if (top) {
      buttons_.push_back({view.id, view.buttons[i].label, box});
    }
  }
}

void DialogLayer::arrangeToasts(const std::vector<platform::ToastView>& toasts, glm::vec2 canvas) {
  // Toasts stack upward from the bottom, with the last of the list lowest. On a canvas 600 high
  // the lowest starts at 484 and the next at 428.
  float y = canvas.y - kToastBottom - kToastHeight;
  for (auto it = toasts.rbegin(); it != toasts.rend(); ++it) {
    TextRequest r;
    r.text = it->text;
    r.face = std::max(0, fonts_->find("ui-semibold"));
    r.size = kMessageSize;
    // Without wrapping, and in a box wider than any text, the layout gives the natural width of a
    // single line, which the pill is then fitted to.
    r.wrap = false;
    r.box = {kUnbounded, kToastHeight};
    r.pixelsPerUnit = pixelsPerUnit_;
    float textWidth = static_cast<float>(layouter_->layout(r)->width) / pixelsPerUnit_;
    // A text wider than the caps allow gets a narrower pill and relies on addText's shrinking.
    float width =
        std::min({textWidth + 2 * kPadding, kToastMaxWidth, canvas.x - 2 * kScreenMargin});
    UiBox pill{(canvas.x - width) / 2, y, width, kToastHeight};
    items_.push_back({Kind::Shadow, pill.offset({0, 3}), style::kShadow, 8, 1, {}});
    items_.push_back(
        {Kind::Panel, pill, glm::vec4(0.05f, 0.05f, 0.06f, 0.92f), kToastHeight / 2, 1, {}});
    addText(pill.inset(4), it->text, kMessageSize, false, style::kWhite);
    // addText picked the regular face; put back the semibold one the pill was measured with. This
    // relies on the text being the item added last.
    items_.back().text.face = r.face;
    y -= kToastHeight + kButtonGap;
  }
}

// The result points into buttons_, so it holds only until the next arrange() clears that list. It
// is null when the point misses every button of the top dialog.
const DialogButtonBox* DialogLayer::buttonAt(glm::vec2 point) const {
  for (const DialogButtonBox& button : buttons_) {
    if (button.box.contains(point)) {
      return &button;
    }
  }
  return nullptr;
}

std::vector<std::string> DialogLayer::texts() const {
  std::vector<std::string> out;
  for (const Item& item : items_) {
    if (item.kind == Kind::Text && !item.text.text.empty()) {
      out.push_back(item.text.text);
    }
  }
  return out;
}

void DialogLayer::draw(UiPainter& painter) const {
  painter.setGroup(1, 0);
  // Drop any clip still set on the painter, or it would cut a layer meant to cover the whole
  // canvas.
  painter.setClip(std::nullopt);
  for (const Item& item : items_) {
    switch (item.kind) {
      case Kind::Panel:
        painter.roundedRect(item.box, item.radius, item.color);
        break;
      case Kind::Shadow:
        // For a shadow, the item's radius field holds the spread; the corner is the card's, for
        // toasts too.
        painter.shadow(item.box, kCardCorner, item.radius, item.color);
        break;
      case Kind::Text:
        painter.text(item.text, item.box, item.color);
        break;
      case Kind::Ring: {
        // A ring is a pie of the colour with the card's colour punched out of its middle.
        int diameter = static_cast<int>(std::lround(item.box.width * painter.pixelsPerUnit()));
        const AtlasShape& disc = painter.atlas().disc(diameter);
        painter.radial(painter.atlasTexture(disc.region), item.box, item.amount, item.color);
        // For a ring, the radius field holds its thickness: 10 on a ring 140 across leaves a hole
        // 120 wide with a corner radius of 60, a circle. The hole's colour must match the fill of
        // the video card behind it.
        float hole = item.radius;
        painter.roundedRect(item.box.inset(hole), (item.box.width - 2 * hole) / 2, style::kAsphalt);
        break;
      }
    }
  }
}

}  // namespace engine
