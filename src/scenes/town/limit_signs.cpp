/*
 * Hides the town's speed limit signs wherever the running level sets its own limit, and rebuilds
 * what is drawn there. Signs are first grouped and merged by tile; when the game manager changes,
 * the signs' watch points are tested against the level's limit zones, and just the tiles with a
 * hidden sign are merged again. Plain indices tie the data together: a sign number indexes both
 * kit.limitSigns and the hidden flags, and renderer t draws kit.limitTiles[t], so neither list may
 * be reordered after grouping.
 */
#include "scenes/town/limit_signs.h"

#include <algorithm>
#include <map>

#include "game/level/game_manager.h"
#include "game/levels/current_level.h"
#include "scenes/town/town_kit.h"
#include "scenes/town/town_palette.h"
#include "scenes/town/town_shapes.h"

namespace scenes::town {

namespace {

constexpr float kInside = 0.5f;  // m of slack round a zone's box

// The zone kinds that set an upper limit on the road they cover.
bool setsLimit(const game::levels::PlacedZone& zone) {
  static const char* const kKinds[] = {"speed_limit", "speed_camera", "bridge_limit",
                                       "day_night_limit", "speed_window"};
  return zone.kind != nullptr && std::any_of(std::begin(kKinds), std::end(kKinds),
                                             [&](auto k) { return zone.kind->name == k; });
}

// Tested in plan: p.y is ignored, so a box covers the road at its spot at whatever height.
bool inside(const game::levels::Volume& v, const glm::vec3& p) {
  const float yaw = glm::radians(v.heading);
  const glm::vec2 d{p.x - v.base.x, p.z - v.base.z};
  // Heading 0 faces +z; x is across, z along.
  const float along = d.x * std::sin(yaw) + d.y * std::cos(yaw);
  // At heading 90, a point 10 m toward +x from the base gives along = 10 and across = 0.
  const float across = d.x * std::cos(yaw) - d.y * std::sin(yaw);
  return std::abs(across) <= v.size.x / 2 + kInside && std::abs(along) <= v.size.z / 2 + kInside;
}

// The boxes over which a zone's limit holds. A limit at a gate (a speed camera) is read from its
// sign onward, so it also speaks for the road just past the gate.
std::vector<game::levels::Volume> limitBoxes(const game::levels::PlacedZone& zone) {
  std::vector<game::levels::Volume> boxes = zone.volumes;
  const auto heading = zone.line.line.find("_heading");
  if (heading == zone.line.line.end() || !heading->is_number()) {
    return boxes;
  }
  const float travel = glm::radians(heading->get<float>());
  for (auto& box : boxes) {
    // Size reaches equally to both sides of base, so moving base half the reach forward keeps the
    // near end in place. Where box and travel share a heading, a 10 m box from -5 to 5 then spans
    // -5 to 45.
    box.base += glm::vec3(std::sin(travel), 0, std::cos(travel)) * (kLimitReach / 2);
    box.size.z += kLimitReach;
  }
  return boxes;
}

}  // namespace

std::vector<TilePart> mergeLimitSigns(const TownKit& kit, const std::vector<int>& signs,
                                      const std::vector<bool>& hidden) {
  std::map<Slot, engine::Mesh> bySlot;
  for (const int i : signs) {
    // Flags go by sign number in the kit, not by position in `signs`.
    if (hidden[static_cast<std::size_t>(i)]) {
      continue;
    }
    for (const TilePart& part : kit.limitSigns[static_cast<std::size_t>(i)].parts) {
      merge(bySlot[part.slot], *part.mesh);
    }
  }
  std::vector<TilePart> parts;
  for (auto& [slot, mesh] : bySlot) {
    mesh.recalculateBounds();
    parts.push_back({slot, std::make_shared<engine::Mesh>(std::move(mesh))});
  }
  return parts;
}

// Call once, after the last sign is in the kit: it appends to limitTiles, so a second call would
// add the groups again.
void groupLimitSigns(TownKit& kit) {
  std::map<std::pair<int, int>, std::vector<int>> byTile;
  for (std::size_t i = 0; i < kit.limitSigns.size(); ++i) {
    const glm::ivec2 t = kit.limitSigns[i].tile;
    byTile[{t.x, t.y}].push_back(static_cast<int>(i));
  }
  const std::vector<bool> none(kit.limitSigns.size(), false);
  for (auto& [tile, signs] : byTile) {
    LimitTile group{{tile.first, tile.second}, signs, {}};
    group.parts = mergeLimitSigns(kit, signs, none);
    kit.limitTiles.push_back(std::move(group));
  }
}

std::vector<bool> contradictedSigns(const TownKit& kit, const game::levels::LevelLayout* level) {
  std::vector<bool> hidden(kit.limitSigns.size(), false);
  if (level == nullptr) {
    return hidden;
  }
  for (const auto& zone : level->zones) {
    if (!setsLimit(zone)) {
      continue;
    }
    const auto boxes = limitBoxes(zone);
    for (std::size_t i = 0; i < kit.limitSigns.size(); ++i) {
      // One watch point in one box is enough to hide the sign.
      for (const glm::vec3& p : kit.limitSigns[i].watch) {
        const auto in = [&p](const game::levels::Volume& v) { return inside(v, p); };
        if (!hidden[i] && std::any_of(boxes.begin(), boxes.end(), in)) {
          hidden[i] = true;
        }
      }
    }
  }
  return hidden;
}

void LevelLimitSigns::update() {
  if (level_.get() != game::GameManager::gameManager) {
    apply();
  }
}

void LevelLimitSigns::apply() {
  // Recorded before the pointers are checked, so kit and palette must be set by start(); update()
  // will not call apply() again until the manager changes.
  level_ = game::GameManager::gameManager;
  if (kit == nullptr || palette == nullptr) {
    return;
  }
  // Only a running level speaks for the roads; the last level's record outlives its scene.
  const auto* level = level_ ? game::levels::currentLevel() : nullptr;
  const std::vector<bool> hidden = contradictedSigns(*kit, level);
  for (std::size_t t = 0; t < tiles.size() && t < kit->limitTiles.size(); ++t) {
    engine::MeshRenderer* renderer = tiles[t].get();
    if (renderer == nullptr) {
      continue;
    }
    const LimitTile& group = kit->limitTiles[t];
    const bool any = std::any_of(group.signs.begin(), group.signs.end(),
                                 [&](int i) { return hidden[static_cast<std::size_t>(i)]; });
    // A tile with no hidden sign goes back to its full merge, which also restores signs an earlier
    // level took down.
    const auto parts = any ? mergeLimitSigns(*kit, group.signs, hidden) : group.parts;
    renderer->parts.clear();
    for (const TilePart& part : parts) {
      renderer->add(part.mesh, (*palette)[part.slot]);
    }
  }
}

}  // namespace scenes::town
