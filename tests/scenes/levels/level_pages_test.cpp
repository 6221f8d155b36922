// A lesson's opening page shows the signs of the rules it judges, among them the controls the
// town itself puts up: the stop-sign and the traffic-light lessons once showed no sign at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_image.h"
#include "game/levels/current_level.h"
#include "game/levels/level_loader.h"
#include "scenes/levels/level_build.h"

namespace scenes::levels {
namespace {

struct Page {
  const char* level;
  std::vector<std::string> signs;  // picture names, in the page's order
};

class LessonPage : public ::testing::TestWithParam<Page> {};

TEST_P(LessonPage, ShowsTheSignsOfTheRulesItJudges) {
  const Page& page = GetParam();
  const std::filesystem::path root = KB_ASSET_DIR;
  const game::levels::LevelLayout layout = game::levels::loadLevel(
      root / game::levels::kLevelFolder / (std::string(page.level) + ".json"),
      game::levels::townMap(root));
  engine::SimulatedClock clock{0};
  engine::Random random{1};
  engine::SceneRegistry registry;
  registry.add("Page", [&](engine::Scene& scene) { buildPages(scene, layout); });
  engine::World world(clock, random, registry);
  world.loadScene("Page");
  world.settle();
  engine::Object* card = world.find("InstructionPages/Page_1/Card");
  ASSERT_NE(card, nullptr);
  std::vector<std::string> shown;
  for (engine::Object* child : card->children()) {
    if (child->name() == "Sign") {
      const std::string path = child->get<engine::UiImage>()->spritePath;
      shown.push_back(path.substr(path.find("pictures/") + 9));
    }
  }
  std::vector<std::string> wanted;
  for (const std::string& sign : page.signs) {
    wanted.push_back(sign + ".svg");
  }
  EXPECT_EQ(shown, wanted);
}

INSTANTIATE_TEST_SUITE_P(Lessons, LessonPage,
                         ::testing::Values(Page{"Level_1_5", {"menu/sign_stop"}},
                                           Page{"Level_1_6", {"signs/speed_15"}},
                                           Page{"Level_1_7", {"menu/sign_signal"}}),
                         [](const auto& info) { return std::string(info.param.level); });

}  // namespace
}  // namespace scenes::levels
