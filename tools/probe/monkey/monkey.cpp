/*
 * Plays the game at random through the text commands a script would send, one weighted move at a
 * time. Each round reads the screen's state, makes one move, then reads the state again to look
 * for a fault, and a round with a fault ends the play. Moves pass through ask, which counts and
 * records them, while state reads bypass it. One seeded generator feeds the random choices, so a
 * draw added, dropped or reordered changes the run a seed gives.
 */
#include "monkey/monkey.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/game_host.h"
#include "engine/scene/world.h"
#include "mode_of_scene.h"
#include "platform/desktop_host.h"
#include "platform/settings_sqlite.h"
#include "probe_session.h"

namespace probe {

namespace {
constexpr const char* kCoinKey = "coinbalance";
// Keys of the keyboard that stand in for the on-screen controls, and the back key.
constexpr std::array<const char*, 19> kKeys = {"Up", "W", "Down", "S", "Left",  "A", "Right",
                                               "D",  "Q", "E",    "B", "I",     "L", "G",
                                               "H",  "C", "V",    "M", "Escape"};
// Window shapes a phone or a desktop gives: 16:9 both ways round, 4:3, 20:9 and a small one.
constexpr std::array<std::array<int, 2>, 6> kSizes = {
    {{1280, 720}, {720, 1280}, {1024, 768}, {2400, 1080}, {640, 360}, {1920, 1080}}};
constexpr double kNoWayOutSeconds = 20;  // nothing to tap and the back key did nothing this long
constexpr std::size_t kRecentCommands = 40;
constexpr double kFrame = 1.0 / 60;

// How often each kind of move is made, out of the sum.
enum class Move { Tap, Drag, Key, Back, Foreground, Resize, Level, Drive, Wait };
struct Weight {
  Move move;
  int weight;
};
constexpr std::array<Weight, 9> kWeights = {{{Move::Tap, 50},
                                             {Move::Drag, 8},
                                             {Move::Key, 12},
                                             {Move::Back, 6},
                                             {Move::Foreground, 2},
                                             {Move::Resize, 2},
                                             {Move::Level, 3},
                                             {Move::Drive, 6},
                                             {Move::Wait, 10}}};
}  // namespace

// Keeps the names that commandLevel would accept, as it asks the same registry and modeOfScene.
// Their order matters, since startLevel picks by index.
Monkey::Monkey(Session& session, std::uint64_t seed) : session_(session), random_(seed) {
  for (const std::string& name : session_.game().world().registry().names()) {
    if (modeOfScene(name)) {
      levels_.push_back(name);
    }
  }
}

Monkey::Json Monkey::play(double seconds) {
  double end = gameSeconds() + seconds;
  // Time is tested between rounds only, so the last move can run past the end; zero seconds makes
  // no move.
  while (gameSeconds() < end && faults_.empty()) {
    move();
    check();
  }
  Json answer;
  answer["faults"] = faults_;
  answer["moves"] = moves_;
  answer["commands"] = commands_;
  answer["levelsStarted"] = levelsStarted_;
  answer["drives"] = drives_;
  answer["seconds"] = std::round(gameSeconds());
  answer["visited"] = visited_;
  if (!faults_.empty()) {
    answer["recent"] = recent_;
    answer["state"] = lastState_;
  }
  return answer;
}

void Monkey::move() {
  ++moves_;
  Json now = state();
  int total = 0;
  for (const Weight& w : kWeights) {
    total += w.weight;
  }
  int pick = below(total);
  Move chosen = Move::Wait;
  // Walks the table, taking off each weight passed: a pick of 55 leaves 5 after Tap's 50, which is
  // under Drag's 8, so the move is a drag.
  for (const Weight& w : kWeights) {
    if (pick < w.weight) {
      chosen = w.move;
      break;
    }
    pick -= w.weight;
  }
  switch (chosen) {
    case Move::Tap:
      tapSomething(now["actions"]);
      break;
    case Move::Drag:
      drag();
      break;
    case Move::Key:
      pressKey();
      break;
    case Move::Back:
      ask("key Escape down");
      ask("key Escape up");
      break;
    case Move::Foreground:
      leaveAndReturn();
      break;
    case Move::Resize:
      resize();
      break;
    case Move::Level:
      startLevel();
      break;
    case Move::Drive:
      if (now.contains("level")) {
        drive();
      }
      break;
    case Move::Wait:
      wait(uniform(0.05, 3));
      break;
  }
}

void Monkey::tapSomething(const Json& actions) {
  // With nothing to pick, a quarter second lets the game move on; below cannot draw from an empty
  // list.
  if (actions.empty()) {
    wait(0.25);
    return;
  }
  ask("tap " + actions[static_cast<std::size_t>(below(static_cast<int>(actions.size())))]
                   .get<std::string>());
  wait(uniform(0, 0.6));
}

void Monkey::drag() {
  int finger = below(3);
  double x = uniform(0, width_);
  double y = uniform(0, height_);
  auto touch = [&](const char* phase) {
    ask("touch " + std::to_string(finger) + " " + phase + " " + std::to_string(std::lround(x)) +
        " " + std::to_string(std::lround(y)));
  };
  touch("down");
  // Zero to nine steps; with none the drag is a plain touch and release. Points are clamped to the
  // window as resize last left it.
  for (int step = below(10); step > 0; --step) {
    x = std::clamp(x + uniform(-120, 120), 0.0, double(width_));
    y = std::clamp(y + uniform(-120, 120), 0.0, double(height_));
    touch("move");
    if (below(3) == 0) {
      wait(uniform(0, 0.5));
    }
  }
  touch("up");
}

void Monkey::pressKey() {
  std::string key = kKeys[static_cast<std::size_t>(below(static_cast<int>(kKeys.size())))];
  ask("key " + key + " down");
  wait(uniform(0, 2));
  ask("key " + key + " up");
}

void Monkey::leaveAndReturn() {
  ask("foreground off");
  wait(uniform(0, 4));
  ask("foreground on");
}

void Monkey::resize() {
  const auto& size = kSizes[static_cast<std::size_t>(below(static_cast<int>(kSizes.size())))];
  width_ = size[0];
  height_ = size[1];
  // This event goes straight to the game rather than through ask, so the move writes its own note,
  // in brackets to tell it from a command.
  recent_.push_back("(resize " + std::to_string(width_) + "x" + std::to_string(height_) + ")");
  platform::InputEvent event;
  event.type = platform::InputEvent::Type::Resize;
  event.width = width_;
  event.height = height_;
  session_.game().handle(event);
  wait(kFrame);
}

void Monkey::startLevel() {
  if (levels_.empty()) {
    return;
  }
  Json answer =
      ask("level " + levels_[static_cast<std::size_t>(below(static_cast<int>(levels_.size())))]);
  if (answer.value("ok", false)) {
    ++levelsStarted_;
  }
}

void Monkey::drive() {
  ++drives_;
  // Short drives leave the level half done, so the monkey meets it mid-way as well as at its end.
  ask(std::string("drive ") + (below(2) == 0 ? "lawful " : "reckless ") +
      std::to_string(std::lround(uniform(2, 90))));
}

void Monkey::wait(double seconds) {
  ask("wait " + std::to_string(seconds));
}

Monkey::Json Monkey::ask(const std::string& command) {
  ++commands_;
  recent_.push_back(command);
  if (recent_.size() > kRecentCommands) {
    recent_.pop_front();
  }
  // Quitting from the menu is a way out too; the run goes on as if the player came back.
  session_.game().host().clearQuitRequest();
  // With exceptions off, unreadable JSON gives a discarded value instead of a throw. Only
  // startLevel looks at the answer, so a refused tap or key is no fault.
  return Json::parse(session_.run(command), nullptr, false);
}

// Returns a copy, so the caller's actions stay valid when a later read replaces lastState_, as
// happens within checkWayOut.
Monkey::Json Monkey::state() {
  lastState_ = Json::parse(session_.run("state"), nullptr, false);
  if (lastState_.contains("activeScene")) {
    visited_.insert(lastState_["activeScene"].get<std::string>());
  }
  return lastState_;
}

double Monkey::gameSeconds() {
  return session_.game().world().time().realtimeSinceStartup;
}

void Monkey::check() {
  Json now = state();
  auto coins = session_.game().store().get(kCoinKey);
  // A missing key or a value of another type is passed over; a balance of 0 passes, one of -1 is a
  // fault.
  if (coins && std::holds_alternative<std::int32_t>(*coins) && std::get<std::int32_t>(*coins) < 0) {
    fault("the coin balance is " + std::to_string(std::get<std::int32_t>(*coins)));
  }
  checkWayOut(now["actions"]);
}

void Monkey::checkWayOut(const Json& actions) {
  if (!actions.empty()) {
    emptySince_ = -1;
    return;
  }
  // The time runs from the first empty look and across the moves in between: empty first at 100
  // seconds, the screen becomes a fault at a look after 120, unless an action showed up before.
  if (emptySince_ < 0) {
    emptySince_ = gameSeconds();
  }
  // The back key is the way out of a screen without buttons; a loading screen moves on alone.
  ask("key Escape down");
  ask("key Escape up");
  wait(0.5);
  if (!state()["actions"].empty()) {
    emptySince_ = -1;
  } else if (gameSeconds() - emptySince_ > kNoWayOutSeconds) {
    // The test above has just refreshed lastState_, so this names the scene that is still stuck.
    fault("no way out of " + lastState_.value("activeScene", std::string("?")));
  }
}

void Monkey::fault(const std::string& what) {
  faults_.push_back(what);
}

double Monkey::uniform(double low, double high) {
  // The distribution is built anew for each draw, so random_ alone carries the sequence. Its
  // algorithm is the standard library's own, so another library can turn the same seed into
  // another run.
  return std::uniform_real_distribution<double>(low, high)(random_);
}

// Gives 0 to count - 1, so count must be at least 1.
int Monkey::below(int count) {
  return std::uniform_int_distribution<int>(0, count - 1)(random_);
}

}  // namespace probe
