/*
 * Holds the shared building blocks of the menu screens: the page canvas, top bar, buttons, modal
 * cards, star rows, sliders, toggles and scroll areas. A screen usually starts with a canvas and
 * passes it, or an object under it, as the parent of further widgets. Interactive widgets take a
 * handler name and a target component, which are stored on the control or passed on to the button.
 * Decorative panels have their raycast switched off, so that they do not take taps meant for the
 * control they belong to.
 */
#include "scenes/screens/screen_kit.h"

#include "engine/scene/world.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/screens/screen_helpers.h"
#include "game/screens/zel_back_button_helper.h"
#include "game/services/ad_show.h"

namespace scenes::menu {

using namespace engine;

namespace {
constexpr float kBarHeight = 72;
constexpr float kBackSize = 52;
constexpr float kCoinPillWidth = 168;
constexpr float kTrackHeight = 10;
constexpr float kHandleSize = 28;
constexpr glm::vec4 kLane{1, 1, 1, 0.05f};
constexpr glm::vec4 kTrack{0.30f, 0.32f, 0.36f, 1};
}  // namespace

// The Chinese text comes first. Swapped arguments would still compile, as both are string views.
std::string tr(std::string_view chinese, std::string_view english) {
  return game::AdShow::AdFanYi(chinese, english);
}

std::string icon(const std::string& name) {
  return "menu/" + name;
}

// The shared instance pointer guards the creation, so several screens can call this without adding
// a second helper while one is registered.
void ensureBackButtonHelper(Scene& scene) {
  if (game::ZelBackButtonHelper::instance == nullptr) {
    scene.create("ZelBackButtonHelper").add<game::ZelBackButtonHelper>();
  }
}

Object& screenCanvas(Scene& scene, const std::string& name, int order) {
  Object& canvas = ui::canvas(scene, name, order);
  canvas.add<game::dpi>().panel = &canvas;
  Object& backdrop = ui::fill(canvas, "Backdrop");
  // A raycast target: a screen added over another (the shop, the deals) keeps the taps meant for
  // it from reaching the buttons of the screen underneath.
  ui::panel(backdrop, style::kAsphalt);
  Object& texture = ui::fill(backdrop, "Texture");
  UiImage& grain = ui::picture(texture, icon("asphalt"), false);
  grain.color = glm::vec4(1, 1, 1, 0.5f);
  // Two faint lane lines give the page the feel of a road without stealing attention.
  for (float x : {0.33f, 0.67f}) {
    // The x anchor is a fraction of the page width, so the lines keep to about a third and two
    // thirds on any screen. The height of 2000 lets them run past the page's top and bottom.
    Object& lane = ui::rect(backdrop, "Lane", {x, 0.5f}, {0, 0}, {6, 2000});
    ui::panel(lane, kLane).raycastTarget = false;
  }
  return canvas;
}

UiText& label(Object& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
              glm::vec2 size, const std::string& words, const ui::TextStyle& style) {
  Object& object = ui::rect(parent, name, anchor, position, size);
  return ui::text(object, words, style);
}

TopBar topBar(Object& canvas, const std::string& title, const std::string& backHandler,
              Component* target) {
  TopBar out;
  Object& bar = ui::rect(canvas, "TopBar", ui::kTop, {0, 0}, {0, kBarHeight});
  auto& rect = *bar.get<UiRect>();
  // Anchors at 0 and 1 stretch the bar across its parent, and the width of 0 given above then
  // means no extra width. The stripe below uses the same method along the bar's lower edge.
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 0};
  ui::panel(bar, glm::vec4(0, 0, 0, 0.35f)).raycastTarget = false;
  Object& stripe = ui::rect(bar, "Stripe", ui::kBottom, {0, 0}, {0, 4});
  stripe.get<UiRect>()->anchorMin = {0, 1};
  stripe.get<UiRect>()->anchorMax = {1, 1};
  ui::panel(stripe, style::kSignalYellow).raycastTarget = false;
  out.bar = &bar;
  if (!backHandler.empty()) {
    iconButton(bar, "Back", ui::kLeft, {style::kGap, 0}, {kBackSize, kBackSize}, "back",
               backHandler, target);
  }
  // Without a back button the title moves left into its place. With one, it starts after a gap,
  // the 52 wide button and a second gap.
  const float titleLeft = backHandler.empty() ? style::kGap : style::kGap * 2 + kBackSize;
  Object& titleBox = ui::rect(bar, "Title", ui::kLeft, {titleLeft, 0}, {420, 48});
  ui::TextStyle titleStyle{style::kTextTitle, style::kWhite, true};
  titleStyle.align = TextAlign::Left;
  ui::text(titleBox, title, titleStyle);

