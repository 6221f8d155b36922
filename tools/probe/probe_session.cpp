/*
 * Turns a line of text into an action on a headless game and a line of JSON. start has to come
 * before the commands, as it builds the clock and the game that the handlers work on. run finds
 * the handler by the line's verb and wraps its result, or the CommandError it throws, into the
 * answer. Handlers that send input pass an event to the game and then step a frame, so the answer
 * comes after the game has had a frame to act on it.
 */
#include "probe_session.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "devtool_command.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_system.h"
#include "game/hud/hud_events.h"
#include "game/level/game_manager.h"
#include "game/level/level_data_manager.h"
#include "game/levels/current_level.h"
#include "game/services/push_inbox.h"
#include "game/state/zel_game_constants.h"
#include "level_view.h"
#include "mode_of_scene.h"
#include "monkey/monkey_command.h"
#include "platform/address_opener.h"
#include "platform/desktop_host.h"
#include "platform/host_dialogs.h"
#include "platform/http_client.h"
#include "platform/settings_sqlite.h"

namespace probe {

namespace {
using Json = nlohmann::json;
using Type = platform::InputEvent::Type;

constexpr double kMaxWaitSeconds = 3600;  // one command may run at most an hour of game time
constexpr auto kNetworkPatience = std::chrono::milliseconds(2);  // real time a frame, in flight

std::int64_t wallClockNow() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// A key that isn't stored gives JSON null, so the get command answers with a null value instead of
// an error. The visit keeps the stored type: a number stays a number and a string a string.
Json settingJson(const platform::SettingsStore& store, const std::string& key) {
  auto value = store.get(key);
  if (!value) {
    return nullptr;
  }
  return std::visit([](const auto& v) { return Json(v); }, *value);
}
}  // namespace

double number(const CommandLine& command, size_t index, const char* what) {
  if (index >= command.words.size()) {
    throw CommandError{std::string("missing ") + what};
  }
  // The whole word has to be a number: for "12px" stod uses two of four characters, so it is
  // refused. stod also reads "inf" and "nan", which the finite test turns away.
  try {
    size_t used = 0;
    double value = std::stod(command.words[index], &used);
    if (used != command.words[index].size() || !std::isfinite(value)) {
      throw std::invalid_argument(what);
    }
    return value;
  } catch (const std::logic_error&) {
    // invalid_argument and out_of_range are both logic errors, so this one catch covers the throw
    // above, a word stod cannot read and one too large for a double, such as 1e999.
    throw CommandError{std::string("not a number: ") + command.words[index]};
  }
}

Session::Session(app::Options options) : options_(std::move(options)) {
  addCommands();
}

Session::~Session() = default;

std::string Session::start() {
  // Without a date in the options the clock starts at the machine's time, so a run that must
  // repeat needs one given. The clock comes before the game, which is built from it; members are
  // destroyed in reverse order of declaration, so the game also goes first.
  clock_ = std::make_unique<engine::SimulatedClock>(options_.now.value_or(wallClockNow()));
  game_ = std::make_unique<app::GameHost>(options_, *clock_, app::Display::Headless);
  return game_->start();
}

void Session::addCommands() {
  // Wraps a member function as a Handler. The handlers hold this, so they are good only for the
  // Session that made them.
  auto bind = [this](Json (Session::*method)(const CommandLine&)) {
    return [this, method](const CommandLine& command) { return (this->*method)(command); };
  };
  commands_ = {
      {"wait", bind(&Session::commandWait)},
      {"tap", bind(&Session::commandTap)},
      {"key", bind(&Session::commandKey)},
      {"touch", bind(&Session::commandTouch)},
      {"tilt", bind(&Session::commandTilt)},
      {"type", bind(&Session::commandType)},
      {"foreground", bind(&Session::commandForeground)},
      {"push", bind(&Session::commandPush)},
      {"state", bind(&Session::commandState)},
      {"get", bind(&Session::commandGet)},
      {"events", bind(&Session::commandEvents)},
      {"shot", bind(&Session::commandShot)},
      {"level", bind(&Session::commandLevel)},
      {"route", bind(&Session::commandRoute)},
      {"drive", bind(&Session::commandDrive)},
      {"bench", bind(&Session::commandBench)},
      {"devtool", [this](const CommandLine& command) { return devtoolCommand(*this, command); }},
      {"monkey", [this](const CommandLine& command) { return monkeyCommand(*this, command); }},
  };
}

std::string Session::run(const std::string& line) {
  CommandLine command = parseCommandLine(line);
  if (command.verb.empty()) {
    return {};
  }
  Json answer;
  auto it = commands_.find(command.verb);
  if (it == commands_.end()) {
    answer = {{"ok", false}, {"error", "unknown command: " + command.verb}};
    return answer.dump();
  }
  try {
    answer = it->second(command);
    // Added after the handler returns, so a handler with nothing to tell returns an empty object
    // and the answer is {"ok":true}. Exceptions other than CommandError pass on to the caller.
    answer["ok"] = true;
  } catch (const CommandError& error) {
    answer = {{"ok", false}, {"error", error.message}};
  }
  // Text from the game may hold bytes that aren't valid UTF-8, on which a plain dump throws; here
  // they become replacement characters.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Session::stepFrame() {
  double step = 1.0 / options_.fps;
  // The clock moves first, so the frame already sees the new time.
  clock_->advance(step);
  if (game_->http().busy()) {
    std::this_thread::sleep_for(kNetworkPatience);  // requests in flight get real time
  }
  game_->frame(step);
  // Looking after each frame catches a dialog that opens and closes again during a long wait.
  collectAlerts();
}

void Session::advance(double seconds) {
  // Time is rounded to whole frames: at 60 a second, 0.25 seconds is 15 frames, and 0.005 seconds
  // is 0.3 of a frame and runs none.
  long frames = std::lround(seconds * options_.fps);
  for (long i = 0; i < frames; ++i) {
    stepFrame();
  }
}

void Session::collectAlerts() {
  for (const auto& dialog : game_->dialogs().openDialogs()) {
    // insert reports true only for an id not met before, so a dialog open for a hundred frames
    // gives one alert. The ids outlive commandEvents, which keeps a dialog still open from being
    // told twice.
    if (alertsSeen_.insert(dialog.id).second) {
      alerts_.push_back(Json::array({dialog.title, dialog.message}));
    }
  }
}

Session::Json Session::commandWait(const CommandLine& command) {
  double seconds = number(command, 0, "seconds");
  if (seconds < 0 || seconds > kMaxWaitSeconds) {
    throw CommandError{"seconds must be between 0 and 3600"};
  }
  advance(seconds);
  return Json::object();
}

Session::Json Session::commandTap(const CommandLine& command) {
  if (command.words.empty()) {
    throw CommandError{"missing action"};
  }
  engine::TapResult result = game_->ui().tap(command.words[0]);
  // A refused tap answers with the UI's reason and runs no frame.
  if (!result.ok) {
    throw CommandError{result.error};
  }
  // The press and the release each take a frame, as a finger's would.
  stepFrame();
  stepFrame();
  return Json::object();
}

Session::Json Session::commandKey(const CommandLine& command) {
  // Down and up are separate commands, so holding a key for a second takes "key W down", "wait 1",
  // "key W up". The word count is tested first, as words[1] may not exist.
  if (command.words.size() != 2 || (command.words[1] != "down" && command.words[1] != "up")) {
    throw CommandError{"usage: key NAME down|up"};
  }
  platform::InputEvent event;
  event.type = command.words[1] == "down" ? Type::KeyDown : Type::KeyUp;
  event.key = command.words[0];
  game_->handle(event);
  stepFrame();
  return Json::object();
}

Session::Json Session::commandTouch(const CommandLine& command) {
  static const std::map<std::string, Type> phases = {
      {"down", Type::PointerDown}, {"move", Type::PointerMove}, {"up", Type::PointerUp}};
  if (command.words.size() != 4 || !phases.contains(command.words[1])) {
    throw CommandError{"usage: touch ID down|move|up X Y"};
  }
  platform::InputEvent event;
  event.type = phases.at(command.words[1]);
  event.finger = static_cast<int>(number(command, 0, "finger id"));
  event.x = static_cast<float>(number(command, 2, "x"));
  event.y = static_cast<float>(number(command, 3, "y"));
  // A move counts as pressed too, since the finger is still on the screen.
  event.pressed = event.type != Type::PointerUp;
  game_->handle(event);
  stepFrame();
  return Json::object();
}

Session::Json Session::commandTilt(const CommandLine& command) {
  platform::InputEvent event;
  event.type = Type::Tilt;
  event.tiltX = static_cast<float>(number(command, 0, "tilt"));
  game_->handle(event);
  stepFrame();
  return Json::object();
}

Session::Json Session::commandType(const CommandLine& command) {
  platform::InputEvent event;
  event.type = Type::Text;
  event.text = command.rest;
  game_->handle(event);
  stepFrame();
  return Json::object();
}

Session::Json Session::commandForeground(const CommandLine& command) {
  if (command.words.size() != 1 || (command.words[0] != "on" && command.words[0] != "off")) {
    throw CommandError{"usage: foreground on|off"};
  }
  platform::InputEvent event;
  event.type = command.words[0] == "on" ? Type::ForegroundGained : Type::ForegroundLost;
  game_->handle(event);
  stepFrame();
  return Json::object();
}

Session::Json Session::commandPush(const CommandLine& command) {
  // With exceptions off, malformed JSON comes back as a discarded value and gets the same error as
  // a well-formed array or number.
  Json payload = Json::parse(command.rest, nullptr, false);
  if (payload.is_discarded() || !payload.is_object()) {
    throw CommandError{"push takes a JSON object"};
  }
  game::PushInbox::deliver(payload);
  stepFrame();
  return Json::object();
}

// Steps no frame, so looking costs no game time. The names under "actions" are the ones commandTap
// takes.
Session::Json Session::commandState(const CommandLine&) {
  engine::World& world = game_->world();
  Json state;
  state["activeScene"] = world.activeScene();
  state["scenes"] = world.loadedScenes();
  state["timeScale"] = world.time().timeScale;
  Json texts = Json::array();
  for (const auto& text : game_->ui().visibleTexts()) {
    texts.push_back(text.shown);  // as the player reads it, upper case where drawn so
  }
  state["texts"] = texts;
  Json actions = Json::array();
  for (const auto& tappable : game_->ui().tappableActions()) {
    actions.push_back(tappable.action);
  }
  state["actions"] = actions;
  // Both keys are left out when there is no level manager; Monkey tests for "level" before it
  // drives.
  if (levelManager() != nullptr) {
    state["level"] = levelJson();
    state["car"] = carJson();
  }
  return state;
}

Session::Json Session::commandGet(const CommandLine& command) {
  if (command.words.empty()) {
    throw CommandError{"missing key"};
  }
  return {{"value", settingJson(game_->store(), command.rest)}};
}

// Hands out what has gathered since the last call and empties it, so two calls in a row don't
// repeat an entry. The alerts are the session's own list and are cleared by hand at the end.
Session::Json Session::commandEvents(const CommandLine&) {
  Json bridge = Json::array();
  for (const auto& sent : game_->host().drainCommands()) {
    bridge.push_back(Json::array({sent.name, sent.parameter}));
  }
  Json answer;
  answer["bridge"] = bridge;
  Json popups = Json::array();
  for (const auto& popup : game::HudEvents::drainPopups()) {
    popups.push_back(Json::array({popup.coins, popup.reason}));
  }
  answer["popups"] = popups;
  answer["alerts"] = alerts_;
  answer["opened"] = game_->opener().drainOpened();
  answer["errors"] = logs_.drainErrors();
  alerts_ = Json::array();
  return answer;
}

Session::Json Session::commandShot(const CommandLine& command) {
  if (command.rest.empty()) {
    throw CommandError{"missing file"};
  }
  std::string error;
  if (!game_->saveShot(command.rest, error)) {
    throw CommandError{error};
  }
  return Json::object();
}

}  // namespace probe

