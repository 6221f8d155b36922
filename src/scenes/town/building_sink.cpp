/*
 * Sorts finished geometry into the town's tiles by place, slot and layer, and gathers box
 * colliders in the kit's list. Trees and towers are built here from those same calls: each fills
 * local meshes, adds them to the tiles and then registers a collider. A tower first settles its
 * footprint on the terrain, because its walls, roof and collider are all measured from that base.
 */
#include <algorithm>
#include <cmath>

#include "scenes/town/building_kinds.h"
#include "scenes/town/texture_paint.h"
#include "scenes/town/town_shapes.h"

namespace scenes::town {

namespace {

constexpr float kShopStorey = 4.0f;  // metres: the shop-front picture is 4 m tall
constexpr float kShopBay = 8.0f;     // metres: one shop front
constexpr float kParapet = 0.7f;
constexpr float kParapetThick = 0.3f;
constexpr float kTrunkCollider = 0.35f;  // metres a side

}  // namespace

void BuildingSink::add(const glm::vec3& where, Slot slot, Layer layer, const engine::Mesh& mesh) {
  // Callers can pass every mesh they declared: `tower` leaves `fronts` and `awning` empty when the
  // look doesn't ask for them, and no tile is requested for those.
  if (!mesh.indices.empty()) {
    tiles.at(where, slot, layer).append(mesh);
  }
}

void BuildingSink::addFar(const glm::vec3& where, Slot slot, Layer layer,
                          const engine::Mesh& mesh) {
  if (!mesh.indices.empty()) {
    tiles.farAt(where, slot, layer).append(mesh);
  }
}

void BuildingSink::solid(const Footprint& f, float height, bool obstacle) {
  // A footprint's base is at the foot of the walls while a collider is placed by its centre, hence
  // the lift of half the height.
  solid(f.base + glm::vec3(0, height / 2, 0), {f.width, height, f.depth}, f.yawDegrees(), obstacle);
}

void BuildingSink::solid(const glm::vec3& centre, const glm::vec3& size, float yaw, bool obstacle) {
  kit.solids.push_back({centre, size, yaw, obstacle});
}

void BuildingSink::tree(const glm::vec2& p, float height, unsigned seed) {
  treeAt({p.x, kit.groundAt(p), p.y}, height, seed);
}

void BuildingSink::treeAt(const glm::vec3& foot, float height, unsigned seed) {
  engine::Mesh trunk, crown, farTrunk, farCrown;
  // The qualified name is needed: inside this class a plain `tree` finds the member function. Both
  // calls share one seed, so the far model is drawn from the same numbers as the near one.
  scenes::town::tree(trunk, crown, foot, height, seed);
  scenes::town::tree(farTrunk, farCrown, foot, height, seed, kFarTree);
  add(foot, Slot::Trunk, Layer::Trees, trunk);
  add(foot, Slot::Leaves, Layer::Trees, crown);
  addFar(foot, Slot::Trunk, Layer::Trees, farTrunk);
  addFar(foot, Slot::Leaves, Layer::Trees, farCrown);
  // The collider is 3 m tall whatever the tree's height, and its centre sits 1.5 m up so that it
  // starts at the foot.
  solid(foot + glm::vec3(0, 1.5f, 0), {kTrunkCollider, 3.0f, kTrunkCollider}, 0, false);
}

void BuildingSink::standOnGround(Footprint& f) const {
  float low = 1e9f;
  for (const float x : {-0.5f, 0.5f}) {
    for (const float z : {-0.5f, 0.5f}) {
      const glm::vec3 c = f.at(x * f.width, z * f.depth, 0);
      low = std::min(low, kit.groundAt({c.x, c.z}));
    }
  }
  // A plinth runs down into the ground on a slope, so sink the base a little.
  f.base.y = low - 0.3f;
}

glm::vec4 tint(const glm::vec3* choices, int count, unsigned seed, unsigned index) {
  // The clamp covers a hash that reaches 1: with four choices 0.6 picks index 2, while 1.0 would
  // give 4 and is held to 3. `count` must be at least 1.
  const int pick = std::min(count - 1, static_cast<int>(hashUnit(seed, index) * count));
  return glm::vec4(choices[pick], 1.0f);
}

// Takes the footprint by value, so the caller's copy keeps its old base height.
void tower(BuildingSink& sink, Footprint f, const TowerLook& look) {
  sink.standOnGround(f);
  const float groundStorey = look.shopFront ? kShopStorey : kStoreyHeight;
  // Only the ground storey changes height with a shop front; the storeys above it are all
  // `kStoreyHeight`.
  const float top = groundStorey + static_cast<float>(look.storeys - 1) * kStoreyHeight;
  engine::Mesh walls, fronts, roof, trim, awning;
  facadeWalls(walls, f, 0, top, look.wallTint);
  if (look.shopFront) {
    frontPanel(fronts, f, 0, kShopStorey, kShopBay, glm::vec4(1));
  }
  flatRoof(roof, f, top, glm::vec4(1));
  parapet(trim, f, top, kParapet, kParapetThick, look.trimTint);
  if (look.awning) {
    const float w = f.width / 2 - 0.4f;
    // Slopes from 3.6 m at the wall to 2.9 m at the outer edge, 1.8 m out. The inner edge stands 5
    // cm off the wall so the two surfaces don't coincide.
    const float d = f.depth / 2;
    constexpr float kReach = 1.8f;
    const glm::vec3 p[4] = {f.at(-w, d + kReach, 2.9f), f.at(w, d + kReach, 2.9f),
                            f.at(w, d + 0.05f, 3.6f), f.at(-w, d + 0.05f, 3.6f)};
    // About one repeat of the picture per 2 m, rounded so it ends on a whole repeat: a 9 m front
    // gets 5.
    const float u = std::round(f.width / 2);
    const glm::vec2 uv[4] = {{0, 1}, {u, 1}, {u, 0}, {0, 0}};
    addQuad(awning, p, uv, look.awningTint, glm::vec3(f.front.x, 1, f.front.y));
  }
  sink.add(f.base, look.walls, Layer::Structures, walls);
  sink.add(f.base, Slot::ShopFront, Layer::Structures, fronts);
  sink.add(f.base, Slot::FlatRoof, Layer::Structures, roof);
  sink.add(f.base, Slot::Trim, Layer::Structures, trim);
  sink.add(f.base, Slot::Awning, Layer::Detail, awning);
  sink.solid(f, top + kParapet);
}

}  // namespace scenes::town
