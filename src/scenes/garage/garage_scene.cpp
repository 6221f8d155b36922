// The garage: the showroom with the car on its turntable, the twelve category tabs, the panel of
// values, the unlock and select buttons, the paint controls and the garage's pop-ups.
#include "scenes/garage/garage_scenes.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "game/garage/base_garage.h"
#include "game/garage/category_tabs.h"
#include "game/garage/garage_walls.h"
#include "game/state/zel_game_constants.h"
#include "scenes/garage/garage_ui.h"
#include "scenes/garage/showroom.h"
#include "scenes/screens/screen_kit.h"

namespace scenes::garage {

namespace {

using namespace engine;
using namespace scenes::menu;

// The step from one tab to the next. Each tab is 4 units shorter, which leaves the gap between
// them.
constexpr float kTabHeight = 38;
constexpr float kTabWidth = 150;
constexpr float kPanelWidth = ValuesCard::kWidth;
constexpr glm::vec2 kMainButton{260, 60};
constexpr glm::vec2 kMainButtonPlace{0, -24};  // from the bottom centre
constexpr glm::vec2 kArrow{64, 60};
constexpr float kPadlock = 24;
constexpr float kTopBar = 84;   // canvas units, the bar and its stripe
constexpr float kCaption = 40;  // the locked caption over the main button

// About how wide a bold line of text is drawn, so an icon can sit just before it: Chinese
// characters are square, Latin ones about half as wide.
float roughWidth(const std::string& utf8, float size) {
  // Every character adds a share of the text size: the 17 characters of "Unlock with coins" give
  // 8.5 times the size, the five of its Chinese form give 5 times.
  constexpr float kLatin = 0.5f;
  float width = 0;
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 to 0xBF continue a character already counted, so they match neither branch.
    // A Chinese character of three bytes thus adds its width once.
    if (byte < 0x80) {
      width += kLatin * size;
    } else if (byte >= 0xC0) {
      width += size;  // the first byte of a character outside ASCII
    }
  }
  return width;
}

// The name is the key: it is sent to SelectCategory and compared with CurrentCarCategory. The
// other two are just the words on the tab, so they can change freely while the name can't.
struct Category {
  const char* name;
  const char* chinese;
  const char* english;
};
// The order here is the order of the tabs from top to bottom. buildTabs sizes the column for
// twelve rows, 12 * 38 = 456 units, and clips the rest, so a new entry needs that height looked at
// too.
constexpr Category kCategories[] = {
    {"MUSCLE", "肌肉车", "Muscle"},   {"SUV", "越野车", "SUV"},
    {"CONCEPT", "概念车", "Concept"}, {"SPORTS", "跑车", "Sports"},
    {"TRUCKS", "卡车", "Trucks"},     {"VINTAGE", "老爷车", "Vintage"},
    {"SEDAN", "轿车", "Sedan"},       {"911", "911", "911"},
    {"HATCH", "两厢车", "Hatch"},     {"CRAZY", "疯狂车", "Crazy"},
    {"BUS", "巴士", "Bus"},           {"DESIGNER", "设计师", "Designer"}};

// The tab of the category on show stands out.
class TabLook : public Component {
 public:
  // Category name and the tab's background, filled in by buildTabs. The references are tested
  // before each use, so a tab that has gone is skipped.
  std::vector<std::pair<std::string, Ref<UiImage>>> faces;
  // Reads the stored category on each update instead of being told of a change, so the highlight
  // follows no matter which code switched the category.
  void update() override {
    const std::string shown = game::ZelGameConstants::CurrentCarCategory.get();
    for (auto& [name, face] : faces) {
      if (face) {
        face->color = name == shown ? style::kSignalYellow : glm::vec4(0, 0, 0, 0.45f);
      }
    }
    // The label is a child of the tab, so it is looked up through the face. It turns dark on the
    // yellow tab and stays white on the dark ones.
    for (auto& [name, face] : faces) {
      if (UiText* text = face ? face->object().getInChildren<UiText>() : nullptr) {
        text->color = name == shown ? style::kInk : style::kWhite;
      }
    }
  }
};

// A clipping column holds an inner panel with the tabs. The scrolling component sits on the column
// and gets the panel and the tab rectangles, so the panel can move while the column stays put.
void buildTabs(Object& canvas) {
  Object& column =
      ui::rect(canvas, "Categories", ui::kTopLeft, {style::kGap, 84}, {kTabWidth, kTabHeight * 12});
  column.get<UiRect>()->clipChildren = true;
  Object& panel = ui::rect(column, "Panel", ui::kTop, {0, 0}, {kTabWidth, kTabHeight * 12});
  auto& scrolling = column.add<game::CarCategoryScrolling>();
  scrolling.carCategoryScrollingPanel = panel.get<UiRect>();
  auto& look = column.add<TabLook>();
  float y = 0;
  for (const Category& category : kCategories) {
    Object& tab = ui::rect(panel, std::string("Tab_") + category.name, ui::kTop, {0, y},
                           {kTabWidth, kTabHeight - 4});
    auto& button = tab.add<game::CategoryButton>();
    button.CarCategory = category.name;
    ui::ButtonStyle face;
    face.color = glm::vec4(0, 0, 0, 0.45f);
    face.textColor = style::kWhite;
    face.textSize = style::kTextBody;
    face.shadow = false;
    // SelectCategory goes to the tab's own CategoryButton, not to the garage. This call must come
    // before the tab's UiImage is fetched for the highlight, as the button brings that image.
    ui::button(tab, tr(category.chinese, category.english), "SelectCategory", &button,
               category.name, face);
    look.faces.emplace_back(category.name, tab.get<UiImage>());
    scrolling.categoryButtons.emplace_back(tab.get<UiRect>());
    y += kTabHeight;
  }
}

void buildValues(Object& canvas, game::BaseGarage& garage) {
  const ValuesCard card = valuesCard(canvas, true);
  garage.CarTitle = card.name;
  garage.CarNumber = card.number;
  // Bounded by the garage's array, so the card must offer at least as many bars.
  for (std::size_t i = 0; i < garage.healthBars.size(); ++i) {
    garage.healthBars[i] = card.healthBars[i];
  }
  // Both pictures are loaded once here and kept by the garage, so a bar can be switched between
  // them without another lookup. valuesCard starts the bars on the unlit one.
  garage.barON = assets().picture("garage/bar_on");
  garage.barOFF = assets().picture("garage/bar_off");
  garage.CarSpeed = card.speed;

  Object& brand = ui::rect(canvas, "DesignerBrand", ui::kTop, {0, 84}, {240, 40});
  ui::panel(brand, glm::vec4(0.85f, 0.2f, 0.55f, 0.9f), 20).raycastTarget = false;
  label(brand, "Text", ui::kCentre, {0, 0}, {230, 34}, tr("设计师系列", "Designer edition"),
        {style::kTextBody, style::kWhite, true, true});
  // Hidden until the garage activates it through DesignerCarBrandImage.
  brand.setActive(false);
  garage.DesignerCarBrandImage = &brand;
}

// The unlock and select buttons are built in the same place and at the same size, so they are
// meant to take turns: with both active, one would cover the other. Unlock and its caption start
// inactive for that reason, which leaves Select in view.
void buildButtons(Object& canvas, game::BaseGarage& garage) {
  // The arrows flank the main button, clear of the car at every aspect.
  IconButtonStyle arrow;
  arrow.color = glm::vec4(0, 0, 0, 0.55f);
  // Half the main button, a gap and half an arrow: 130 + kGap + 32 from the centre. It is used
  // with both signs, so the pair stays symmetrical if the main button changes width.
  const float arrowX = kMainButton.x / 2 + style::kGap + kArrow.x / 2;
  garage.PreviousBtn =
      &iconButton(canvas, "PreviousBtn", ui::kBottom, {-arrowX, kMainButtonPlace.y}, kArrow, "back",
                  "_Previous", &garage, {}, arrow)
           .object();
  garage.NextBtn = &iconButton(canvas, "NextBtn", ui::kBottom, {arrowX, kMainButtonPlace.y}, kArrow,
                               "next", "_Next", &garage, {}, arrow)
                        .object();

  Button& unlock = textButton(canvas, "CoinsButton", ui::kBottom, kMainButtonPlace, kMainButton, "",
                              "CoinPurchaseButton", &garage);
  garage.CoinsButton = &unlock.object();
  garage.CoinButtonCenterPosition = kMainButtonPlace;
  // The button's own label is empty and is switched off in favour of a coin and a separate price
  // label. This has to happen before the price is added, while the button's own text is the one
  // that getInChildren finds.
  if (UiText* text = unlock.object().getInChildren<UiText>()) {
    text->object().setActive(false);
  }
  buttonCoin(unlock.object(), ui::kLeft, {17, 0}, 40);
  ui::TextStyle price{style::kTextTitle, style::kInk, true};
  garage.CoinButtonText =
      &label(unlock.object(), "Price", ui::kCentre, {20, 0}, {180, 40}, "", price);
  Object& locked = ui::rect(canvas, "LockedCaption", ui::kBottom, {0, -92}, {300, 30});
  const std::string caption = tr("用金币解锁", "Unlock with coins");
  // For a caption of width w the text is centred at 12, half a padlock to the right, and so begins
  // at 12 - w/2. The padlock's right edge lands at -w/2 - kStep, which leaves 12 + kStep between
  // them. Deriving it from the text keeps the spacing in both languages.
  const float padlockX = -(roughWidth(caption, style::kTextBody) + kPadlock) / 2 - style::kStep;
  Object& padlock = ui::rect(locked, "Padlock", ui::kCentre, {padlockX, 0}, {kPadlock, kPadlock});
  ui::picture(padlock, icon("lock")).raycastTarget = false;
  label(locked, "Text", ui::kCentre, {kPadlock / 2, 0}, {260, 28}, caption,
        {style::kTextBody, style::kWhite, true});
  garage.unlockCarText = &locked;
  // The panel refresh, a moment after the car is placed, shows these for a locked car; until
  // then an owned car would read "Unlock with coins".
  unlock.object().setActive(false);
  locked.setActive(false);

  Button& select = textButton(canvas, "SelectCurrentCar", ui::kBottom, kMainButtonPlace,
                              kMainButton, tr("选择", "Select"), "SelectCar", &garage);
  garage.SelectCurrentCar = &select.object();
  // The garage changes the look of this one button between its two states, so it is given the
  // background, the label and both words and colours. The words are translated here, when the
  // scene is built.
  garage.selectLook = select.object().get<UiImage>();
  garage.selectLabel = select.object().getInChildren<UiText>();
  garage.selectText = tr("选择", "Select");
  garage.selectedText = tr("已选择", "Selected");
  garage.WhiteSelected = style::kWhite;
  garage.YellowUnselected = style::kSignalYellow;
}

// Each pop-up's root is kept by the garage, which is also the target of its buttons. The second
// string of each button entry is the name of the handler, so it must match one the garage answers
// to.
void buildPopups(Object& canvas, game::BaseGarage& garage) {
  garage.CarLockedPopUp = &confirmPopup(
      canvas, "CarLockedPopUp", tr("金币不足", "Not enough coins"),
      tr("去商店看视频即可获得更多金币。", "Watch a video in the shop for more coins."),
      {{tr("以后", "Later"), "LaterCar", false}, {tr("商店", "Shop"), "CarPopUpStore", true}},
      &garage);
  garage.NotEnoughCoinsSlider =
      &confirmPopup(canvas, "NotEnoughCoinsSlider", tr("金币不足", "Not enough coins"),
                    tr("调色盘需要更多金币。", "The colour picker needs more coins."),
                    {{tr("以后", "Later"), "LaterColorSlider", false},
                     {tr("商店", "Shop"), "ColorSliderStore", true}},
                    &garage);
  garage.GarageGreetingsPopup =
      &confirmPopup(canvas, "GarageGreetingsPopup", tr("欢迎回来！", "Welcome back!"),
                    tr("车库里有新车等着你。", "New cars are waiting in the garage."),
                    {{tr("好的", "OK"), "CloseGreeting", true}}, &garage);
  garage.noInternelLevelPanel =
      &confirmPopup(canvas, "NoInternetLevelPanel", tr("没有网络", "No internet"),
                    tr("请打开网络继续游戏", "Please switch on your internet to continue playing"),
                    {{tr("好的", "OK"), "CloseNoInternetLevel", true}}, &garage);
}

}  // namespace

