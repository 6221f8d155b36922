// Reading the shape of a level file: keys, types, ranges and texts. Where things stand on the
// map is checked when the level is laid out.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <string_view>

#include "game/levels/level_loader.h"
#include "game/map/json_fields.h"
#include "game/map/map_error.h"
#include "game/services/ad_show.h"

namespace game::levels {

namespace {

using map::JsonFields;

// parseLevelFile uses this as the top of the allowed range and as the one value it accepts, so
// raising it refuses every file still at 1. The refusal message spells the number out separately.
constexpr int kFormat = 1;
constexpr int kLongestTimer = 600;   // s
constexpr int kLongestMessage = 30;  // s an instructor message may stay
constexpr int kDefaultMessageSeconds = 5;
constexpr float kFarthest = 100000.0f;  // m, a bound for distances and coordinates
constexpr int kHighestLevel = 1000;

// None of these, nor the snow prefix, is the beginning of another, so at most one can match a
// scene name and their order does not matter.
constexpr std::array<std::string_view, 4> kPrefixes{"Level_1_", "Mission_1_", "Night_1_", "Fog_1_"};
constexpr std::string_view kSnowPrefix = "Snow_1_";

// The nested reader is named after its owner and the key, so a fault in a spot's words is reported
// against "spot 3 'say'" rather than the whole level.
Text readText(const JsonFields& owner, std::string_view key) {
  JsonFields text(owner.source(), owner.at(key), owner.what() + " '" + std::string(key) + "'");
  text.allowOnly({"en", "zh"});
  // Both are required and neither may be empty: every text the player reads has its twin.
  return Text{text.text("en"), text.text("zh")};
}

SpotLine readSpot(const JsonFields& level, const nlohmann::json& value, std::size_t index) {
  JsonFields spot(level.source(), value, "spot " + std::to_string(index + 1));
  spot.allowOnly({"bay", "reverse", "checkpoint", "stop", "say", "sayFor"});
  SpotLine line;
  // Equal answers mean that both keys are there or both are missing. Past this test exactly one is
  // present, so the else branch can rely on 'checkpoint'.
  if (spot.has("bay") == spot.has("checkpoint")) {
    spot.fail("names neither a bay nor a checkpoint, or both");
  }
  if (spot.has("bay")) {
    line.kind = SpotLine::Kind::Bay;
    line.bay = spot.text("bay");
    line.reverse = spot.flag("reverse", false);
    // Presence alone is refused, so even "stop": false on a bay is a mistake.
    if (spot.has("stop")) {
      spot.fail("is a bay: 'stop' is for checkpoints (a bay always needs a stop)");
    }
  } else {
    line.kind = SpotLine::Kind::Checkpoint;
    line.along = spot.numberIn("checkpoint", 0, 0, kFarthest);
    line.stop = spot.flag("stop", false);
    if (spot.has("reverse")) {
      spot.fail("is a checkpoint: 'reverse' is for bays");
    }
  }
  if (!spot.has("say")) {
    spot.fail("lacks the instructor's words 'say'");
  }
  line.say = readText(spot, "say");
  line.sayForSeconds = spot.integer("sayFor", kDefaultMessageSeconds, 1, kLongestMessage);
  return line;
}

// The keys that say where a zone is, by placement. readPlace reads the same names: a key added
// there but not here is refused by readRule as unknown.
std::vector<std::string_view> placeFields(Placement placement) {
  switch (placement) {
    case Placement::Stretch:
      return {"road", "from", "to", "heading"};
    case Placement::Gate:
      return {"road", "at", "heading"};
    case Placement::Arm:
      return {"junction", "arm"};
    case Placement::Box:
      return {"x", "z", "width", "length", "angle"};
  }
  return {};
}

// Fills only the fields its placement uses and leaves the rest of the line at their defaults.
// Distances are held to a wide bound here; placeStretch and placeGate later compare them with the
// road's real length.
void readPlace(const JsonFields& rule, Placement placement, RuleLine& line) {
  switch (placement) {
    case Placement::Stretch:
      line.road = rule.text("road");
      line.from = rule.numberIn("from", 0, 0, kFarthest);
      line.to = rule.numberIn("to", 0, 0, kFarthest);
      line.heading = rule.text("heading", "forward");
      // A missing distance reads as 0, which is also a valid place, so presence is tested apart
      // from the value. From 0 to 50 is accepted, from 50 to 50 is refused.
      if (!rule.has("from") || !rule.has("to") || line.to <= line.from) {
        rule.fail("needs 'from' and 'to' with 'to' beyond 'from'");
      }
      break;
    case Placement::Gate:
      line.road = rule.text("road");
      line.at = rule.numberIn("at", 0, 0, kFarthest);
      line.heading = rule.text("heading");
      if (!rule.has("at")) {
        rule.fail("lacks 'at'");
      }
      break;
    case Placement::Arm:
      line.junction = rule.text("junction");
      line.arm = rule.text("arm");
      break;
    case Placement::Box:
      line.x = rule.numberIn("x", 0, -kFarthest, kFarthest);
      line.z = rule.numberIn("z", 0, -kFarthest, kFarthest);
      line.width = rule.numberIn("width", 0, 0, kFarthest);
      line.length = rule.numberIn("length", 0, 0, kFarthest);
      // A box is turned by a number of degrees under 'angle', not by the text 'heading' that
      // stretches and gates use.
      line.boxHeading = rule.numberIn("angle", 0, 0, 360);
      // The ranges above let 0 through and a missing size reads as 0, so the test for a size above
      // 0 catches both.
      if (!rule.has("x") || !rule.has("z") || line.width <= 0 || line.length <= 0) {
        rule.fail("needs 'x', 'z' and a 'width' and 'length' above 0");
      }
      break;
  }
}

// The kind is looked up first because it decides everything after it: which keys are allowed,
// which are required, how the place is read and whether 'say' may be left out.
RuleLine readRule(const JsonFields& level, const nlohmann::json& value, std::size_t index) {
  const std::string what = "rule " + std::to_string(index + 1);
  JsonFields rule(level.source(), value, what);
  const std::string name = rule.text("zone");
  const ZoneKind* kind = findZoneKind(name);
  if (kind == nullptr) {
    rule.fail("has unknown zone kind '" + name + "'");
  }
  std::vector<std::string_view> allowed = placeFields(kind->placement);
  for (std::string_view common : {"zone", "instantLoss", "say"}) {
    allowed.push_back(common);
  }
  // The list holds views into the kind's own strings, not copies. The table of kinds outlives this
  // call, so they are still valid when allowOnly reads them.
  for (const auto& field : kind->needs) {
    allowed.push_back(field);
    if (!rule.has(field)) {
      rule.fail("(" + name + ") lacks '" + field + "'");
    }
  }
  for (const auto& field : kind->allows) {
    allowed.push_back(field);
  }
  rule.allowOnly(allowed);
  RuleLine line;
  line.zone = name;
  line.index = static_cast<int>(index);
  // The whole JSON line is kept so that a behaviour can read its kind's own fields later, as
  // restrictedArea does with 'signalDodge'.
  line.line = value;
  line.instantLoss = rule.flag("instantLoss", false);
  readPlace(rule, kind->placement, line);
  if (kind->needsSay && !rule.has("say")) {
    rule.fail("(" + name + ") lacks its message 'say'");
  }
  if (rule.has("say")) {
    line.say = readText(rule, "say");
  }
  return line;
}

}  // namespace

std::string Text::pick() const {
  return AdShow::AdFanYi(zh, en);
}

// Counts lines, not kinds, so two lines of one kind add two. A level with do_not_pass, shoulder
// and restricted_area gives 1 + 1 + 1 + 0 = 3, as a restricted area does not count.
int LevelFile::totalNoOfRules() const {
  int counted = 1;  // the seat belt, which every level checks
  for (const RuleLine& rule : rules) {
    const ZoneKind* kind = findZoneKind(rule.zone);
    counted += kind != nullptr && kind->counts ? 1 : 0;
  }
  return counted;
}

bool splitSceneName(const std::string& scene, std::string& prefix, int& number) {
  std::vector<std::string_view> prefixes(kPrefixes.begin(), kPrefixes.end());
  prefixes.push_back(kSnowPrefix);
  for (std::string_view candidate : prefixes) {
    if (scene.rfind(candidate, 0) != 0) {
      continue;
    }
    const std::string digits = scene.substr(candidate.size());
    // "Fog_1_12" gives "Fog_1_" and 12, while "Fog_1_0", "Fog_1_07" and "Fog_1_12b" are refused.
    // The limit of four digits also keeps std::stoi from overflowing.
    if (digits.empty() || digits.size() > 4 || digits.front() == '0' ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      return false;
    }
    // The outputs are written only here, so a refused name leaves the caller's values as they
    // were.
    prefix = candidate;
    number = std::stoi(digits);
    return true;
  }
  return false;
}

LevelFile parseLevelFile(const nlohmann::json& root, const std::string& source) {
  LevelFile level;
  level.source = source;
  const std::string stem = std::filesystem::path(source).stem().string();
  // This comes before the fields are read because 'next' defaults to the number found here plus
  // one: Level_1_7 leads to 8 unless the file says otherwise.
  if (!splitSceneName(stem, level.prefix, level.number)) {
    throw LevelError(source,
                     "the file name is no level scene name (Level_1_N, Mission_1_N, "
                     "Night_1_N, Fog_1_N or Snow_1_N)");
  }
  level.sceneName = stem;
  try {
    JsonFields file(source, root, "level");
    file.allowOnly({"format", "title", "page", "startup", "next", "start", "route", "spots",
                    "rules", "timer", "timeTrial", "instructor", "rain"});
    if (file.integer("format", 0, 0, kFormat) != kFormat) {
      file.fail("lacks 'format': 1");
    }
    for (const char* key : {"title", "page", "startup", "start", "route", "spots"}) {
      if (!file.has(key)) {
        file.fail(std::string("lacks '") + key + "'");
      }
    }
    level.title = readText(file, "title");
    level.page = readText(file, "page");
    level.startup = readText(file, "startup");
    level.next = file.integer("next", level.number + 1, 0, kHighestLevel);
    level.timerSeconds = file.integer("timer", 0, 0, kLongestTimer);
    level.timeTrial = file.flag("timeTrial", false);
    level.instructor = file.flag("instructor", true);
    level.rain = file.flag("rain", false);
    // A missing timer and a written 0 both read as 0, so a time trial needs at least one second.
    if (level.timeTrial && level.timerSeconds == 0) {
      file.fail("is a time trial without a 'timer'");
    }
    JsonFields start(source, file.at("start"), "start");
    start.allowOnly({"bay", "road", "at", "heading"});
    try {
      // The route parser expects 'start' and 'steps', so the level's own 'start' and 'route' are
      // repacked under those names.
      nlohmann::json request{{"start", file.at("start")}, {"steps", file.array("route")}};
      level.route = map::parseRouteRequest(request);
    } catch (const map::RouteError& error) {
      // LevelError does not derive from MapError, so the outer handler lets it pass and the
      // "route: " prefix reaches the caller.
      throw LevelError(source, std::string("route: ") + error.what());
    }
    const auto& spots = file.array("spots");
    if (spots.empty()) {
      file.fail("has no spots");
    }
    for (std::size_t i = 0; i < spots.size(); ++i) {
      level.spots.push_back(readSpot(file, spots[i], i));
    }
    // Unlike spots, rules may be left out; the level then has only the seat belt to count.
    const auto& rules = file.arrayOrEmpty("rules");
    for (std::size_t i = 0; i < rules.size(); ++i) {
      level.rules.push_back(readRule(file, rules[i], i));
    }
  } catch (const map::MapError& error) {
    // Only the bare reason is passed on, since LevelError puts the source in front itself.
    throw LevelError(source, error.reason());
  }
  return level;
}

}  // namespace game::levels