namespace probe {

namespace {
// Buttons that stand between a loaded level and driving: pre-level pages, the start button,
// the hand-side choice. The probe presses whichever of them shows, as a player would.
constexpr const char* kPageActions[] = {"StartGame",  "ShowStartButton",      "NextPage",
                                        "OnContinue", "OKOnFullNotification", "SelectRHC"};
constexpr double kLevelLoadPatience = 15;  // seconds of game time for the scenes to come up
constexpr double kPageStep = 0.25;         // seconds between looks at the pages
}  // namespace

// Looks the action up first, so a button that isn't there is a plain false. It steps no frame; the
// caller has to, for the press and the release.
bool Session::tapIfThere(const std::string& action) {
  for (const auto& tappable : game_->ui().tappableActions()) {
    if (tappable.action == action) {
      return game_->ui().tap(action).ok;
    }
  }
  return false;
}

bool Session::controlsShowing() {
  auto* manager = levelManager();
  // The manager must exist before its state is read, and the pedal is looked up only once the game
  // is in play.
  if (manager == nullptr || manager->currentGameState != game::GameManager::AllGameStates::INGAME) {
    return false;
  }
  engine::Object* pedal = game_->world().find("Accelerator");
  return pedal != nullptr && pedal->activeInHierarchy();
}

Session::Json Session::commandLevel(const CommandLine& command) {
  if (command.words.size() != 1) {
    throw CommandError{"usage: level SCENE"};
  }
  const std::string& scene = command.words[0];
  std::optional<SceneMode> mode = modeOfScene(scene);
  // The name must both read as a level and be registered. This and the launcher test come before
  // applyMode, so a refused command leaves the mode as it was.
  if (!mode || !game_->world().registry().has(scene)) {
    throw CommandError{"no level " + scene};
  }
  auto* launcher = game::LevelDataManager::instance;
  if (launcher == nullptr) {
    throw CommandError{"the game has not started yet"};
  }
  // RestartLevel gets only the number, 7 for "Night_1_7", so the mode has to be in place before
  // the launch.
  applyMode(*mode);
  // From inside a level its controls show until the new one is built, so the wait is for both.
  const std::uint64_t scenesBefore = game_->world().sceneChanges();
  auto levelUp = [&] { return game_->world().sceneChanges() != scenesBefore && controlsShowing(); };
  if (mode->number == 0) {
    launcher->RestartFreeDrive();
  } else {
    launcher->RestartLevel(mode->number);
  }
  double waited = 0;
  // At a quarter second a round, the patience of 15 seconds allows 60 rounds. Frames spent on taps
  // aren't counted in waited, so the game time can run slightly longer.
  while (!levelUp() && waited < kLevelLoadPatience) {
    bool tapped = false;
    if (levelManager() != nullptr) {
      // One button a round, the first in the table's order that takes the tap; the pages are then
      // looked at afresh, as a tap may change them.
      for (const char* action : kPageActions) {
        if (tapIfThere(action)) {
          tapped = true;
          break;
        }
      }
    }
    if (tapped) {
      stepFrame();
      stepFrame();
    }
    advance(kPageStep);
    waited += kPageStep;
  }
  // Asked again because the loop ends both on success and when patience runs out; a level that
  // came up in the last round still counts.
  if (!levelUp()) {
    throw CommandError{"the controls of " + scene + " did not show"};
  }
  return {{"level", levelJson()}};
}

Session::Json Session::commandRoute(const CommandLine&) {
  std::vector<glm::vec2> points = game::levels::currentRoute();
  if (points.empty()) {
    throw CommandError{"no level is running"};
  }
  Json list = Json::array();
  for (const auto& point : points) {
    // Two numbers in braces become an array, so the points read [[x,y],[x,y]].
    list.push_back({point.x, point.y});
  }
  return {{"points", list}};
}

}  // namespace probe
