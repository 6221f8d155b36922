// The school, the fire house and the works: one big building each, set on its street, with the
// yard, tower, tanks and fences that let a player tell them apart at a glance.
#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_builder.h"
#include "scenes/town/building_kinds.h"
#include "scenes/town/texture_paint.h"
#include "scenes/town/town_shapes.h"

namespace scenes::town {

namespace {

// The longest street edge of a block, or null when none faces a street.
const BlockEdge* mainEdge(const Block& block) {
  // On equal lengths the first edge wins. The result points into the block's own list, so it is
  // good only as long as the block.
  const BlockEdge* best = nullptr;
  for (const BlockEdge& e : block.edges()) {
    if (e.facesStreet && (!best || e.length > best->length)) {
      best = &e;
    }
  }
  return best;
}

// `foot` is used as given, with no ground lookup, so the caller supplies the height. The 9 m pole
// is placed by its middle, 4.5 m up.
void flagPole(BuildingSink& sink, const glm::vec3& foot) {
  engine::MeshBuilder pole;
  pole.setTransform(glm::translate(glm::mat4(1), foot + glm::vec3(0, 4.5f, 0)));
  pole.cylinder(0.06f, 9.0f, 6);
  engine::Mesh metal = pole.mesh();
  engine::Mesh flag;
  solidBox(flag, foot + glm::vec3(0.8f, 8.3f, 0), {1.5f, 0.9f, 0.03f}, 0, {0.85f, 0.15f, 0.2f, 1});
  sink.add(foot, Slot::Metal, Layer::Detail, metal);
  sink.add(foot, Slot::Trim, Layer::Detail, flag);
}

void fenceAlong(BuildingSink& sink, const BlockEdge& e, float inset, float height,
                const glm::vec4& colour) {
  engine::Mesh fence;
  const glm::vec2 mid = (e.a + e.b) * 0.5f + e.inward * inset;
  // Turns the box's z axis, which carries the length, along the edge: an edge running along +x
  // gives 90 degrees.
  const float yaw = glm::degrees(std::atan2(e.along.x, e.along.y));
  const glm::vec3 c{mid.x, sink.kit.groundAt(mid) + height / 2, mid.y};
  // The inset is taken off both ends as well, so fences of neighbouring edges don't run past each
  // other at a square corner: a 60 m edge inset by 1 m gets 58 m. The run is one level box, set by
  // the ground at its middle.
  solidBox(fence, c, {0.06f, height, e.length - 2 * inset}, yaw, colour);
  sink.add(c, Slot::Metal, Layer::Detail, fence);
}

}  // namespace

void school(BuildingSink& sink, Block& block, unsigned seed) {
  const BlockEdge* edge = mainEdge(block);
  if (!edge) {
    return;
  }
  // A long two-storey brick front and a wing behind it make an L round the playground.
  const float width = std::min(edge->length - 16, 56.0f);
  const Footprint front = Block::facing(*edge, edge->length / 2, width, 14, 8);
  TowerLook look;
  look.walls = Slot::BrickWall;
  look.storeys = 2;
  look.trimTint = {0.95f, 0.93f, 0.86f, 1};
  // The claim comes first so that nothing is drawn or made solid on refused ground. A refusal
  // drops only this building; the court, flag and fences still follow.
  if (block.claim(front)) {
    tower(sink, front, look);
  }
  Footprint wing = front;
  wing.width = 14;
  wing.depth = 26;
  const glm::vec3 wingCentre = front.at(-width / 2 + 7, -7 - 13, 0);
  wing.base = wingCentre;
  if (block.claim(wing)) {
    tower(sink, wing, look);
  }
  // The playground: a paved court behind the front, fenced on its open sides.
  engine::Mesh court;
  // The court is 22 m deep and centred 23 m behind the middle of the front, so it starts 5 m
  // behind the back wall.
  const glm::vec3 courtCentre = front.at(8, -7 - 16, 0);
  // `front` still has its base at height 0, because `tower` raised only its own copy; that is why
  // the ground height is added here.
  solidBox(court, courtCentre + glm::vec3(0, sink.kit.groundAt({courtCentre.x, courtCentre.z}), 0),
           {26, 0.06f, 22}, front.yawDegrees(), {0.86f, 0.80f, 0.72f, 1});
  sink.add(courtCentre, Slot::Pavement, Layer::Detail, court);
  flagPole(sink, front.at(width / 2 - 4, 7 + 4, sink.kit.groundAt({front.base.x, front.base.z})));
  // Every edge is fenced, whether or not it faces a street.
  for (const BlockEdge& e : block.edges()) {
    fenceAlong(sink, e, 1.0f, 1.6f, {0.20f, 0.45f, 0.25f, 1});
  }
  // Runs after the claims so that planting can be tested against the plots already taken.
  park(sink, block, seed, false);
}

void fireHouse(BuildingSink& sink, Block& block, unsigned seed) {
  const BlockEdge* edge = mainEdge(block);
  if (!edge) {
    return;
  }
  // Three engine bays on the street, a crew floor above and a hose tower at the side.
  Footprint hall = Block::facing(*edge, edge->length / 2, 18, 20, 9);
  // Done before anything is derived from the hall: the hose tower, the apron and the flag pole all
  // take their height from its base.
  sink.standOnGround(hall);
  // Without room for the hall the whole block stays bare, planting included.
  if (!block.claim(hall)) {
    return;
  }
  const float top = 4.0f + kStoreyHeight;
  engine::Mesh walls, doors, roof, trim, apron;
  facadeWalls(walls, hall, 0, top, glm::vec4(1));
  // The doors fill the 4 m ground storey, and 6 m bays across the 18 m front make three.
  frontPanel(doors, hall, 0, 4.0f, 6.0f, glm::vec4(1));
  flatRoof(roof, hall, top, glm::vec4(1));
  parapet(trim, hall, top, 0.8f, 0.3f, {0.95f, 0.92f, 0.85f, 1});
  Footprint towerPrint = hall;
  towerPrint.width = 4.5f;
  towerPrint.depth = 4.5f;
  // The tower's centre is 11.4 m left of the hall's middle. With half widths of 9 and 2.25 m that
  // leaves a 15 cm slit, so the walls don't share a plane.
  towerPrint.base = hall.at(-hall.width / 2 - 2.4f, -hall.depth / 2 + 3, 0);
  // Goes into the same meshes as the hall, so the adds below carry both buildings; only the
  // colliders are separate.
  facadeWalls(walls, towerPrint, 0, 16.0f, glm::vec4(1));
  flatRoof(roof, towerPrint, 16.0f, glm::vec4(1));
  parapet(trim, towerPrint, 16.0f, 0.8f, 0.25f, {0.95f, 0.92f, 0.85f, 1});
  // The concrete apron the engines roll out over.
  solidBox(apron, hall.at(0, hall.depth / 2 + 4.5f, 0.3f), {hall.width, 0.08f, 9.0f},
           hall.yawDegrees(), {0.85f, 0.84f, 0.80f, 1});
  sink.add(hall.base, Slot::BrickWall, Layer::Structures, walls);
  sink.add(hall.base, Slot::GarageDoors, Layer::Structures, doors);
  sink.add(hall.base, Slot::FlatRoof, Layer::Structures, roof);
  sink.add(hall.base, Slot::Trim, Layer::Structures, trim);
  sink.add(hall.base, Slot::Concrete, Layer::Detail, apron);
  sink.solid(hall, top + 0.8f);
  sink.solid(towerPrint, 16.8f);
  block.claim(towerPrint);
  flagPole(sink, hall.at(hall.width / 2 + 3, hall.depth / 2 + 2, 0));
  park(sink, block, seed, false);
}

void works(BuildingSink& sink, Block& block, unsigned seed) {
  // Counts every attempt, refused ones too, and runs on across edges, so each plot draws its own
  // numbers. The offsets added to `seed` keep width, depth, height, colour and the choice of stack
  // or tanks independent of one another.
  unsigned n = 0;
  const glm::vec3 kSheds[] = {
      {0.80f, 0.84f, 0.88f}, {0.88f, 0.86f, 0.78f}, {0.74f, 0.82f, 0.78f}, {0.86f, 0.80f, 0.74f}};
  for (const BlockEdge& edge : block.edges()) {
    if (!edge.facesStreet) {
      continue;
    }
    float at = 4;
    // Starts 4 m in and opens no plot within the last 24 m. On a 60 m edge a 28 m shed is centred
    // at 18 m, the next would start at 38, past the limit of 36, and the row ends.
    while (at < edge.length - 24) {
      ++n;
      const float width = 22 + 12 * hashUnit(seed, n);
      const float depth = 22 + 10 * hashUnit(seed + 1, n);
      Footprint f = Block::facing(edge, at + width / 2, width, depth, 6);
      // Advances before the claim is tried, so a refused plot is stepped over and the loop always
      // moves on.
      at += width + 6;
      if (!block.claim(f, 2.0f)) {
        continue;
      }
      sink.standOnGround(f);
      const float eaves = 7.0f + 3.0f * hashUnit(seed + 2, n);
      const glm::vec4 colour = tint(kSheds, std::size(kSheds), seed + 3, n);
      engine::Mesh walls, roof, gables;
      Footprint turned = f;  // the ridge runs front to back, as sheds are built
      // Turning the front a quarter and swapping width with depth covers the same ground; only the
      // direction the roof is built along changes.
      turned.front = f.right();
      std::swap(turned.width, turned.depth);
      facadeWalls(walls, f, 0, eaves, colour);
      gableRoof(roof, gables, turned, eaves, 2.0f, 0.4f, colour);
      sink.add(f.base, Slot::ShedWall, Layer::Structures, walls);
      sink.add(f.base, Slot::FlatRoof, Layer::Structures, roof);
      sink.add(f.base, Slot::Trim, Layer::Structures, gables);
      sink.solid(f, eaves + 2);
      // A stack or a pair of tanks behind the shed.
      engine::Mesh metal;
      engine::MeshBuilder b;
      // Centred 5 m behind the back wall, a quarter of the width off the middle, and level with
      // the shed's base, which is already settled.
      const glm::vec3 back = f.at(-width / 4, -depth / 2 - 5, 0);
      if (hashUnit(seed + 4, n) < 0.5f) {
        b.setTransform(glm::translate(glm::mat4(1), back + glm::vec3(0, 9, 0)));
        b.cylinder(0.9f, 18, 10);
        sink.solid(back + glm::vec3(0, 9, 0), {1.8f, 18, 1.8f}, 0, true);
      } else {
        // The tanks are 5.6 m across, so a 6.5 m spacing leaves 0.9 m between them. The second is
        // offset along the shed's right so the pair stays parallel to its back wall.
        for (const float side : {0.0f, 6.5f}) {
          const glm::vec3 c = back + glm::vec3(f.right().x, 0, f.right().y) * side;
          b.setTransform(glm::translate(glm::mat4(1), c + glm::vec3(0, 4, 0)));
          b.cylinder(2.8f, 8, 14);
          sink.solid(c + glm::vec3(0, 4, 0), {5.6f, 8, 5.6f}, 0, true);
        }
      }
      merge(metal, b.mesh(), {0.78f, 0.78f, 0.76f, 1});
      // Filed under its own position, as the stack or tanks may fall in a different tile from the
      // shed.
      sink.add(back, Slot::Metal, Layer::Structures, metal);
    }
    // One fence per street edge, put up even when no shed found room there.
    fenceAlong(sink, edge, 1.0f, 2.0f, {0.55f, 0.58f, 0.60f, 1});
  }
}

}  // namespace scenes::town
