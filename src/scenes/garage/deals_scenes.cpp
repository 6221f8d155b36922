// The deals screen with its three showcases, and the 3D preview of a car from them.
#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/garage/deals.h"
#include "game/state/zel_game_constants.h"
#include "scenes/garage/garage_scenes.h"
#include "scenes/garage/garage_ui.h"
#include "scenes/garage/showroom.h"
#include "scenes/screens/screen_kit.h"

namespace scenes::garage {

namespace {

using namespace engine;
using namespace scenes::menu;

constexpr int kDealsOrder = 25;  // over the shop that opens it
constexpr glm::vec2 kGroupCard{230, 300};
constexpr glm::vec2 kCarCard{230, 250};
constexpr float kValuesWidth = ValuesCard::kWidth;
constexpr float kTopBar = 84;           // canvas units, the bar and its stripe
constexpr float kPaintControls = 150;   // the palette and the hue slider at the bottom
constexpr glm::vec2 kBanner{480, 120};  // the garage button above the showcases

// The position of a group in the list is its identity: the Open button sends that index to Deals,
// and the panel is stored under the same index in deals.showcases. The name is used for the
// objects built for the group, "Police" for the card and "PolicePanel" for the panel.
struct Showcase {
  const char* name;
  const char* chinese;
  const char* english;
  const char* picture;  // its cars' pictures are this + "_1", "_2", ...: the group's shape
  std::vector<const char*> cars;
};

// Built on the first call and shared afterwards, so the references and the const char pointers
// stay valid. The layout below centres entry 1, both for groups and for the cars within a group,
// so a list of another length than three would sit off centre. Each group also needs its slot in
// deals.showcases.
const std::vector<Showcase>& showcases() {
  static const std::vector<Showcase> groups = {
      {"SchoolVehicles",
       "校车",
       "School vehicles",
       "bus",
       {"Minibird_Bus", "Topsy_Turvy_Bus", "Monster_Bus"}},
      {"SUVs", "越野车", "SUVs", "suv", {"Trailhound_X4", "Summit_Ranger", "Gaz_Tiger"}},
      {"Police",
       "警车",
       "Police vehicles",
       "police",
       {"Dodge_Charger_Police", "GMC_Yukov_PoliceCar", "Lamborghini_PoliceCar"}}};
  return groups;
}

// Works on a copy, since the name with underscores is still needed as the car's identifier:
// "Trailhound_X4" is drawn as "Trailhound X4" but handed to the button handler unchanged.
std::string shown(const char* car) {
  std::string name = car;
  std::replace(name.begin(), name.end(), '_', ' ');
  return name;
}

// The caller gives the picture separately because it follows the group's shape and not the car's
// name. The x offset is measured from the centre of the panel.
void carCard(Object& panel, game::Deals& deals, const char* car, float x,
             const std::string& picture) {
  Object& face = ui::rect(panel, car, ui::kCentre, {x, 20}, kCarCard);
  ui::panel(face, style::kAsphaltRaised, style::kCorner * 1.5f).raycastTarget = false;
  Object& art = ui::rect(face, "Car", ui::kTop, {0, 20}, {190, 95});
  ui::picture(art, "garage/" + picture);
  label(face, "Name", ui::kTop, {0, 124}, {kCarCard.x - 20, 56}, shown(car),
        {style::kTextButton, style::kWhite, true});
  // The last argument is the raw identifier, which is what ViewCarin3D receives. Passing the
  // result of shown() here would hand over a name with spaces.
  textButton(face, "View", ui::kBottom, {0, -16}, {kCarCard.x - 40, style::kButtonHeight},
             tr("3D 预览", "View in 3D"), "ViewCarin3D", &deals, true, car);
}

// The way to the garage: a wide button with a car picture, its name and the new-car marker.
void garageBanner(Object& main, game::Deals& deals) {
  Object& banner = ui::rect(main, "GarageBtn", ui::kTop, {0, 96}, kBanner);
  ui::ButtonStyle look;
  look.color = style::kAsphaltRaised;
  look.shadow = true;
  // The corner radius has to be set after ui::button, which leaves the UiImage on the banner that
  // is fetched here without a null check.
  ui::button(banner, "", "GarageBtn", &deals, "", look).object().get<UiImage>()->cornerRadius =
      style::kCorner * 1.5f;
  Object& art = ui::rect(banner, "Car", ui::kLeft, {16, 0}, {180, 90});
  // Deals keeps the image itself, so the picture can be changed later without rebuilding the
  // banner. It starts on car_1.
  deals.CarOnGarageBtn = &ui::picture(art, "garage/car_1");
  deals.CarOnGarageBtn->raycastTarget = false;
  // A full path under the assets root that stops right after "car_", so a picture's number can be
  // appended. The call to ui::picture above takes a name relative to the pictures instead.
  deals.garagePicturePrefix = (assets().root / "pictures" / "garage" / "car_").string();
  ui::TextStyle name{style::kTextTitle, style::kWhite, true};
  name.align = TextAlign::Left;
  // The text starts 212 units in and loses 228 of the banner's width: 480 - 228 = 252, so it ends
  // at 464 and keeps a margin of 16 on the right.
  label(banner, "Title", ui::kLeft, {212, -14}, {kBanner.x - 228, 36}, tr("车库", "Garage"), name);
  ui::TextStyle hint{style::kTextBody, style::kMuted};
  hint.align = TextAlign::Left;
  label(banner, "Hint", ui::kLeft, {212, 20}, {kBanner.x - 228, 28},
        tr("解锁并喷涂新车", "Unlock and paint new cars"), hint);
  Object& blip = ui::rect(banner, "CarUnlockBlip", ui::kTopRight, {-12, 12}, {28, 28});
  ui::picture(blip, "garage/badge").raycastTarget = false;
  deals.CarUnlockBlip = &blip;
}

}  // namespace

// Builds the main screen and one full-size panel for each showcase up front, all on one canvas.
// Deals holds pointers to them, so moving between the group cards and a group's cars is a matter
// of which object is active.
void buildDealsScene(Scene& scene) {
  connectGarageBackKey();
  Object& canvas = screenCanvas(scene, "DealsCanvas", kDealsOrder);
  // Added before any button, because the bar, the banner and the cards below all take its address
  // as the target of their handlers.
  auto& deals = canvas.add<game::Deals>();
  TopBar bar = topBar(canvas, tr("特惠", "Deals"), "BackFromDeals", &deals);
  deals.coinBalance = bar.coins;
  iconButton(*bar.right, "Settings", ui::kRight, {0, 0}, {52, 52}, "settings", "SettingsBtn",
             &deals);
  iconButton(*bar.right, "Store", ui::kRight, {-60, 0}, {52, 52}, "store", "OpenStore", &deals);

  Object& main = ui::fill(canvas, "DealsMainScreen");
  deals.DealsMainScreen = &main;
  garageBanner(main, deals);
  const auto& groups = showcases();
  for (std::size_t g = 0; g < groups.size(); ++g) {
    // Offsets from the centre, with 20 units between cards: for a width of 230 the three groups
    // land at -250, 0 and 250.
    const float x = (static_cast<float>(g) - 1) * (kGroupCard.x + 20);
    Object& face = ui::rect(main, groups[g].name, ui::kCentre, {x, 80}, {kGroupCard.x, 200});
    ui::panel(face, style::kAsphaltRaised, style::kCorner * 1.5f).raycastTarget = false;
    label(face, "Title", ui::kTop, {0, 24}, {kGroupCard.x - 20, 60},
          tr(groups[g].chinese, groups[g].english), {style::kTextTitle, style::kWhite, true});
    label(face, "Count", ui::kTop, {0, 88}, {kGroupCard.x - 20, 30},
          tr(std::to_string(groups[g].cars.size()) + " 辆车",
             std::to_string(groups[g].cars.size()) + " cars"),
          {style::kTextBody, style::kMuted});
    // The index travels as text, "0" to "2", and must match the slot filled in deals.showcases at
    // the end of this loop.
    textButton(face, "Open", ui::kBottom, {0, -16}, {kGroupCard.x - 40, style::kButtonHeight},
               tr("查看", "Open"), "OpenShowcase", &deals, true, std::to_string(g));

    // A sibling of DealsMainScreen and not its child, so the panel can be shown while the main
    // screen is inactive.
    Object& panel = ui::fill(canvas, std::string(groups[g].name) + "Panel");
    label(panel, "Heading", ui::kTop, {0, 92}, {600, 40}, tr(groups[g].chinese, groups[g].english),
          {style::kTextTitle, style::kSignalYellow, true});
    for (std::size_t c = 0; c < groups[g].cars.size(); ++c) {
      const float cx = (static_cast<float>(c) - 1) * (kCarCard.x + 20);
      // Pictures count from 1 while the loop counts from 0: the first car of the "bus" group uses
      // "garage/bus_1".
      carCard(panel, deals, groups[g].cars[c], cx,
              std::string(groups[g].picture) + "_" + std::to_string(c + 1));
    }
    // Panels start inactive, which leaves the main screen alone in view when the scene opens.
    panel.setActive(false);
    deals.showcases[g] = &panel;
  }
}

// Lays the same values card and paint controls as the garage over a showroom, but with a
// DealsCarView as the target. The showroom comes first because the view needs its spawn point and
// camera.
void buildDealsCarsViewScene(Scene& scene) {
  connectGarageBackKey();
  menu::ensureBackButtonHelper(scene);
  // The car stands left of the values, in the middle of the rest of the screen.
  Menus menus;
  menus.left = style::kGap;
  menus.right = style::kGap + kValuesWidth + style::kGap;
  menus.top = kTopBar;
  // The palette takes 24 to 96 units from the bottom and the hue slider 104 to 144, so a strip of
  // 150 keeps the car clear of both.
  menus.bottom = kPaintControls;
  Showroom room = buildShowroom(scene, menus);
  Object& canvas = ui::canvas(scene, "Canvas", 0);
  auto& view = canvas.add<game::DealsCarView>();
  view.carSpawnPoint = room.spawnPoint;
  view.mainCamera = room.camera;
  TopBar bar = topBar(canvas, tr("3D 预览", "3D preview"), "BackToDeals", &view);
  // Nothing is bought here, so the preview keeps no balance: the bar shows none.
  if (Object* pill = bar.bar->findChild("Coins")) {
    pill->setActive(false);
  }
  // Without the number line the card is shorter and has no number label to fill, so just the name,
  // the bars and the speed are handed to the view.
  const ValuesCard card = valuesCard(canvas, false);
  view.CarTitle = card.name;
  for (std::size_t i = 0; i < view.healthBars.size(); ++i) {
    view.healthBars[i] = card.healthBars[i];
  }
  view.barON = assets().picture("garage/bar_on");
  view.barOFF = assets().picture("garage/bar_off");
  view.CarSpeed = card.speed;

  Object& palette = ui::rect(canvas, "Colours", ui::kBottom, {0, -24}, {360, 72});
  ui::panel(palette, glm::vec4(0, 0, 0, 0.6f), 36);
  Object& group = ui::fill(palette, "ColorButtonParent");
  // The swatches sit in this group, while the picker button further down is a child of the palette
  // itself. Hiding the group therefore leaves the picker visible, which is why the view gets two
  // places for it.
  view.ColorButtonParent = &group;
  for (int i = 0; i < 4; ++i) {
    Object& holder = ui::rect(group, "Swatch" + std::to_string(i + 1), ui::kLeft,
                              {16 + 60.0f * static_cast<float>(i), 0}, {48, 48});
    ui::ButtonStyle look;
    look.color = style::kWhite;
    Button& swatch =
        ui::button(holder, "", "ColorButton_MultipleColor_func", &view, std::to_string(i), look);
    swatch.object().get<UiImage>()->cornerRadius = 24;
    view.colorButtons[static_cast<std::size_t>(i)] = swatch.object().get<UiImage>();
  }
  Object& picker = ui::rect(palette, "ColorSliderButton", ui::kCentre, {100, 0}, {96, 48});
  ui::ButtonStyle pickerLook;
  pickerLook.color = style::kAsphaltRaised;
  ui::button(picker, "", "ColorButton_MultipleColor_func", &view, "4", pickerLook);
  Object& rainbow = ui::rect(picker, "Rainbow", ui::kCentre, {0, 0}, {40, 40});
  ui::picture(rainbow, "garage/rainbow").raycastTarget = false;
  view.ColorSliderButton = &picker;
  // Offsets from the palette's centre at 180. At 124 the button's centre is 304 and it spans 256
  // to 352, just past the fourth swatch, which ends at 16 + 180 + 48 = 244.
  view.pickerBesidePalette = {124, 0};  // right of the four swatches
  view.pickerAlone = {0, 0};

  Object& locked = confirmPopup(
      canvas, "ColorSliderPurchase", tr("调色盘未解锁", "Colour picker locked"),
      tr("在车库用金币解锁调色盘。", "Unlock the colour picker with coins in the garage."),
      {{tr("好的", "OK"), "CloseSliderPurchaseButton", true}}, &view);
  view.ColorSliderPurchase = &locked;
  Object& hue = ui::rect(canvas, "HueTry", ui::kBottom, {0, -104}, {400, 40});
  // The range 0 to 5 has to equal the one hueRampImage draws, or the handle would stand over a
  // colour other than the one its value means.
  Slider& demo = slider(hue, "DemoSlider", ui::kCentre, {0, 0}, 380, 0, 5,
                        "Demo_ColorSliderValueChange", &view);
  demo.wholeNumbers = false;
  if (UiImage* track = demo.track ? demo.track->object().get<UiImage>() : nullptr) {
    track->sprite = hueRampImage(256);
    track->color = style::kWhite;
  }
  if (demo.fill) {
    // The fill would be drawn over the ramp and hide the colours to the left of the handle.
    demo.fill->object().setActive(false);
  }
  view.DemoSlider = &demo;
}

}  // namespace scenes::garage
