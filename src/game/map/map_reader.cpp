// Speed classes, road styles, nodes and roads. A road names a style and may override any of its
// fields, so the file says "street" once and each road only what makes it different.
#include <array>
#include <unordered_map>
#include <unordered_set>

#include "game/map/draft_readers.h"
#include "game/map/json_fields.h"
#include "game/map/map_draft.h"
#include "game/map/map_error.h"

namespace game::map {

namespace {

using Json = nlohmann::json;

constexpr int kFormat = 1;
constexpr float kMinLaneWidth = 3.2f;  // metres
constexpr float kMaxLaneWidth = 3.6f;
constexpr int kMaxLanesPerDirection = 4;
constexpr float kMinPavement = 2.0f;
constexpr float kMaxPavement = 4.0f;
constexpr float kMaxKerb = 0.5f;
constexpr float kMaxVerge = 6.0f;
constexpr float kMaxMedian = 20.0f;
constexpr float kMaxShoulder = 4.0f;
constexpr float kMaxParking = 3.0f;
constexpr float kMaxMph = 80.0f;
constexpr float kSmoothStep = 2.0f;  // metres between points of a smoothed centre line
constexpr float kSameNode = 0.01f;   // metres

// An absent key keeps the inherited value, while an unknown word refuses the file instead of
// falling back.
CentreLine centreLineOf(const JsonFields& f, CentreLine fallback) {
  if (!f.has("centreLine")) {
    return fallback;
  }
  const std::string text = f.text("centreLine");
  if (text == "none") {
    return CentreLine::None;
  }
  if (text == "dashed_yellow") {
    return CentreLine::DashedYellow;
  }
  if (text == "double_yellow") {
    return CentreLine::DoubleYellow;
  }
  f.fail("has centre line '" + text + "' (none, dashed_yellow or double_yellow)");
}

LaneLine laneLinesOf(const JsonFields& f, LaneLine fallback) {
  if (!f.has("laneLines")) {
    return fallback;
  }
  const std::string text = f.text("laneLines");
  if (text == "dashed_white") {
    return LaneLine::DashedWhite;
  }
  if (text == "solid_white") {
    return LaneLine::SolidWhite;
  }
  f.fail("has lane lines '" + text + "' (dashed_white or solid_white)");
}

float optionalWidth(const JsonFields& f, std::string_view key, float fallback, float low,
                    float high) {
  // Zero means there is no such strip, so the range starts at 0 and the gap up to low is refused
  // separately. For a pavement, 0 and 2.5 pass but 1.5 fails.
  const float value = f.numberIn(key, fallback, 0, high);
  if (value > 0 && value < low) {
    f.fail("has '" + std::string(key) + "' narrower than " + std::to_string(static_cast<int>(low)) +
           " m");
  }
  return value;
}

// Reads the section fields present in `f` over `base`.
CrossSection sectionOf(const JsonFields& f, const CrossSection& base,
                       const std::unordered_map<std::string, int>& speeds) {
  // Starts from a copy of the base and passes each field's current value as its own fallback, so a
  // key that is absent leaves the base's value in place.
  CrossSection s = base;
  s.oneWay = f.flag("oneWay", s.oneWay);
  // The count is per direction: 2 on a two-way road makes four lanes. oneWay has to be read first
  // because it decides the backward count. A road that sets oneWay to false over a one-way style
  // with 3 lanes gets 3 each way.
  const int lanes = f.integer("lanes", s.lanesForward, 1, kMaxLanesPerDirection);
  s.lanesForward = lanes;
  s.lanesBackward = s.oneWay ? 0 : lanes;
  s.laneWidth = f.numberIn("laneWidth", s.laneWidth, kMinLaneWidth, kMaxLaneWidth);
  s.hovLane = f.flag("hov", s.hovLane);
  s.median = f.numberIn("median", s.median, 0, kMaxMedian);
  s.medianRaised = f.flag("medianRaised", s.medianRaised);
  s.shoulder = f.numberIn("shoulder", s.shoulder, 0, kMaxShoulder);
  s.parkingLeft = f.numberIn("parkingLeft", s.parkingLeft, 0, kMaxParking);
  s.parkingRight = f.numberIn("parkingRight", s.parkingRight, 0, kMaxParking);
  s.kerb = f.numberIn("kerb", s.kerb, 0, kMaxKerb);
  s.verge = f.numberIn("verge", s.verge, 0, kMaxVerge);
  s.pavement = optionalWidth(f, "pavement", s.pavement, kMinPavement, kMaxPavement);
  s.centreLine = centreLineOf(f, s.centreLine);
  s.laneLines = laneLinesOf(f, s.laneLines);
  if (f.has("speed")) {
    const std::string name = f.text("speed");
    const auto it = speeds.find(name);
    if (it == speeds.end()) {
      f.fail("names unknown speed class '" + name + "'");
    }
    s.speedClass = it->second;
  }
  // Checked on the merged section, so conflicts between a style and a road are caught too: a road
  // that sets oneWay over a style with a median must also set the median to 0.
  if (s.oneWay && s.median > 0) {
    f.fail("is one-way and cannot have a median");
  }
  // The car-pool lane is the innermost of its direction, so with a single lane nothing would be
  // left for other traffic.
  if (s.hovLane && s.lanesForward < 2) {
    f.fail("needs two lanes a direction to give one to car pools");
  }
  return s;
}

// Shared by styles and roads as the list of accepted section keys. A field newly read in sectionOf
// must be added here as well, and the array size raised with it.
constexpr std::array<std::string_view, 15> kSectionKeys = {
    "lanes",        "laneWidth", "oneWay",      "hov",          "median",
    "medianRaised", "shoulder",  "parkingLeft", "parkingRight", "kerb",
    "verge",        "pavement",  "centreLine",  "laneLines",    "speed"};

void readSpeedClasses(const JsonFields& root, MapData& data,
                      std::unordered_map<std::string, int>& byName) {
  for (const auto& item : root.at("speedClasses").items()) {
    // The type test comes first because get<float>() on a string would throw the JSON library's
    // own exception rather than a MapError.
    if (!item.value().is_number() || item.value().get<float>() <= 0 ||
        item.value().get<float>() > kMaxMph) {
      root.fail("has speed class '" + item.key() + "' that is not a limit in mph");
    }
    // The size before push_back is the index the new class is about to take. JSON objects iterate
    // in key order, so indexes follow the sorted names, not the order in the file.
    byName.emplace(item.key(), static_cast<int>(data.speedClasses.size()));
    data.speedClasses.push_back({item.key(), item.value().get<float>()});
  }
  // A section that names no speed keeps index 0, so at least one class has to exist.
  if (data.speedClasses.empty()) {
    root.fail("has no speed classes");
  }
}

std::unordered_map<std::string, CrossSection> readStyles(
    const JsonFields& root, const std::unordered_map<std::string, int>& speeds) {
  std::unordered_map<std::string, CrossSection> styles;
  // Styles are optional; with none, a road that names one is refused later.
  if (!root.has("styles")) {
    return styles;
  }
  for (const auto& item : root.at("styles").items()) {
    const JsonFields f(root.source(), item.value(), "style '" + item.key() + "'");
    f.allowOnly(kSectionKeys);
    // Each style starts from the built-in defaults, so one style cannot build on another.
    styles.emplace(item.key(), sectionOf(f, CrossSection{}, speeds));
  }
  return styles;
}

void readNodes(const JsonFields& root, MapData& data, std::unordered_map<std::string, int>& byId) {
  for (const auto& item : root.at("nodes").items()) {
    const JsonFields f(root.source(), item.value(), "node '" + item.key() + "'");
    f.allowOnly({"x", "y", "z"});
    byId.emplace(item.key(), static_cast<int>(data.nodes.size()));
    // Only the height has a fallback, which puts a node without y at ground level 0.
    data.nodes.push_back({item.key(), {f.number("x"), f.number("y", 0), f.number("z")}});
  }
}

// Keeps the listed order, because it defines the road's forward direction and so which side is
// right.
std::vector<int> roadNodes(const JsonFields& f, const std::unordered_map<std::string, int>& byId) {
  std::vector<int> nodes;
  for (const auto& point : f.array("points")) {
    if (!point.is_string()) {
      f.fail("has a point that is not a node id");
    }
    const auto it = byId.find(point.get<std::string>());
    if (it == byId.end()) {
      f.fail("names unknown node '" + point.get<std::string>() + "'");
    }
    nodes.push_back(it->second);
  }
  if (nodes.size() < 2) {
    f.fail("has fewer than 2 points");
  }
  return nodes;
}

Polyline centreOf(const JsonFields& f, const MapData& data, const std::vector<int>& nodes) {
  std::vector<glm::vec3> points;
  for (const int node : nodes) {
    const glm::vec3 p = data.nodes[static_cast<std::size_t>(node)].position;
    // Compares neighbours only: a road through A, B, A passes this test, while A, B, B is refused.
    // The distance is measured on the ground, so a difference in height alone does not separate
    // two points.
    if (!points.empty() && glm::distance(ground(points.back()), ground(p)) < kSameNode) {
      f.fail("has two points in the same place");
    }
    points.push_back(p);
  }
  if (f.flag("smooth", false)) {
    // Smoothing replaces the point list, so points of the centre line need not match road.nodes
    // one to one.
    points = smoothThrough(points, kSmoothStep);
  }
  return Polyline(std::move(points));
}

void readRoads(const JsonFields& root, MapData& data,
               const std::unordered_map<std::string, int>& nodesById,
               const std::unordered_map<std::string, int>& speeds) {
  const auto styles = readStyles(root, speeds);
  std::unordered_set<std::string> names;
  int index = 0;
  for (const auto& value : root.array("roads")) {
    // The probe is labelled by position, counted from 0, so that a fault in reading the name can
    // still say which road it is. Once the name is known, later messages use it.
    const JsonFields probe(root.source(), value, "road " + std::to_string(index++));
    const JsonFields f(root.source(), value, "road '" + probe.text("name") + "'");
    std::vector<std::string_view> keys(kSectionKeys.begin(), kSectionKeys.end());
    keys.insert(keys.end(), {"name", "style", "points", "smooth"});
    f.allowOnly(keys);
    Road road;
    road.name = f.text("name");
    // insert reports false for a name already seen. Names must be unique because junction
    // selectors and findRoad refer to roads by name.
    if (!names.insert(road.name).second) {
      f.fail("is named twice");
    }
    CrossSection base;
    if (f.has("style")) {
      const auto it = styles.find(f.text("style"));
      if (it == styles.end()) {
        f.fail("names unknown style '" + f.text("style") + "'");
      }
      // Copies the style, so this road's overrides do not reach other roads that share it. Without
      // a style the base stays at the defaults.
      base = it->second;
    }
    road.section = sectionOf(f, base, speeds);
    road.nodes = roadNodes(f, nodesById);
    road.centre = centreOf(f, data, road.nodes);
    data.roads.push_back(std::move(road));
  }
}

}  // namespace

MapDraft readMapDraft(const Json& root, const std::string& source) {
  const JsonFields f(source, root, "map");
  f.allowOnly({"format", "name", "speedClasses", "styles", "nodes", "roads", "junctions", "areas",
               "bays", "zones", "features"});
  // The fallback of 0 differs from kFormat, so a file without a format is refused like one with
  // the wrong number.
  if (f.integer("format", 0, 0, 1000) != kFormat) {
    f.fail("has format " + std::to_string(f.integer("format", 0, 0, 1000)) + "; this game reads " +
           std::to_string(kFormat));
  }
  MapDraft draft;
  draft.data.source = source;
  std::unordered_map<std::string, int> speeds;
  std::unordered_map<std::string, int> nodesById;
  // Speed classes and nodes come first: roads turn both kinds of name into indexes through these
  // two maps, and junction drafts look up their nodes in the second.
  readSpeedClasses(f, draft.data, speeds);
  readNodes(f, draft.data, nodesById);
  readRoads(f, draft.data, nodesById, speeds);
  draft.junctions = readJunctionDrafts(f, nodesById);
  readPlaces(f, draft.data);
  return draft;
}

}  // namespace game::map
