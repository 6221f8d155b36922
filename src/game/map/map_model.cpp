/*
 * Turns a map file into a finished model and answers lookups by name and by index. The file is
 * parsed as JSON and read into a draft, whose data then passes through the builder steps in a
 * fixed order. The result is moved into the model, and its constructor builds the name indexes.
 * These hold positions in the data's vectors, so they stay right only while those vectors keep
 * their order.
 */
#include "game/map/map_model.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "game/map/network_builder.h"

namespace game::map {

namespace {

template <typename Record>
void indexByName(const std::vector<Record>& records, std::unordered_map<std::string, int>& out) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    // emplace leaves an existing key alone, so of two records with the same name the first is
    // found.
    out.emplace(records[i].name, static_cast<int>(i));
  }
}

int lookup(const std::unordered_map<std::string, int>& index, std::string_view name) {
  const auto it = index.find(std::string(name));
  return it == index.end() ? kNone : it->second;
}

}  // namespace

MapModel MapModel::load(const std::filesystem::path& file) {
  const std::string source = file.filename().string();
  std::ifstream in(file);
  if (!in) {
    throw MapError(source, "cannot be read");
  }
  // No callback, no exceptions, comments allowed: a syntax error comes back as a discarded value,
  // which the test below turns into a MapError.
  const nlohmann::json root = nlohmann::json::parse(in, nullptr, false, true);
  if (root.is_discarded()) {
    throw MapError(source, "is not valid JSON");
  }
  return parse(root, source);
}

MapModel MapModel::parse(const nlohmann::json& root, const std::string& source) {
  MapDraft draft = readMapDraft(root, source);
  splitRoads(draft);
  applyJunctionRules(draft, draft.data);
  // Stop positions are set here, before the lanes that run between them; turns then join those
  // lanes.
  shapeJunctions(draft.data);
  buildLanes(draft.data);
  buildTurns(draft, draft.data);
  markJunctions(draft.data);
  linkBays(draft.data);
  return MapModel(std::move(draft.data));
}

MapModel::MapModel(MapData data) : data_(std::move(data)) {
  index();
}

void MapModel::index() {
  indexByName(data_.roads, roadByName_);
  indexByName(data_.junctions, junctionByName_);
  indexByName(data_.bays, bayByName_);
  indexByName(data_.areas, areaByName_);
}

int MapModel::findRoad(std::string_view name) const {
  return lookup(roadByName_, name);
}
int MapModel::findJunction(std::string_view name) const {
  return lookup(junctionByName_, name);
}
int MapModel::findBay(std::string_view name) const {
  return lookup(bayByName_, name);
}
int MapModel::findArea(std::string_view name) const {
  return lookup(areaByName_, name);
}

const SpeedClass& MapModel::speedClassOf(int road) const {
  // at() throws on kNone, since -1 becomes a huge index.
  const auto& section = data_.roads.at(static_cast<std::size_t>(road)).section;
  return data_.speedClasses.at(static_cast<std::size_t>(section.speedClass));
}

const Road& MapModel::roadOf(const Lane& lane) const {
  // Goes from lane to segment to road unchecked, so the lane must belong to this model.
  return data_
      .roads[static_cast<std::size_t>(data_.segments[static_cast<std::size_t>(lane.segment)].road)];
}

const CrossSection& MapModel::sectionOf(const Lane& lane) const {
  return roadOf(lane).section;
}

}  // namespace game::map
