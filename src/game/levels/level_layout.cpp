// Setting a level out on the map: the route is planned, the car's start read from it, and
// every spot and zone placed; anything that cannot be placed refuses the file.
#include "game/levels/level_layout.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include "game/levels/level_geometry.h"
#include "game/levels/level_loader.h"
#include "game/levels/zone_placement.h"

namespace game::levels {

namespace {

constexpr float kSpotHeight = 3.0f;          // m
constexpr float kCheckpointAcross = 8.0f;    // m: a lane and a half either way of the route
constexpr float kCheckpointDepth = 2.0f;     // m along the route
constexpr float kEndSpotDepth = 6.0f;        // m: room to stop inside an end checkpoint
constexpr float kBayTrigger = 0.8f;          // m: the car's body must cover the bay's middle
// Added to the bay's heading in placeBay for spots that count only when reversed in.
constexpr float kDegreesToReversed = 90.0f;  // a reverse-only spot faces across its bay

// A point on the route with the driving direction there; index is the route point that ends the
// leg it lies on.
struct RoutePlace {
  glm::vec3 point{0};
  float heading = 0;
  int index = 0;
};

// Walks the legs, measured on the ground, until the distance falls within one. With legs of 10 m
// and 15 m, 13 m lies on the second at t = 0.2, and index is 2.
RoutePlace placeOnRoute(const map::Route& route, float along) {
  float walked = 0;
  for (std::size_t i = 1; i < route.points.size(); ++i) {
    const glm::vec2 d = map::ground(route.points[i]) - map::ground(route.points[i - 1]);
    const float step = glm::length(d);
    // Repeated points make a leg of no length, which is passed over because the direction is found
    // by dividing by step.
    if (walked + step >= along && step > 0) {
      const float t = (along - walked) / step;
      return {glm::mix(route.points[i - 1], route.points[i], t), map::headingOf(d / step),
              static_cast<int>(i)};
    }
    walked += step;
  }
  throw PlaceError{"lies past the route's end (" + std::to_string(static_cast<int>(walked)) +
                   " m)"};
}

// Accepts only the bay the planned route ends in, so the route has to be planned before this runs.
PlacedSpot placeBay(const map::MapModel& map, const map::Route& route, const SpotLine& line) {
  const int bay = map.findBay(line.bay);
  if (bay == map::kNone) {
    throw PlaceError{"names unknown bay '" + line.bay + "'"};
  }
  if (bay != route.endBay) {
    throw PlaceError{"is bay " + line.bay + ", but the route does not end in it"};
  }
  const map::Bay& b = map.bays()[static_cast<std::size_t>(bay)];
  PlacedSpot spot;
  spot.line = line;
  spot.position = b.area.centre;
  // Wrapped into one turn: a bay heading of 300 gives 30 for a reverse-only spot.
  spot.heading = line.reverse ? std::fmod(b.heading + kDegreesToReversed, 360.0f) : b.heading;
  // Before the spot shrinks its trigger along its own z by a quarter.
  spot.size = {kBayTrigger, 1.0f, kBayTrigger / 0.75f};
  // The bay is reached at the route's last point, so the route must not be empty; placeStart has
  // refused shorter routes by then.
  spot.routePoint = static_cast<int>(route.points.size()) - 1;
  return spot;
}

PlacedSpot placeCheckpoint(const map::Route& route, const SpotLine& line) {
  const RoutePlace place = placeOnRoute(route, line.along);
  PlacedSpot spot;
  spot.line = line;
  spot.position = place.point;
  spot.heading = place.heading;
  // Across, height and depth in the spot's own axes, with the depth lying along the route heading.
  spot.size = {kCheckpointAcross, kSpotHeight, line.stop ? kEndSpotDepth : kCheckpointDepth};
  spot.routePoint = place.index;
  return spot;
}

// Places the spots in file order and stops at the first that does not fit. The helpers throw only
// a reason; the catch adds the file and the spot's number, counted from 1.
void placeSpots(const map::MapModel& map, LevelLayout& layout) {
  const auto& spots = layout.file.spots;
  // Below 0, so a first checkpoint at 0 m passes the test for lying beyond the one before.
  float previous = -1;
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const SpotLine& line = spots[i];
    const std::string what = "spot " + std::to_string(i + 1) + " ";
    try {
      if (line.kind == SpotLine::Kind::Bay) {
        if (i + 1 != spots.size()) {
          throw PlaceError{"is a bay before the last spot (a route ends in its one bay)"};
        }
        layout.spots.push_back(placeBay(map, layout.route, line));
        continue;
      }
      if (line.along <= previous) {
        throw PlaceError{"is not beyond the spot before it along the route"};
      }
      if (line.stop && i + 1 != spots.size()) {
        throw PlaceError{"is a stop before the last spot"};
      }
      previous = line.along;
      layout.spots.push_back(placeCheckpoint(layout.route, line));
    } catch (const PlaceError& error) {
      throw LevelError(layout.file.source, what + error.reason);
    }
  }
  // The counterpart of the check in placeBay: that one refuses a bay the route does not end in,
  // this one a route into a bay that no spot asks for.
  if (layout.route.endBay != map::kNone && spots.back().kind != SpotLine::Kind::Bay) {
    throw LevelError(layout.file.source, "the route ends in a bay, but the last spot is no bay");
  }
}

// Sets the car in the named start bay, facing the bay's heading, or else on the first route point,
// facing the second. The length check covers both cases, as the spots need a drivable route too.
void placeStart(const map::MapModel& map, LevelLayout& layout) {
  const auto& points = layout.route.points;
  if (points.size() < 2) {
    throw LevelError(layout.file.source, "route: it is too short to drive");
  }
  const std::string& bayName = layout.file.route.start.bay;
  if (!bayName.empty()) {
    const map::Bay& bay = map.bays()[static_cast<std::size_t>(map.findBay(bayName))];
    layout.start = bay.area.centre;
    layout.startHeading = bay.heading;
    return;
  }
  layout.start = points.front();
  layout.startHeading =
      map::headingOf(glm::normalize(map::ground(points[1]) - map::ground(points[0])));
}

}  // namespace

