#pragma once
// A level file set out on the town map: the planned route, where the car starts, each spot's
// trigger volume and each zone's volumes, signs and paint, in world space. Everything the scene
// builder puts down, and what the test driver may read, without any scene object.
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "game/levels/level_file.h"
#include "game/levels/zone_kinds.h"
#include "game/map/map_model.h"
#include "game/map/route.h"

namespace game::levels {

// A box on the ground: centre at its base, turned by `heading` (degrees, 0 faces +z).
struct Volume {
  glm::vec3 base{0};
  float heading = 0;
  glm::vec3 size{1};  // across, up, along
};

struct SignPost {
  glm::vec3 base{0};  // where the pole stands
  float facing = 0;   // heading the sign's face looks toward (against the traffic it speaks to)
  std::string picture;
};

struct PaintLine {
  std::vector<glm::vec3> path;
  Paint paint = Paint::None;
  float width = 0;  // m across for an area (hatching); 0 for a line
};

struct PlacedSpot {
  SpotLine line;
  glm::vec3 position{0};
  float heading = 0;   // the way a car faces when it is done there (bays: the bay's heading)
  glm::vec3 size{1};   // across, up, along
  int routePoint = 0;  // index of the route point nearest the spot
};

struct PlacedZone {
  RuleLine line;
  const ZoneKind* kind = nullptr;
  std::vector<Volume> volumes;
  std::vector<SignPost> signs;
  std::vector<PaintLine> paint;
};

struct LevelLayout {
  LevelFile file;
  map::Route route;
  glm::vec3 start{0};
  float startHeading = 0;
  std::vector<PlacedSpot> spots;
  std::vector<PlacedZone> zones;
};

// Plans the route and places every spot and zone; a LevelError names what cannot be placed.
LevelLayout layOut(const LevelFile& file, const map::MapModel& map);

}  // namespace game::levels
