// The car component's start, paint and stored values.
#include "game/vehicle/cars.h"

#include <spdlog/spdlog.h>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/garage/car_catalogue.h"
#include "game/level/audio_manager.h"
#include "game/level/game_manager.h"
#include "game/state/prefs.h"
#include "game/state/zel_game_constants.h"
#include "game/vehicle/car_cameras.h"
#include "game/vehicle/vehicle_control.h"

namespace game {

namespace {

// Scenes that show cars rather than drive them; start() silences the police siren there.
constexpr const char* kShowroomScenes[] = {"DealsCarsView", "Garage"};

platform::SettingsStore& store() {
  return Prefs::store();
}

void setStored(const std::string& key, int value) {
  store().setInt(key, value);
  Prefs::save();
}

}  // namespace

// The key is the car's name run straight into the suffix, so a car named "Coupe" uses "CoupeColor
// Number". Renaming a car therefore loses its stored values. A missing entry reads as variant 0.
int Cars::currentColor() const {
  return store().getInt(carName + "Color Number", 0);
}

void Cars::setCurrentColor(int variant) {
  setStored(carName + "Color Number", variant);
}

// A cost of zero makes the car available whatever is stored; otherwise only a stored 1 counts, and
// a missing entry means locked.
bool Cars::isCarUnlocked() const {
  return carUnlockCost == 0 || store().getInt(carName + "unlocked", 0) == 1;
}

void Cars::setCarUnlocked(bool unlocked) {
  setStored(carName + "unlocked", unlocked ? 1 : 0);
}

bool Cars::isColor2Unlocked() const {
  return store().getInt(carName + "Color2 unlocked", 0) == 1;
}

bool Cars::isColor3Unlocked() const {
  return store().getInt(carName + "Color3 unlocked", 0) == 1;
}

bool Cars::isColor4Unlocked() const {
  return store().getInt(carName + "Color4 unlocked", 0) == 1;
}

// StartBlinker schedules the tick by this name, so the two strings must stay the same.
void Cars::awake() {
  action("PlayBlinkerAudio", [this](std::string_view) { PlayBlinkerAudio(); });
}

void Cars::start() {
  myCar = object().get<VehicleControl>();
  readColourOption();
  // Written on every start, so for such a car a stored 0 is overwritten with 1.
  if (unlockedByDefualt) {
    setCarUnlocked(true);
  }
  // Puts the second camera point on the car's centre line and keeps its height and depth: (0.35,
  // 1.1, 0.4) becomes (0, 1.1, 0.4).
  if (engine::Object* point = interiorPoint2.get()) {
    point->local().position.x = 0;
  }
  // The choice under "CurrentColorOf_" wins over the car's own "Color Number" entry, which is
  // overwritten here, with 0 if no choice was stored. The SwitchColor call below then reads it
  // back.
  setCurrentColor(store().getInt("CurrentColorOf_" + carName, 0));
  // The picker's variant is index 4, so the model needs at least five paints. Channels with
  // nothing stored read 0, which gives black.
  if (myMaterials.size() > kPickerVariant && myMaterials[kPickerVariant]) {
    float red = store().getFloat("ColorCodeOf5thMat_red_" + carName, 0);
    float green = store().getFloat("ColorCodeOf5thMat_green_" + carName, 0);
    float blue = store().getFloat("ColorCodeOf5thMat_blue_" + carName, 0);
    myMaterials[kPickerVariant]->color = {red, green, blue, 0.0f};
  }
  // Comes after the stored choice is copied and before the paint goes on, so variant 0 replaces
  // that choice.
  if (isPinkLambo && ZelGameConstants::PinkLamboAfterSlider.get()) {
    spdlog::info("pink lambo");
    setCurrentColor(0);
  }
  if (body) {
    SwitchColor(currentColor());
  }
  // Starts hidden; ChangeCamera shows it once an inside view is taken.
  if (engine::Object* inside = interior.get()) {
    inside->setActive(false);
  }
  findSceneParts();
  addLevelSounds();
  if (engine::AudioSource* siren = PoliceSiren.get()) {
    for (const char* scene : kShowroomScenes) {
      if (world().activeScene() == scene) {
        siren->stop();
      }
    }
  }
}

// Without a catalogue, a record or a known option string, the current colour type stays as it was.
// Runs before start() paints, since NO_COLOR makes SwitchColor do nothing.
void Cars::readColourOption() {
  const CarDynamicData* catalogue = CarDynamicData::carDynamicData;
  const DynamicCarProperties* record = catalogue != nullptr ? catalogue->FindCar(carName) : nullptr;
  if (record == nullptr) {
    return;
  }
  if (record->ColorOption == "ALL_COLOR") {
    curVehicleColorTypes = VehicleColorTypes::ALL_COLOR;
  } else if (record->ColorOption == "COLOR_SLIDER") {
    curVehicleColorTypes = VehicleColorTypes::COLOR_SLIDER;
  } else if (record->ColorOption == "NO_COLOR") {
    curVehicleColorTypes = VehicleColorTypes::NO_COLOR;
  }
}

void Cars::findSceneParts() {
  // Set before the camera is looked up, because mainCamera falls back on it when no tagged camera
  // is found.
  cam = world().findComponent<CarCameras>();
  if (engine::Object* camera = mainCamera()) {
    if (const engine::Camera* lens = camera->get<engine::Camera>()) {
      originalFov = lens->fieldOfView;
    }
  }
}

void Cars::addLevelSounds() {
  // Outside a level no sources are made; Honk and the blinker tick then find empty references and
  // stay silent.
  if (GameManager::gameManager == nullptr) {
    return;
  }
  engine::AudioSource& hornSource = object().add<engine::AudioSource>();
  hornSource.setClip(horn());
  hornSource.setSpatialBlend(1);
  honk = &hornSource;
  engine::AudioSource& tickSource = object().add<engine::AudioSource>();
  tickSource.setClip(tick());
  blinkerAudio = &tickSource;
}

void Cars::SwitchColor(int num) {
  if (isConceptCar || curVehicleColorTypes == VehicleColorTypes::NO_COLOR) {
    return;
  }
  // Checked while still signed: -1 turned into size_t would be a huge index.
  if (num < 0 || num >= static_cast<int>(myMaterials.size())) {
    return;  // a stored variant this model does not have: keep the paint it wears
  }
  auto variant = static_cast<std::size_t>(num);
  // Skips a part the model lacks and a slot its mesh does not have, so one call can cover optional
  // doors and bonnet.
  auto paint = [&](engine::MeshRenderer* renderer, int slot, const engine::MaterialPtr& with) {
    if (renderer != nullptr && slot >= 0 && slot < static_cast<int>(renderer->parts.size())) {
      renderer->parts[static_cast<std::size_t>(slot)].material = with;
    }
  };
  paint(body.get(), myMaterialNumInOrder, myMaterials[variant]);
  // There may be fewer decals than paints. With two decals, variant 3 changes the paint and leaves
  // the decal as it is.
  if (!myDecalMaterials.empty() && variant < myDecalMaterials.size()) {
    paint(body.get(), myDecalMaterialNum, myDecalMaterials[variant]);
  }
  // Stored only after the checks above, so a refused number does not replace the saved one.
  setCurrentColor(num);
  paint(leftDoor.get(), leftDoorMaterilNum, myMaterials[variant]);
  paint(rightDoor.get(), rightDoorMaterialNum, myMaterials[variant]);
  paint(bonnet.get(), 0, myMaterials[variant]);
}

// Chosen anew on each call, so a shared clip that turns up after start() is still used by the next
// honk.
engine::AudioClipPtr Cars::horn() const {
  const AudioManager* shared = AudioManager::aud;
  return shared != nullptr && shared->honkAudio ? shared->honkAudio : hornClip;
}

engine::AudioClipPtr Cars::tick() const {
  const AudioManager* shared = AudioManager::aud;
  return shared != nullptr && shared->blipAudio ? shared->blipAudio : tickClip;
}

// Tries the tagged camera, then the object of the level's camera rig, then any camera in the
// scene; null if there is none. Callers must check for null.
engine::Object* Cars::mainCamera() const {
  constexpr const char* kCameraTag = "MainCamera";
  engine::Object* tagged = taggedCamera_.get();
  if (tagged == nullptr || !tagged->activeInHierarchy() || tagged->tag() != kCameraTag) {
    tagged = world().findWithTag(kCameraTag);
    // A failed search is stored as null too, so the next call searches again.
    taggedCamera_ = tagged;
  }
  if (tagged != nullptr) {
    return tagged;
  }
  if (CarCameras* rig = cam.get()) {
    return &rig->object();
  }
  engine::Camera* any = world().findComponent<engine::Camera>();
  return any != nullptr ? &any->object() : nullptr;
}

}  // namespace game
