#include "scenes/town/town_kit.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <future>
#include <map>
#include <mutex>

#include "platform/memory_release.h"
#include "scenes/town/sign_atlas.h"
#include "scenes/town/sign_catalogue.h"
#include "scenes/town/town_build.h"

namespace scenes::town {

namespace {

constexpr float kEdgeMargin = 30.0f;  // metres of ground between the outermost road and the rim

void findBounds(TownKit& kit) {
  glm::vec2 lo{1e9f}, hi{-1e9f};
  for (const auto& road : kit.map.roads()) {
    for (const glm::vec3& p : road.centre.points()) {
      lo = glm::min(lo, glm::vec2(p.x, p.z));
      hi = glm::max(hi, glm::vec2(p.x, p.z));
    }
  }
  for (const auto& area : kit.map.areas()) {
    for (const glm::vec2& p : area.outline) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
  }
  kit.min = lo - glm::vec2(kEdgeMargin);
  kit.max = hi + glm::vec2(kEdgeMargin);
}

std::unique_ptr<TownKit> buildKit(const std::filesystem::path& assetRoot) {
  const auto began = std::chrono::steady_clock::now();
  auto kit = std::make_unique<TownKit>(
      game::map::MapModel::load(assetRoot / game::map::MapModel::kTownFile));
  findBounds(*kit);
  // The sign faces take a third of the build and share nothing with the ground and the
  // buildings, so they are drawn on their own thread meanwhile; the signs are placed after.
  std::future<SignAtlas> atlas =
      std::async(std::launch::async, [&assetRoot, streets = streetNames(kit->map)] {
        return buildSignAtlas(assetRoot, streets, signPanels());
      });
  TileMeshes tiles(kTileSize);
  addRoadSurfaces(*kit, tiles);
  addTerrain(*kit, tiles);
  addBuildings(*kit, tiles);
  kit->atlas = atlas.get();
  addStreetFurniture(*kit, tiles);
  addJunctionSigns(*kit, tiles);
  addSignals(*kit, tiles);
  addFeatures(*kit, tiles);
  addHorizon(*kit);
  kit->tiles = tiles.build();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - began)
                      .count();
  int perLayer[4] = {};
  for (const TileMesh& tile : kit->tiles) {
    perLayer[static_cast<int>(tile.layer)] += tile.triangles();
  }
  spdlog::info(
      "town built from the map in {} ms: {} tile meshes, {} solids, {} lamps; triangles: "
      "ground {}, structures {}, detail {}, trees {}",
      ms, kit->tiles.size(), kit->solids.size(), kit->lamps.size(), perLayer[0], perLayer[1],
      perLayer[2], perLayer[3]);
  return kit;
}

}  // namespace

const TownKit& townKit(const std::filesystem::path& assetRoot) {
  static std::mutex guard;
  static std::map<std::filesystem::path, std::unique_ptr<TownKit>> kits;
  std::lock_guard lock(guard);
  auto& kit = kits[assetRoot];
  if (!kit) {
    kit = buildKit(assetRoot);
    // The build's scratch (every tile's builders, the sign pictures) is freed by now; some 20 MB
    // of pages the allocator would keep go back to the system.
    platform::returnFreedMemory();
  }
  return *kit;
}

}  // namespace scenes::town
