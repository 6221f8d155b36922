// The garage: its start, the category shown, browsing, the model on show, the panel of values,
// the camera presets and the per-frame refresh.
#include "game/garage/base_garage.h"
#include "game/garage/showroom_car.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/garage/turntable.h"
#include "game/level/level_links.h"
#include "game/screens/screen_helpers.h"
#include "game/services/ad_show.h"
#include "game/services/ga_helper.h"
#include "game/state/prefs.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"
#include "game/vehicle/cars.h"

namespace game {

namespace {

using Zel = ZelGameConstants;

CarDynamicData* catalogue() {
  return CarDynamicData::carDynamicData;
}

// "Trailhound_X4" as the player reads it.
std::string displayName(const std::string& carName) {
  std::string shown = carName;
  std::replace(shown.begin(), shown.end(), '_', ' ');
  return shown;
}

}  // namespace

// Clears the shared pointer only when it names this garage, so destroying another one leaves it
// intact.
BaseGarage::~BaseGarage() {
  if (_inst == this) {
    _inst = nullptr;
  }
}

void BaseGarage::resetStatics() {
  _inst = nullptr;
  curVehicleType.clear();
  curVehicleColorTypes.clear();
}

void BaseGarage::awake() {
  // The first garage keeps `_inst`; a later one does not take it over.
  if (_inst == nullptr) {
    _inst = this;
  }
  // The panel's refresh delay runs on game time, so a time scale of 0 carried into this scene
  // would hold it back.
  world().setTimeScale(1);
  Zel::run.isCarsDynamicDataLoaded = false;
  Zel::run.stopAutoDownload = false;
  bindButtons();
  bindColourButtons();
  bindDownloadButtons();
}

void BaseGarage::start() {
  spdlog::debug("FLOWS:BG Start");
  if (Zel::run.isGarageGreeting) {
    Zel::run.isGarageGreeting = false;
    show(GarageGreetingsPopup.get(), true);
  }
  if (coinBalance) {
    coinBalance->text = std::to_string(ScoreManager::GetCoinBalance());
  }
  CarDynamicData* cars = catalogue();
  CurrentListSize = cars != nullptr ? cars->DynamicCars.size() : 0;
  const std::string current = Zel::CurrentCar.get();
  const DynamicCarProperties* record = cars != nullptr ? cars->FindCar(current) : nullptr;
  // A stored name the catalogue lacks is replaced by the fallback, and the record is looked up
  // again so that the category below follows the fallback car. If that is missing too, the stored
  // category is used as it stands.
  if (record == nullptr) {
    spdlog::debug("Car Not found");
    Zel::CurrentCar.write(kFallbackCar);
    record = cars != nullptr ? cars->FindCar(kFallbackCar) : nullptr;
  }
  // The blip works once: it keeps the stored category instead of switching to the current car's,
  // and is cleared so that the next start follows the car again.
  if (Zel::CarUnlockBlip.get()) {
    Zel::CarUnlockBlip.set(false);
  } else if (record != nullptr) {
    Zel::CurrentCarCategory.set(record->CarCategory);
  }
  // This call builds the local list and the first model, so the category must be settled before
  // it.
  SetCarCategory(Zel::CurrentCarCategory.get());
  colourStepsAtStart();
}

int BaseGarage::Position() {
  return Zel::Last_Current_Index.get();
}

// Only a car that is sold for coins and not yet unlocked counts as locked.
bool BaseGarage::CountsAsUnlocked(const DynamicCarProperties& car) {
  return car.IsCarUnlocked || !car.UnlockByCoin;
}

std::string BaseGarage::SpeedText(int rating) {
  const float shown = static_cast<float>(rating) * kSpeedShownPerRating;
  return std::to_string(static_cast<int>(std::nearbyint(shown))) + "mph";
}

// Leaves `out` untouched when the type has no preset, so a caller must check the result before
// reading it.
bool BaseGarage::CameraPreset(const std::string& type, glm::vec3& out) {
  if (type == "BUS" || type == "NEW_BUS" || type == "MONSTER_CAR") {
    out = {-1.6f, 0, -10.7f};
  } else if (type == "MINI_BUS" || type == "NEW_MINI_BUS") {
    out = {-0.8f, -1.4f, -11.5f};
  } else if (type == "CAR" || type == "NEW_CAR" || type == "NEW_SUV" || type == "SUV") {
    out = {-0.43f, -2.06f, -11.95f};
  } else {
    return false;
  }
  return true;
}

// The stored index may lie outside the present list, so it is checked on each call. The pointer
// leads into LocalGarageOrder and is good only until that list is rebuilt.
const DynamicCarProperties* BaseGarage::CarOnShow() const {
  const int position = Position();
  if (position < 0 || position >= static_cast<int>(LocalGarageOrder.size())) {
    return nullptr;
  }
  return &LocalGarageOrder[static_cast<std::size_t>(position)];
}

// Works on a copy of the catalogue's list: later changes to the catalogue's records show up here
// only after another rebuild. An unknown category leaves the copy empty, which makes CarOnShow
// return null.
void BaseGarage::rebuildLocalOrder() {
  LocalGarageOrder.clear();
  const CarDynamicData* cars = catalogue();
  const CarList* list =
      cars != nullptr ? cars->CategoryList(Zel::CurrentCarCategory.get()) : nullptr;
  if (list == nullptr) {
    return;
  }
  LocalGarageOrder = *list;
  std::stable_sort(LocalGarageOrder.begin(), LocalGarageOrder.end(),
                   [](const DynamicCarProperties& a, const DynamicCarProperties& b) {
                     return a.CarNumbInGarage < b.CarNumbInGarage;
                   });
}

void BaseGarage::SetCarCategory(const std::string& category) {
  // Asking for the category already shown does nothing, so the model and position survive a
  // repeated press.
  if (category == previousCategory) {
    return;
  }
  previousCategory = category;
  spdlog::debug("FLOWS:BG  SetCarCategory; CurrentCar {}", Zel::CurrentCar.get());
  closeColourPanels();
  Zel::CurrentCarCategory.set(category);
  // Start from the first car; GenerateCar moves the index on if the current car is in this
  // category.
  Zel::Last_Current_Index.set(0);
  UpdateCarCategory(category);
  const CarDynamicData* cars = catalogue();
  if (cars == nullptr || cars->CategoryList(category) == nullptr) {
    return;
  }
  // The order of these three matters: GenerateCar searches the rebuilt list, and showCarAtPosition
  // overwrites CurrentVisibleCar without destroying the model it held.
  rebuildLocalOrder();
  removeCarOnShow();
  GenerateCar();
}

void BaseGarage::GenerateCar() {
  spdlog::debug("FLOWS:BG  GenerateCar {}", Zel::CurrentCar.get());
  startRoutine(ReInit());
  const CarDynamicData* cars = catalogue();
  const DynamicCarProperties* current =
      cars != nullptr ? cars->FindCar(Zel::CurrentCar.get()) : nullptr;
  // Opens the category on the player's current car when it belongs there: third in the list sets
  // the index to 2. Otherwise the index stays as the caller left it.
  if (current != nullptr && current->CarCategory == Zel::CurrentCarCategory.get()) {
    for (std::size_t i = 0; i < LocalGarageOrder.size(); ++i) {
      if (LocalGarageOrder[i].CarName == current->CarName) {
        Zel::Last_Current_Index.set(static_cast<int>(i));
        break;
      }
    }
  }
  if (CarOnShow() == nullptr) {
    return;  // a category without cars shows nothing
  }
  showCarAtPosition(false);
  showArrows(true);
  SetCameraAngleAndColor();
  viewEvent();
}

// Call this before placing another model, while CurrentVisibleCar still names the old one.
void BaseGarage::removeCarOnShow() {
  if (engine::Object* car = CurrentVisibleCar.get()) {
    world().destroy(car);
  }
  CurrentVisibleCar = nullptr;
}

void BaseGarage::showCarAtPosition(bool arrows) {
  const DynamicCarProperties* car = CarOnShow();
  if (car == nullptr) {
    return;
  }
  engine::Object* spawn = carSpawnPoint.get();
  if (spawn != nullptr) {
    glm::vec3 at = spawn->position();
    // The spawn point is moved before the model is placed at it. Only these two names use the tall
    // height; the horizontal position is kept.
    at.y = car->CarName == "Monster_Bus" || car->CarName == "Food_Truck" ? kTallModelHeight
                                                                         : kModelHeight;
    spawn->setPosition(at);
  }
  // CurrentVisibleCar is then left as it was, which is null after removeCarOnShow.
  if (car->IsAssetBundle) {
    return;  // a downloadable car has no model among the game's resources
  }
  engine::Object* model = placeShowroomCar(world(), *object().scene(), car->CarName, spawn);
  if (model == nullptr) {
    return;
  }
  CurrentVisibleCar = model;
  if (arrows) {
    showArrows(true);
  }
}

void BaseGarage::showArrows(bool shown) {
  show(NextBtn.get(), shown);
  show(PreviousBtn.get(), shown);
}

void BaseGarage::viewEvent() {
  const DynamicCarProperties* car = CarOnShow();
  if (car == nullptr) {
    return;
  }
  GAHelper::LogEvent("View Car NO " + std::to_string(Position() + 1) + ": Name " + car->CarName,
                     Zel::CurrentCarCategory.get(), car->CarName, 1);
}

// The stored index is the browsing state: it is advanced first, and the model, event and panel
// that follow read the new car through CarOnShow.
void BaseGarage::_Next() {
  AdShow::AdCom();
  // There is no wrap-around: in a list of 5, index 4 is the last and the call ends here with the
  // index unchanged.
  if (Position() + 1 >= static_cast<int>(LocalGarageOrder.size())) {
    showArrows(false);
    return;
  }
  ShowNextPrevButton = false;
  Zel::Last_Current_Index.set(Position() + 1);
  removeCarOnShow();
  UpdateCarCategory(Zel::CurrentCarCategory.get());
  showCarAtPosition(true);
  viewEvent();
  closeColourPanels();
  repaintStoredColour();
  // Must follow showCarAtPosition, because it reads the car's name from the placed model.
  SetCameraAngleAndColor();
  if (const DynamicCarProperties* car = CarOnShow()) {
    panelRefresh(*car);
  }
  showSliderValue();
}

void BaseGarage::_Previous() {
  AdShow::AdCom();
  ShowNextPrevButton = false;
  // Done before the check for the first car, so pressing the button there still closes the panels
  // and repaints; _Next leaves them alone at its end of the list.
  closeColourPanels();
  repaintStoredColour();
  // At index 0 the car stays on show; a negative stored index is also brought back to 0.
  if (Position() - 1 < 0) {
    Zel::Last_Current_Index.set(0);
    return;
  }
  Zel::Last_Current_Index.set(Position() - 1);
  removeCarOnShow();
  UpdateCarCategory(Zel::CurrentCarCategory.get());
  showCarAtPosition(true);
  SetCameraAngleAndColor();
  if (const DynamicCarProperties* car = CarOnShow()) {
    panelRefresh(*car);
  }
  viewEvent();
  showSliderValue();
}

void BaseGarage::Init() {
  spdlog::debug("FLOWS:BG Init");
  if (const DynamicCarProperties* car = CarOnShow()) {
    panelRefresh(*car);
  }
}

// Fills the panel from one record. The price widgets and the select button exclude each other, so
// a car offers either buying or selecting.
void BaseGarage::panelRefresh(const DynamicCarProperties& car) {
  const bool locked = !CountsAsUnlocked(car);
  show(CoinsButton.get(), locked);
  show(unlockCarText.get(), locked);
  show(SelectCurrentCar.get(), !locked);
  if (locked) {
    if (CoinButtonText) {
      CoinButtonText->text = std::to_string(car.CoinValue);
    }
    if (engine::Object* button = CoinsButton.get()) {
      button->get<engine::UiRect>()->anchoredPosition = CoinButtonCenterPosition;
    }
  } else {
    // Showing an unlocked car is enough to record it, and free cars are recorded too: Ford_Mustang
    // sets the key CarIsUnlock_Ford_Mustang to 1.
    Prefs::store().setInt("CarIsUnlock_" + car.CarName, 1);
  }
  for (int i = 0; i < kHealthBars; ++i) {
    if (engine::UiImage* bar = healthBars[static_cast<std::size_t>(i)].get()) {
      // Health 4 lights bars 0 to 3 and leaves 4 and 5 off; a value above 6 just lights all of
      // them.
      bar->spritePath = i < car.Health ? barON : barOFF;
    }
  }
  if (CarSpeed) {
    CarSpeed->text = SpeedText(car.Speed);
  }
  if (CarTitle) {
    CarTitle->text = displayName(car.CarName);
  }
  // The entries are in the order of colorButtons and must match its length, as the loop indexes
  // both with the same `i`.
  const Color32 palette[] = {car.PalleteColor_1, car.PalleteColor_2, car.PalleteColor_3,
                             car.PalleteColor_4};
  for (std::size_t i = 0; i < colorButtons.size(); ++i) {
    if (engine::UiImage* swatch = colorButtons[i].get()) {
      // Catalogue channels run from 0 to 255 and the widget's from 0 to 1, so 51 becomes 0.2.
      swatch->color = glm::vec4(palette[i].r, palette[i].g, palette[i].b, palette[i].a) / 255.0f;
    }
  }
}

// Only the designer category shows the brand image; a name outside the known categories leaves it
// as it was.
void BaseGarage::UpdateCarCategory(const std::string& category) {
  const auto& names = CarDynamicData::kCategories;
  if (category == "DESIGNER") {
    show(DesignerCarBrandImage.get(), true);
  } else if (std::find(names.begin(), names.end(), category) != names.end()) {
    show(DesignerCarBrandImage.get(), false);
  }
}

Cars* BaseGarage::carsOnShow() const {
  engine::Object* car = CurrentVisibleCar.get();
  return car != nullptr ? car->get<Cars>() : nullptr;
}

// Looks the record up by the placed model's own name, not by the index. With no model on show, the
// type and colour option of the earlier car stay, and the camera keeps its target.
void BaseGarage::SetCameraAngleAndColor() {
  const Cars* model = carsOnShow();
  const CarDynamicData* cars = catalogue();
  if (model == nullptr || cars == nullptr) {
    return;
  }
  if (const DynamicCarProperties* record = cars->FindCar(model->carName)) {
    curVehicleType = record->CarType;
    curVehicleColorTypes = record->ColorOption;
  }
}

void BaseGarage::moveCamera() {
  glm::vec3 target;
  engine::Object* camera = mainCamera.get();
  if (camera == nullptr || !CameraPreset(curVehicleType, target)) {
    return;
  }
  // Each frame covers a share of the remaining gap equal to the frame's seconds: 0.02 s moves 2%
  // of the way, so the camera slows as it nears the preset. The clamp to 1 stops a frame longer
  // than a second from overshooting.
  const float step = std::clamp(static_cast<float>(world().time().deltaTime), 0.0f, 1.0f);
  glm::vec3& at = camera->local().position;
  at += (target - at) * step;
}

void BaseGarage::update() {
  const DynamicCarProperties* car = CarOnShow();
  if (car != nullptr) {
    // A car with a built-in model gets hidden arrows back each frame. A downloadable one gets them
    // only while ShowNextPrevButton is true, and _Next clears that flag when it moves on,
    // _Previous on each press.
    if (!car->IsAssetBundle || ShowNextPrevButton) {
      for (engine::Object* arrow : {NextBtn.get(), PreviousBtn.get()}) {
        if (arrow != nullptr && !arrow->activeSelf()) {
          arrow->setActive(true);
        }
      }
    }
    // The look is worked out each frame from the stored choice, so selecting a car needs no call
    // to repaint the button.
    const bool current = Zel::CurrentCar.get() == car->CarName && CountsAsUnlocked(*car);
    if (selectLook) {
      selectLook->color = current ? WhiteSelected : YellowUnselected;
    }
    if (selectLabel) {
      selectLabel->text = current ? selectedText : selectText;
    }
    if (CarNumber) {
      // Index 2 in a list of 8 reads "3/ 8".
      CarNumber->text =
          std::to_string(Position() + 1) + "/ " + std::to_string(LocalGarageOrder.size());
    }
  }
  // Polled each frame, so coins spent or earned elsewhere appear without a notification.
  if (coinBalance) {
    coinBalance->text = std::to_string(ScoreManager::GetCoinBalance());
  }
  moveCamera();
  colourStepsEachFrame();
  if (startDownloadAnim) {
    ShowDownloadAnim();
  }
}

}  // namespace game