// The order is fixed: the file is copied in first because the helpers read spots and error names
// from layout.file, then the route is planned, which start and spots both use. Route and place
// errors leave here as LevelError carrying the file's name, so no half-placed layout is returned.
LevelLayout layOut(const LevelFile& file, const map::MapModel& map) {
  LevelLayout layout;
  layout.file = file;
  try {
    layout.route = map::planRoute(map, file.route);
  } catch (const map::RouteError& error) {
    throw LevelError(file.source, std::string("route: ") + error.what());
  }
  placeStart(map, layout);
  placeSpots(map, layout);
  for (const RuleLine& line : file.rules) {
    try {
      // The zone word must be a kind that findZoneKind knows, since its result is dereferenced
      // straight away.
      layout.zones.push_back(placeZone(map, line, *findZoneKind(line.zone)));
    } catch (const PlaceError& error) {
      throw LevelError(file.source, "rule " + std::to_string(line.index + 1) + " (" + line.zone +
                                        ") " + error.reason);
    }
  }
  return layout;
}

LevelLayout loadLevel(const std::filesystem::path& file, const map::MapModel& map) {
  const std::string source = file.filename().string();
  std::ifstream in(file);
  if (!in) {
    throw LevelError(source, "cannot be read");
  }
  // With exceptions switched off, a syntax error comes back as a discarded value, which is then
  // reported under the file's name like the other errors.
  nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
  if (root.is_discarded()) {
    throw LevelError(source, "is not valid JSON");
  }
  return layOut(parseLevelFile(root, source), map);
}

// Lists the files whose stem splits as a scene name. A folder that cannot be opened gives an empty
// list, because the error code form of the iterator does not throw on opening.
std::vector<std::filesystem::path> levelFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    std::string prefix;
    int number = 0;
    if (entry.path().extension() == ".json" &&
        splitSceneName(entry.path().stem().string(), prefix, number)) {
      files.push_back(entry.path());
    }
  }
  // Sorted as paths, not by level number: Level_1_10.json comes before Level_1_2.json.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace game::levels
