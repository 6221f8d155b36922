// The HUD's controls at every hand, scheme and screen shape: all on screen, none on another,
// and every text inside its box in both languages.
#include <string>
#include <vector>

#include "engine/ui/ui_text.h"
#include "game/hud/hud_settings.h"
#include "game/services/ad_show.h"
#include "game/services/language_manager.h"
#include "game/state/zel_game_constants.h"
#include "hud_fixture.h"

namespace game::testing_support {
namespace {

struct Shape {
  const char* name;
  int width, height;
};
// The height stays at 720, so only the width changes the ratio: 960 / 720 is 4:3 and 1600 / 720 is
// 20:9.
constexpr Shape kShapes[] = {{"4:3", 960, 720}, {"16:9", 1280, 720}, {"20:9", 1600, 720}};

// The box is a copy taken when the list was built, so the list must be collected again after each
// resize or change of drive.
struct Control {
  std::string name;
  engine::UiBox box;
};

// The parameter is the control scheme, stored in CurrentControl before the level starts.
class HudLayoutTest : public HudTest, public ::testing::WithParamInterface<int> {
 protected:
  // Every shown control and panel a finger or an eye must find on its own.
  std::vector<Control> shownControls() {
    std::vector<Control> out;
    // A control the current scheme lacks or hides is left out here, so one list serves all
    // schemes.
    auto add = [&](const std::string& name, engine::UiRect* rect) {
      if (rect != nullptr && rect->object().activeInHierarchy()) {
        out.push_back({name, rect->screenBox()});
      }
    };
    const std::vector<std::pair<std::string, engine::UiRect*>> rects{
        {"wheel", hud->steeringWheel.get()},
        {"accelerator", hud->acc.get()},
        {"brake", hud->brakes.get()},
        {"left blinker", hud->leftBlinkerButton.get()},
        {"right blinker", hud->rightBlinkerButton.get()},
        {"belt", hud->seatBeltButton.get()},
        {"engine", hud->engineStartButton.get()},
        {"headlights", hud->headlightButton.get()},
        {"beam", hud->highLowHeadlightButton.get()},
        {"gear", hud->manualGearButton.get()},
        {"view", hud->camButton.get()},
        {"look", hud->camButton2.get()},
        {"horn", hud->honkButton.get()},
        {"pause", hud->pauseButton.get()},
        {"coins", hud->coinsPanel.get()},
        {"map", hud->mapButton.get()}};
    for (const auto& [name, rect] : rects) {
      add(name, rect);
    }
    // The touch button sets are measured as whole groups under their object names, not button by
    // button.
    for (auto* set : {hud->touchButtonsLeft.get(), hud->touchButtonsRight.get()}) {
      if (set != nullptr) {
        add(set->name(), set->get<engine::UiRect>());
      }
    }
    add("speed", world.find("HUD/SpeedPanel")->get<engine::UiRect>());
    for (const auto& panel : hud->healthPanels) {
      add(panel->name(), panel->get<engine::UiRect>());
    }
    // The face is measured by its parent's box, since the parent is the panel that takes up the
    // space.
    add("face", hud->instructorFace->object().parent()->get<engine::UiRect>());
    return out;
  }
};

// The comparisons are strict, so boxes that only share an edge count as apart: with a at x 0 and
// width 10 and b at x 10, the test 10 < 0 + 10 fails.
bool overlap(const engine::UiBox& a, const engine::UiBox& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Scheme, night mode and manual gears are set before startLevel, so the HUD starts up with them.
// Each shape is then tried with both drive values in the same level.
TEST_P(HudLayoutTest, EveryControlIsOnScreenAndApartInBothHandsAndAllSchemes) {
  const int scheme = GetParam();
  ZelGameConstants::CurrentControl.set(scheme);
  ZelGameConstants::run.curMode = ZelEnums::ChapterMode::NIGHT;  // every light button shows
  ZelGameConstants::IsManualTransmission.set(true);
  startLevel(6);
  // These two buttons are switched on by hand so that they take part in the check; an inactive one
  // would be dropped from the list without a word.
  hud->highLowHeadlightButton->object().setActive(true);
  hud->mapButton->object().setActive(true);
  for (const Shape& shape : kShapes) {
    resize(shape.width, shape.height);
    for (int drive : {1, 2}) {
      HudSettings::drive.set(drive);
      // The stored value alone is not relied on: UpdateDrive applies it, and the frame after it
      // lets the boxes settle before they are read.
      hud->UpdateDrive();
      frames(1);
      const glm::vec2 canvas = ui->canvasSize();
      const auto controls = shownControls();
      // Hidden controls drop out of the list, so without this floor an almost empty HUD would
      // pass.
      ASSERT_GE(controls.size(), 15u);
      for (size_t i = 0; i < controls.size(); ++i) {
        const auto& a = controls[i];
        SCOPED_TRACE(std::string(shape.name) + " drive " + std::to_string(drive) + " " + a.name);
        EXPECT_GE(a.box.x, 0);
        EXPECT_GE(a.box.y, 0);
        EXPECT_LE(a.box.x + a.box.width, canvas.x);
        EXPECT_LE(a.box.y + a.box.height, canvas.y);
        // Starting at i + 1 compares each pair once and never a box with itself; 15 controls make
        // 105 pairs.
        for (size_t j = i + 1; j < controls.size(); ++j) {
          EXPECT_FALSE(overlap(a.box, controls[j].box)) << "overlaps " << controls[j].name;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Schemes, HudLayoutTest, ::testing::Values(0, 1, 2));

// Every text the HUD can show, in the longest form it takes, fits its box in both languages.
class HudTextTest : public HudTest, public ::testing::WithParamInterface<Language> {};

// The language is set before startLevel and before the messages are chosen. All the panels are
// then opened together, and the same texts are measured again at each shape.
TEST_P(HudTextTest, TextsFitTheirBoxesAtEveryShape) {
  LanguageManager::run.mLanguage = GetParam();
  startLevel();
  hud->ShowRevivePanel(true);
  hud->ShowNotificationPanel(AdShow::AdFanYi("请在下一个路口右转后靠边停车",
                                             "Take the next right and park beside the kerb"),
                             true);
  hud->ShowRewardPenaltyNotification(
      -1000, AdShow::AdFanYi("你必须系好安全带!!", "you have to put the seat belts on!!"));
  hud->ShowNotificationFull(AdShow::AdFanYi("欢迎!请系好安全带,发动汽车,开到停车位。",
                                            "Welcome! Fasten the belt, start the engine and drive "
                                            "to the parking bay."));
  hud->ShowEngineStartNotification();
  hud->ShowBlinkersNotification();
  hud->UpdateSpeed(99.0f);
  for (const Shape& shape : kShapes) {
    resize(shape.width, shape.height);
    // The list itself is not inspected; the checks below read each text's own layout.
    engine::UiDrawList list;
    ui->buildDrawList(list);
    int checked = 0;
    for (auto* text : world.findComponents<engine::UiText>()) {
      // Hidden and empty texts, and those with no layout, have nothing to fit and do not count
      // towards the minimum.
      if (!text->object().activeInHierarchy() || text->text.empty() || text->layout() == nullptr) {
        continue;
      }
      SCOPED_TRACE(std::string(shape.name) + " " + text->object().name() + ": " + text->text);
      EXPECT_TRUE(text->layout()->fits);
      // Sizes are whole pixels, so the floor may round down by less than a pixel.
      EXPECT_GE(text->shownSize() + 1 / ui->pixelsPerUnit(), text->minSize);
      checked += 1;
    }
    // Guards against a pass in which nearly every text was skipped.
    EXPECT_GE(checked, 12);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, HudTextTest,
                         ::testing::Values(Language::English, Language::Chinese));

}  // namespace
}  // namespace game::testing_support
