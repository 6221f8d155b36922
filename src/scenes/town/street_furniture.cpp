// Along every street: lamp posts on alternate sides, and trees on the grass verges between them.
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_builder.h"
#include "game/map/road_geometry.h"
#include "scenes/town/building_kinds.h"
#include "scenes/town/texture_paint.h"
#include "scenes/town/town_build.h"
#include "scenes/town/town_shapes.h"

namespace scenes::town {

namespace {

constexpr float kLampSpacing = 34.0f;  // metres between lamps on one side
constexpr float kLampHeight = 7.5f;
constexpr float kLampReach = 1.8f;  // the arm out over the road
// Metres kept free of lamps and trees beyond the mouth at each end of a segment.
constexpr float kMouthClear = 5.0f;
constexpr float kVergeTree = 1.0f;  // verges at least this wide take trees

// Adds the post's meshes and collider and also records its light in kit.lamps. The ground light
// map is baked from that list on first use and then kept, so lamps must be placed before it is
// asked for. toRoad must be of unit length, as the arm and head are set out along it.
void lampPost(BuildingSink& sink, const glm::vec3& foot, const glm::vec2& toRoad) {
  const glm::vec3 inward(toRoad.x, 0, toRoad.y);
  engine::MeshBuilder metal;
  metal.setColor({0.30f, 0.33f, 0.36f, 1});
  metal.setTransform(glm::translate(glm::mat4(1), foot + glm::vec3(0, kLampHeight / 2, 0)));
  metal.cylinder(0.09f, kLampHeight, 6, false);
  // Turns a box's +z towards the road: toRoad (1, 0) gives 90 degrees, which swings +z onto +x.
  // The arm and head are longest along z.
  const float yaw = glm::degrees(std::atan2(toRoad.x, toRoad.y));
  const glm::vec3 armMiddle =
      foot + glm::vec3(0, kLampHeight - 0.1f, 0) + inward * (kLampReach / 2);
  metal.setTransform(
      glm::rotate(glm::translate(glm::mat4(1), armMiddle), glm::radians(yaw), glm::vec3(0, 1, 0)));
  metal.box({0.1f, 0.1f, kLampReach});
  const glm::vec3 head = foot + glm::vec3(0, kLampHeight - 0.25f, 0) + inward * kLampReach;
  metal.setTransform(
      glm::rotate(glm::translate(glm::mat4(1), head), glm::radians(yaw), glm::vec3(0, 1, 0)));
  metal.box({0.42f, 0.18f, 0.75f});
  engine::MeshBuilder glass;
  // The glass reaches 0.125 m below the head's centre and the head only 0.09 m, so the pane shows
  // underneath.
  glass.setTransform(glm::rotate(glm::translate(glm::mat4(1), head - glm::vec3(0, 0.1f, 0)),
                                 glm::radians(yaw), glm::vec3(0, 1, 0)));
  glass.box({0.34f, 0.05f, 0.62f});
  sink.add(foot, Slot::Metal, Layer::Detail, metal.mesh());
  sink.add(foot, Slot::LampGlass, Layer::Detail, glass.mesh());
  // The target lies 4.3 m from the post and 0.05 m above its foot. Its height also serves as the
  // lamp's ground height in the light bake.
  const glm::vec3 target = head + inward * 2.5f - glm::vec3(0, kLampHeight - 0.3f, 0);
  // The light starts below the glass.
  sink.kit.lamps.push_back({head - glm::vec3(0, 0.2f, 0), target});
  sink.solid(foot + glm::vec3(0, 1.5f, 0), {0.25f, 3.0f, 0.25f}, 0, false);
}

void alongSegment(BuildingSink& sink, const game::map::Segment& seg,
                  const game::map::CrossSection& s, unsigned seed) {
  if (s.kerb <= 0 || s.pavement <= 0) {
    return;  // yards and car-park aisles carry no street lamps
  }
  // Distances run along the segment's centre line. A length of 80 with mouths of 8 gives 13 to 67:
  // lamps at 13 and 47 on the right, 30 and 64 on the left. On a segment too short for both
  // clearances, to falls below from and nothing is placed.
  const float from = seg.startMouth + kMouthClear;
  const float to = seg.centre.length() - seg.endMouth - kMouthClear;
  unsigned n = 0;
  for (int side = 0; side < 2; ++side) {
    const float sign = side == 0 ? 1.0f : -1.0f;
    const float kerbFace = side == 0 ? s.halfWidthRight() : s.halfWidthLeft();
    const float lampAt = kerbFace + s.kerb + 0.35f;
    const float treeAt = kerbFace + s.kerb + s.verge / 2;
    // Lamps stagger from side to side so the pools alternate down the street.
    const float start = from + (side == 0 ? 0.0f : kLampSpacing / 2);
    for (float at = start; at <= to; at += kLampSpacing) {
      // Counts lamps over both sides, whether or not a tree follows, so each tree slot has its own
      // number for the hash.
      ++n;
      const glm::vec3 p = seg.centre.offsetPointAt(at, sign * lampAt);
      const glm::vec2 dir = seg.centre.directionAt(at);
      const glm::vec2 toRoad = sign > 0 ? game::map::leftOf(dir) : game::map::rightOf(dir);
      lampPost(sink, p + glm::vec3(0, game::map::kKerbHeight, 0), toRoad);
      // Half a spacing on, a tree stands midway between two lamps of its side: 30 for lamps at 13
      // and 47.
      const float treeAlong = at + kLampSpacing / 2;
      if (s.verge >= kVergeTree && treeAlong <= to && hashUnit(seed, n) < 0.85f) {
        const glm::vec3 t = seg.centre.offsetPointAt(treeAlong, sign * treeAt);
        sink.treeAt(t + glm::vec3(0, game::map::kKerbHeight, 0),
                    6.5f + 2.5f * hashUnit(seed + 1, n), seed + n);
      }
    }
  }
}

}  // namespace

void addStreetFurniture(TownKit& kit, TileMeshes& tiles) {
  BuildingSink sink{kit, tiles};
  // The seed steps on for each segment, even one that takes no lamps, so adding a segment in the
  // middle of the map's list changes the trees of those after it.
  unsigned seed = 17;
  for (const auto& seg : kit.map.segments()) {
    const auto& road = kit.map.roads()[static_cast<std::size_t>(seg.road)];
    alongSegment(sink, seg, road.section, seed);
    seed += 101;
  }
}

}  // namespace scenes::town
