#include "devtool_command.h"

#include "engine/scene/world.h"
#include "game/devtools/dev_log.h"
#include "game/level/game_manager.h"
#include "probe_session.h"

namespace probe {

namespace {

using Json = nlohmann::json;
using game::devtools::DevLog;
using game::devtools::LineColour;

constexpr double kStepSeconds = 0.1;
constexpr double kLevelLoadPatience = 30;  // s of game time for the first level to appear
// The tools' test scenes; any other scene name is refused.
constexpr const char* kTestScenes[] = {"CarFallTest", "CarLevelTestAuto"};

bool isTestScene(const std::string& name) {
  for (const char* scene : kTestScenes) {
    if (name == scene) {
      return true;
    }
  }
  return false;
}

Json openScene(Session& session, const CommandLine& command) {
  if (command.words.size() != 2) {
    throw CommandError{"usage: devtool open SCENE"};
  }
  const std::string& scene = command.words[1];
  engine::World& world = session.game().world();
  if (!isTestScene(scene) || !world.registry().has(scene)) {
    throw CommandError{"no test scene " + scene + " in this build"};
  }
  world.loadScene(scene);
  session.advance(kStepSeconds);
  double waited = 0;
  while (game::GameManager::gameManager == nullptr && waited < kLevelLoadPatience) {
    session.advance(kStepSeconds);
    waited += kStepSeconds;
  }
  if (game::GameManager::gameManager == nullptr) {
    throw CommandError{"the test scene opened no level"};
  }
  return Json::object();
}

Json readLog() {
  Json lines = Json::array();
  int red = 0;
  int green = 0;
  for (const auto& line : DevLog::lines()) {
    lines.push_back(Json::array({DevLog::colourName(line.colour), line.text}));
    red += line.colour == LineColour::Red ? 1 : 0;
    green += line.colour == LineColour::Green ? 1 : 0;
  }
  return {{"lines", lines}, {"red", red}, {"green", green}};
}

}  // namespace

Json devtoolCommand(Session& session, const CommandLine& command) {
  const std::string verb = command.words.empty() ? "" : command.words[0];
  if (verb == "open") {
    return openScene(session, command);
  }
  if (verb == "log" && command.words.size() == 1) {
    return readLog();
  }
  throw CommandError{"usage: devtool open SCENE | devtool log"};
}

}  // namespace probe
