/*
 * Serves the probe's developer verbs, choosing a handler by the command's first word: opening a
 * test scene, showing a waiting tool, reading the log, or handing a crowd request on to its own
 * function. Handlers answer with JSON, and a malformed or unmet request ends in a CommandError
 * instead. Opening a scene steps the session itself, whereas showing a tool and reading the log do
 * not.
 */
#include "devtool_command.h"

#include "crowd_command.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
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
struct TestScene {
  const char* name;
  bool opensLevel;  // the command returns once that level runs
};
// The tools' test scenes; any other scene name is refused.
constexpr TestScene kTestScenes[] = {
    {"CarFallTest", true},  {"CarLevelTestAuto", true}, {"CarLevelTest", true},
    {"DynamicRange", true}, {"InterimTester", true},    {"PlayTest", true},
    {"Demo1", false},       {"ColorChanger", false},    {"Caltime", false},
};

// Points into the constant table, so the result stays valid after the call; null means the name is
// not listed.
const TestScene* testScene(const std::string& name) {
  for (const TestScene& scene : kTestScenes) {
    if (name == scene.name) {
      return &scene;
    }
  }
  return nullptr;
}

Json openScene(Session& session, const CommandLine& command) {
  if (command.words.size() != 2) {
    throw CommandError{"usage: devtool open SCENE"};
  }
  const std::string& scene = command.words[1];
  engine::World& world = session.game().world();
  const TestScene* known = testScene(scene);
  // The name must be both listed and registered in this world, so a scene the build lacks is
  // refused before loadScene runs.
  if (known == nullptr || !world.registry().has(scene)) {
    throw CommandError{"no test scene " + scene + " in this build"};
  }
  world.loadScene(scene);
  session.advance(kStepSeconds);
  if (!known->opensLevel) {
    return Json::object();
  }
  double waited = 0;
  // At 0.1 s a step this gives up after about 300 steps of game time, however long they take on
  // the clock. The loop ends either way, so the manager is tested again below.
  while (game::GameManager::gameManager == nullptr && waited < kLevelLoadPatience) {
    session.advance(kStepSeconds);
    waited += kStepSeconds;
  }
  if (game::GameManager::gameManager == nullptr) {
    throw CommandError{"the test scene opened no level"};
  }
  return Json::object();
}

// Shows a tool that waits hidden until a developer shows it, such as the win-screen read-out.
Json showTool(Session& session, const CommandLine& command) {
  if (command.words.size() != 2) {
    throw CommandError{"usage: devtool show OBJECT"};
  }
  engine::Object* tool = nullptr;
  // Hidden objects too: the component of a waiting tool finds its object.
  for (engine::Component* component :
       session.game().world().findComponents<engine::Component>(true)) {
    engine::Object& object = component->object();
    // Only a root object matches: a child of the same name is passed over, and the first match
    // wins.
    if (object.parent() == nullptr && object.name() == command.words[1]) {
      tool = &object;
      break;
    }
  }
  if (tool == nullptr) {
    throw CommandError{"no object " + command.words[1]};
  }
  tool->setActive(true);
  return Json::object();
}

// Lines of other colours are listed but counted in neither total: one red, two green and one other
// give four lines, red 1 and green 2.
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
  if (verb == "show") {
    return showTool(session, command);
  }
  // A stray word after log falls through to the usage error; open and show check their own word
  // counts.
  if (verb == "log" && command.words.size() == 1) {
    return readLog();
  }
  if (verb == "crowd") {
    return crowdCommand(session, command);
  }
  throw CommandError{
      "usage: devtool open SCENE | devtool show OBJECT | devtool log | devtool crowd CARS WALKERS"};
}

}  // namespace probe
