// Add-ons behind the cab and under the body: beds, boxes and tippers with what they carry,
// fenders for cars whose wheels stand free, a monster truck's chassis, and the crazy ones.
#include <algorithm>
#include <cmath>

#include "scenes/models/car_body.h"
#include "scenes/models/car_extras_parts.h"

namespace scenes::models::extras {

namespace {

using game::CarModel;

constexpr float kPi = 3.14159265f;
constexpr float kWall = 0.05f;  // m, the walls of beds and tippers
constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kGravel{0.3f, 0.25f, 0.2f, 1.0f};
constexpr float kTipperGap = 0.25f;  // m between the cab and a tipper, where the stacks stand
constexpr glm::vec4 kSignBorder{0.1f, 0.1f, 0.12f, 1.0f};

// Both ends are z values with the car's nose towards +z, so front is the larger one and front -
// back is the cargo's length. halfWidth runs from the centre line to the outer face of the side
// walls.
struct Span {
  float front, back, halfWidth;
};

// Where the cargo stands: from the cab's back to the tail.
Span cargoSpan(const CarModel& model) {
  const game::CarBodyShape& body = model.body;
  float back = -body.length / 2 + 0.03f;
  // At least half a metre of cargo is kept even when cargoFront lies further back. A 5 m body has
  // its back at -2.47, so the front is never behind -1.97.
  float front = std::max(body.cargoFront, back + 0.5f);
  // The gap comes off after the minimum is applied, so the shortest tipper is 0.25 m long rather
  // than 0.5 m.
  if (body.cargo == "tipper") {
    front -= kTipperGap;
  }
  return {front, back, body.width / 2 - 0.01f};
}

// Four painted panels stand around a dark floor, all measured from the belt line. The end panels
// take the full width and overlap the side panels at the corners, so no slit opens there.
void bed(Builders& b, const CarModel& model, const Span& span) {
  const game::CarBodyShape& body = model.body;
  float deck = body.beltLine;
  float top = std::max(body.cargoHeight, deck + 0.1f);
  float length = span.front - span.back;
  float middle = (span.front + span.back) / 2;
  // The extra 0.04 m sinks the panels into the deck. With their centre at deck + rail / 2 - 0.04
  // they run from 4 cm under the deck up to exactly top.
  float rail = top - deck + 0.04f;
  for (float side : {1.0f, -1.0f}) {
    b.paint.setTransform(at({side * (span.halfWidth - kWall / 2), deck + rail / 2 - 0.04f, middle}))
        .bevelBox({kWall, rail, length}, 0.015f);
  }
  b.paint.setTransform(at({0, deck + rail / 2 - 0.04f, span.back + kWall / 2}))
      .bevelBox({2 * span.halfWidth, rail, kWall}, 0.015f);
  b.paint.setTransform(at({0, deck + rail / 2 - 0.04f, span.front - kWall / 2}))
      .bevelBox({2 * span.halfWidth, rail, kWall}, 0.015f);
  // The floor is a thin sheet whose upper face lies 1 cm over the deck, so the dark colour covers
  // the paint below. It is shortened by one wall thickness at each edge to end at the panels'
  // inner faces.
  b.dark.setTransform(at({0, deck + 0.005f, middle}))
      .box({2 * span.halfWidth - 2 * kWall, 0.01f, length - 2 * kWall});
}

void box(Builders& b, const CarModel& model, const Span& span) {
  const game::CarBodyShape& body = model.body;
  // The box starts 12 cm below the belt line so that it is rooted in the body, with no gap under
  // its bevelled lower edge.
  float bottom = body.beltLine - 0.12f;
  float top = std::max(body.cargoHeight, body.beltLine + 0.3f);
  float middle = (span.front + span.back) / 2;
  float length = span.front - span.back;
  b.paint.setTransform(at({0, (top + bottom) / 2, middle}))
      .bevelBox({2 * span.halfWidth, top - bottom, length}, 0.05f);
  // The cap is 3 cm thick but centred only 1 cm over the top, so it sinks 5 mm into the box and
  // shows 2.5 cm. ladder() rests its blocks at this height.
  b.trim.setTransform(at({0, top + 0.01f, middle}))
      .bevelBox({2 * span.halfWidth - 0.06f, 0.03f, length - 0.06f}, 0.01f);
}

// An open tub is built from a slab, four walls and a liner, then a canopy reaches forward from its
// front wall and a heap fills it. span.front already leaves the gap behind the cab, so parts ahead
// of it stand in that gap or over the cab.
void tipper(Builders& b, const CarModel& model, const Span& span) {
  const game::CarBodyShape& body = model.body;
  float floor = body.beltLine + 0.08f;
  // Walls are at least 0.3 m high whatever cargoHeight says. The heap is scaled from this height,
  // so it needs a positive value.
  float top = std::max(body.cargoHeight, floor + 0.3f);
  float middle = (span.front + span.back) / 2;
  float length = span.front - span.back;
  float height = top - floor;
  b.paint.setTransform(at({0, floor, middle})).box({2 * span.halfWidth, 0.1f, length});
  for (float side : {1.0f, -1.0f}) {
    b.paint.setTransform(at({side * (span.halfWidth - kWall / 2), floor + height / 2, middle}))
        .bevelBox({kWall, height, length}, 0.015f);
  }
  b.paint.setTransform(at({0, floor + height / 2, span.back + kWall / 2}))
      .bevelBox({2 * span.halfWidth, height, kWall}, 0.015f);
  b.paint.setTransform(at({0, floor + height / 2, span.front - kWall / 2}))
      .bevelBox({2 * span.halfWidth, height, kWall}, 0.015f);
  // The canopy that shields the cab, over its roof.
  float canopy = std::max(top, body.height + 0.06f);
  // The sheet runs from 2.5 cm behind the tub's front edge to 0.825 m ahead of it. After the 0.25
  // m gap, about 0.57 m is left to cover the cab.
  b.paint.setTransform(at({0, canopy, span.front + 0.4f})).box({2 * span.halfWidth, 0.05f, 0.85f});
  // A riser links the front wall to the canopy, with 2.5 cm of overlap at each end. If the walls
  // already reach the canopy's height it shrinks to a 5 cm strip.
  b.paint.setTransform(at({0, (top + canopy) / 2, span.front + kWall / 2}))
      .box({2 * span.halfWidth, canopy - top + 0.05f, kWall});
  // The slab's upper face is at floor + 0.05 and this liner starts at floor + 0.055, so the two
  // faces never share a plane.
  b.dark.setTransform(at({0, floor + 0.06f, middle}))
      .box({2 * span.halfWidth - 2 * kWall, 0.01f, length - 2 * kWall});
  // A heap of gravel, crowning above the walls.
  glm::mat4 heap = glm::scale(at({0, top - 0.05f, middle}),
                              {span.halfWidth * 0.9f, height * 0.45f, length * 0.42f});
  // A unit sphere squashed by the heap matrix gives the mound, with its lower half hidden in the
  // tub. For walls 1 m high the crown is 0.45 - 0.05 = 0.4 m above them.
  b.canvas.setColor(kGravel).setTransform(heap).sphere(1.0f, 16, 8);
  // A builder keeps its colour until the next setColor, so white is put back to keep the gravel's
  // tint off whatever is added to the canvas next.
  b.canvas.setColor(kWhite);
}

}  // namespace

// Dispatches on the kind by exact name. An empty or unknown kind adds nothing, so a model without
// cargo can pass through here.
void cargo(Builders& b, const CarModel& model) {
  const std::string& kind = model.body.cargo;
  Span span = cargoSpan(model);
  if (kind == "bed") {
    bed(b, model, span);
  } else if (kind == "box") {
    box(b, model, span);
  } else if (kind == "tipper") {
    tipper(b, model, span);
  }
}

void ladder(Builders& b, const CarModel& model) {
  Span span = cargoSpan(model);
  // The blocks below are centred 9 cm under the rails and 10 cm thick. They reach down to
  // cargoHeight + 0.02, just into the cap that box() lays on its top, and 5 mm up into the rails.
  float y = model.body.cargoHeight + 0.16f;
  float from = span.back + 0.1f;
  float to = span.front + 1.1f;  // it reaches out over the cab
  float middle = (from + to) / 2;
  for (float side : {1.0f, -1.0f}) {
    b.chrome.setTransform(at({side * 0.32f, y, middle})).box({0.05f, 0.09f, to - from});
  }
  // Rungs are spaced by a fixed step rather than a count, so a longer ladder gets more of them.
  // With rails from -2.4 to 1.6 they start at -2.25 and end at 1.27, twelve in all.
  for (float z = from + 0.15f; z < to - 0.1f; z += 0.32f) {
    b.chrome.setTransform(at({0, y, z})).box({0.64f, 0.03f, 0.03f});
  }
  for (float z : {from + 0.3f, span.front - 0.3f}) {
    b.trim.setTransform(at({0, y - 0.09f, z})).box({0.8f, 0.1f, 0.12f});
  }
}

// Roller shutters along both sides of a box, each with its slats.
void shutters(Builders& b, const CarModel& model) {
  Span span = cargoSpan(model);
  const game::CarBodyShape& body = model.body;
  float bottom = body.beltLine;
  float top = body.cargoHeight - 0.15f;
  const int doors = 3;
  float gap = 0.08f;
  // Three doors share what is left after four gaps, one at each end and one between neighbours. A
  // span of 3.32 m gives (3.32 - 0.32) / 3 = 1 m each, with centres 0.58, 1.66 and 2.74 m from the
  // back.
  float each = (span.front - span.back - gap * (doors + 1)) / doors;
  for (float side : {1.0f, -1.0f}) {
    // The door's inner face ends up 2.5 mm outside the box wall, which keeps the two from
    // flickering against each other.
    float x = side * (span.halfWidth + 0.01f);
    for (int d = 0; d < doors; ++d) {
      float z = span.back + gap + each / 2 + static_cast<float>(d) * (each + gap);
      b.chrome.setTransform(at({x, (top + bottom) / 2, z})).box({0.015f, top - bottom, each});
      for (float y = bottom + 0.12f; y < top - 0.05f; y += 0.12f) {
        // Multiplying by side pushes the slat outwards on both flanks, where it stands 3.5 mm
        // proud of the door.
        b.trim.setTransform(at({x + side * 0.008f, y, z})).box({0.006f, 0.012f, each});
      }
    }
  }
}

// The food truck's serving hatch on the kerb side, its striped awning and a sign on the roof.
void awning(Builders& b, const CarModel& model) {
  Span span = cargoSpan(model);
  const game::CarBodyShape& body = model.body;
  float middle = (span.front + span.back) / 2;
  float length = (span.front - span.back) * 0.7f;
  float x = span.halfWidth + 0.01f;
  float sill = body.beltLine + 0.25f;
  float head = body.cargoHeight - 0.35f;
  b.dark.setTransform(at({x, (sill + head) / 2, middle})).box({0.02f, head - sill, length});
  b.chrome.setTransform(at({x + 0.12f, sill, middle})).box({0.26f, 0.04f, length + 0.1f});
  const int stripes = 8;
  float stripe = (length + 0.2f) / stripes;
  for (int i = 0; i < stripes; ++i) {
    float z = middle - (length + 0.2f) / 2 + stripe * (static_cast<float>(i) + 0.5f);
    // The negative turn about z lowers the outer edge. The sheet's inner edge stays about 1 cm off
    // the hatch at head + 0.19, and its outer edge hangs to about head - 0.03.
    glm::mat4 sheet = glm::rotate(at({x + 0.3f, head + 0.08f, z}), -0.35f, {0, 0, 1});
    b.canvas.setColor(i % 2 == 0 ? glm::vec4(model.accent, 1.0f) : kWhite)
        .setTransform(sheet)
        .box({0.62f, 0.02f, stripe});
  }
  float signY = body.cargoHeight + 0.3f;
  // The sign is three boxes with one centre. Each smaller one is thicker across the car (0.08,
  // 0.1, 0.11 m), so border, panel and band all show from both sides without being placed twice.
  b.canvas.setColor(kSignBorder).setTransform(at({0, signY, middle})).box({0.08f, 0.52f, 1.9f});
  b.canvas.setColor(glm::vec4(model.accent, 1.0f))
      .setTransform(at({0, signY, middle}))
      .box({0.1f, 0.42f, 1.8f});
  b.canvas.setColor(kWhite).setTransform(at({0, signY, middle})).box({0.11f, 0.12f, 1.2f});
}

void exhaustStacks(Builders& b, const CarModel& model) {
  Span span = cargoSpan(model);
  const game::CarBodyShape& body = model.body;
  float bottom = body.beltLine - 0.2f;
  float top = body.height + 0.25f;
  for (float side : {1.0f, -1.0f}) {
    // With a radius of 6 cm, a stack fills 2 to 14 cm ahead of the cargo's front, inside the 25 cm
    // that cargoSpan() leaves for a tipper.
    b.chrome
        .setTransform(at({side * (span.halfWidth - 0.08f), (top + bottom) / 2, span.front + 0.08f}))
        .cylinder(0.06f, top - bottom, 14);
  }
}

// Mudguards that arch over each free-standing wheel and the running boards between them.
void fenders(Builders& b, const CarModel& model) {
  const game::CarWheelData& wheels = model.wheels;
  float centreY = axleHeight(model);
  float reach = wheels.radius + 0.08f;
  float width = wheels.width + 0.12f;
  const int steps = 14;
  for (float side : {1.0f, -1.0f}) {
    float x = side * wheels.halfTrack;
    for (float axle : {wheels.frontAxle, wheels.rearAxle}) {
      for (int i = 0; i < steps; ++i) {
        // The angle runs from the front of the wheel (0) over its top to the back (pi), and the
        // half step puts each piece in the middle of its share of the arc.
        float a = kPi * (static_cast<float>(i) + 0.5f) / steps;
        glm::vec3 place{x, centreY + reach * std::sin(a), axle + reach * std::cos(a)};
        glm::mat4 piece = glm::rotate(at(place), -(a - kPi / 2), {1, 0, 0});
        // Each flat piece lies along the arc's tangent and is 2 cm longer than its share, so
        // neighbours overlap and the bend shows no cracks. For a 0.35 m wheel that is 0.096 + 0.02
        // m.
        b.paint.setTransform(piece).bevelBox({width, 0.04f, reach * kPi / steps + 0.02f}, 0.012f);
      }
    }
    float from = wheels.rearAxle + reach;
    float to = wheels.frontAxle - reach;
    // The board is 2 cm longer at each end than the space between the mudguards, so it runs into
    // them. This expects the front axle at the larger z, with more than twice the reach between
    // the axles.
    b.trim.setTransform(at({x, centreY - 0.02f, (from + to) / 2}))
        .box({width, 0.04f, to - from + 0.04f});
    // The apron that joins the board to the body.
    float inner = x - side * width / 2;
    b.paint.setTransform(at({inner, centreY + 0.05f, (from + to) / 2}))
        .box({0.03f, 0.14f, to - from});
  }
}

void monsterChassis(Builders& b, const CarModel& model) {
  const game::CarWheelData& wheels = model.wheels;
  const game::CarBodyShape& body = model.body;
  float axle = axleHeight(model);
  // The rails are 14 cm high and centred 8 cm under the clearance, so their upper face stays 1 cm
  // below the body's underside.
  float frameY = body.clearance - 0.08f;
  for (float side : {1.0f, -1.0f}) {
    b.trim.setTransform(at({side * 0.45f, frameY, (wheels.frontAxle + wheels.rearAxle) / 2}))
        .box({0.1f, 0.14f, wheels.frontAxle - wheels.rearAxle + 0.6f});
  }
  for (float z : {wheels.frontAxle, wheels.rearAxle}) {
    // Subtracting one wheel width from the full track ends the axle at the tyres' inner faces,
    // half a width short of each wheel's centre.
    b.trim.setTransform(at({0, axle, z})).wheel(0.08f, 2 * wheels.halfTrack - wheels.width, 12);
    b.trim.setTransform(at({0, axle, z})).bevelBox({0.4f, 0.3f, 0.3f}, 0.06f);  // the diff
    for (float side : {1.0f, -1.0f}) {
      for (float offset : {-0.15f, 0.15f}) {
        glm::vec3 low{side * (wheels.halfTrack - wheels.width), axle, z + offset};
        glm::vec3 high{side * 0.5f, frameY, z + offset};
        glm::vec3 mid = (low + high) / 2.0f;
        float lean = std::atan2(low.x - high.x, high.y - low.y);
        glm::mat4 shock = glm::rotate(at(mid), -lean, {0, 0, 1});
        b.chrome.setTransform(shock).cylinder(0.045f, glm::distance(low, high), 10);
      }
    }
  }
}

// A second running gear on the roof, wheels up: the bus that landed on another.
void roofWheels(Builders& b, const CarModel& model) {
  const game::CarWheelData& wheels = model.wheels;
  const game::CarBodyShape& body = model.body;
  float base = body.height + 0.02f;
  b.trim.setTransform(at({0, base + 0.05f, (wheels.frontAxle + wheels.rearAxle) / 2}))
      .bevelBox({body.width * 0.8f, 0.1f, body.length * 0.8f}, 0.03f);
  for (float z : {wheels.frontAxle, wheels.rearAxle}) {
    // The slab's top is at base + 0.1, so a centre one radius higher makes the tyres just touch
    // it. With a 3 m roof and 0.5 m wheels that is 3.62 m.
    b.trim.setTransform(at({0, base + 0.1f + wheels.radius, z}))
        .wheel(0.07f, 2 * wheels.halfTrack, 12);
    for (float side : {1.0f, -1.0f}) {
      glm::mat4 centre = at({side * wheels.halfTrack, base + 0.1f + wheels.radius, z});
      if (side < 0) {
        // The half turn is multiplied on the right, so the wheel spins about its own centre and
        // shows its outer face on this side too. On the left it would swing the wheel across the
        // car.
        centre = centre * glm::rotate(glm::mat4(1.0f), kPi, {0, 1, 0});
      }
      looseWheel(b, model, centre, wheels.radius);
    }
  }
}

// A three-seat sofa for a body: cushions, back and arms in the paint.
void sofa(Builders& b, const CarModel& model) {
  const game::CarBodyShape& body = model.body;
  float deck = body.beltLine;
  float half = body.width / 2;
  // The seat follows the driver's point, so the cushions stay under the driver wherever a model
  // puts it.
  float seatZ = model.interiorPoint.z;
  // Cushions are 0.54 of the half width and spaced 0.55 apart, which leaves a thin seam. At a half
  // width of 0.9 m they are 0.486 m wide with 9 mm between them, and the arms cover the outer
  // edges.
  for (float x : {-half * 0.55f, 0.0f, half * 0.55f}) {
    b.paint.setTransform(at({x, deck + 0.09f, seatZ}))
        .bevelBox({half * 0.54f, 0.18f, 0.72f}, 0.07f);
    glm::mat4 back = glm::rotate(at({x, deck + 0.42f, seatZ - 0.42f}), -0.18f, {1, 0, 0});
    b.paint.setTransform(back).bevelBox({half * 0.54f, 0.55f, 0.2f}, 0.08f);
  }
  for (float side : {1.0f, -1.0f}) {
    b.paint.setTransform(at({side * (half - 0.08f), deck + 0.22f, seatZ - 0.05f}))
        .bevelBox({0.2f, 0.44f, 1.0f}, 0.08f);
  }
  b.paint.setTransform(at({0, deck + 0.35f, seatZ - 0.56f}))
      .bevelBox({body.width, 0.7f, 0.14f}, 0.05f);
}

// Two rockets strapped behind, each with its flame.
void rockets(Builders& b, const CarModel& model) {
  const game::CarBodyShape& body = model.body;
  float y = body.beltLine + 0.28f;
  float z = -body.length / 2 + 0.2f;
  // Cylinders stand along y, and this turn lays them along the car. It goes to the right of the
  // translation so that the place itself is not turned.
  glm::mat4 along = glm::rotate(glm::mat4(1.0f), kPi / 2, {1, 0, 0});
  for (float side : {1.0f, -1.0f}) {
    glm::vec3 place{side * body.width * 0.3f, y, z};
    b.chrome.setTransform(at(place) * along).cylinder(0.14f, 1.0f, 16);
    // The nose is a sphere of the tube's radius stretched along z. Its rear half hides in the
    // tube, and about 0.31 m shows ahead of it.
    b.canvas.setColor(glm::vec4(model.accent, 1.0f))
        .setTransform(glm::scale(at(place + glm::vec3(0, 0, 0.5f)), {1, 1, 2.2f}))
        .sphere(0.14f, 14, 7);
    b.canvas.setColor(kWhite);
    b.trim.setTransform(at(place + glm::vec3(0, 0, -0.55f)) * along).cylinder(0.11f, 0.12f, 14);
    // Nozzle and flame each overlap the part before them, by 1 and 2 cm, so the chain has no gaps.
    // The flame has its own builder, apart from the painted and trim parts.
    b.flame.setTransform(glm::scale(at(place + glm::vec3(0, 0, -0.85f)), {1, 1, 2.6f}))
        .sphere(0.1f, 12, 6);
  }
}

}  // namespace scenes::models::extras
