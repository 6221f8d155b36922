#pragma once
// The one model of the town: roads, lanes, junctions, turns and bays, loaded from
// assets/town/*.json. Meshes, traffic, rules and routes all read it; nothing here draws.
// Loading refuses a bad file with a MapError that names the file and the fault.
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/map/map_data.h"
#include "game/map/map_error.h"

namespace game::map {

struct LaneHit {
  int lane = kNone;
  float along = 0;     // along the lane's path
  float distance = 0;  // from the lane's centre line
  float lateral = 0;   // signed, positive right of the direction of travel
  glm::vec2 direction{0, 1};
  float heading = 0;
};

class MapModel {
 public:
  static constexpr std::string_view kTownFile = "town/map.json";

  static MapModel load(const std::filesystem::path& file);
  static MapModel parse(const nlohmann::json& root, const std::string& source);

  const MapData& data() const { return data_; }
  const std::vector<Road>& roads() const { return data_.roads; }
  const std::vector<Segment>& segments() const { return data_.segments; }
  const std::vector<Lane>& lanes() const { return data_.lanes; }
  const std::vector<Junction>& junctions() const { return data_.junctions; }
  const std::vector<Turn>& turns() const { return data_.turns; }
  const std::vector<StopLine>& stopLines() const { return data_.stopLines; }
  const std::vector<Crossing>& crossings() const { return data_.crossings; }
  const std::vector<Bay>& bays() const { return data_.bays; }
  const std::vector<Area>& areas() const { return data_.areas; }
  const std::vector<Zone>& zones() const { return data_.zones; }
  const std::vector<Feature>& features() const { return data_.features; }

  // kNone when no such name.
  int findRoad(std::string_view name) const;
  int findJunction(std::string_view name) const;
  int findBay(std::string_view name) const;
  int findArea(std::string_view name) const;

  const SpeedClass& speedClassOf(int road) const;
  const CrossSection& sectionOf(const Lane& lane) const;
  const Road& roadOf(const Lane& lane) const;

  // The lane whose centre line is nearest, optionally only lanes within `maxDistance`.
  std::optional<LaneHit> nearestLane(const glm::vec2& point, float maxDistance = 1e9f) const;
  // The road whose carriageway (kerb to kerb, outside junctions) holds the point, or kNone.
  int roadAt(const glm::vec2& point) const;
  int segmentAt(const glm::vec2& point) const;
  int junctionAt(const glm::vec2& point) const;
  // True on a one-way road when the heading points more than 90 degrees off its direction.
  bool againstOneWay(const glm::vec2& point, float headingDegrees) const;

 private:
  explicit MapModel(MapData data);
  void index();

  MapData data_;
  std::unordered_map<std::string, int> roadByName_;
  std::unordered_map<std::string, int> junctionByName_;
  std::unordered_map<std::string, int> bayByName_;
  std::unordered_map<std::string, int> areaByName_;
};

}  // namespace game::map
