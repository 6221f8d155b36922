/*
 * Runs two screens, the deals menu and its 3D preview, which live in separate scenes and meet
 * through the static CarViewin3D. A menu action writes the car name there and loads the preview;
 * the preview's start looks the name up in a sorted copy of the car list, then a routine fills the
 * panel a frame later and spawns the model. From then on the palette and slider actions paint the
 * spawned car, while update eases the camera towards the framing for its type. Each class keeps
 * its first awakened instance in its own inst.
 */
#include "game/garage/deals.h"

#include <algorithm>
#include <cstdlib>

#include <spdlog/spdlog.h>

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/garage/hue_ramp.h"
#include "game/garage/showroom_car.h"
#include "game/garage/turntable.h"
#include "game/level/level_links.h"
#include "game/screens/actions.h"
#include "game/screens/screen_helpers.h"
#include "game/services/ga_helper.h"
#include "game/state/prefs.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"
#include "game/vehicle/cars.h"

namespace game {

namespace {

using Zel = ZelGameConstants;

// Matches exact names with underscores. The three names get no palette swatches, only the picker
// button, and the bus camera framing.
bool isBus(const std::string& name) {
  return name == "Topsy_Turvy_Bus" || name == "Minibird_Bus" || name == "Monster_Bus";
}

// A key apart from the garage's "CurrentColorOf_" one, so a colour tried here never replaces the
// stored choice there. Monster_Bus gives "TempCurrentColorOf_Monster_Bus".
std::string tryKey(const std::string& car) {
  return "TempCurrentColorOf_" + car;
}

}  // namespace

Deals::~Deals() {
  // Only the registered instance clears the pointer; destroying a second one leaves the first
  // registered.
  if (inst == this) {
    inst = nullptr;
  }
}

void Deals::resetStatics() {
  inst = nullptr;
  CarViewin3D.clear();
  DealsCarView::inst = nullptr;
}

void Deals::awake() {
  if (inst == nullptr) {
    inst = this;
  }
  bindActions<Deals>(*this, {{"GarageBtn", &Deals::GarageBtn},
                             {"SettingsBtn", &Deals::SettingsBtn},
                             {"OpenStore", &Deals::OpenStore},
                             {"BackFromDeals", &Deals::BackFromDeals}});
  // Written as a lambda because the action carries an argument, here the car's name as the list
  // spells it.
  action("ViewCarin3D", [this](std::string_view name) { ViewCarin3D(std::string(name)); });
  action("OpenShowcase",
         [this](std::string_view panel) { OpenShowcase(std::atoi(std::string(panel).c_str())); });
}

void Deals::start() {
  if (coinBalance) {
    coinBalance->text = std::to_string(ScoreManager::GetCoinBalance());
  }
  if (CarOnGarageBtn && !garagePicturePrefix.empty()) {
    // The bound passed is one past the last picture number: 5 for four pictures.
    const int picture = world().random().range(1, kGaragePictures + 1);
    CarOnGarageBtn->spritePath = garagePicturePrefix + std::to_string(picture) + ".svg";
  }
}

void Deals::update() {
  // Marker and balance are read again each frame, so a change made elsewhere, such as in the store
  // laid over this scene, shows without a callback.
  show(CarUnlockBlip.get(), Zel::CarUnlockBlip.get());
  if (coinBalance) {
    coinBalance->text = std::to_string(ScoreManager::GetCoinBalance());
  }
}

void Deals::ViewCarin3D(const std::string& name) {
  // Must be set before the load, since the preview reads the name in its start.
  CarViewin3D = name;
  world().loadScene("DealsCarsView");
}

void Deals::OpenShowcase(int panel) {
  // With three showcases only 0 to 2 pass. Returning before the main screen is hidden keeps a bad
  // number from leaving the player with nothing on screen.
  if (panel < 0 || panel >= static_cast<int>(showcases.size())) {
    return;
  }
  show(DealsMainScreen.get(), false);
  for (std::size_t i = 0; i < showcases.size(); ++i) {
    show(showcases[i].get(), static_cast<int>(i) == panel);
  }
}

void Deals::GarageBtn() {
  world().loadScene("Garage");
}

void Deals::SettingsBtn() {
  world().loadScene("Settings", engine::LoadMode::Additive);
}

void Deals::OpenStore() {
  GAHelper::LogEvent("Open Store", "Source", "Level Select", 1);
  Zel::run.gameState = GameStates::STORE;
  // The store is laid over this scene, so a second press must not load a second copy.
  if (!world().isSceneLoaded("Store")) {
    world().loadScene("Store", engine::LoadMode::Additive);
  }
}

// Steps back one level at a time: an open showcase closes to the main deals screen, and only with
// none open does the garage load.
void Deals::BackFromDeals() {
  bool panelOpen = false;
  for (const auto& panel : showcases) {
    panelOpen = panelOpen || (panel && panel->activeSelf());
  }
  if (panelOpen) {
    for (const auto& panel : showcases) {
      show(panel.get(), false);
    }
    show(DealsMainScreen.get(), true);
    return;
  }
  world().loadScene("Garage");
}

bool Deals::BackKey() {
  // Returns false with no deals screen, or with a disabled one, so the caller can tell the press
  // is still unhandled.
  if (inst == nullptr || !inst->isActiveAndEnabled()) {
    return false;
  }
  inst->BackFromDeals();
  return true;
}

DealsCarView::~DealsCarView() {
  if (inst == this) {
    inst = nullptr;
  }
}

// Gives the local camera position that update eases towards; a type without a case of its own gets
// the car framing.
glm::vec3 DealsCarView::Framing(vehicleType type) {
  switch (type) {
    case vehicleType::bus:
      return {-1.6f, 0, -10.7f};
    case vehicleType::miniBus:
      return {-0.8f, -1.4f, -11.5f};
    default:
      return {-0.43f, -2.06f, -11.95f};
  }
}

void DealsCarView::awake() {
  world().setTimeScale(1);
  if (inst == nullptr) {
    inst = this;
  }
  bindActions<DealsCarView>(
      *this, {{"CloseSliderPurchaseButton", &DealsCarView::CloseSliderPurchaseButton},
              {"CloseSlider", &DealsCarView::CloseSlider},
              {"BackToDeals", &DealsCarView::BackToDeals}});
  action("ColorButton_MultipleColor_func", [this](std::string_view number) {
    ColorButton_MultipleColor_func(std::atoi(std::string(number).c_str()));
  });
  action("Demo_ColorSliderValueChange", [this](std::string_view value) {
    Demo_ColorSliderValueChange(std::strtof(std::string(value).c_str(), nullptr));
  });
}

void DealsCarView::start() {
  // Sorts a copy, so the shared catalogue keeps its order. Without a catalogue the list stays
  // empty, which fillPanel handles apart. Cars with equal garage numbers keep their catalogue
  // order.
  LocalGarageOrderView.clear();
  if (const CarDynamicData* cars = CarDynamicData::carDynamicData) {
    LocalGarageOrderView = cars->DynamicCars;
  }
  std::stable_sort(LocalGarageOrderView.begin(), LocalGarageOrderView.end(),
                   [](const DynamicCarProperties& a, const DynamicCarProperties& b) {
                     return a.CarNumbInGarage < b.CarNumbInGarage;
                   });
  // A name not found in the list leaves index 0.
  CarNumbertobeViewed = 0;
  for (std::size_t i = 0; i < LocalGarageOrderView.size(); ++i) {
    if (LocalGarageOrderView[i].CarName == Deals::CarViewin3D) {
      CarNumbertobeViewed = static_cast<int>(i);
      break;
    }
  }
  startRoutine(fillPanel());
}

engine::Routine DealsCarView::fillPanel() {
  co_await engine::NextFrame{};
  // Index 0 does not exist in an empty list, so the panel is skipped and only the model is
  // spawned.
  if (LocalGarageOrderView.empty()) {
    spawnCar();
    co_return;
  }
  const DynamicCarProperties& car =
      LocalGarageOrderView[static_cast<std::size_t>(CarNumbertobeViewed)];
  for (int i = 0; i < kHealthBars; ++i) {
    if (engine::UiImage* bar = healthBars[static_cast<std::size_t>(i)].get()) {
      // Health 4 lights bars 0 to 3 and leaves 4 and 5 off; a value of 6 or more lights all six.
      bar->spritePath = i < car.Health ? barON : barOFF;
    }
  }
  if (CarSpeed) {
    CarSpeed->text = std::to_string(car.Speed) + "mph";
  }
  if (CarTitle) {
    std::string title = Deals::CarViewin3D;
    std::replace(title.begin(), title.end(), '_', ' ');
    CarTitle->text = title;
  }
  // Four entries for the four colorButtons, in the same order; the loop below indexes both with
  // one counter, so their sizes must stay equal.
  const Color32 palette[] = {car.PalleteColor_1, car.PalleteColor_2, car.PalleteColor_3,
                             car.PalleteColor_4};
  for (std::size_t i = 0; i < colorButtons.size(); ++i) {
    if (engine::UiImage* swatch = colorButtons[i].get()) {
      // Scales 0 to 255 channels to the 0 to 1 the image takes: 51 becomes 0.2.
      swatch->color = glm::vec4(palette[i].r, palette[i].g, palette[i].b, palette[i].a) / 255.0f;
    }
  }
  const bool bus = isBus(Deals::CarViewin3D);
  for (const auto& swatch : colorButtons) {
    if (swatch) {
      // Hides the swatch's parent rather than the swatch, so whatever else sits under that parent
      // goes with it.
      show(swatch->object().parent(), !bus);
    }
  }
  if (engine::Object* picker = ColorSliderButton.get()) {
    picker->get<engine::UiRect>()->anchoredPosition = bus ? pickerAlone : pickerBesidePalette;
    picker->setActive(true);
  }
  if (!bus) {
    show(ColorButtonParent.get(), true);
    show(ColorSliderPurchase.get(), false);
  }
  spawnCar();
}

void DealsCarView::spawnCar() {
  if (engine::Object* old = CurrentVisibleCar.get()) {
    world().destroy(old);
  }
  const std::string& name = Deals::CarViewin3D;
  engine::Object* spawn = carSpawnPoint.get();
  if (spawn != nullptr) {
    glm::vec3 at = spawn->position();
    // Only the height changes, and it must be set before placeShowroomCar is handed the spawn
    // point: 2.75 for Monster_Bus, 1.5 for the others.
    at.y = name == "Monster_Bus" ? kTallHeight : kHeight;
    spawn->setPosition(at);
  }
  engine::Object* model = placeShowroomCar(world(), *object().scene(), name, spawn);
  // Without a model the vehicle type stays as it was, and so does the camera's target.
  if (model == nullptr) {
    return;
  }
  CurrentVisibleCar = model;
  const Cars* cars = model->get<Cars>();
  const std::string& carName = cars != nullptr ? cars->carName : name;
  // Gaz_Tiger is no bus for the palette but takes the miniBus framing.
  currentVehicleType = isBus(carName)           ? vehicleType::bus
                       : carName == "Gaz_Tiger" ? vehicleType::miniBus
                                                : vehicleType::car;
}

void DealsCarView::update() {
  engine::Object* camera = mainCamera.get();
  if (camera == nullptr) {
    return;
  }
  // Moves by a share of the remaining distance: a 0.02 s frame covers 2% of it. The clamp makes a
  // frame longer than a second land on the target instead of overshooting it.
  const float step = std::clamp(static_cast<float>(world().time().deltaTime), 0.0f, 1.0f);
  glm::vec3& at = camera->local().position;
  at += (Framing(currentVehicleType) - at) * step;
}

Cars* DealsCarView::carsOnShow() const {
  engine::Object* car = CurrentVisibleCar.get();
  return car != nullptr ? car->get<Cars>() : nullptr;
}

void DealsCarView::ColorButton_MultipleColor_func(int MatNo) {
  Cars* car = carsOnShow();
  const std::string& name = car != nullptr ? car->carName : Deals::CarViewin3D;
  // A palette colour is stored even with no car on show, under the previewed name.
  if (MatNo >= 0 && MatNo < Cars::kPickerVariant) {
    if (car != nullptr) {
      car->SwitchColor(MatNo);
    }
    Prefs::store().setInt(tryKey(name), MatNo);
    Prefs::save();
    return;
  }
  if (MatNo != Cars::kPickerVariant) {
    return;
  }
  // Before the unlock the picker opens the demo panel and stores nothing, so the last tried
  // palette colour is still there for CloseSliderPurchaseButton to restore.
  if (!Zel::IsColorPickerPurchased.get()) {
    show(ColorButtonParent.get(), false);
    show(ColorSliderPurchase.get(), true);
    return;
  }
  Prefs::store().setInt(tryKey(name), Cars::kPickerVariant);
  Prefs::save();
}

void DealsCarView::CloseSliderPurchaseButton() {
  show(ColorButtonParent.get(), true);
  show(ColorSliderPurchase.get(), false);
  Cars* car = carsOnShow();
  const std::string& name = car != nullptr ? car->carName : Deals::CarViewin3D;
  // Undoes a slider demo: with variant 2 tried earlier, closing the panel brings 2 back. A car
  // never tried falls back to variant 0.
  const int tried = Prefs::store().getInt(tryKey(name), 0);
  spdlog::debug("Color code : {}", tried);
  if (car != nullptr) {
    car->SwitchColor(tried);
  }
}

void DealsCarView::CloseSlider() {
  show(ColorButtonParent.get(), true);
}

void DealsCarView::Demo_ColorSliderValueChange(float value) {
  auto colour = HueRamp(value);
  if (!colour) {
    return;
  }
  DemoColorFromSlider = glm::vec4(*colour, DemoColorFromSlider.a);
  Cars* car = carsOnShow();
  // The size check guards the index below. The material is coloured first, then switched to;
  // nothing is stored, so the demo colour lasts only for this view.
  if (car != nullptr && car->myMaterials.size() > static_cast<std::size_t>(Cars::kPickerVariant)) {
    car->myMaterials[Cars::kPickerVariant]->color = DemoColorFromSlider;
    car->SwitchColor(Cars::kPickerVariant);
  }
}

void DealsCarView::BackToDeals() {
  world().loadScene("Deals");
}

}  // namespace game
