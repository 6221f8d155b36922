// Junction entries: the node, its control, which approaches it applies to, crossings, turn
// rules and signal phases. Arms are named by road, "Elm St", or by road and compass side,
// "Elm St/N", when the road has two arms at the junction and only one is meant.
#include <array>
#include <unordered_set>
#include <utility>

#include "game/map/draft_readers.h"

namespace game::map {

namespace {

using Json = nlohmann::json;

constexpr float kDefaultCornerRadius = 6.0f;  // metres, kerb line at a street corner
constexpr float kMinCornerRadius = 1.0f;
constexpr float kMaxCornerRadius = 30.0f;
constexpr float kDefaultAmber = 3.0f;  // seconds
constexpr float kDefaultAllRed = 1.0f;
constexpr float kMaxPhaseSeconds = 180.0f;

// Degrees clockwise from north, compared with an arm's heading in armMatches.
constexpr std::array<std::pair<std::string_view, float>, 8> kCompass{{{"N", 0},
                                                                      {"NE", 45},
                                                                      {"E", 90},
                                                                      {"SE", 135},
                                                                      {"S", 180},
                                                                      {"SW", 225},
                                                                      {"W", 270},
                                                                      {"NW", 315}}};

// Splits "Elm St/N" into road "Elm St" and heading 0, while plain "Elm St" leaves the heading
// unset. North's 0 is therefore different from no side given. The full text is kept for error
// messages.
ArmSelector selectorOf(const JsonFields& f, const Json& value) {
  if (!value.is_string() || value.get<std::string>().empty()) {
    f.fail("has an arm that is not a road name");
  }
  ArmSelector selector;
  selector.text = value.get<std::string>();
  selector.road = selector.text;
  // The last slash counts, so "A/B/N" means road "A/B" on its north side, but "A/B" alone is
  // refused because "B" is not a compass side.
  const auto slash = selector.text.rfind('/');
  if (slash == std::string::npos) {
    return selector;
  }
  const std::string side = selector.text.substr(slash + 1);
  for (const auto& [name, heading] : kCompass) {
    if (side == name) {
      selector.road = selector.text.substr(0, slash);
      selector.heading = heading;
      return selector;
    }
  }
  // fail never returns, so this path needs no return value.
  f.fail("names side '" + side + "' of an arm (N, NE, E, SE, S, SW, W or NW)");
}

std::vector<ArmSelector> selectorsOf(const JsonFields& f, std::string_view key) {
  std::vector<ArmSelector> out;
  for (const auto& value : f.arrayOrEmpty(key)) {
    out.push_back(selectorOf(f, value));
  }
  return out;
}

Control controlOf(const JsonFields& f) {
  // A missing field means no control; the words are matched exactly, so "Stop" is refused.
  const std::string text = f.text("control", "none");
  if (text == "none") {
    return Control::None;
  }
  if (text == "stop") {
    return Control::Stop;
  }
  if (text == "yield") {
    return Control::Yield;
  }
  if (text == "signal") {
    return Control::Signal;
  }
  f.fail("has control '" + text + "' (none, stop, yield or signal)");
}

TurnKind turnKindOf(const JsonFields& f, const std::string& text) {
  if (text == "straight") {
    return TurnKind::Straight;
  }
  if (text == "left") {
    return TurnKind::Left;
  }
  if (text == "right") {
    return TurnKind::Right;
  }
  if (text == "u-turn") {
    return TurnKind::UTurn;
  }
  f.fail("has turn '" + text + "' (straight, left, right or u-turn)");
}

std::vector<TurnRule> noTurnsOf(const JsonFields& junction) {
  std::vector<TurnRule> rules;
  for (const auto& value : junction.arrayOrEmpty("noTurns")) {
    // The label extends the junction's own, so an error reads like "junction 'X' turn rule has
    // unknown field ...".
    const JsonFields f(junction.source(), value, junction.what() + " turn rule");
    f.allowOnly({"from", "to", "turn"});
    TurnRule rule;
    if (f.has("from")) {
      rule.from = selectorOf(f, f.at("from"));
    }
    if (f.has("to")) {
      rule.to = selectorOf(f, f.at("to"));
    }
    if (f.has("turn")) {
      rule.kind = turnKindOf(f, f.text("turn"));
    }
    // The three parts are optional one by one, but an empty rule {} is an error.
    if (!rule.from && !rule.to && !rule.kind) {
      f.fail("forbids nothing: give 'from', 'to' or 'turn'");
    }
    rules.push_back(std::move(rule));
  }
  return rules;
}

// Reads draft.control, so it must run after controlOf has filled it in. Phases are compulsory for
// a signal and refused for any other control, so a draft without a signal leaves here with none.
void readSignal(const JsonFields& junction, JunctionDraft& draft) {
  if (draft.control != Control::Signal) {
    if (junction.has("signal")) {
      junction.fail("has signal phases but is not signal controlled");
    }
    return;
  }
  const JsonFields f(junction.source(), junction.at("signal"), junction.what() + " signal");
  f.allowOnly({"phases", "amber", "allRed"});
  // Zero is allowed here, unlike for a phase's length below.
  draft.amberSeconds = f.numberIn("amber", kDefaultAmber, 0, kMaxPhaseSeconds);
  draft.allRedSeconds = f.numberIn("allRed", kDefaultAllRed, 0, kMaxPhaseSeconds);
  for (const auto& value : f.array("phases")) {
    const JsonFields phase(f.source(), value, junction.what() + " phase");
    phase.allowOnly({"green", "seconds"});
    // The fallback of 0 lies below the minimum of 1, which makes 'seconds' compulsory: leaving it
    // out fails as "0 outside 1-180". 'green' may be missing, giving a phase with no arms.
    draft.phases.push_back(
        {selectorsOf(phase, "green"), phase.numberIn("seconds", 0, 1, kMaxPhaseSeconds)});
  }
  if (draft.phases.size() < 2) {
    f.fail("needs at least two phases");
  }
}

JunctionDraft junctionOf(const JsonFields& f, const std::unordered_map<std::string, int>& nodes) {
  // Runs before any field is read, so a misspelt optional key is reported rather than replaced by
  // its default. A new field must be added to this list as well.
  f.allowOnly({"node", "name", "control", "on", "crossings", "noTurns", "signal", "cornerRadius"});
  JunctionDraft draft;
  const std::string node = f.text("node");
  const auto it = nodes.find(node);
  if (it == nodes.end()) {
    f.fail("names unknown node '" + node + "'");
  }
  draft.node = it->second;
  draft.name = f.text("name", "");
  draft.control = controlOf(f);
  draft.controlled = selectorsOf(f, "on");
  // An 'on' list without a control would have nothing to apply. The reverse is fine: a control
  // without 'on' goes to all the junction's arms in applyControl.
  if (draft.control == Control::None && !draft.controlled.empty()) {
    f.fail("names approaches 'on' but has no control");
  }
  draft.crossings = selectorsOf(f, "crossings");
  draft.noTurns = noTurnsOf(f);
  draft.cornerRadius =
      f.numberIn("cornerRadius", kDefaultCornerRadius, kMinCornerRadius, kMaxCornerRadius);
  readSignal(f, draft);
  return draft;
}

}  // namespace

// Returns the drafts in file order, or an empty list when the file has no "junctions". The first
// bad entry ends the reading with an exception.
std::vector<JunctionDraft> readJunctionDrafts(const JsonFields& root,
                                              const std::unordered_map<std::string, int>& nodes) {
  std::vector<JunctionDraft> drafts;
  std::unordered_set<int> used;
  for (const auto& value : root.arrayOrEmpty("junctions")) {
    // Built before the entry is validated, so each test guards the next: indexing a const object
    // with a missing key is undefined. Unnamed entries use their zero-based position, so the third
    // is "junction 2".
    const std::string label =
        value.is_object() && value.contains("name") && value["name"].is_string()
            ? "junction '" + value["name"].get<std::string>() + "'"
            : "junction " + std::to_string(drafts.size());
    const JsonFields f(root.source(), value, label);
    drafts.push_back(junctionOf(f, nodes));
    // insert reports false when the node is already taken, so the later of two entries is the one
    // blamed. Comparing node indices works because junctionOf has already resolved the name.
    if (!used.insert(drafts.back().node).second) {
      f.fail("is the second junction at node '" + f.text("node") + "'");
    }
  }
  return drafts;
}

}  // namespace game::map
