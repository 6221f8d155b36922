/*
 * Builds the widgets that the garage and the deals preview are put together from: pop-ups, the
 * card of car values, the paint controls, the download panel and the pictures behind the colour
 * controls. The builders create objects under a given canvas, store pointers to them in the garage
 * component or return them, and name handlers on a target component, so the behaviour stays in
 * that component. The colour pictures are computed pixel by pixel, and the hue strip shares its
 * range with the slider laid over it. The back key is joined up separately, through links that
 * look for the current garage when they are called.
 */
#include "scenes/garage/garage_ui.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/garage/base_garage.h"
#include "game/garage/color_picker.h"
#include "game/garage/deals.h"
#include "game/garage/hue_ramp.h"
#include "game/screens/screen_links.h"
#include "game/state/zel_game_constants.h"
#include "scenes/garage/round_image.h"
#include "scenes/screens/screen_kit.h"

namespace scenes::garage {

namespace {

using namespace engine;
using namespace scenes::menu;

constexpr float kSwatch = 48;
constexpr float kHueMax = 5;  // the whole ramp: hues, black, greys up to white
constexpr int kWheelPixels = 160;

std::uint8_t byte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

// Splits the circle into six sectors in which one channel is full, one is zero and x rises or
// falls between them. A hue of 0.25 gives h = 1.5 and x = 0.5, so sector 1 returns {0.5, 1, 0}. A
// hue of exactly 1 wraps through the remainder to sector 0 and gives the same red as 0.
glm::vec3 hueColour(float hue) {  // hue 0..1 round the circle
  const float h = hue * 6;
  const float x = 1 - std::fabs(std::fmod(h, 2.0f) - 1);
  switch (static_cast<int>(h) % 6) {
    case 0:
      return {1, x, 0};
    case 1:
      return {x, 1, 0};
    case 2:
      return {0, 1, x};
    case 3:
      return {0, x, 1};
    case 4:
      return {x, 0, 1};
    default:
      return {1, 0, x};
  }
}

}  // namespace

// The handler string of a button serves twice, as the name of its object and as the handler called
// on the target, so two buttons of one pop-up should not share it.
Object& confirmPopup(Object& canvas, const std::string& name, const std::string& title,
                     const std::string& message, const std::vector<PopupButton>& buttons,
                     Component* target) {
  constexpr glm::vec2 kSize{460, 230};
  Object& card = modal(canvas, name, kSize, title);
  label(card, "Message", ui::kTop, {0, 70}, {kSize.x - 48, 70}, message,
        {style::kTextBody, style::kWhite});
  const float width = 180;
  const float gap = style::kGap;
  const float total =
      static_cast<float>(buttons.size()) * width + static_cast<float>(buttons.size() - 1) * gap;
  // Centres the row whatever the number of buttons. One button gives a total of 180 and x = 0; two
  // give centres at 90 + gap/2 on either side of the middle.
  float x = -total / 2 + width / 2;
  for (const PopupButton& b : buttons) {
    textButton(card, b.handler, ui::kBottom, {x, -style::kGap * 1.5f},
               {width, style::kButtonHeight}, b.label, b.handler, target, b.primary);
    x += width + gap;
  }
  // Returns the root of the modal and not the card, so that switching it on or off takes in
  // everything the modal is made of.
  return modalRoot(card);
}

ValuesCard valuesCard(Object& canvas, bool withNumber) {
  constexpr float kNumberLine = 38;  // what the place in the category takes
  // Moves everything below the name up by the missing line. Without the number the health caption
  // goes from 86 to 48, where the number would have been, and the card shrinks from 250 to 212.
  const float shift = withNumber ? 0 : -kNumberLine;
  const float width = ValuesCard::kWidth;
  Object& card =
      ui::rect(canvas, "Values", ui::kTopRight, {-style::kGap, 84}, {width, 250 + shift});
  ui::panel(card, glm::vec4(0, 0, 0, 0.5f), style::kCorner).raycastTarget = false;
  ValuesCard values;
  values.name = &label(card, "CarName", ui::kTop, {0, 12}, {width - 24, 36}, "",
                       {style::kTextTitle, style::kWhite, true});
  if (withNumber) {
    values.number = &label(card, "CarNumber", ui::kTop, {0, 48}, {width - 24, 26}, "",
                           {style::kTextBody, style::kMuted});
  }
  ui::TextStyle caption{style::kTextSmall, style::kMuted, true, true};
  caption.align = TextAlign::Left;
  label(card, "HealthCaption", ui::kTopLeft, {16, 86 + shift}, {200, 22}, tr("耐久", "Health"),
        caption);
  for (std::size_t i = 0; i < values.healthBars.size(); ++i) {
    Object& bar = ui::rect(card, "Bar" + std::to_string(i + 1), ui::kTopLeft,
                           {16 + 30.0f * static_cast<float>(i), 112 + shift}, {24, 40});
    // Bars start unlit, 24 wide in steps of 30. The pointers are returned so the component can
    // light them for the car on show.
    values.healthBars[i] = &ui::picture(bar, "garage/bar_off");
  }
  label(card, "SpeedCaption", ui::kTopLeft, {16, 166 + shift}, {200, 22}, tr("极速", "Top speed"),
        caption);
  ui::TextStyle speed{style::kTextDisplay, style::kSignalYellow, true};
  speed.align = TextAlign::Left;
  values.speed = &label(card, "Speed", ui::kTopLeft, {16, 190 + shift}, {220, 50}, "", speed);
  return values;
}

// The offsets arrive as fractions of the wheel's radius, so a length above 1 is outside the
// circle. The angle picks the hue and the distance from the centre how strong it is.
ImagePtr colourWheelImage(int size) {
  ImagePtr image = roundImage(size, [](float dx, float dy, std::uint8_t* p) {
    const float radius = std::sqrt(dx * dx + dy * dy);
    if (radius > 1) {
      return;  // clear: the wheel takes no colour here
    }
    // atan2 returns -pi to pi, which this turns into 0 to 1. Along positive dx the angle is 0, so
    // the hue is 0.5, cyan.
    const float hue = (std::atan2(dy, dx) / (2 * static_cast<float>(M_PI))) + 0.5f;
    // White in the middle, blending into the pure hue. The factor 1.15 reaches full strength at
    // about 0.87 of the radius, which leaves a band of pure colour along the rim that is easier to
    // hit than a thin edge.
    const glm::vec3 c = glm::mix(glm::vec3(1), hueColour(hue), std::min(radius * 1.15f, 1.0f));
    p[0] = byte(c.r);
    p[1] = byte(c.g);
    p[2] = byte(c.b);
    p[3] = 255;
  });
  image->mipmaps = false;
  return image;
}

// One row of pixels, stretched to the height of the track by the widget that shows it. The width
// must be at least 2, as the step divides by width - 1. At 256, pixel 0 stands for 0, pixel 51 for
// 1 and pixel 255 for exactly 5.
ImagePtr hueRampImage(int width) {
  auto image = std::make_shared<Image>();
  image->resize(width, 1);
  for (int x = 0; x < width; ++x) {
    const float v = kHueMax * static_cast<float>(x) / static_cast<float>(width - 1);
    // HueRamp may return no colour for a value; such a pixel is drawn black. Using the ramp
    // function itself keeps the picture in step with the colour it gives for the same value.
    const glm::vec3 c = game::HueRamp(v).value_or(glm::vec3(0));
    auto* p = &image->rgba[static_cast<std::size_t>(x) * 4];
    p[0] = byte(c.r);
    p[1] = byte(c.g);
    p[2] = byte(c.b);
    p[3] = 255;
  }
  image->mipmaps = false;
  image->touch();
  return image;
}

// Builds two layers: the strip of swatches, opened by the paint button, and the larger picker
// panel. Both start inactive and are kept by the garage, which receives all their handlers.
void buildPaint(Object& canvas, game::BaseGarage& garage) {
  // The paint button opens the palette strip under the car.
  IconButtonStyle paintLook;
  paintLook.label = tr("喷漆", "Paint");
  iconButton(canvas, "PaintButton", ui::kBottomRight, {-style::kGap, -24}, {150, 60},
             "../garage/paint", "ColorPallerOnOff", &garage, {}, paintLook);
  // Spans 128 to 200 units from the bottom, above the locked caption that ends at 122.
  Object& palette = ui::rect(canvas, "ColorPallete", ui::kBottom, {0, -128}, {360, 72});
  ui::panel(palette, glm::vec4(0, 0, 0, 0.6f), 36);
  Object& group = ui::fill(palette, "ColorButtonParent");
  garage.ColorPallete = &palette;
  garage.ColorButtonParent = &group;
  for (int i = 0; i < 4; ++i) {
    Object& holder = ui::rect(group, "Swatch" + std::to_string(i + 1), ui::kLeft,
                              {16 + 60.0f * static_cast<float>(i), 0}, {kSwatch, kSwatch});
    ui::ButtonStyle look;
    look.color = style::kWhite;
    look.shadow = true;
    Button& swatch =
        ui::button(holder, "", "ColorButton_MultipleColor_func", &garage, std::to_string(i), look);
    swatch.object().get<UiImage>()->cornerRadius = kSwatch / 2;
    garage.colorButtons[static_cast<std::size_t>(i)] = swatch.object().get<UiImage>();
  }
  // Inside the group here, so it is shown and hidden with the swatches. It spans 248 to 344 of the
  // strip's 360, next to the last swatch, which ends at 244.
  Object& picker = ui::rect(group, "ColorSliderButton", ui::kRight, {-16, 0}, {96, kSwatch});
  ui::ButtonStyle pickerLook;
  pickerLook.color = style::kAsphaltRaised;
  pickerLook.textColor = style::kWhite;
  pickerLook.textSize = style::kTextSmall;
  ui::button(picker, "", "ColorButton_MultipleColor_func", &garage, "4", pickerLook);
  Object& rainbow = ui::rect(picker, "Rainbow", ui::kCentre, {0, 0}, {40, 40});
  ui::picture(rainbow, "garage/rainbow").raycastTarget = false;
  garage.ColorSliderButton = &picker;
  palette.setActive(false);

  // The picker: the wheel, the hue slider and, until it is bought, its unlock button.
  Object& panel = ui::rect(canvas, "ColorSliderPurchase", ui::kBottom, {0, -16}, {600, 200});
  // Opaque: the unlock and select buttons it covers must not show through.
  ui::panel(panel, glm::vec4(0.08f, 0.08f, 0.09f, 1), style::kCorner * 1.5f);
  garage.ColorSliderPurchase = &panel;
  Object& wheel = ui::rect(panel, "Wheel", ui::kLeft, {20, 0}, {kWheelPixels, kWheelPixels});
  UiImage& face = ui::panel(wheel, style::kWhite);
  auto& colours = wheel.add<game::ColorPicker>();
  // The picker and the visible face share one image, so a colour read from the wheel's pixels is
  // the one the player sees. It is made at the size it is drawn, one pixel to a canvas unit.
  colours.wheel = colourWheelImage(kWheelPixels);
  face.sprite = colours.wheel;
  Object& marker = ui::rect(wheel, "Marker", ui::kCentre, {0, 0}, {18, 18});
  UiImage& ring = ui::panel(marker, style::kInk, 9);
  // The marker lies on top of the wheel, so it must not take the pointer from it.
  ring.raycastTarget = false;
  colours.pickerObj = &marker;
  garage.cPicker = &colours;
  ui::TextStyle caption{style::kTextBody, style::kWhite, true};
  caption.align = TextAlign::Left;
  label(panel, "HueCaption", ui::kTopLeft, {200, 18}, {300, 28}, tr("色调", "Hue"), caption);
  Slider& hue = slider(panel, "ColorSlider", ui::kTopLeft, {200, 50}, 380, 0, kHueMax,
                       "ColorSliderValueChange", &garage);
  // With whole numbers the slider would stop at just six places, 0 to 5, and skip the colours
  // between them.
  hue.wholeNumbers = false;
  if (UiImage* track = hue.track ? hue.track->object().get<UiImage>() : nullptr) {
    track->sprite = hueRampImage(256);
    track->color = style::kWhite;
  }
  // Hidden so that the ramp on the track stays visible on both sides of the handle.
  if (hue.fill) {
    hue.fill->object().setActive(false);
  }
  garage.ColorSlider = &hue;
  Button& buy = textButton(panel, "colorSliderPurchaseButton", ui::kBottomLeft, {200, -20},
                           {250, style::kButtonHeight}, "", "ColorSliderPurchaseButton", &garage);
  ui::TextStyle unlockWord{style::kTextButton, style::kInk, true};
  unlockWord.align = TextAlign::Left;
  // The button's 250 units are shared out by hand: the word ends at 18 + 120 = 138 and the price
  // begins at 250 - 8 - 66 = 176, which leaves 38 for the coin of 32.
  label(buy.object(), "Label", ui::kLeft, {18, 0}, {120, 30}, tr("解锁", "Unlock"), unlockWord);
  buttonCoin(buy.object(), ui::kRight, {-80, 0}, 32);
  ui::TextStyle price{style::kTextBody, style::kInk, true};
  price.align = TextAlign::Left;
  garage.ColorSliderDynamic =
      &label(buy.object(), "Price", ui::kRight, {-8, 0}, {66, 30}, "", price);
  garage.colorSliderPurchaseButton = &buy.object();
  textButton(panel, "CloseSliderPurchaseButton", ui::kBottomRight, {-20, -20},
             {120, style::kButtonHeight}, tr("完成", "Done"), "CloseSliderPurchaseButton", &garage,
             false);
  panel.setActive(false);
}

// The progress panel, the question asked before cancelling and the pop-ups for a failed download
// are separate modals. The question is built after the progress panel, so it can be shown over it
// while that one stays active.
void buildDownloadPanel(Object& canvas, game::BaseGarage& garage) {
  Object& card = modal(canvas, "DownloadingPanel", {460, 220}, tr("正在下载", "Downloading"));
  garage.DownloadingPanel = &modalRoot(card);
  garage.DownloadingPercentageText = &label(card, "Progress", ui::kTop, {0, 70}, {400, 30},
                                            "0/1 Car", {style::kTextBody, style::kWhite});
  Object& track = ui::rect(card, "Bar", ui::kTop, {0, 112}, {380, 16});
  ui::panel(track, style::kAsphaltRaised, 8);
  Object& fill = ui::fill(track, "Fill");
  UiImage& bar = ui::panel(fill, style::kSignalYellow, 8);
  bar.fill = FillMethod::Horizontal;
  // The fill image has the full size of the track and is cut horizontally by this fraction: 0.25
  // would show 95 of the 380 units. It starts empty, in line with the "0/1 Car" text.
  bar.fillAmount = 0;
  garage.FillImage = &bar;
  textButton(card, "CancelDownload", ui::kBottom, {0, -20}, {180, style::kButtonHeight},
             tr("取消", "Cancel"), "CancelDownload", &garage, false);
  garage.DownloadingCancelConfirmPanel = &confirmPopup(
      canvas, "DownloadingCancelConfirmPanel", tr("取消下载？", "Cancel the download?"), "",
      {{tr("否", "No"), "CancelDownloadNo", false}, {tr("是", "Yes"), "CancelDownloadYes", true}},
      &garage);
  garage.NoInternetPopup =
      &confirmPopup(canvas, "NoInternetPopup", tr("没有网络", "No internet"),
                    tr("请检查网络后再试。", "Check your connection and try again."),
                    {{tr("好的", "OK"), "NoInternetPopupOk", true}}, &garage);
  garage.LowMemoryPopup =
      &confirmPopup(canvas, "LowMemoryPopup", tr("空间不足", "Low on space"),
                    tr("请释放一些空间后再试。", "Free some space and try again."),
                    {{tr("好的", "OK"), "LowMemoryPopupOk", true}}, &garage);
  garage.CarRedownloadPopup =
      &confirmPopup(canvas, "CarRedownloadPopup", tr("重新下载", "Download again"),
                    tr("这辆车需要重新下载。", "This car has to be downloaded again."),
                    {{tr("好的", "OK"), "TakeBackToThePreviousCar", true}}, &garage);
}

// Called by the garage, deals and preview builders. A repeated call replaces the links with
// identical ones, so the order in which the scenes are built doesn't matter.
void connectGarageBackKey() {
  auto& links = game::screenLinks();
  // Captures nothing and looks up the instance at the time of the key press, so the link holds no
  // pointer to a garage that has since gone. With no garage the answer is false and BackKey isn't
  // called.
  links.backInGarage = [] {
    return game::BaseGarage::_inst != nullptr && game::BaseGarage::_inst->BackKey();
  };
  links.backFromDeals = [] { return game::Deals::BackKey(); };
}

}  // namespace scenes::garage