  Object& pill = ui::rect(bar, "Coins", ui::kRight, {-style::kGap, 0}, {kCoinPillWidth, 44});
  ui::panel(pill, glm::vec4(0, 0, 0, 0.45f), 22).raycastTarget = false;
  Object& coin = ui::rect(pill, "Coin", ui::kLeft, {6, 0}, {34, 34});
  ui::picture(coin, icon("coin"));
  // The amount starts at 46, past the coin, and is 168 - 58 = 110 wide. It ends at 156, which
  // leaves 12 before the pill's rounded end.
  Object& amount = ui::rect(pill, "Amount", ui::kLeft, {46, 0}, {kCoinPillWidth - 58, 40});
  ui::TextStyle amountStyle{style::kTextButton, style::kSignalYellow, true};
  amountStyle.align = TextAlign::Right;
  out.coins = &ui::text(amount, "0", amountStyle);
  // A zero-width slot for a screen's own widgets. Its offset spans the coin pill and two gaps, one
  // at the bar's edge and one between pill and slot, so children placed leftwards from it stay
  // clear of the coins.
  Object& right =
      ui::rect(bar, "Right", ui::kRight, {-(kCoinPillWidth + 2 * style::kGap), 0}, {0, kBackSize});
  out.right = &right;
  return out;
}

Object& buttonCoin(Object& button, glm::vec2 anchor, glm::vec2 position, float size) {
  Object& disc = ui::rect(button, "CoinDisc", anchor, position, {size, size});
  ui::coinOnDisc(disc, size, icon("coin"));
  return disc;
}

Button& iconButton(Object& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                   glm::vec2 size, const std::string& iconName, const std::string& handler,
                   Component* target, const std::string& argument, const IconButtonStyle& look) {
  Object& object = ui::rect(parent, name, anchor, position, size);
  ui::ButtonStyle buttonStyle;
  buttonStyle.color = look.color;
  Button& button = ui::button(object, "", handler, target, argument, buttonStyle);
  // The icon is sized from the button's height alone. With a label, a 150 by 64 button at scale
  // 0.5 gets a 32 wide icon starting at 16, centred in a 64 wide square, and the words begin at
  // 64.
  const float side = size.y * look.iconScale;
  if (look.label.empty()) {
    Object& picture = ui::rect(object, "Icon", ui::kCentre, {0, 0}, {side, side});
    ui::picture(picture, icon(iconName));
    return button;
  }
  Object& picture = ui::rect(object, "Icon", ui::kLeft, {(size.y - side) / 2, 0}, {side, side});
  ui::picture(picture, icon(iconName));
  Object& words = ui::rect(object, "Label", ui::kLeft, {size.y, 0},
                           {size.x - size.y - style::kStep, size.y - style::kStep});
  // Dark ink is used on yellow and white on any other colour, so the words stay readable.
  ui::TextStyle textStyle{style::kTextBody,
                          look.color == style::kSignalYellow ? style::kInk : style::kWhite, true};
  textStyle.align = TextAlign::Left;
  ui::text(words, look.label, textStyle);
  return button;
}

// A primary button keeps the default colours of ButtonStyle; a secondary one replaces both face
// and text colour, which have to change together to keep their contrast.
Button& textButton(Object& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                   glm::vec2 size, const std::string& words, const std::string& handler,
                   Component* target, bool primary, const std::string& argument) {
  Object& object = ui::rect(parent, name, anchor, position, size);
  ui::ButtonStyle buttonStyle;
  if (!primary) {
    buttonStyle.color = style::kAsphaltRaised;
    buttonStyle.textColor = style::kWhite;
  }
  return ui::button(object, words, handler, target, argument, buttonStyle);
}

