// Reading a level's route description and placing its start on a lane.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <utility>

#include "game/map/route_plan.h"

namespace game::map {

namespace {

constexpr std::array<std::pair<std::string_view, float>, 4> kCompass{
    {{"north", 0}, {"east", 90}, {"south", 180}, {"west", 270}}};

// A missing key and an empty text look the same to the caller; a value of another type throws.
std::string textOf(const nlohmann::json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end()) {
    return "";
  }
  if (!it->is_string()) {
    throw RouteError(std::string("route '") + key + "' is not a text");
  }
  return it->get<std::string>();
}

// A compass word need not match the road exactly, since the sign of the dot product decides. Where
// the centre line runs north-east, north and east mean forward, south and west backward. A heading
// square to the road counts as forward.
bool headsForward(const Polyline& centre, float along, std::string_view heading) {
  if (heading == "forward") {
    return true;
  }
  if (heading == "backward") {
    return false;
  }
  for (const auto& [name, degrees] : kCompass) {
    if (heading == name) {
      return glm::dot(centre.directionAt(along), directionOf(degrees)) >= 0;
    }
  }
  throw RouteError("unknown heading '" + std::string(heading) +
                   "' (forward, backward, north, east, south or west)");
}

}  // namespace

RouteRequest parseRouteRequest(const nlohmann::json& value) {
  // The order matters: operator[] on a const json object must not be given a missing key.
  if (!value.is_object() || !value.contains("start") || !value["start"].is_object()) {
    throw RouteError("route has no start");
  }
  RouteRequest request;
  const auto& start = value["start"];
  request.start.bay = textOf(start, "bay");
  request.start.road = textOf(start, "road");
  // The two are equal when both are empty or both are named, so exactly one must be given.
  if (request.start.bay.empty() == request.start.road.empty()) {
    throw RouteError("route start names neither a bay nor a road, or both");
  }
  if (start.contains("at")) {
    if (!start["at"].is_number()) {
      throw RouteError("route start 'at' is not a number");
    }
    request.start.along = start["at"].get<float>();
  }
  if (start.contains("heading")) {
    request.start.heading = textOf(start, "heading");
  }
  for (const auto& step : value.value("steps", nlohmann::json::array())) {
    if (!step.is_string()) {
      throw RouteError("route step is not a text");
    }
    request.steps.push_back(step.get<std::string>());
  }
  return request;
}

LanePosition lanePositionOn(const MapModel& map, std::string_view roadName, float along,
                            std::string_view heading) {
  const int roadIndex = map.findRoad(roadName);
  if (roadIndex == kNone) {
    throw RouteError("unknown road '" + std::string(roadName) + "'");
  }
  const Road& road = map.roads()[static_cast<std::size_t>(roadIndex)];
  along = std::clamp(along, 0.0f, road.centre.length());
  std::size_t piece = 0;
  // With pieces starting at 0, 120 and 300 m, 150 m along the road falls in the second, 30 m into
  // it. A distance of exactly 120 also belongs to the second.
  while (piece + 1 < road.segments.size() && road.segmentStart[piece + 1] <= along) {
    ++piece;
  }
  const int segment = road.segments[piece];
  const Segment& seg = map.segments()[static_cast<std::size_t>(segment)];
  // Lanes cover only part of the segment's centre line, so a start before or after them moves to
  // their nearer end.
  const float centreAlong =
      std::clamp(along - road.segmentStart[piece], seg.laneStart(), seg.laneEnd());
  const bool forward = headsForward(seg.centre, centreAlong, heading);
  if (!forward && road.section.oneWay) {
    throw RouteError("the start heads the wrong way along one-way " + road.name);
  }
  int kerbLane = kNone;
  for (const int id : seg.lanes) {
    const Lane& lane = map.lanes()[static_cast<std::size_t>(id)];
    // Lanes are numbered outward within their direction, so of three the one with index 2 is at
    // the kerb.
    if (lane.forward == forward && lane.index == lane.count - 1) {
      kerbLane = id;
    }
  }
  const glm::vec3 p = lanePoint(map, kerbLane, centreAlong);
  // The result counts along the lane's own path, which differs in length from the centre line on a
  // curve, so the point is projected onto it.
  return {kerbLane, map.lanes()[static_cast<std::size_t>(kerbLane)].path.nearest(ground(p)).along};
}

}  // namespace game::map