// The showroom is built first, since the garage needs its spawn point and camera. The widgets
// follow in an order that matters: the paint panel covers the main buttons, and the pop-ups and
// the download panel come after both.
void buildGarageScene(Scene& scene) {
  menu::ensureBackButtonHelper(scene);
  // The car stands between the tab column on the left and the values on the right.
  Menus menus;
  menus.left = style::kGap + kTabWidth;
  menus.right = style::kGap + kPanelWidth + style::kGap;
  menus.top = kTopBar;
  // The place is negative because it is measured upwards from the bottom edge. The sum is 24 + 60
  // + 40 = 124, which takes in the locked caption at 92 to 122.
  menus.bottom = -kMainButtonPlace.y + kMainButton.y + kCaption;
  Showroom room = buildShowroom(scene, menus);
  // The walls get an object of their own in the scene, apart from the canvas, and are given the
  // showroom's backdrop with its paints.
  auto& walls = scene.create("GarageColors").add<game::GarageColors>();
  walls.garage1 = room.backdrop;
  walls.garage1Colors = room.backdropPaints;
  Object& canvas = ui::canvas(scene, "Canvas", 0);
  // Must exist before the bar and the builders below, which store its address in their buttons and
  // write the widgets they make into its fields.
  auto& garage = canvas.add<game::BaseGarage>();
  garage.carSpawnPoint = room.spawnPoint;
  garage.mainCamera = room.camera;
  TopBar bar = topBar(canvas, tr("车库", "Garage"), "BackToChapterSelectButton", &garage);
  garage.coinBalance = bar.coins;
  iconButton(*bar.right, "Store", ui::kRight, {0, 0}, {52, 52}, "store", "OpenStore", &garage);
  buildTabs(canvas);
  buildValues(canvas, garage);
  buildButtons(canvas, garage);
  buildPaint(canvas, garage);
  buildPopups(canvas, garage);
  buildDownloadPanel(canvas, garage);
  connectGarageBackKey();
}

}  // namespace scenes::garage
