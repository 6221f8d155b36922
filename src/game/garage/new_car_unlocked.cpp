/*
 * Shows the pop-up that offers one car for coins, with a model of it on display. awake claims the
 * single instance and binds the buttons; start then turns the stored car number into an index of
 * the sorted car list, which the display and the purchase share. OK closes the pop-up and brings
 * the interim screen back, while DriveNow pays, stores the car as owned and current, and moves on
 * to the next level. StartLevel opens a level by scene name, behind a loading scene.
 */
#include "game/garage/new_car_unlocked.h"

#include <spdlog/spdlog.h>

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_text.h"
#include "game/garage/car_catalogue.h"
#include "game/level/level_data_manager.h"
#include "game/level/level_links.h"
#include "game/levels/level_weather.h"
#include "game/screens/actions.h"
#include "game/screens/interim_screen.h"
#include "game/screens/last_level.h"
#include "game/screens/legacy_screens.h"
#include "game/screens/screen_helpers.h"
#include "game/services/ga_helper.h"
#include "game/state/game_constants.h"
#include "game/state/prefs.h"
#include "game/state/score_manager.h"
#include "game/state/zel_game_constants.h"

namespace game {

namespace {

using Zel = ZelGameConstants;

// Gives the car at a place in the sorted list, or null when there are no cars. The index must lie
// inside the list. The pointer refers into that list, so it holds only until the list is rebuilt.
const DynamicCarProperties* offered(int index) {
  const CarDynamicData* cars = CarDynamicData::carDynamicData;
  if (cars == nullptr || cars->SortedDynamicCars.empty()) {
    return nullptr;
  }
  return &cars->SortedDynamicCars[static_cast<std::size_t>(index)];
}

}  // namespace

NewCarUnlocked::~NewCarUnlocked() {
  // A duplicate that awake destroys also passes through here, and it must not clear the pointer to
  // the instance that stays.
  if (instance == this) {
    instance = nullptr;
  }
}

// Night mode is tested first, so it wins over mission mode when both are set.
std::string NewCarUnlocked::ChapterPrefix() {
  if (Zel::run.curMode == Zel::ChapterMode::NIGHT) {
    return "Chapter-4 : ";
  }
  return Zel::run.isMissionMode ? "Chapter-3 : " : "Chapter-1 : ";
}

float NewCarUnlocked::ScaleFor(const std::string& carName) {
  for (const char* small :
       {"Minibird_Bus", "Monster_Bus", "Topsy_Turvy_Bus", "Fire_Truck", "Food_Truck"}) {
    if (carName == small) {
      return kSmallScale;
    }
  }
  return kScale;
}

void NewCarUnlocked::awake() {
  if (instance != nullptr && instance != this) {
    // A second pop-up removes itself and binds no actions, which leaves the first one in charge.
    world().destroy(&object());
    return;
  }
  instance = this;
  CarUnlockPopUpActive = true;
  bindActions<NewCarUnlocked>(*this, {{"OK", &NewCarUnlocked::OK},
                                      {"DriveNow", &NewCarUnlocked::DriveNow},
                                      {"Home", &NewCarUnlocked::Home},
                                      {"ForceDisplayCar", &NewCarUnlocked::ForceDisplayCar}});
  action("StartLevel", [this](std::string_view scene) { StartLevel(std::string(scene)); });
}

void NewCarUnlocked::start() {
  // A duplicate turned away by awake must not hide the canvas or log the pop-up a second time.
  if (instance != this) {
    return;
  }
  if (engine::Object* canvas = world().find("InterimCanvas")) {
    // Kept before it is hidden, so that OK can show the same canvas again.
    interimCanvas = canvas;
    canvas->setActive(false);
  }
  const int variant = GameConstants::run.popupNumber;
  show(popup1, variant == 1);
  show(popup2, variant == 2);
  const int wanted = Zel::CarUnlockPopUpNumber.get();
  const std::string label = ChapterPrefix() + std::to_string(LastLevel().thisLevelNumber);
  GAHelper::LogEvent("Car Popup Shown", "Car No - " + std::to_string(wanted), label, 1);
  if (const CarDynamicData* cars = CarDynamicData::carDynamicData) {
    for (std::size_t i = 0; i < cars->SortedDynamicCars.size(); ++i) {
      const DynamicCarProperties& car = cars->SortedDynamicCars[i];
      // The stored number is the car's garage number, not its place in the sorted list. If number
      // 12 is found at place 3, CarNoToinstantiate becomes 3, and display and DriveNow both use
      // that. The loop has no break, so the last match counts.
      if (car.CarNumbInGarage == wanted) {
        CarNoToinstantiate = static_cast<int>(i);
        spdlog::debug("Car popup unlocked - {} Purchased - {}", car.CarName, car.IsCarUnlocked);
      }
    }
  }
  display(static_cast<std::size_t>(CarNoToinstantiate), false);
  if (const DynamicCarProperties* car = offered(CarNoToinstantiate); car && NewCarCoinsText) {
    NewCarCoinsText->text = "Unlock this car with " + std::to_string(car->CoinValue) + " coins.";
  }
}

// Builds the model of a car and places it on the stand; without a car, a creator function or a
// model it leaves the display as it was. The forced flag matters only for the size of the police
// car.
void NewCarUnlocked::display(std::size_t index, bool forced) {
  const DynamicCarProperties* car = offered(static_cast<int>(index));
  auto& make = levelLinks().instantiateCar;
  if (car == nullptr || !make) {
    return;
  }
  engine::Object* model = make(*object().scene(), car->CarName);
  if (model == nullptr) {
    return;
  }
  if (auto* body = model->get<engine::RigidBody>()) {
    // A kinematic body isn't moved by gravity or collisions, so the model stays where it is put.
    body->setKinematic(true);
  }
  if (engine::Object* place = CarPos_Ros.get()) {
    model->setPosition(place->position());
    model->setRotation(place->rotation());
  }
  if (engine::Object* inside = model->findChild("Model/Body/Interior")) {
    inside->setActive(false);
  }
  float scale = ScaleFor(car->CarName);
  if (forced && car->CarName == "Ford_Mustang_1969_PoliceCar") {
    scale = kPoliceScale;
  }
  model->local().scale = glm::vec3(scale);
  // Remembered so that OK and ForceDisplayCar can destroy this model later.
  CarToDisplay = model;
}

void NewCarUnlocked::OK() {
  world().setTimeScale(1);
  show(interimCanvas, true);
  if (engine::Object* car = CarToDisplay.get()) {
    world().destroy(car);
  }
  world().destroy(&object());
  if (InterimScreen::instance != nullptr) {
    show(InterimScreen::instance->carCamera, true);
  }
  // Turned on when the offer is put off; DriveNow turns it off again after a purchase.
  Zel::CarUnlockBlip.set(true);
  GAHelper::LogEvent("Car Popup Later ",
                     "Car No - " + std::to_string(Zel::CarUnlockPopUpNumber.get()),
                     ChapterPrefix() + std::to_string(LastLevel().thisLevelNumber), 1);
}

// Buys the offered car and starts the next level with it. The price is checked first, and a
// balance equal to the price is enough.
void NewCarUnlocked::DriveNow() {
  const DynamicCarProperties* car = offered(CarNoToinstantiate);
  if (car == nullptr) {
    return;
  }
  const int price = car->CoinValue;
  if (ScoreManager::GetCoinBalance() < price) {
    return;  // too few coins: nothing is charged and nothing unlocked
  }
  // Price, car and choice reach the disk in one save.
  platform::SettingsStore& store = Prefs::store();
  store.setInt(std::string(Zel::KEY_COINBALANCE), ScoreManager::GetCoinBalance() - price);
  // The same key that the garage's ReInit reads, so the car is also shown as owned there.
  store.setInt("CarIsUnlock_" + car->CarName, 1);
  Zel::CurrentCar.write(car->CarName);
  spdlog::debug("Car Purchased {}", car->CarName);
  Prefs::save();
  GAHelper::LogEvent("Car Popup Drive Now ",
                     "Car No - " + std::to_string(Zel::CarUnlockPopUpNumber.get()),
                     ChapterPrefix() + std::to_string(LastLevel().thisLevelNumber), 1);
  Zel::CarUnlockBlip.set(false);
  const int next = LastLevel().nextLevelNumber;
  // A next level number of 0 means there is none to start, and the level list opens instead.
  if (next != 0 && LevelDataManager::instance != nullptr) {
    LevelDataManager::instance->LoadNextLevel(next);
  } else {
    world().loadScene("LevelSelect");
  }
}

void NewCarUnlocked::Home() {
  if (LevelEnd* end = world().findComponent<LevelEnd>()) {
    end->Home();
  }
}

void NewCarUnlocked::StartLevel(const std::string& levelScene) {
  world().loadScene("Loading", engine::LoadMode::Additive);
  spdlog::debug("added loading scene");
  Zel::run.gameState = GameStates::GAME_PLAY;
  startRoutine(StartSceneCo(levelScene));
}

// The scene name is taken by value because the routine goes on after StartLevel has returned; a
// reference to the caller's string would no longer be valid after the wait.
engine::Routine NewCarUnlocked::StartSceneCo(std::string levelScene) {
  co_await engine::WaitSeconds{0.1};
  engine::World& w = world();
  w.loadScene(Zel::run.curMode == Zel::ChapterMode::NIGHT
                  ? std::string("roadsigns_night")
                  : levels::townSceneFor(levelScene, "roadsigns"));
  // Added to the town scene requested just before, so the level's own content and the town are
  // loaded together.
  w.loadScene(levelScene, engine::LoadMode::Additive);
}

void NewCarUnlocked::ForceDisplayCar() {
  // The old model goes first, since display overwrites the only reference to it kept here.
  if (engine::Object* car = CarToDisplay.get()) {
    world().destroy(car);
  }
  display(static_cast<std::size_t>(forced_CarNumb), true);
  // Moves on after showing the car, so the next press shows the following one; after
  // kLastForcedCar it starts again at 0.
  forced_CarNumb = forced_CarNumb < kLastForcedCar ? forced_CarNumb + 1 : 0;
}

}  // namespace game
