/*
 * Models the add-ons a car can carry, from light bars and spoilers to route boards, out of simple
 * boxes, wheels and strips. buildExtras owns one set of builders, a builder per material, and
 * hands it to cargo and then to the function of every add-on the car's body names. Those functions
 * append their parts in the car's own space, with y up and the nose towards +z, and take positions
 * from the body's stations, heights and widths so that a part follows the car's shape. When they
 * are done, the builders are turned into the returned meshes.
 */
#include "scenes/models/car_extras.h"

#include <algorithm>
#include <cmath>

#include "scenes/models/car_body.h"
#include "scenes/models/car_extras_parts.h"
#include "scenes/models/car_loft.h"

namespace scenes::models {

namespace extras {

namespace {

using game::CarModel;

constexpr float kPi = 3.14159265f;
constexpr float kRideLift = 0.02f;  // m the wheel centres sit above their radius at rest
constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kStopRed{0.8f, 0.05f, 0.05f, 1.0f};
constexpr float kRoofBandHeight = 0.42f;  // m of the glasshouse's sides painted under the roof

float roofMiddle(const CarModel& model) {
  CabinStations cabin = cabinStations(model.body);
  return (cabin.windscreenTop + cabin.roofEnd) / 2;
}

// Half the roof's width at a station, where the glasshouse's corners turn.
float roofHalfWidth(const CarModel& model, float z) {
  // The floor of 0.2 m keeps the width positive on a narrow cabin: a foot of 0.5 less an inset of
  // 0.4 gives 0.1 and becomes 0.2. lightBar relies on this for lenses of positive size.
  return std::max(cabinFootHalfWidth(model.body, z) - model.body.roofInset, 0.2f);
}

}  // namespace

float axleHeight(const CarModel& model) {
  return model.wheels.radius + kRideLift;
}

// The axle lies along the local x axis. Rim and hub are added on the +x side only, a few
// millimetres beyond the tyre's side so they aren't hidden in it; `centre` must therefore turn +x
// towards the viewer.
void looseWheel(Builders& b, const CarModel& model, const glm::mat4& centre, float radius) {
  float width = model.wheels.width;
  b.tyre.setTransform(centre).wheel(radius, width, 24);
  b.rim.setTransform(centre * at({width * 0.5f + 0.004f, 0, 0})).wheel(radius * 0.62f, 0.01f, 24);
  b.rim.setTransform(centre * at({width * 0.5f + 0.012f, 0, 0})).wheel(radius * 0.16f, 0.02f, 12);
}

void lightBar(Builders& b, const CarModel& model, bool allRed) {
  float z = roofMiddle(model);
  float y = cabinTop(model.body, z);
  // Covers 85% of the roof's full width, as 1.7 multiplies half of it, and stops at 1.3 m on wide
  // vehicles.
  float span = std::min(roofHalfWidth(model, z) * 1.7f, 1.3f);
  b.trim.setTransform(at({0, y + 0.03f, z})).bevelBox({span, 0.05f, 0.26f}, 0.015f);
  b.chrome.setTransform(at({0, y + 0.1f, z})).bevelBox({0.14f, 0.08f, 0.2f}, 0.02f);
  // Sized to leave the chrome middle free. For a span of 1.3 a lens is 0.56 wide about 0.375, so
  // it starts at 0.095, clear of the middle block that ends at 0.07.
  glm::vec3 lens{span / 2 - 0.09f, 0.09f, 0.22f};
  b.red.setTransform(at({-(span / 4 + 0.05f), y + 0.1f, z})).bevelBox(lens, 0.025f);
  // Only the builder, and so the material, differs between the two kinds of bar.
  engine::MeshBuilder& right = allRed ? b.red : b.blue;
  right.setTransform(at({span / 4 + 0.05f, y + 0.1f, z})).bevelBox(lens, 0.025f);
}

void spoiler(Builders& b, const CarModel& model) {
  const game::CarBodyShape& body = model.body;
  float z = -body.length / 2 + 0.24f;
  float deck = bodyTop(body, z);
  float span = body.width * 0.9f;
  // The posts are 0.22 m tall about a centre 0.11 above the deck, so they stand on it and end
  // under the wing.
  for (float side : {1.0f, -1.0f}) {
    b.trim.setTransform(at({side * span * 0.32f, deck + 0.11f, z})).box({0.04f, 0.22f, 0.12f});
    b.paint.setTransform(at({side * span / 2, deck + 0.22f, z})).box({0.02f, 0.12f, 0.32f});
  }
  // The rotation follows the translation in the product, so the wing tilts about its own centre.
  // The negative angle raises its front edge by about 0.15 * 0.12 = 0.018 m.
  glm::mat4 wing = glm::rotate(at({0, deck + 0.25f, z}), -0.12f, {1, 0, 0});
  b.paint.setTransform(wing).bevelBox({span, 0.035f, 0.3f}, 0.012f);
}

void whaleTail(Builders& b, const CarModel& model) {
  const game::CarBodyShape& body = model.body;
  float z = -body.length / 2 + 0.38f;
  float deck = bodyTop(body, z);
  glm::mat4 plate = glm::rotate(at({0, deck + 0.07f, z}), -0.08f, {1, 0, 0});
  b.paint.setTransform(plate).bevelBox({body.width * 0.8f, 0.06f, 0.52f}, 0.025f);
  // The plate is 0.52 m deep, so an offset of 0.27 puts this lip on its trailing edge.
  b.trim.setTransform(at({0, deck + 0.1f, z - 0.27f})).box({body.width * 0.82f, 0.06f, 0.04f});
}

void fins(Builders& b, const CarModel& model) {
  const game::CarBodyShape& body = model.body;
  float rear = -body.length / 2 + 0.04f;
  float front = rear + body.length * 0.32f;
  // The fin's side profile in (along, up): it rises towards the tail.
  std::vector<glm::vec2> outline{{front, bodyTop(body, front) - 0.03f},
                                 {rear, bodyTop(body, rear) - 0.03f},
                                 {rear, bodyTop(body, rear) + 0.24f},
                                 {rear + 0.25f, bodyTop(body, rear) + 0.22f}};
  for (float side : {1.0f, -1.0f}) {
    // One half width, taken 0.3 m ahead of the tail, places the whole fin, so it stands straight
    // along the car even where the body tapers.
    float x = side * bodyHalfWidth(body, rear + 0.3f) * 0.88f;
    // Outline x becomes the car's z and the extrusion runs across the car.
    glm::mat4 frame(glm::vec4(0, 0, 1, 0), glm::vec4(0, 1, 0, 0), glm::vec4(-1, 0, 0, 0),
                    glm::vec4(x, 0, 0, 1));
    // The frame's third axis is -x, which keeps it a pure rotation; with +x it would mirror the
    // fin and turn its faces inside out.
    b.paint.setTransform(frame).extrude(outline, 0.07f);
  }
}

void hoodScoop(Builders& b, const CarModel& model) {
  const game::CarBodyShape& body = model.body;
  float z = cabinStations(body).windscreenFoot + body.noseLength * 0.4f;
  float y = bodyTop(body, z);
  // The box reaches from 0.03 m below the hood to 0.09 above, so no gap shows under it where the
  // hood slopes a little. The dark mouth then sits on its front face, half of 0.62 ahead.
  b.paint.setTransform(at({0, y + 0.03f, z})).bevelBox({0.55f, 0.12f, 0.62f}, 0.04f);
  b.dark.setTransform(at({0, y + 0.05f, z + 0.31f})).box({0.42f, 0.06f, 0.02f});
}

void roofRack(Builders& b, const CarModel& model) {
  CabinStations cabin = cabinStations(model.body);
  float from = cabin.roofEnd + 0.05f;
  float to = cabin.windscreenTop - 0.05f;
  float z = (from + to) / 2;
  // The roof's height is read once, at the middle, so rails, feet and bars share one level and
  // don't follow a curved roof.
  float y = cabinTop(model.body, z);
  float x = roofHalfWidth(model, z) - 0.06f;
  for (float side : {1.0f, -1.0f}) {
    b.trim.setTransform(at({side * x, y + 0.07f, z})).bevelBox({0.045f, 0.035f, to - from}, 0.01f);
    for (float end : {from + 0.06f, to - 0.06f}) {
      b.trim.setTransform(at({side * x, y + 0.03f, end})).box({0.05f, 0.06f, 0.06f});
    }
  }
  for (float bar : {from + 0.3f, to - 0.3f}) {
    b.chrome.setTransform(at({0, y + 0.08f, bar})).box({2 * x, 0.025f, 0.04f});
  }
}

void spareWheel(Builders& b, const CarModel& model) {
  const game::CarBodyShape& body = model.body;
  float y = (body.clearance + body.beltLine) / 2 + 0.15f;
  float radius = model.wheels.radius * 0.92f;
  // The centre lies half a tyre's width behind the tail, so the tyre's inner side just meets the
  // body. The offset uses the full wheel width, which looseWheel keeps even though the radius is
  // reduced.
  glm::mat4 centre =
      glm::rotate(at({0, y, -body.length / 2 - model.wheels.width / 2}), kPi / 2, {0, 1, 0});
  // The axle points backwards, so the rim shows to a follower.
  looseWheel(b, model, centre, radius);
}

void bullBar(Builders& b, const CarModel& model) {
  const game::CarBodyShape& body = model.body;
  float z = body.length / 2 + 0.1f;
  float low = body.clearance + 0.12f;
  // Four fifths of the way from the underside to the belt line. With a clearance of 0.2 and a belt
  // line at 1.0 the uprights run from 0.32 to 0.84.
  float high = body.clearance + (body.beltLine - body.clearance) * 0.8f;
  for (float side : {1.0f, -1.0f}) {
    b.trim.setTransform(at({side * 0.34f, (low + high) / 2, z})).box({0.06f, high - low, 0.06f});
  }
  b.trim.setTransform(at({0, high, z})).bevelBox({0.8f, 0.06f, 0.07f}, 0.02f);
  b.trim.setTransform(at({0, (low + high) / 2, z})).bevelBox({0.8f, 0.05f, 0.06f}, 0.02f);
}

// `under` adds the two strips between the axles; the strips at nose and tail are made either way.
void neon(Builders& b, const CarModel& model, bool under) {
  const game::CarBodyShape& body = model.body;
  float half = body.length / 2;
  if (under) {
    // The strip stops 0.1 m short of both tyres, measured from the axles by the wheel's radius.
    float from = model.wheels.rearAxle + model.wheels.radius + 0.1f;
    float to = model.wheels.frontAxle - model.wheels.radius - 0.1f;
    for (float side : {1.0f, -1.0f}) {
      float x = side * bodyHalfWidth(body, (from + to) / 2) * 0.93f;
      b.accent.setTransform(at({x, body.clearance + 0.02f, (from + to) / 2}))
          .box({0.03f, 0.025f, to - from});
    }
  }
  for (float end : {1.0f, -1.0f}) {
    float z = end * (half - 0.02f);
    float y = bodyTop(body, z) - 0.07f;
    b.accent.setTransform(at({0, y, z})).box({body.width * 0.62f, 0.025f, 0.03f});
  }
}

// Covers the upper part of the rear wheels. For a radius of 0.33 the axle is at 0.35 and the panel
// runs from 0.284 to 0.75, leaving the bottom of the tyre in view.
void skirts(Builders& b, const CarModel& model) {
  float z = model.wheels.rearAxle;
  float r = model.wheels.radius;
  float axle = axleHeight(model);
  float top = axle + r + 0.07f;
  float bottom = axle - r * 0.2f;
  for (float side : {1.0f, -1.0f}) {
    // The panel is 0.04 m thick and centred 0.01 inside the flank, so its outer face stands 0.01
    // proud of the body.
    float x = side * (flankAt(model, (top + bottom) / 2, z) - 0.01f);
    b.paint.setTransform(at({x, (top + bottom) / 2, z}))
        .bevelBox({0.04f, top - bottom, 2 * r + 0.16f}, 0.015f);
  }
}

void targa(Builders& b, const CarModel& model) {
  CabinStations cabin = cabinStations(model.body);
  float z = cabin.roofEnd + 0.12f;
  float y = cabinTop(model.body, z);
  float x = roofHalfWidth(model, z);
  // Slightly wider than the roof and partly sunk into it, so the band wraps the edges without
  // sharing a surface with the roof.
  b.chrome.setTransform(at({0, y + 0.004f, z})).bevelBox({2 * x + 0.02f, 0.03f, 0.26f}, 0.012f);
}

void deckBand(Builders& b, const CarModel& model) {
  const game::CarBodyShape& body = model.body;
  CabinStations cabin = cabinStations(body);
  float middle = (cabin.windscreenTop + cabin.rearFoot) / 2;
  float length = cabin.windscreenTop - cabin.rearFoot - 0.1f;
  float y = body.beltLine + (body.height - body.beltLine) * 0.48f;
  float foot = cabinFootHalfWidth(body, middle);
  float roof = roofHalfWidth(model, middle);
  float share = (y - body.beltLine) / (body.height - body.beltLine);
  // The glasshouse leans in, so the half width is interpolated between foot and roof at the band's
  // height, plus 12 mm to stand clear of the glass. A foot of 1.25 and a roof of 1.15 give 1.25 -
  // 0.048 + 0.012 = 1.214.
  float x = foot + (roof - foot) * share + 0.012f;
  b.paint.setTransform(at({0, y, middle})).box({2 * x, 0.22f, length});
}

// A painted strip along the top of the side windows, as buses and coaches have under the roof.
void roofBand(Builders& b, const CarModel& model) {
  const game::CarBodyShape& body = model.body;
  CabinStations cabin = cabinStations(body);
  // Short slices let the strip follow changes in the cabin's width and roof height along its
  // length.
  const int steps = 24;
  engine::Mesh band;
  for (int i = 0; i < steps; ++i) {
    float z0 =
        cabin.rearFoot + (cabin.windscreenTop - cabin.rearFoot) * static_cast<float>(i) / steps;
    float z1 =
        cabin.rearFoot + (cabin.windscreenTop - cabin.rearFoot) * static_cast<float>(i + 1) / steps;
    for (float side : {1.0f, -1.0f}) {
      // Maps a share of the side's height, 0 at the belt line and 1 just under the roof, to a
      // point on the wall. Inside this loop the name hides the `at` that makes matrices.
      auto at = [&](float share, float z) {
        float foot = cabinFootHalfWidth(body, z);
        float top = cabinTop(body, z) - 0.06f;
        float x = foot + (roofHalfWidth(model, z) - foot) * share + 0.012f;
        return glm::vec3(side * x, body.beltLine + (top - body.beltLine) * share, z);
      };
      // Turns the band's height into a share: 0.42 m of a 1.4 m glasshouse gives 0.7. A glasshouse
      // lower than the band would make it negative and start the strip below the belt line.
      float low = 1 - kRoofBandHeight / (body.height - body.beltLine);
      // The corners run opposite ways round on the two sides of the car; the last argument is a
      // point inside it, behind both quads.
      addQuad(band, at(low, z0), at(1, z0), at(1, z1), at(low, z1),
              {0, body.beltLine, (z0 + z1) / 2});
    }
  }
  b.paint.append(*finish(band));
}

// The route board over the windscreen, lit.
void destinationSign(Builders& b, const CarModel& model) {
  const game::CarBodyShape& body = model.body;
  CabinStations cabin = cabinStations(body);
  // Starts 12% of the way down from the windscreen's top to its foot, then moves back 0.04 m to
  // sit behind the glass.
  float z = cabin.windscreenTop + (cabin.windscreenFoot - cabin.windscreenTop) * 0.12f - 0.04f;
  float y = cabinTop(body, z) - 0.17f;
  b.dark.setTransform(at({0, y, z})).box({body.width * 0.66f, 0.22f, 0.03f});
  // The lit panel rests on the board's front face and is 0.08 m lower in height, leaving a dark
  // border above and below.
  b.accent.setTransform(at({0, y, z + 0.02f})).box({body.width * 0.6f, 0.14f, 0.01f});
}

void stopArm(Builders& b, const CarModel& model) {
  const game::CarBodyShape& body = model.body;
  float z = cabinStations(body).windscreenFoot - 0.6f;
  glm::vec3 place{-(body.width / 2 + 0.06f), body.beltLine - 0.05f, z};
  // A quarter turn about z points the cylinders' axis, local y, out along -x, so the sign's flat
  // face looks away from the car's side.
  glm::mat4 facing = glm::rotate(at(place), kPi / 2, {0, 0, 1});
  b.canvas.setColor(kStopRed)
      .setTransform(facing * glm::rotate(glm::mat4(1.0f), kPi / 8, {0, 1, 0}))
      .cylinder(0.22f, 0.02f, 8);
  // Centred 12 mm out on a plate whose face is at 10 mm, so the white shows in front of the red.
  b.canvas.setColor(kWhite).setTransform(facing * at({0, 0.012f, 0})).cylinder(0.15f, 0.005f, 8);
}

}  // namespace extras

ExtraMeshes buildExtras(const game::CarModel& model) {
  using namespace extras;
  Builders b;
  const game::CarBodyShape& body = model.body;
  // The function pointer takes just builders and model, so add-ons with a further flag are wrapped
  // in lambdas without captures, which convert to it.
  struct Named {
    const char* name;
    void (*make)(Builders&, const game::CarModel&);
  };
  static const Named kAddOns[] = {
      {"lightBar", [](Builders& s, const game::CarModel& m) { lightBar(s, m, false); }},
      {"redLightBar", [](Builders& s, const game::CarModel& m) { lightBar(s, m, true); }},
      {"spoiler", spoiler},
      {"whaleTail", whaleTail},
      {"fins", fins},
      {"hoodScoop", hoodScoop},
      {"roofRack", roofRack},
      {"spareWheel", spareWheel},
      {"bullBar", bullBar},
      {"neon", [](Builders& s, const game::CarModel& m) { neon(s, m, true); }},
      {"lightStrip", [](Builders& s, const game::CarModel& m) { neon(s, m, false); }},
      {"skirts", skirts},
      {"targa", targa},
      {"deckBand", deckBand},
      {"stopArm", stopArm},
      {"roofBand", roofBand},
      {"destinationSign", destinationSign},
      {"ladder", ladder},
      {"shutters", shutters},
      {"awning", awning},
      {"exhaustStacks", exhaustStacks},
      {"fenders", fenders},
      {"monster", monsterChassis},
      {"roofWheels", roofWheels},
      {"sofa", sofa},
      {"rockets", rockets},
  };
  // Runs for every car, without a name in the table to ask for it.
  cargo(b, model);
  // The table's order, not the car's, decides the order of building. A name the table lacks is
  // passed over silently, so a new add-on needs a row here.
  for (const Named& addOn : kAddOns) {
    if (body.has(addOn.name)) {
      addOn.make(b, model);
    }
  }
  // The values fill ExtraMeshes by position, so their order must follow its fields; a swap would
  // show parts in the wrong material.
  return {b.paint.build(), b.trim.build(),   b.chrome.build(), b.canvas.build(),
          b.dark.build(),  b.tyre.build(),   b.rim.build(),    b.red.build(),
          b.blue.build(),  b.accent.build(), b.flame.build()};
}

}  // namespace scenes::models
