// Two screens the shipped menus do not open by themselves: the new-car offer, added over the win
// screen, and the older car-selection screen with its drag-to-look camera, star badges and
// palette pictures.
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "game/garage/car_level_unlocks.h"
#include "game/garage/garage_buttons.h"
#include "game/garage/new_car_unlocked.h"
#include "game/garage/older_car_select.h"
#include "game/level/level_links.h"
#include "game/state/game_constants.h"
#include "scenes/garage/garage_scenes.h"
#include "scenes/garage/garage_ui.h"
#include "scenes/screens/screen_kit.h"

namespace scenes::garage {

namespace {

using namespace engine;
using namespace scenes::menu;

// Builds two separate scenes that share one small lit stage. The offer scene puts its stage far
// below the level, films it with a camera of its own and lays a title and a two-button card over
// the picture. The selection scene builds its stage at the origin, adds an orbiting main camera,
// and fills a car list, star badges and manager objects from the tables below. The builders only
// create objects and hand pointers to the game components, which do the work once the scene runs.
constexpr int kOfferOrder = 60;                   // over the win screen
constexpr int kOfferCameraDepth = 50;             // over the level's cameras
constexpr glm::vec3 kOfferStage{0, -400, 0};      // m: far under the town, out of its way
constexpr glm::vec3 kOfferCamera{0, 0.9f, 4.2f};  // from the stage; the car is shown small
constexpr glm::vec2 kOfferCard{560, 190};

// The stars each car of the older screen asked for, and the cars it shows.
constexpr int kOlderStars[] = {0, 5, 10, 15, 25};
// Runs parallel to kOlderStars by index: the third car, Vortex_S2, goes with 10 stars. Add, remove
// or reorder entries in both tables together.
constexpr const char* kOlderCars[] = {"Ford_Mustang", "Trailhound_X4", "Vortex_S2", "Coach_Liner",
                                      "Food_Truck"};
constexpr const char* kPalettePictures[] = {"garage/paint", "garage/rainbow", "garage/deals"};

MaterialPtr plain(glm::vec4 colour, float gloss) {
  auto look = std::make_shared<Material>();
  look->color = colour;
  look->gloss = gloss;
  return look;
}

// A small lit stage: a disc, a curved backdrop and two lights.
void buildStage(Scene& scene, glm::vec3 at, float radius) {
  Object& stage = scene.create("Stage");
  stage.setPosition(at);
  MeshBuilder disc;
  // The cylinder is centred on its height, so lowering it by half of 0.06 puts the disc's top
  // exactly at the stage's own height, where a car placed at the stage's position stands.
  disc.setTransform(glm::translate(glm::mat4(1), {0, -0.03f, 0})).cylinder(radius, 0.06f, 48);
  scene.create("Disc", &stage)
      .add<MeshRenderer>(disc.build(), plain({0.3f, 0.31f, 0.34f, 1}, 0.7f));
  MeshBuilder back;
  // The wall's radius is four times the disc's, and its height runs from one radius below the
  // stage to three above. With 1.4 that is a wall 5.6 m out, with 3.4 one 13.6 m out. The scenes'
  // cameras, 4.2 m and 11 m away, must stay inside it.
  back.setTransform(glm::translate(glm::mat4(1), {0, radius, 0}))
      .cylinder(radius * 4, radius * 4, 40, false);
  auto wall = plain({0.2f, 0.21f, 0.25f, 1}, 0.1f);
  // The camera stands inside the cylinder and sees its inner face, which a single-sided material
  // would not draw.
  wall->doubleSided = true;
  scene.create("Backdrop", &stage).add<MeshRenderer>(back.build(), wall);
  Object& key = scene.create("StageLight", &stage);
  // This position is local to the stage while lookAt takes a world point, so the stage has to be
  // in place before the light is aimed. The lamp ends up about 2.4 radii from the centre, well
  // within its range of eight.
  key.local().position = {radius, radius * 2, radius};
  key.lookAt(at);
  Light& light = key.add<Light>(LightType::Spot);
  light.range = radius * 8;
  light.spotAngle = 60;
  light.intensity = 2.2f;
}

void buildOfferCard(Object& canvas, game::NewCarUnlocked& offer) {
  Object& title = ui::rect(canvas, "OfferTitle", ui::kTop, {0, style::kGap}, {kOfferCard.x, 56});
  ui::panel(title, glm::vec4(0, 0, 0, 0.55f), 28).raycastTarget = false;
  label(title, "Text", ui::kCentre, {0, 0}, {kOfferCard.x - 32, 48}, tr("新车！", "New car!"),
        {style::kTextTitle, style::kSignalYellow, true});
  Object& card = ui::rect(canvas, "OfferCard", ui::kBottom, {0, -style::kGap}, kOfferCard);
  ui::panel(card, glm::vec4(0, 0, 0, 0.7f), style::kCorner).raycastTarget = false;
  // Starts empty; the offer component holds the pointer and supplies the words.
  offer.NewCarCoinsText =
      &label(card, "NewCarCoinsText", ui::kTop, {0, 24}, {kOfferCard.x - 40, 60}, "",
             {style::kTextTitle, style::kWhite, true});
  textButton(card, "Later", ui::kBottomLeft, {32, -24}, {220, style::kButtonHeight},
             tr("以后", "Later"), "OK", &offer, false);
  textButton(card, "DriveNow", ui::kBottomRight, {-32, -24}, {220, style::kButtonHeight},
             tr("现在就开", "Drive now"), "DriveNow", &offer);
}

// Marks the car-selection state while the older screen is open, for its drag-to-look camera.
class CarSelectState : public Component {
 public:
  // The constants object may be absent, so both hooks check for it and then do nothing.
  void awake() override {
    if (game::GameConstants* constants = game::GameConstants::run.constants) {
      constants->currentScene = game::GameConstants::Scenes::CAR_SELECT;
    }
  }
  // Sets the main menu outright rather than restoring what awake replaced, so whatever state was
  // current before this screen opened is not brought back.
  void onDestroy() override {
    if (game::GameConstants* constants = game::GameConstants::run.constants) {
      constants->currentScene = game::GameConstants::Scenes::MAIN_MENU;
    }
  }
};

void buildOlderCars(Scene& scene, Object& canvas) {
  auto& changer = scene.create("CarChanger").add<game::CarChanger>();
  // The car factory is a link that may be unset; the screen is then still built, with null entries
  // in place of cars.
  auto& make = game::levelLinks().instantiateCar;
  for (const char* name : kOlderCars) {
    Object* car = make ? make(scene, name) : nullptr;
    if (car != nullptr) {
      car->setPosition({0, 0, 0});
      car->setEulerAngles({0, 140, 0});
      // The cars all share one spot and one heading, so they would overlap if more than one were
      // left active.
      car->setActive(false);
    }
    // A car that could not be made is still added, as null, so that a position in this list keeps
    // matching the same position in the name and star tables. Readers of the list must allow for
    // null.
    changer.cars.emplace_back(car);
  }
  // One star badge a car, in a row along the bottom.
  const float step = 120;
  // Centres a row of five: the badges land at -240, -120, 0, 120 and 240. Another number of badges
  // needs another start.
  float x = -step * 2;
  for (std::size_t i = 0; i < std::size(kOlderStars); ++i, x += step) {
    Object& badge = ui::rect(canvas, "StarsRequired" + std::to_string(i + 1), ui::kBottom,
                             {x, -style::kGap}, {100, 44});
    Object& count = label(badge, "Count", ui::kCentre, {14, 0}, {60, 40}, "",
                          {style::kTextTitle, style::kWhite, true})
                        .object();
    (void)count;
    ui::panel(badge, glm::vec4(0, 0, 0, 0.55f), 22).raycastTarget = false;
    Object& star = ui::rect(badge, "Star", ui::kLeft, {8, 0}, {32, 32});
    ui::picture(star, icon("star_on")).raycastTarget = false;
    auto& stars = badge.add<game::StarsRequired>();
    // Counts from 0, while the object's name counts from 1: StarsRequired1 carries car number 0.
    stars.myCarNumber = static_cast<int>(i);
    stars.starsRequiredForThisCar = kOlderStars[i];
    // Tied to the last index, the 25-star car, so reordering the tables moves this flag to another
    // car.
    stars.isLamboStars = i == 4;
  }
}

void buildOlderManagers(Scene& scene, Object& canvas) {
  Object& palettes = scene.create("PaletteMananger");
  auto& holder = palettes.add<game::PaletteMananger>();
  for (const char* picture : kPalettePictures) {
    Object& one = scene.create(picture, &palettes);
    // The picture's path serves three times: as the object's name, as this colour value and,
    // through the table's order, as the palette's place in the holder's list.
    one.add<game::Pallete>().myColor = picture;
    holder.allPalettes.emplace_back(&one);
  }
  Object& unlocks = scene.create("CarAndLevelUnlockManager");
  auto& manager = unlocks.add<game::CarAndLevelUnlockManager>();
  for (std::size_t i = 0; i < std::size(kOlderStars); ++i) {
    // Takes its thresholds from the table the badges use, so the manager and the badges agree on
    // each car's price.
    manager.carStars[i] = kOlderStars[i];
  }
  manager.carStats.push_back({"car0stars", "car0", 0});
  manager.subHeader = &label(canvas, "SubHeader", ui::kTop, {0, 84}, {600, 32}, "",
                             {style::kTextBody, style::kMuted, true});
}

void buildGarageEntry(Object& canvas) {
  Object& entry = ui::rect(canvas, "GarageEntry", ui::kTopRight, {-style::kGap, 84}, {160, 96});
  ui::ButtonStyle look;
  look.color = glm::vec4(0, 0, 0, 0.5f);
  ui::button(entry, "", "Garage", nullptr, "", look);
  Object& picture = ui::rect(entry, "CarImage", ui::kCentre, {0, 0}, {140, 80});
  auto& buttons = entry.add<game::GarageButtons>();
  buttons.carImage = &ui::picture(picture, "garage/car_1");
  // The picture covers most of the button, 140 by 80 of 160 by 96, so it is kept out of hit
  // testing and presses reach the button beneath.
  buttons.carImage->raycastTarget = false;
}

}  // namespace

void buildNewCarOfferScene(Scene& scene) {
  buildStage(scene, kOfferStage, 1.4f);
  Object& spot = scene.create("CarPos_Ros");
  // An empty marker: no car is made in this scene's builder. The offer component receives the
  // marker below as the place and heading for one.
  spot.setPosition(kOfferStage);
  spot.setEulerAngles({0, 140, 0});
  Object& eye = scene.create("OfferCamera");
  eye.setPosition(kOfferStage + kOfferCamera);
  // Aims a little above the disc, from 0.9 m up and 4.2 m back, which tilts the view down by
  // roughly 9 degrees.
  eye.lookAt(kOfferStage + glm::vec3(0, 0.25f, 0));
  Camera& camera = eye.add<Camera>();
  camera.fieldOfView = 32;
  camera.depth = kOfferCameraDepth;
  // Drawn after the level's cameras, this one fills the screen with its own colour first, so the
  // level does not show round the stage.
  camera.clear = ClearMode::Color;
  camera.clearColor = {0.12f, 0.13f, 0.16f, 1};
  Object& canvas = ui::canvas(scene, "NewCarCanvas", kOfferOrder);
  auto& offer = canvas.add<game::NewCarUnlocked>();
  offer.CarPos_Ros = &spot;
  buildOfferCard(canvas, offer);
}

void buildCarSelectScene(Scene& scene) {
  scene.create("CarSelectState").add<CarSelectState>();
  buildStage(scene, {0, 0, 0}, 3.4f);
  Object& pivot = scene.create("CameraPivot");
  pivot.setPosition({0, 0.6f, 0});
  pivot.setEulerAngles({12, 0, 0});
  auto& drag = pivot.add<game::DragMouseOrbit>();
  // Being the pivot's child, the camera swings round the car at a constant 11 m when the pivot
  // turns. The half turn makes it face back towards the pivot.
  Object& eye = scene.create("Main Camera", &pivot);
  eye.setTag("MainCamera");
  eye.local().position = {0, 0, 11};
  eye.setLocalEulerAngles({0, 180, 0});
  eye.add<Camera>().fieldOfView = 32;
  Object& canvas = ui::canvas(scene, "Canvas", 0);
  // The bar's button calls ResetCam on the orbit component, which is why the pivot is built before
  // the canvas.
  TopBar bar = topBar(canvas, tr("选车", "Choose a car"), "ResetCam", &drag);
  (void)bar;
  buildOlderCars(scene, canvas);
  buildOlderManagers(scene, canvas);
  buildGarageEntry(canvas);
}

}  // namespace scenes::garage
