// The garage's paint: four palette variants, the picker variant set with the colour wheel and the
// hue slider, and the one-off coin unlock of the picker for every car. Before that unlock the
// picker only previews on the car; after it the colour is the car's stored choice.
#include <cstdlib>

#include <spdlog/spdlog.h>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/garage/base_garage.h"
#include "game/garage/color_picker.h"
#include "game/garage/hue_ramp.h"
#include "game/screens/actions.h"
#include "game/screens/screen_helpers.h"
#include "game/services/ad_show.h"
#include "game/services/ga_helper.h"
#include "game/services/game_services_helper.h"
#include "game/state/prefs.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"
#include "game/vehicle/cars.h"

namespace game {

namespace {

using Zel = ZelGameConstants;
using Mode = ZelGameConstants::ChapterMode;
// Variants below this index are the palette's; this one is the material whose colour the wheel and
// slider rewrite.
constexpr int kPickerVariant = Cars::kPickerVariant;

// The three buses are painted with the picker only.
bool pickerOnly(const std::string& car) {
  return car == "Topsy_Turvy_Bus" || car == "Minibird_Bus" || car == "Monster_Bus";
}

// The index alone is stored, per car, and saved at once; repaintStoredColour reads the same key.
// The picker's actual colour is kept under keys of its own by SliderColorApplication.
void storeChoice(const std::string& car, int variant) {
  Prefs::store().setInt("CurrentColorOf_" + car, variant);
  Prefs::save();
}

}  // namespace

void BaseGarage::bindColourButtons() {
  bindActions<BaseGarage>(*this,
                          {{"ColorPallerOnOff", &BaseGarage::ColorPallerOnOff},
                           {"CloseSliderPurchaseButton", &BaseGarage::CloseSliderPurchaseButton},
                           {"CloseSlider", &BaseGarage::CloseSlider},
                           {"ColorSliderPurchaseButton", &BaseGarage::ColorSliderPurchaseButton},
                           {"LaterColorSlider", &BaseGarage::LaterColorSlider},
                           {"ColorSliderStore", &BaseGarage::ColorSliderStore},
                           {"ColorButtonPinkLambo", &BaseGarage::ColorButtonPinkLambo}});
  // The argument is copied into a string because atoi needs a terminated one; text that is no
  // number gives 0, the first palette colour.
  action("ColorButton_MultipleColor_func", [this](std::string_view argument) {
    ColorButton_MultipleColor_func(std::atoi(std::string(argument).c_str()));
  });
  action("ColorSliderValueChange", [this](std::string_view argument) {
    ColorSliderValueChange(std::strtof(std::string(argument).c_str(), nullptr));
  });
  action("Demo_ColorSliderValueChange", [this](std::string_view argument) {
    Demo_ColorSliderValueChange(std::strtof(std::string(argument).c_str(), nullptr));
  });
}

// The purchase button shows only until the unlock, which holds for all cars.
void BaseGarage::colourStepsAtStart() {
  show(colorSliderPurchaseButton.get(), !Zel::IsColorPickerPurchased.get());
  if (ColorSliderDynamic) {
    ColorSliderDynamic->text = std::to_string(Zel::colorsliderunlock_coins.get());
  }
  show(pinkLamboPatch.get(), false);
  show(pinkLamboColorStatic.get(), false);
}

void BaseGarage::colourStepsEachFrame() {
  // The wheel paints only when it moved: a colour set by the hue slider stays until the
  // player picks on the wheel again.
  if (shown(ColorSliderPurchase) && cPicker && cPicker->pickedColor != lastWheelColour_) {
    lastWheelColour_ = cPicker->pickedColor;
    SliderColorApplication(cPicker->pickedColor);
  }
  // Applied again each frame: ALL_COLOR shows swatches and picker, COLOR_SLIDER the picker alone,
  // NO_COLOR hides the group. Any other text leaves the buttons as they are.
  const std::string& option = curVehicleColorTypes;
  if (option == "ALL_COLOR" || option == "COLOR_SLIDER") {
    const bool palette = option == "ALL_COLOR";
    show(ColorButtonParent.get(), true);
    for (const auto& swatch : colorButtons) {
      if (swatch) {
        show(swatch->object().parent(), palette);
      }
    }
    show(ColorSliderButton.get(), true);
  } else if (option == "NO_COLOR") {
    show(ColorButtonParent.get(), false);
  }
}

void BaseGarage::closeColourPanels() {
  show(ColorPallete.get(), false);
  show(ColorSliderPurchase.get(), false);
}

// Puts back the stored variant, which also ends a picker preview; a car with no stored choice gets
// variant 0.
void BaseGarage::repaintStoredColour() {
  if (Cars* car = carsOnShow()) {
    car->SwitchColor(Prefs::store().getInt("CurrentColorOf_" + car->carName, 0));
  }
}

void BaseGarage::showSliderValue() {
  const DynamicCarProperties* car = CarOnShow();
  if (ColorSlider && car != nullptr) {
    // The key is the car name with the suffix joined directly, and must match the one
    // ColorSliderValueChange writes. A car without a stored position starts at 0.
    ColorSlider->setValue(Prefs::store().getFloat(car->CarName + "ColoSliderVal", 0), false);
  }
}

void BaseGarage::ColorButton_MultipleColor_func(int MatNo) {
  AdShow::AdCom();
  // Logged from 1, so variant 0 counts as "Select Color 1". The ad call and the event come before
  // the check for a car, so they happen with none on show too.
  GAHelper::LogEvent("Select Color " + std::to_string(MatNo + 1), "Tapped");
  Cars* car = carsOnShow();
  if (car == nullptr) {
    return;
  }
  if (MatNo >= 0 && MatNo < kPickerVariant) {
    car->SwitchColor(MatNo);
    storeChoice(car->carName, MatNo);
    return;
  }
  if (MatNo != kPickerVariant) {
    return;
  }
  // The picker button paints nothing yet; it swaps the palette for the picker panel, whose wheel
  // colourStepsEachFrame watches from then on.
  show(ColorPallete.get(), false);
  GAHelper::LogEvent("Color Palette - Expand", "Tapped");
  show(ColorButtonParent.get(), false);
  show(ColorSliderPurchase.get(), true);
  if (cPicker) {
    lastWheelColour_ = cPicker->pickedColor;  // opening is no pick
  }
  // Before the unlock the earlier choice stays stored, which is what closing the panel repaints.
  if (Zel::IsColorPickerPurchased.get()) {
    storeChoice(car->carName, kPickerVariant);
  }
}

// Wheel, hue slider and purchase all end here. The car is always painted, but the choice and its
// colour are stored only once the picker is unlocked.
void BaseGarage::SliderColorApplication(const glm::vec4& color) {
  Cars* car = carsOnShow();
  // The picker material may be absent from a model's list, so its size is checked before indexing.
  if (car == nullptr || car->myMaterials.size() <= static_cast<std::size_t>(kPickerVariant)) {
    return;
  }
  car->myMaterials[kPickerVariant]->color = color;
  car->SwitchColor(kPickerVariant);
  spdlog::debug("Car name {}", car->carName);
  if (!Zel::IsColorPickerPurchased.get()) {
    return;  // a preview: the stored choice stays
  }
  platform::SettingsStore& store = Prefs::store();
  store.setInt("CurrentColorOf_" + car->carName, kPickerVariant);
  // Red, green and blue go into separate floats per car; alpha is not stored.
  store.setFloat("ColorCodeOf5thMat_red_" + car->carName, color.r);
  store.setFloat("ColorCodeOf5thMat_green_" + car->carName, color.g);
  store.setFloat("ColorCodeOf5thMat_blue_" + car->carName, color.b);
  Prefs::save();
}

void BaseGarage::ColorSliderValueChange(float value) {
  // Where the ramp gives no colour the paint stays, yet the slider position below is still saved
  // for the car. The alpha of ColorFromSlider is carried over, since the ramp gives only three
  // channels.
  if (auto colour = HueRamp(value)) {
    ColorFromSlider = glm::vec4(*colour, ColorFromSlider.a);
    SliderColorApplication(ColorFromSlider);
  }
  if (const DynamicCarProperties* car = CarOnShow()) {
    Prefs::store().setFloat(car->CarName + "ColoSliderVal", value);
    Prefs::save();
  }
}

void BaseGarage::Demo_ColorSliderValueChange(float value) {
  if (auto colour = HueRamp(value)) {
    DemoColorFromSlider = glm::vec4(*colour, DemoColorFromSlider.a);
    Demo_SliderColorApplication(DemoColorFromSlider);
  }
}

// Paints like SliderColorApplication but never stores, whether or not the picker is unlocked.
void BaseGarage::Demo_SliderColorApplication(const glm::vec4& color) {
  spdlog::debug("DemoSliderVal {} {} {}", color.r, color.g, color.b);
  Cars* car = carsOnShow();
  if (car != nullptr && car->myMaterials.size() > static_cast<std::size_t>(kPickerVariant)) {
    car->myMaterials[kPickerVariant]->color = color;
    car->SwitchColor(kPickerVariant);
  }
}

void BaseGarage::ColorSliderPurchaseButton() {
  const int price = Zel::colorsliderunlock_coins.get();
  // A balance equal to the price is enough: at a price of 500, 499 opens the notice and 500 buys,
  // leaving 0.
  if (ScoreManager::GetCoinBalance() < price) {
    show(NotEnoughCoinsSlider.get(), true);
    return;
  }
  // Event label holding the furthest level of the track last advanced, such as "Challenges-7" or
  // "Pravel-7".
  const std::string progress =
      Zel::run.GA_LastUnlockedLevelOFMission
          ? "Challenges-" + std::to_string(Zel::LastUnlockedLevelMission.get())
          : "Pravel-" + std::to_string(Zel::LastUnlockedLevel.get());
  GAHelper::LogEvent("Unlock Color Palette", progress, std::to_string(price), 1);
  show(ColorButtonParent.get(), false);
  show(colorSliderPurchaseButton.get(), false);
  // The unlock and its price are written together and saved once, by the paint below.
  Zel::IsColorPickerPurchased.write(true);
  Prefs::store().setInt(std::string(Zel::KEY_COINBALANCE), ScoreManager::GetCoinBalance() - price);
  // Must follow the unlock write, since the paint stores its colour only when the picker reads as
  // purchased. Pure red thus becomes the stored colour of the car on show.
  SliderColorApplication({1, 0, 0, 1});
  // Still needed when the paint returns early, with no car or no picker material: unlock and price
  // would otherwise stay unsaved.
  Prefs::save();
  const std::string booked = Zel::IsCoinsBought(price);
  GAHelper::LogEvent("Total Spend Coins", "Color - " + booked, std::to_string(price), 1);
  if (coinBalance) {
    coinBalance->text = std::to_string(ScoreManager::GetCoinBalance());
  }
  GameServicesHelper::UnlockAchievements(Zel::ACH_Color_It);
  // Stays "Free Drive" for any mode not tested below; the others add the last played level.
  std::string chapter = "Free Drive";
  if (Zel::run.curMode == Mode::PRAVEL) {
    chapter = "Pravel - " + Zel::lastPlayedLevel.get();
  } else if (Zel::run.curMode == Mode::CHALLENGES) {
    chapter = "Challenges - " + Zel::lastPlayedLevel.get();
  } else if (Zel::run.curMode == Mode::NIGHT) {
    chapter = "Night - " + Zel::lastPlayedLevel.get();
  }
  GAHelper::LogEvent("Coin Spent Level Wise", chapter + " : Color Unlock - " + booked,
                     std::to_string(price), 1);
}

void BaseGarage::LaterColorSlider() {
  AdShow::AdInGame();
  spdlog::debug("FLOWS:BG  LaterColorSlider");
  show(NotEnoughCoinsSlider.get(), false);
}

void BaseGarage::ColorSliderStore() {
  // Closes the notice first, so it is not still open when the player returns from the store.
  show(NotEnoughCoinsSlider.get(), false);
  OpenStore();
}

// Acts as a toggle on what is visible: an open palette closes and the car category is refreshed, a
// closed one opens.
void BaseGarage::ColorPallerOnOff() {
  if (shown(ColorPallete)) {
    show(ColorPallete.get(), false);
    UpdateCarCategory(Zel::CurrentCarCategory.get());
    return;
  }
  show(ColorPallete.get(), true);
  const Cars* car = carsOnShow();
  // A picker-only bus has no palette to offer, so the one just shown is hidden again and the
  // picker panel opens in its place.
  if (car != nullptr && pickerOnly(car->carName)) {
    show(ColorPallete.get(), false);
    show(ColorButtonParent.get(), false);
    show(ColorSliderPurchase.get(), true);
    if (cPicker) {
      // As with the picker button, the wheel's present colour counts as already seen, so opening
      // the panel does not repaint the bus.
      lastWheelColour_ = cPicker->pickedColor;
    }
  }
}

void BaseGarage::CloseSliderPurchaseButton() {
  show(ColorPallete.get(), false);
  show(ColorSliderPurchase.get(), false);
  show(ColorButtonParent.get(), true);
  UpdateCarCategory(Zel::CurrentCarCategory.get());
  // Drops an unpaid preview: with variant 2 stored, the car goes back to 2. With the picker
  // unlocked and used, the stored variant is the picker's, so the new colour stays.
  repaintStoredColour();
}

void BaseGarage::CloseSlider() {
  show(ColorButtonParent.get(), true);
}

void BaseGarage::ColorButtonPinkLambo() {
  // Returns the car to its first variant and stores that, replacing a picker choice; the saved
  // picker colour itself is not erased.
  if (Cars* car = carsOnShow()) {
    car->SwitchColor(0);
    storeChoice(car->carName, 0);
  }
}

}  // namespace game