// Builds a scrim named after the modal with the card as its direct child, and returns the card so
// that the caller can fill it. The scrim starts hidden, so the caller has to activate
// modalRoot(card) to show it; activating the card alone has no visible effect.
Object& modal(Object& canvas, const std::string& name, glm::vec2 size, const std::string& title) {
  Object& scrim = ui::fill(canvas, name);
  ui::panel(scrim, style::kScrim);  // a raycast target: taps behind the card are swallowed
  Object& card = ui::rect(scrim, "Card", ui::kCentre, {0, 0}, size);
  UiImage& face = ui::panel(card, style::kAsphalt, style::kCorner * 1.5f);
  face.shadow.enabled = true;
  face.shadow.spread = style::kShadowSpread;
  Object& edge = ui::rect(card, "Edge", ui::kTop, {0, 0}, {0, 6});
  edge.get<UiRect>()->anchorMin = {0, 0};
  edge.get<UiRect>()->anchorMax = {1, 0};
  // The anchors already span the card, so this width is a correction to it: one corner radius is
  // taken off at each side, which keeps the strip out of the rounded corners.
  edge.get<UiRect>()->sizeDelta = {-2 * style::kCorner * 1.5f, 6};
  ui::panel(edge, style::kSignalYellow, 3).raycastTarget = false;
  if (!title.empty()) {
    label(card, "Title", ui::kTop, {0, style::kGap + 4}, {size.x - 4 * style::kGap, 40}, title,
          {style::kTextTitle, style::kSignalYellow, true});
  }
  scrim.setActive(false);
  return card;
}

// Valid only for a card returned by modal(), whose parent is the scrim. The parent is dereferenced
// without a check.
Object& modalRoot(Object& card) {
  return *card.parent();
}

Object& lockPill(Object& card, float y, float width) {
  constexpr float kHeight = 48;
  constexpr float kPadlock = 30;
  Object& lock = ui::rect(card, "Lock", ui::kTop, {0, y}, {width, kHeight});
  ui::panel(lock, glm::vec4(0, 0, 0, 0.5f), kHeight / 2).raycastTarget = false;
  Object& padlock = ui::rect(lock, "Padlock", ui::kLeft, {10, 0}, {kPadlock, kPadlock});
  ui::picture(padlock, icon("lock"));
  ui::TextStyle hint{style::kTextBody, style::kWhite, true};
  // The text starts at 44, after the padlock, and stops 12 before the right end: a pill 200 wide
  // leaves 144 for it.
  label(lock, "Hint", ui::kLeft, {44, 0}, {width - 56, 40}, tr("点击解锁", "Tap to unlock"), hint);
  return lock;
}

std::array<Object*, 3> starRow(Object& parent, glm::vec2 anchor, glm::vec2 position, float starSize,
                               bool lit) {
  std::array<Object*, 3> stars{};
  const float gap = starSize * 0.15f;
  for (int i = 0; i < 3; ++i) {
    // The middle star sits on the given position and the others one star plus a gap away. A size
    // of 100 gives a gap of 15 and offsets of -115, 0 and 115, so the array runs from left to
    // right.
    const float x = position.x + (i - 1) * (starSize + gap);
    Object& star = ui::rect(parent, "Star" + std::to_string(i + 1), anchor, {x, position.y},
                            {starSize, starSize});
    ui::picture(star, icon(lit ? "star_on" : "star_off"));
    stars[static_cast<size_t>(i)] = &star;
  }
  return stars;
}

