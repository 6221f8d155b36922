#pragma once
// The road surface of the town as plain triangle lists, one mesh per surface kind and tile, so
// drawing can cull by tile and give each kind its material, and physics can make colliders of
// the asphalt, kerbs and pavements. Nothing here knows the GPU.
//
// Triangles wind so that cross(b - a, c - a) points along their normal. Paint floats
// kPaintLift above the asphalt; kerbs, verges and pavements stand kKerbHeight above it, with a
// vertical face where they rise from the road and a grass bank behind, down under the open ground.
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "game/map/map_model.h"

namespace game::map {

enum class SurfaceKind {
  Asphalt,            // roads, junctions, car parks and the yard
  Kerb,               // the kerb's top and the face it rises by
  Pavement,           // walkways behind the kerb, and their outer face on a bridge or in a tunnel
  Verge,              // grass strips, parks and the banks behind the pavements
  PaintWhiteDashed,   // lane lines
  PaintWhiteSolid,    // edge lines beside parking and shoulders, solid lane lines
  PaintYellowSolid,   // double yellow centre lines and the edges of a median
  PaintYellowDashed,  // dashed centre lines
  StopLine,
  CrossingStripes,
  TurnArrow,
  BayLine,  // bay outlines and keep-clear boxes
};

inline constexpr float kKerbHeight = 0.15f;  // metres
inline constexpr float kPaintLift = 0.015f;  // metres above the asphalt

struct SurfaceMesh {
  SurfaceKind kind = SurfaceKind::Asphalt;
  glm::ivec2 tile{0};  // floor(x / tileSize), floor(z / tileSize)
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uvs;  // asphalt and grass: world metres / texture size; paint: 0-1 across
  std::vector<std::uint32_t> indices;
};

struct SurfaceOptions {
  float tileSize = 100.0f;  // metres
};

std::vector<SurfaceMesh> buildRoadSurfaces(const MapModel& map, const SurfaceOptions& options = {});

}  // namespace game::map
