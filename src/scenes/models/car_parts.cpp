/*
 * Builds a car's small parts by placing boxes, cylinders and wheels against the body's outline,
 * which it asks for at a given z through bodyHalfWidth, bodyTop and the cabin functions. The nose
 * lies towards +z and the origin is halfway along the body, so half the length marks either end.
 * Builders are passed into the helpers, and several helpers add to the same one, so that a
 * material's pieces end up in one mesh. buildTrim runs the helpers in turn; buildWheel stands
 * apart and works about the wheel's own centre.
 */
#include "scenes/models/car_parts.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_builder.h"
#include "scenes/models/car_body.h"

namespace scenes::models {

namespace {

using engine::MeshBuilder;
using game::CarModel;

constexpr float kBumperHeight = 0.17f;  // m
constexpr float kBumperDepth = 0.2f;
constexpr float kSillHeight = 0.1f;
constexpr float kPillarWidth = 0.07f;
constexpr float kPillarThickness = 0.025f;
constexpr float kSeamWidth = 0.008f;
constexpr float kProud = 0.004f;  // m a seam or lens stands off the surface
constexpr int kWheelSides = 28;
constexpr float kPi = 3.14159265f;
constexpr glm::vec4 kDishShade{0.22f, 0.22f, 0.24f, 1.0f};  // the rim's dark inner dish

glm::mat4 at(const glm::vec3& position) {
  return glm::translate(glm::mat4(1.0f), position);
}

float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

// The lamp data gives a place on one side of the car, and flipping x gives its partner.
glm::vec3 mirrored(const glm::vec3& right) {
  return {-right.x, right.y, right.z};
}

// A thin bar from `from` to `to`, its flat side facing `facing`.
void bar(MeshBuilder& builder, const glm::vec3& from, const glm::vec3& to, float width,
         float thickness, const glm::vec3& facing) {
  glm::vec3 along = to - from;
  float length = glm::length(along);
  if (length < 1e-4f) {
    return;
  }
  glm::vec3 y = along / length;
  // The facing need not be square to the bar, as the cross products use just the part of it that
  // is. It must not run along the bar, though: x would then have no length to normalize.
  glm::vec3 x = glm::normalize(glm::cross(y, facing));
  glm::vec3 z = glm::cross(x, y);
  glm::mat4 frame(glm::vec4(x, 0), glm::vec4(y, 0), glm::vec4(z, 0),
                  glm::vec4((from + to) / 2.0f, 1));
  builder.setTransform(frame).box({width, length, thickness});
}

void bumpers(MeshBuilder& builder, const CarModel& model) {
  const game::CarBodyShape& body = model.body;
  float half = body.length / 2;
  float y = body.clearance + kBumperHeight * 0.9f;
  for (float end : {1.0f, -1.0f}) {
    float width = bodyHalfWidth(body, end * (half - 0.1f)) * 2 * 0.96f;
    // The middle sits 0.07 m inside the body's end and half the depth is 0.1 m, so the bumper
    // stands out by 0.03 m.
    builder.setTransform(at({0, y, end * (half - kBumperDepth * 0.35f)}))
        .bevelBox({width, kBumperHeight, kBumperDepth}, 0.05f);
  }
}

void grille(MeshBuilder& builder, MeshBuilder& chrome, const CarModel& model) {
  const game::CarBodyShape& body = model.body;
  float half = body.length / 2;
  const std::string& kind = body.grille;
  if (kind == "upright") {  // a tall radiator standing at the nose, framed in chrome
    float height = (body.beltLine - body.clearance) * 0.75f;
    float y = bodyTop(body, half - 0.05f) - height / 2 + 0.04f;
    chrome.setTransform(at({0, y, half - 0.02f})).bevelBox({0.5f, height, 0.1f}, 0.03f);
    // The frame's front face lies at half + 0.03 and this insert starts exactly there, 0.01 m
    // thick. Being 0.08 m smaller both ways, it leaves a chrome border of 0.04 m all round.
    builder.setTransform(at({0, y, half + 0.035f})).box({0.42f, height - 0.08f, 0.01f});
    return;
  }
  if (kind == "bus") {  // a low wide grille between the lamps
    float y = body.clearance + kBumperHeight + 0.2f;
    builder.setTransform(at({0, y, half - 0.02f}))
        .bevelBox({body.width * 0.5f, 0.3f, 0.06f}, 0.02f);
    return;
  }
  if (kind != "none") {
    bool wide = kind == "wide";
    float width = wide ? body.width * 0.62f : body.width * 0.34f;
    float height = wide ? 0.2f : 0.1f;
    float y = bodyTop(body, half - 0.05f) - height / 2 - 0.05f;
    builder.setTransform(at({0, y, half - 0.03f})).bevelBox({width, height, 0.08f}, 0.02f);
    // The wide grille does without the lower intake. The narrow one goes on to get it, and with
    // "none" the intake is the whole grille.
    if (wide) {
      return;
    }
  }
  // A lower intake under the bumper line.
  builder.setTransform(at({0, body.clearance + 0.08f, half - 0.05f}))
      .bevelBox({body.width * 0.5f, 0.08f, 0.08f}, 0.02f);
}

void sills(MeshBuilder& builder, const CarModel& model) {
  const game::CarBodyShape& body = model.body;
  float arch = model.wheels.radius + 0.08f;
  // The sill runs between the wheel arches. With axles at -1.3 and 1.3 and a radius of 0.33 an
  // arch takes 0.41, so it spans -0.89 to 0.89. The axles must be more than two arches apart for
  // the length to stay positive.
  float from = model.wheels.rearAxle + arch;
  float to = model.wheels.frontAxle - arch;
  float z = (from + to) / 2;
  float x = bodyHalfWidth(body, z) * 0.97f;
  for (float side : {1.0f, -1.0f}) {
    builder.setTransform(at({side * x, body.clearance + kSillHeight / 2, z}))
        .bevelBox({0.08f, kSillHeight, to - from}, 0.02f);
  }
}

// Door seams and handles on the flanks, where the doors would open.
void doorLines(MeshBuilder& trim, MeshBuilder& chrome, const CarModel& model) {
  const game::CarBodyShape& body = model.body;
  CabinStations cabin = cabinStations(body);
  float front = cabin.windscreenFoot - 0.08f;
  float back = body.style == "hatch" ? cabin.roofEnd + 0.55f : cabin.roofEnd + 0.25f;
  float low = body.clearance + kSillHeight + 0.02f;
  float high = body.beltLine - 0.03f;
  for (float side : {1.0f, -1.0f}) {
    for (float z : {front, back}) {
      float x = side * (bodyHalfWidth(body, z) + kProud);
      // The seam is twice as thick as its offset, so its inner face touches the skin and its outer
      // face stands 0.008 m off it, clear of the paint.
      trim.setTransform(at({x, (low + high) / 2, z})).box({kSeamWidth, high - low, kSeamWidth});
    }
    float handleZ = back + 0.14f;
    float x = side * (bodyHalfWidth(body, handleZ) + kProud * 2);
    chrome.setTransform(at({x, high - 0.08f, handleZ})).bevelBox({0.025f, 0.03f, 0.14f}, 0.01f);
  }
}

void mirrors(MeshBuilder& paint, MeshBuilder& trim, const CarModel& model) {
  const game::CarBodyShape& body = model.body;
  float z = cabinStations(body).windscreenFoot - 0.15f;
  float x = bodyHalfWidth(body, z) * 0.9f;
  for (float side : {1.0f, -1.0f}) {
    glm::vec3 shell(side * (x + 0.14f), body.beltLine + 0.1f, z);
    paint.setTransform(at(shell)).bevelBox({0.2f, 0.12f, 0.13f}, 0.04f);
    // The shell ends 0.065 m behind its middle, and this plate reaches 0.071 m, so the mirror's
    // face shows 6 mm proud towards the rear.
    trim.setTransform(at(shell + glm::vec3(0, 0, -0.066f))).box({0.17f, 0.09f, 0.01f});
    // The arm overlaps the shell by 0.04 m, which ties the shell to the body.
    trim.setTransform(at({side * (x + 0.03f), body.beltLine + 0.06f, z})).box({0.1f, 0.04f, 0.05f});
  }
}

// The glass's frame: the windscreen's and the rear window's side edges follow the roof line,
// and a post stands between the side windows.
void pillars(MeshBuilder& trim, const CarModel& model) {
  const game::CarBodyShape& body = model.body;
  CabinStations cabin = cabinStations(body);
  // A point on the upper edge of the glass at the given z. The roof's inset is taken off the width
  // at the cabin's foot, but the edge stays at least 0.2 m from the middle of the car.
  auto edge = [&](float z, float side) {
    float wide = cabinFootHalfWidth(body, z);
    float narrow = std::max(wide - body.roofInset, 0.2f);
    return glm::vec3(side * (narrow + 0.006f), cabinTop(body, z) - 0.035f, z);
  };
  const int steps = 6;
  bool open = body.has("open");
  float rear = body.style == "hatch" ? 1.8f : 1.5f;
  for (float side : {1.0f, -1.0f}) {
    glm::vec3 out(side, 0.3f, 0);
    const struct {
      float from, to, width;
    } runs[] = {{cabin.windscreenFoot, cabin.windscreenTop, kPillarWidth},
                {cabin.rearFoot, cabin.roofEnd, kPillarWidth * rear}};
    // The runs are taken by reference because their address tells the windscreen's run from the
    // rear one; a copy would match neither.
    for (const auto& run : runs) {
      if (open && &run != &runs[0]) {
        continue;  // an open car has only its windscreen's frame
      }
      for (int i = 0; i < steps; ++i) {
        // Six short bars follow the roof line, which need not be straight between the two ends;
        // each bar starts where the last one stopped.
        float z0 = run.from + (run.to - run.from) * static_cast<float>(i) / steps;
        float z1 = run.from + (run.to - run.from) * static_cast<float>(i + 1) / steps;
        glm::vec3 a = edge(z0, side);
        glm::vec3 b = edge(z1, side);
        // The windscreen's posts turn their narrow edge to the driver, as real ones are
        // shaped to hide as little of the road as they can.
        glm::vec3 facing = out;
        if (&run == &runs[0]) {
          // This product is square to both the post and the line of sight. Inside bar it makes the
          // width axis point at the driver, who then sees the 0.025 m thickness and not the 0.07 m
          // width.
          glm::vec3 toEye = model.interiorPoint - (a + b) / 2.0f;
          facing = glm::cross(toEye, b - a);
        }
        bar(trim, a, b, run.width, kPillarThickness, facing);
      }
    }
    if (open) {
      continue;
    }
    // Posts between the side windows, spread over the roof's length.
    float first = body.style == "hatch" ? cabin.roofEnd + 0.6f : cabin.roofEnd + 0.28f;
    int posts = std::max(body.sidePosts, 0);
    for (int p = 0; p < posts; ++p) {
      // A single post stands just ahead of the rear door seam. More are spaced evenly with the
      // ends left free: three posts stand at 1/4, 1/2 and 3/4 of the stretch.
      float middle = posts == 1 ? first
                                : lerp(cabin.roofEnd + 0.05f, cabin.windscreenTop - 0.05f,
                                       static_cast<float>(p + 1) / (posts + 1));
      float wide = cabinFootHalfWidth(body, middle);
      bar(trim, {side * (wide + 0.004f), body.beltLine - 0.02f, middle}, edge(middle, side),
          kPillarWidth, kPillarThickness, out);
    }
  }
}

void lenses(TrimMeshes& out, const CarModel& model) {
  const game::CarLampData& lamps = model.lamps;
  const std::string& kind = model.body.headlamp;
  bool round = kind == "round";
  MeshBuilder head, tail, amber, chrome;
  for (const glm::vec3& place : {lamps.head, mirrored(lamps.head)}) {
    if (round) {
      // The quarter turn lays the cylinder's axis along the car, so that its flat end faces
      // forward. The chrome ring is wider than the lens and set 0.01 m back, which leaves a bright
      // rim around the glass.
      glm::mat4 facing = glm::rotate(at(place), kPi / 2, {1, 0, 0});
      head.setTransform(facing).cylinder(0.085f, 0.06f, 20);
      chrome.setTransform(facing * at({0, -0.01f, 0})).cylinder(0.1f, 0.05f, 20);
    } else if (kind == "slim") {
      head.setTransform(at(place)).bevelBox({0.4f, 0.06f, 0.06f}, 0.02f);
    } else {
      head.setTransform(at(place)).bevelBox({0.32f, 0.13f, 0.07f}, 0.03f);
    }
  }
  const glm::vec3 tailSize = tailLensSize(model);
  for (const glm::vec3& place : {lamps.tail, mirrored(lamps.tail)}) {
    tail.setTransform(at(lampOnSkin(model, place))).bevelBox(tailSize, 0.02f);
  }
  for (const glm::vec3& place : {lamps.reverse, mirrored(lamps.reverse)}) {
    // Reverse lamps share the headlamps' clear glass, so they go into the same mesh.
    head.setTransform(at(lampOnSkin(model, place))).bevelBox(kReverseLensSize, 0.01f);
  }
  for (const glm::vec3& place : {lamps.frontBlinker, mirrored(lamps.frontBlinker),
                                 lamps.rearBlinker, mirrored(lamps.rearBlinker)}) {
    amber.setTransform(at(lampOnSkin(model, place))).bevelBox(kBlinkerLensSize, 0.015f);
  }
  out.headLens = head.build();
  out.tailLens = tail.build();
  out.amberLens = amber.build();
  out.chrome = chrome.build();
}

}  // namespace

glm::vec3 lampOnSkin(const CarModel& model, const glm::vec3& place) {
  constexpr float kInset = 0.02f;  // m a lens's middle sits inside the body's end
  float end = model.body.length / 2 - kInset;
  // Only the distance from the middle grows, and the sign of z is kept. On a 4.4 m body the end is
  // 2.18, so a lamp at -2.0 moves to -2.18, while one at -2.25 stays where it is.
  return {place.x, place.y, std::copysign(std::max(std::abs(place.z), end), place.z)};
}

glm::vec3 tailLensSize(const CarModel& model) {
  const std::string& kind = model.body.headlamp;
  if (kind == "round") {
    return {0.34f, 0.11f, 0.06f};
  }
  return kind == "slim" ? glm::vec3(0.5f, 0.06f, 0.06f) : glm::vec3(0.18f, 0.24f, 0.06f);
}

TrimMeshes buildTrim(const CarModel& model) {
  TrimMeshes out;
  // The lenses must come first: they leave the lamp rings in out.chrome, which is copied into the
  // chrome builder below and replaced by the full mesh at the end.
  lenses(out, model);
  MeshBuilder trim, chrome, paint, frame;
  chrome.append(*out.chrome);
  bool muscle = model.body.style == "muscle" || model.body.has("chromeBumpers");
  bumpers(muscle ? chrome : trim, model);
  grille(trim, chrome, model);
  sills(trim, model);
  doorLines(trim, chrome, model);
  mirrors(paint, trim, model);
  // The frame has a builder of its own so that it can be drawn apart from the rest of the trim.
  // Without glass its mesh is simply empty.
  if (!model.body.has("noGlass")) {
    pillars(frame, model);
  }
  if (model.body.style == "muscle") {  // twin exhausts under the rear bumper
    for (float side : {0.45f, -0.45f}) {
      glm::mat4 pipe =
          glm::rotate(at({side, model.body.clearance + 0.05f, -model.body.length / 2 + 0.05f}),
                      kPi / 2, {1, 0, 0});
      chrome.setTransform(pipe).cylinder(0.045f, 0.2f, 14);
    }
  }
  out.trim = trim.build();
  out.chrome = chrome.build();
  out.mirrors = paint.build();
  out.pillars = frame.build();
  return out;
}

WheelMeshes buildWheel(const CarModel& model, float outward) {
  const float r = model.wheels.radius;
  const float w = model.wheels.width;
  MeshBuilder tyre, rim;
  tyre.wheel(r, w, kWheelSides);
  if (model.body.has("knobby")) {  // blocks of tread standing off the tyre
    const int lugs = 24;
    for (int i = 0; i < lugs; ++i) {
      float angle = 2 * kPi * static_cast<float>(i) / lugs;
      glm::mat4 lug = glm::rotate(glm::mat4(1.0f), angle, {1, 0, 0});
      for (float across : {-0.25f, 0.25f}) {
        // Rows take turns between two patterns: even rows put their blocks at 0.375 of the width
        // either side of the middle, odd rows at 0.125. At 0.42 wide, the outer blocks reach a
        // little past the tyre's side.
        float shift = (i % 2 == 0 ? across : -across) * 0.5f;
        tyre.setTransform(lug * at({(across + shift) * w, r + 0.015f, 0}))
            .bevelBox({w * 0.42f, 0.05f, 0.09f}, 0.012f);
      }
    }
    tyre.setTransform(glm::mat4(1.0f));
  }
  // The rim is layered onto the tyre's outer face: the lip, the dark dish inside it, then the
  // spokes and the hub standing proud.
  auto face = [&](float proud) { return at({outward * (w * 0.5f + proud), 0, 0}); };
  // Each layer reaches further out than the one before, so that no two faces share a plane: the
  // lip ends 0.008 m off the tyre, the dish 0.012, the spokes 0.021 and the hub 0.03.
  rim.setTransform(face(0.004f)).wheel(r * 0.7f, 0.008f, kWheelSides);
  rim.setColor(kDishShade).setTransform(face(0.008f)).wheel(r * 0.62f, 0.008f, kWheelSides);
  // The builder keeps the colour it was last given, so without this the spokes and the hub would
  // take the dish's dark shade.
  rim.setColor(glm::vec4(1.0f));
  const int spokes = model.body.rimSpokes;
  if (spokes == 0) {  // a smooth disc over the whole rim
    rim.setTransform(face(0.014f)).wheel(r * 0.66f, 0.012f, kWheelSides);
  }
  // Many spokes are thin wires, few are broad.
  float spokeWidth = spokes > 8 ? r * 0.035f : r * 0.14f;
  for (int i = 0; i < spokes; ++i) {
    float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(spokes);
    glm::mat4 spoke = glm::rotate(face(0.014f), angle, {1, 0, 0});
    // A spoke runs from 0.03 to 0.63 of the radius. Its inner end hides under the hub, which
    // covers 0.15, and its outer end just passes the dish's 0.62 to meet the lip.
    rim.setTransform(spoke * at({0, r * 0.33f, 0}))
        .bevelBox({0.014f, r * 0.6f, spokeWidth}, 0.004f);
  }
  rim.setTransform(face(0.02f)).wheel(r * 0.15f, 0.02f, 16);
  return {tyre.build(), rim.build()};
}

}  // namespace scenes::models