// The outer object is a clear panel 36 high that takes the touches, which makes the 10 high track
// easier to hit. The track is one knob shorter than the control: at a width of 300 it is 272,
// leaving 14, half a knob, at either end. Fill and handle start at the left, and their rects are
// handed to the Slider along with the track.
Slider& slider(Object& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
               float width, float minValue, float maxValue, const std::string& handler,
               Component* target) {
  Object& object = ui::rect(parent, name, anchor, position, {width, kHandleSize + 8});
  ui::panel(object, glm::vec4(0));
  Object& track =
      ui::rect(object, "Track", ui::kCentre, {0, 0}, {width - kHandleSize, kTrackHeight});
  ui::panel(track, kTrack, kTrackHeight / 2).raycastTarget = false;
  Object& fill = ui::rect(track, "Fill", ui::kLeft, {0, 0}, {0, kTrackHeight});
  ui::panel(fill, style::kSignalYellow, kTrackHeight / 2).raycastTarget = false;
  Object& handle = ui::rect(track, "Handle", ui::kLeft, {0, 0}, {kHandleSize, kHandleSize});
  UiImage& knob = ui::panel(handle, style::kWhite, kHandleSize / 2);
  knob.shadow.enabled = true;
  knob.raycastTarget = false;
  Slider& control = object.add<Slider>();
  control.minValue = minValue;
  control.maxValue = maxValue;
  control.wholeNumbers = true;
  control.handler = handler;
  control.target = target;
  control.track = track.get<UiRect>();
  control.fill = fill.get<UiRect>();
  control.handle = handle.get<UiRect>();
  return control;
}

Toggle& toggle(Object& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
               const std::string& handler, Component* target) {
  constexpr glm::vec2 kSize{64, 34};
  Object& object = ui::rect(parent, name, anchor, position, kSize);
  ui::panel(object, kTrack, kSize.y / 2);
  Object& on = ui::fill(object, "On");
  ui::panel(on, style::kSignalYellow, kSize.y / 2).raycastTarget = false;
  Object& knobOn = ui::rect(on, "Knob", ui::kRight, {-3, 0}, {28, 28});
  ui::panel(knobOn, style::kInk, 14).raycastTarget = false;
  Object& knobOff = ui::rect(object, "KnobOff", ui::kLeft, {3, 0}, {28, 28});
  ui::panel(knobOff, style::kWhite, 14).raycastTarget = false;
  Toggle& control = object.add<Toggle>();
  control.handler = handler;
  control.target = target;
  // The On layer carries both the yellow face and the right-hand knob, so this one reference is
  // enough to show or hide them together.
  control.checkmark = &on;
  return control;
}

// Widgets to be scrolled belong in the returned content, not in the viewport. The content is
// centred on the viewport, so when it is wider it overhangs equally on both sides at first.
ScrollParts horizontalScroll(Object& parent, const std::string& name, glm::vec2 anchor,
                             glm::vec2 position, glm::vec2 size, float contentWidth) {
  Object& viewport = ui::rect(parent, name, anchor, position, size);
  ui::panel(viewport, glm::vec4(0));  // a clear raycast target, so a drag between buttons scrolls
  Object& content = ui::rect(viewport, "Content", ui::kCentre, {0, 0}, {contentWidth, size.y});
  ScrollView& view = viewport.add<ScrollView>();
  view.content = content.get<UiRect>();
  return {&view, &content};
}

// The viewport stretches over the parent's width and the content is sized by anchors, so pages
// keep the viewport's width on any screen. Three pages give anchors -1 and 2, three widths in all;
// one page gives 0 and 1. The division has to be in floats, or an odd count would lose its half.
ScrollParts pagedScroll(Object& parent, const std::string& name, float top, float height,
                        int pages) {
  Object& viewport = ui::rect(parent, name, ui::kTop, {0, top}, {0, height});
  auto& port = *viewport.get<UiRect>();
  port.anchorMin = {0, 0};
  port.anchorMax = {1, 0};
  ui::panel(viewport, glm::vec4(0));
  Object& content = ui::fill(viewport, "Content");
  auto& rect = *content.get<UiRect>();
  // As many viewport widths as pages, centred on the viewport like a level list's content.
  rect.anchorMin = {0.5f - pages / 2.0f, 0};
  rect.anchorMax = {0.5f + pages / 2.0f, 1};
  ScrollView& view = viewport.add<ScrollView>();
  view.content = &rect;
  view.pages = pages;
  return {&view, &content};
}

}  // namespace scenes::menu
