// Areas (car parks, the training yard, lots), bays, zones and features. Bays come one by one, in
// rows from a first bay's centre, or in a row along a road's parking strip, so a street's kerb
// bays follow the road without anyone working out their coordinates.
#include <cmath>
#include <cstdio>
#include <unordered_set>

#include "game/map/draft_readers.h"

namespace game::map {

namespace {

using Json = nlohmann::json;

constexpr float kMinBayWidth = 2.0f;  // metres
constexpr float kMaxBayWidth = 3.6f;
constexpr float kMinBayLength = 4.5f;
constexpr float kMaxBayLength = 8.0f;
constexpr float kDefaultBayWidth = 2.5f;
constexpr float kDefaultBayLength = 5.0f;
constexpr float kDefaultKerbBayLength = 6.0f;
constexpr float kDefaultKerbBayWidth = 2.4f;
constexpr int kMaxRow = 200;
constexpr float kMaxGap = 10.0f;
// Bays whose heading is within this of the row's direction stand end to end.
constexpr float kEndToEndSine = 0.2f;
constexpr float kDegreesToRadians = 3.14159265f / 180.0f;

// Pairs a name used in the map data with an enum value held as int, so one struct serves the
// tables of all the enums.
struct NamedKind {
  std::string_view name;
  int value;
};

// Collects the known names while searching, so a miss can list them all, as in "has kind 'x'
// (parallel, angled, perpendicular)". Nothing is returned after fail(), so fail() must not come
// back.
template <typename Kind, std::size_t N>
Kind kindOf(const JsonFields& f, const NamedKind (&kinds)[N]) {
  const std::string text = f.text("kind");
  std::string known;
  for (const auto& kind : kinds) {
    if (text == kind.name) {
      return static_cast<Kind>(kind.value);
    }
    known += (known.empty() ? "" : ", ") + std::string(kind.name);
  }
  f.fail("has kind '" + text + "' (" + known + ")");
}

// A new enum value can be read from map data only once it has an entry in its table.
constexpr NamedKind kAreaKinds[] = {{"carpark", static_cast<int>(AreaKind::CarPark)},
                                    {"yard", static_cast<int>(AreaKind::Yard)},
                                    {"park", static_cast<int>(AreaKind::Park)},
                                    {"school", static_cast<int>(AreaKind::School)},
                                    {"firehouse", static_cast<int>(AreaKind::FireHouse)},
                                    {"shops", static_cast<int>(AreaKind::Shops)},
                                    {"houses", static_cast<int>(AreaKind::Houses)},
                                    {"industry", static_cast<int>(AreaKind::Industry)},
                                    {"lot", static_cast<int>(AreaKind::Lot)},
                                    {"offices", static_cast<int>(AreaKind::Offices)},
                                    {"water", static_cast<int>(AreaKind::Water)},
                                    {"rail", static_cast<int>(AreaKind::Rail)},
                                    {"woods", static_cast<int>(AreaKind::Woods)},
                                    {"hill", static_cast<int>(AreaKind::Hill)}};
constexpr NamedKind kBayKinds[] = {{"parallel", static_cast<int>(BayKind::Parallel)},
                                   {"angled", static_cast<int>(BayKind::Angled)},
                                   {"perpendicular", static_cast<int>(BayKind::Perpendicular)}};
constexpr NamedKind kZoneKinds[] = {{"no_parking", static_cast<int>(ZoneKind::NoParking)},
                                    {"keep_clear", static_cast<int>(ZoneKind::KeepClear)},
                                    {"school", static_cast<int>(ZoneKind::School)}};
constexpr NamedKind kFeatureKinds[] = {
    {"bridge", static_cast<int>(FeatureKind::Bridge)},
    {"tunnel", static_cast<int>(FeatureKind::Tunnel)},
    {"rail_crossing", static_cast<int>(FeatureKind::RailCrossing)},
    {"toll_plaza", static_cast<int>(FeatureKind::TollPlaza)}};

// Pads with zeros up to `digits` and never cuts a longer number: prefix "A", number 7 and 3 digits
// give "A007", while 0 digits gives "A7". The ranges in readBays keep the number to six
// characters, well inside the buffer.
std::string bayName(const std::string& prefix, int number, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", digits, number);
  return prefix + text;
}

// A row's placement: where its first bay's centre sits, the way bays face, the way the row runs.
struct RowFrame {
  // Used with `heading` for rows placed by a point; bayAt works both out from the road for kerb
  // rows.
  glm::vec3 first{0};
  float heading = 0;
  // Offset from one bay to the next. In a point row it is a ground vector; in a kerb row only x
  // counts, as metres along the road.
  glm::vec2 step{0};
  BayKind kind = BayKind::Parallel;
  // kNone marks a point row, and bayAt chooses its method by this.
  int road = kNone;
  bool leftSide = false;
  // Distance along the road to the centre of the first bay, for kerb rows only.
  float along = 0;
};

// Kerb bays are always parallel, whatever else the entry holds; position and heading wait for
// bayAt, since they change along a curved road.
RowFrame frameOnRoad(const JsonFields& f, const MapData& data, float length, float gap) {
  RowFrame frame;
  frame.road = roadNamed(f, data, f.text("road"));
  const Road& road = data.roads[static_cast<std::size_t>(frame.road)];
  const std::string side = f.text("side");
  if (side != "left" && side != "right") {
    f.fail("has side '" + side + "' (left or right of the road's direction)");
  }
  frame.leftSide = side == "left";
  const float strip = frame.leftSide ? road.section.parkingLeft : road.section.parkingRight;
  // A strip of no width has no room for a bay, so the entry is refused rather than placed in a
  // traffic lane.
  if (strip <= 0) {
    f.fail("is on the " + side + " of road '" + road.name + "', which has no parking strip there");
  }
  // "at" marks where the first bay begins, and half a length more reaches its centre: at 10 with 6
  // metre bays gives 13, and with no gap the next centre is at 19.
  frame.along = f.numberIn("at", 0, 0, road.centre.length()) + length / 2;
  frame.kind = BayKind::Parallel;
  frame.step = {length + gap, 0};
  return frame;
}

// Places a row in world coordinates. The height falls back to the one passed in, which is that of
// the owning area.
RowFrame frameAtPoint(const JsonFields& f, float height, float width, float length, float gap) {
  RowFrame frame;
  frame.first = {f.number("x"), f.number("y", height), f.number("z")};
  frame.heading = f.numberIn("heading", 0, -360, 360);
  frame.kind = kindOf<BayKind>(f, kBayKinds);
  // By default the row runs 90 degrees from the bays' heading, so that they stand side by side.
  const float rowHeading = f.numberIn("along", frame.heading + 90, -720, 720);
  const float sine = std::abs(std::sin((rowHeading - frame.heading) * kDegreesToRadians));
  // Slanted bays take up more of the row: 2.5 metre bays at 45 degrees need 2.5 / 0.707 = 3.54
  // metres each. Below the threshold the bays stand end to end, so length sets the pitch, and the
  // division never sees a sine near zero.
  const float pitch = sine < kEndToEndSine ? length + gap : width / sine + gap;
  frame.step = directionOf(rowHeading) * pitch;
  return frame;
}

// Gives bay k of a row, counted from 0; the caller fills in its name and area.
Bay bayAt(const MapData& data, const RowFrame& frame, int k, float width, float length) {
  Bay bay;
  bay.kind = frame.kind;
  glm::vec3 centre = frame.first + glm::vec3(frame.step.x, 0, frame.step.y) * static_cast<float>(k);
  float heading = frame.heading;
  if (frame.road != kNone) {
    const Road& road = data.roads[static_cast<std::size_t>(frame.road)];
    // Steps along the road's own line, so a kerb row follows its bends.
    const float along = frame.along + frame.step.x * static_cast<float>(k);
    const CrossSection& s = road.section;
    // The middle of the parking strip, which lies just inside the shoulder, with left as negative.
    // A right half width of 6, a shoulder of 0.5 and a strip of 2.4 give 6 - 0.5 - 1.2 = 4.3.
    const float lateral = frame.leftSide ? -(s.halfWidthLeft() - s.shoulder - s.parkingLeft / 2)
                                         : s.halfWidthRight() - s.shoulder - s.parkingRight / 2;
    centre = road.centre.offsetPointAt(along, lateral);
    const glm::vec2 d = road.centre.directionAt(along);
    // Cars park facing the traffic beside them, which on a one-way road runs forward both sides.
    heading = headingOf(frame.leftSide && !s.oneWay ? -d : d);
  }
  // Brings the heading into 0 up to but not including 360. fmod keeps the sign of its input, so
  // 720 is added first: -90 becomes 630 and then 270.
  bay.heading = std::fmod(heading + 720.0f, 360.0f);
  // The rectangle's long axis follows the heading, which makes `length` the front-to-rear size.
  bay.area = {centre, directionOf(bay.heading), length / 2, width / 2};
  return bay;
}

// Serves both the bays inside an area and those at the top level, where `area` is kNone and the
// default height is 0. Roads must already be in `data` for kerb bays.
void readBays(const JsonFields& owner, const Json& list, MapData& data, int area,
              std::unordered_set<std::string>& names) {
  const float height = area == kNone ? 0 : data.areas[static_cast<std::size_t>(area)].height;
  for (const auto& value : list) {
    // A "prefix" makes the entry a row; without one it is a single bay and takes its "name".
    const bool row = value.is_object() && value.contains("prefix");
    // Needed only to read the name or prefix, which then goes into the label that `f` uses in its
    // error messages.
    const JsonFields probe(owner.source(), value, owner.what() + " bay");
    const JsonFields f(
        owner.source(), value,
        row ? "bay row '" + probe.text("prefix") + "'" : "bay '" + probe.text("name") + "'");
    f.allowOnly({"name", "prefix", "first", "count", "digits", "kind", "x", "y", "z", "heading",
                 "along", "width", "length", "gap", "road", "side", "at"});
    const bool onRoad = f.has("road");
    const float length = f.numberIn("length", onRoad ? kDefaultKerbBayLength : kDefaultBayLength,
                                    kMinBayLength, kMaxBayLength);
    const float gap = f.numberIn("gap", 0, 0, kMaxGap);
    const float width = f.numberIn("width", onRoad ? kDefaultKerbBayWidth : kDefaultBayWidth,
                                   kMinBayWidth, kMaxBayWidth);
    const RowFrame frame =
        onRoad ? frameOnRoad(f, data, length, gap) : frameAtPoint(f, height, width, length, gap);
    // "count" is read for rows only, so a single bay always makes one pass through the loop.
    const int count = row ? f.integer("count", 1, 1, kMaxRow) : 1;
    const int first = f.integer("first", 1, 0, 100000);
    const int digits = f.integer("digits", 0, 0, 6);
    for (int k = 0; k < count; ++k) {
      Bay bay = bayAt(data, frame, k, width, length);
      bay.name = row ? bayName(f.text("prefix"), first + k, digits) : f.text("name");
      bay.inArea = area;
      // insert() reports false for a name already in the set. The set outlives this call, so
      // clashes between rows, areas and loose bays are found too.
      if (!names.insert(bay.name).second) {
        f.fail("makes bay '" + bay.name + "', which is named twice");
      }
      data.bays.push_back(std::move(bay));
    }
  }
}

// Area names need to be unique among areas only; bay names go into the set shared with readPlaces.
void readAreas(const JsonFields& root, MapData& data, std::unordered_set<std::string>& bayNames) {
  std::unordered_set<std::string> names;
  for (const auto& value : root.arrayOrEmpty("areas")) {
    const JsonFields probe(root.source(), value, "area");
    const JsonFields f(root.source(), value, "area '" + probe.text("name") + "'");
    f.allowOnly({"name", "kind", "number", "outline", "y", "bays"});
    Area area;
    area.name = f.text("name");
    area.kind = kindOf<AreaKind>(f, kAreaKinds);
    area.number = f.integer("number", 0, 0, 1000);
    area.height = f.number("y", 0);
    for (const auto& point : f.array("outline")) {
      area.outline.push_back(groundPointOf(f, point));
    }
    if (area.outline.size() < 3) {
      f.fail("has an outline of fewer than 3 points");
    }
    if (!names.insert(area.name).second) {
      f.fail("is named twice");
    }
    // The area has to be stored before its bays are read, because readBays looks up its height by
    // index and each bay keeps that index.
    data.areas.push_back(std::move(area));
    readBays(f, f.arrayOrEmpty("bays"), data, static_cast<int>(data.areas.size()) - 1, bayNames);
  }
}

// Starts from the full width of the road and moves one edge to the median for a single side. With
// half widths of 6 and a median of 2, "right" covers 1 to 6: centred 3.5 to the right with a half
// width of 2.5.
Rect zoneRect(const JsonFields& f, const Road& road, float from, float length) {
  const std::string side = f.text("side", "both");
  const CrossSection& s = road.section;
  float right = s.halfWidthRight();
  float left = -s.halfWidthLeft();
  if (side == "right") {
    left = s.median / 2;
  } else if (side == "left") {
    right = -s.median / 2;
  } else if (side != "both") {
    f.fail("has side '" + side + "' (left, right or both)");
  }
  // Position and direction are both taken at the middle of the stretch, so on a bend the zone is a
  // straight rectangle touching the curve's line there.
  const float middle = from + length / 2;
  const glm::vec3 centre = road.centre.offsetPointAt(middle, (left + right) / 2);
  return {centre, road.centre.directionAt(middle), length / 2, (right - left) / 2};
}

void readZones(const JsonFields& root, MapData& data) {
  for (const auto& value : root.arrayOrEmpty("zones")) {
    const JsonFields f(root.source(), value, "zone");
    f.allowOnly({"kind", "road", "at", "length", "side"});
    Zone zone;
    zone.kind = kindOf<ZoneKind>(f, kZoneKinds);
    zone.road = roadNamed(f, data, f.text("road"));
    const Road& road = data.roads[static_cast<std::size_t>(zone.road)];
    const float at = f.numberIn("at", 0, 0, road.centre.length());
    // The upper limit is what remains of the road after "at": on a 100 metre road with "at" 70 it
    // is 30.
    const float length = f.numberIn("length", 0, 1, road.centre.length() - at);
    zone.area = zoneRect(f, road, at, length);
    data.zones.push_back(zone);
  }
}

void readFeatures(const JsonFields& root, MapData& data) {
  for (const auto& value : root.arrayOrEmpty("features")) {
    const JsonFields f(root.source(), value, "feature");
    f.allowOnly({"kind", "name", "road", "from", "to", "at"});
    Feature feature;
    feature.kind = kindOf<FeatureKind>(f, kFeatureKinds);
    feature.name = f.text("name", "");
    feature.road = roadNamed(f, data, f.text("road"));
    const float length = data.roads[static_cast<std::size_t>(feature.road)].centre.length();
    // A feature given by "at" is a single point, with `from` equal to `to`; any "from" and "to"
    // beside it are not used.
    if (f.has("at")) {
      feature.from = feature.to = f.numberIn("at", 0, 0, length);
    } else {
      feature.from = f.numberIn("from", 0, 0, length);
      // `from` serves as the lower limit, which keeps the stretch running forward along the road.
      feature.to = f.numberIn("to", 0, feature.from, length);
    }
    data.features.push_back(std::move(feature));
  }
}

}  // namespace

// Searches in order and returns an index into data.roads. An unknown name ends in fail(), which
// must not return.
int roadNamed(const JsonFields& f, const MapData& data, const std::string& name) {
  for (std::size_t i = 0; i < data.roads.size(); ++i) {
    if (data.roads[i].name == name) {
      return static_cast<int>(i);
    }
  }
  f.fail("names unknown road '" + name + "'");
}

// Roads have to be in `data` already, since kerb bays, zones and features look them up by name.
// One set of bay names covers both readBays paths, so a bay name is unique across the whole map.
void readPlaces(const JsonFields& root, MapData& data) {
  std::unordered_set<std::string> bayNames;
  readAreas(root, data, bayNames);
  readBays(root, root.arrayOrEmpty("bays"), data, kNone, bayNames);
  readZones(root, data);
  readFeatures(root, data);
}

}  // namespace game::map
