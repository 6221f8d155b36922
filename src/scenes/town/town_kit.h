#pragma once
// Everything the town scenes draw and collide with, derived once per run from the map model:
// meshes per tile, layer and slot; collider data; lamp, signal and sign placements. Building a
// scene only makes objects that point at these shared pieces.
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/image.h"
#include "game/map/map_model.h"
#include "scenes/town/height_field.h"
#include "scenes/town/limit_signs.h"
#include "scenes/town/sign_atlas.h"
#include "scenes/town/tile_meshes.h"

namespace scenes::town {

// Metres a side: big enough that a street view is a few dozen draws, small enough to cull.
inline constexpr float kTileSize = 200.0f;
// Metres from the viewer to the distant ring as it is built; drawn, it is scaled to sit just
// inside the camera's far plane, so it always closes the view and never clips.
inline constexpr float kHorizonRadius = 220.0f;

// A solid box: a building, a wall, a tree trunk, a pole.
struct Solid {
  glm::vec3 centre{0};
  glm::vec3 size{1};
  float yaw = 0;          // degrees
  bool obstacle = false;  // tall enough to duck the chase camera behind
};

// The open ground is a grid of square cells this many metres a side.
inline constexpr float kTerrainCell = 8.0f;

// A tunnel's tube: its roof stands this high over the road and is this thick (metres). The
// ground over the tube is opened only where it lies lower than the roof, and never more than
// kTunnelCutReach metres beside the tube; each mouth has a porch of kTunnelPorch metres, so the
// headwall stands in front of every opened cell.
inline constexpr float kTunnelHeight = 7.5f;  // tall enough for the chase view
inline constexpr float kTunnelRoof = 0.8f;
inline constexpr float kTunnelCutReach = 1.5f * kTerrainCell;
inline constexpr float kTunnelPorch = kTerrainCell / 2;

struct LampSpot {
  glm::vec3 position{0};
  glm::vec3 target{0};  // the point on the road it shines at
};

struct SignalArm {
  std::string road;
  engine::MeshPtr red, amber, green;  // lit lenses of every head facing this arm, world space
};

struct SignalSite {
  std::string junction;
  glm::vec3 centre{0};
  std::vector<SignalArm> arms;  // as the map lists the junction's arms
  std::vector<std::vector<int>> phaseArms;
  std::vector<float> phaseSeconds;
  float amber = 3;
  float allRed = 1;
  float offset = 0;
};

struct StreetCollider {
  glm::ivec2 tile{0};
  std::shared_ptr<const engine::TriangleMesh> mesh;
};

struct TownKit {
  explicit TownKit(game::map::MapModel model) : map(std::move(model)) {}

  game::map::MapModel map;
  glm::vec2 min{0}, max{0};  // the drivable town, x and z
  std::vector<TileMesh> tiles;
  std::vector<StreetCollider> streets;  // asphalt, kerbs and pavements: tagged as street
  std::vector<StreetCollider> ground;   // open ground, banks and hills
  std::vector<Solid> solids;
  std::vector<LampSpot> lamps;
  std::vector<SignalSite> signals;
  std::vector<LimitSign> limitSigns;  // drawn apart from the tiles, see limit_signs.h
  std::vector<LimitTile> limitTiles;
  SignAtlas atlas;
  std::vector<TilePart> horizon;          // the distant ring, drawn around the camera
  HeightField heights;                    // the open ground; roads keep their own heights
  std::vector<glm::vec3> tunnelOpenings;  // the ground cells opened over a tube, four corners each

  float groundAt(const glm::vec2& p) const { return heights.at(p); }
};

// Loads and builds the town of `assetRoot` on first use; later calls return the same kit.
const TownKit& townKit(const std::filesystem::path& assetRoot);

}  // namespace scenes::town
