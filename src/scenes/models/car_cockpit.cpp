/*
 * Builds the inside of a car as the driver sees it, working outwards from the eye point. The
 * body's style picks a layout of angles, sizes and colours, and from that and the body's shape one
 * set of places is derived that the later steps read. Those steps add their parts to shared dash
 * and chrome builders, which become meshes only after the last part is in. Whatever moves or needs
 * a surface of its own, such as the wheel, the needle, the dial faces and the screen, gets a
 * separate mesh, with pivots and tilts handed out beside it.
 */
#include "scenes/models/car_cockpit.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_builder.h"
#include "scenes/models/car_body.h"

namespace scenes::models {

namespace {

using engine::MeshBuilder;
using game::CarModel;

constexpr float kPi = 3.14159265f;
constexpr float kEyeOverSeat = 0.78f;  // m from the seat cushion to the driver's eyes
constexpr float kSeatOverFloor = 0.32f;
constexpr float kDialGap = 0.015f;     // m between the two faces
constexpr float kScreenClear = 0.15f;  // m the cluster keeps behind the windscreen's foot
constexpr float kWheelClear = 0.2f;    // m the wheel keeps behind the cluster
// The cluster is layered towards the driver from its housing at 0: faces at 2 mm, chrome rings at
// 4 mm, needles at 8 mm. Keep that order when changing one, or parts sink into each other.
constexpr float kNeedleProud = 0.008f;
constexpr float kDoorCard = 0.06f;  // m thick

// How the cockpit is laid out and coloured. Angles are degrees below the driver's eye line.
struct Layout {
  // dialDrop is used twice: it sets how far the cluster lies below the eyes and also how far it
  // leans back. The faces therefore stand square to the driver's line of sight.
  float dialDrop, dialDistance, dialRadius;
  float wheelDrop, wheelDistance, wheelRadius, wheelTilt, rimTube;
  int spokes;
  // The marker differs from the rim only in the Sport and Concept layouts. In the others the band
  // on the wheel has the rim's own colour and shows by its shape alone.
  glm::vec3 face, top, seat, door, rim, spoke, marker;
};

// The values are given by position, so they must follow the order of Layout's members exactly. Two
// swapped floats would still compile and quietly move a part.
Layout layoutOf(CockpitStyle style) {
  switch (style) {
    case CockpitStyle::Classic:
      return {11,
              0.74f,
              0.064f,
              36,
              0.5f,
              0.21f,
              18,
              0.012f,
              2,
              {0.42f, 0.24f, 0.11f},
              {0.2f, 0.12f, 0.07f},
              {0.62f, 0.44f, 0.27f},
              {0.55f, 0.38f, 0.23f},
              {0.88f, 0.84f, 0.72f},
              {0.8f, 0.8f, 0.82f},
              {0.88f, 0.84f, 0.72f}};
    case CockpitStyle::Sport:
      return {12,
              0.72f,
              0.062f,
              38,
              0.48f,
              0.175f,
              20,
              0.024f,
              3,
              {0.11f, 0.11f, 0.12f},
              {0.06f, 0.06f, 0.07f},
              {0.14f, 0.14f, 0.15f},
              {0.16f, 0.16f, 0.17f},
              {0.07f, 0.07f, 0.08f},
              {0.3f, 0.3f, 0.32f},
              {0.95f, 0.15f, 0.08f}};
    case CockpitStyle::Concept:
      return {10,
              0.8f,
              0.058f,
              38,
              0.5f,
              0.17f,
              20,
              0.02f,
              2,
              {0.82f, 0.83f, 0.86f},
              {0.1f, 0.1f, 0.12f},
              {0.86f, 0.87f, 0.9f},
              {0.78f, 0.79f, 0.82f},
              {0.85f, 0.86f, 0.88f},
              {0.12f, 0.12f, 0.14f},
              {0.2f, 0.9f, 1.0f}};
    case CockpitStyle::Heavy:
      return {11,
              0.8f,
              0.075f,
              40,
              0.45f,
              0.24f,
              50,
              0.024f,
              4,
              {0.3f, 0.31f, 0.32f},
              {0.17f, 0.18f, 0.19f},
              {0.16f, 0.22f, 0.38f},
              {0.36f, 0.37f, 0.38f},
              {0.08f, 0.08f, 0.09f},
              {0.25f, 0.25f, 0.27f},
              {0.08f, 0.08f, 0.09f}};
    case CockpitStyle::Modern:
      // Modern leaves the switch and takes the return below it, which also serves as the fallback
      // for a value with no case.
      break;
  }
  return {12,
          0.74f,
          0.06f,
          38,
          0.5f,
          0.185f,
          22,
          0.022f,
          3,
          {0.34f, 0.32f, 0.3f},
          {0.11f, 0.11f, 0.12f},
          {0.24f, 0.24f, 0.26f},
          {0.3f, 0.29f, 0.28f},
          {0.08f, 0.08f, 0.09f},
          {0.35f, 0.35f, 0.37f},
          {0.08f, 0.08f, 0.09f}};
}

glm::mat4 at(const glm::vec3& position) {
  return glm::translate(glm::mat4(1.0f), position);
}

glm::vec4 rgb(const glm::vec3& colour) {
  return glm::vec4(colour, 1.0f);
}

// The cluster's frame: faces in its xy plane, seen from -z, leaning back by the tilt.
glm::mat4 clusterFrame(const glm::vec3& centre, float tilt) {
  // The turn is applied about the cluster's own centre. A positive tilt swings the side facing -z
  // upwards, towards the eyes.
  return glm::rotate(at(centre), glm::radians(tilt), {1, 0, 0});
}

// Where the parts go for this car.
struct Places {
  // Every height and distance below derives from this point, so moving it moves the dials, wheel,
  // seats and floor together.
  glm::vec3 eye;
  float windscreenFoot, belt;
  float dialDistance, wheelDistance;
  glm::vec3 cluster;  // the middle between the two faces
  float dashTop;      // m at the dash's lip nearest the driver
  float lip;          // z of that lip
  float innerHalf;    // half the cabin's width inside the doors
  float floor, seatY;
};

// Later lines use earlier results, so the order matters: dial distance, then wheel distance,
// cluster, dash and lip, and last the cabin's width at that lip.
Places placesFor(const CarModel& model, const Layout& layout) {
  const game::CarBodyShape& body = model.body;
  Places p;
  p.eye = model.interiorPoint;
  p.windscreenFoot = cabinStations(body).windscreenFoot;
  p.belt = body.beltLine;
  // A short cabin pulls the dials closer. With the windscreen's foot 0.7 m ahead of the eyes, a
  // wanted 0.74 m becomes 0.55 m, and the wheel then comes from 0.5 m to 0.35 m.
  p.dialDistance = std::min(layout.dialDistance, p.windscreenFoot - p.eye.z - kScreenClear);
  // The minimum is applied last and so wins over the clearance to the windscreen. The wheel's
  // minimum works the same way: dials at 0.3 m leave it at 0.25 m, only 5 cm nearer the driver.
  p.dialDistance = std::max(p.dialDistance, 0.3f);
  p.wheelDistance = std::min(layout.wheelDistance, p.dialDistance - kWheelClear);
  p.wheelDistance = std::max(p.wheelDistance, 0.25f);
  // The drop is worked out from the shortened distance, so the dials keep their angle below the
  // eye line in any cabin. At 0.74 m and 12 degrees it is about 0.16 m.
  float drop = p.dialDistance * std::tan(glm::radians(layout.dialDrop));
  p.cluster = {p.eye.x, p.eye.y - drop, p.eye.z + p.dialDistance};
  // The dash's edge sits a little below the dials' centres. A high belt line may raise it, but not
  // past the centres, so at least the upper half of the faces stays clear.
  p.dashTop = std::clamp(p.cluster.y - layout.dialRadius * 0.4f, p.belt - 0.08f, p.cluster.y);
  p.lip = p.cluster.z + 0.03f;
  p.innerHalf = cabinFootHalfWidth(body, p.lip) - 0.02f;
  p.seatY = p.eye.y - kEyeOverSeat;
  // The floor may not come nearer than 10 cm to the body's clearance height. With eyes at 1.15 m
  // the seat is at 0.37 and the floor would be at 0.05, but a clearance of 0.15 lifts it to 0.25.
  p.floor = std::max(p.seatY - kSeatOverFloor, body.clearance + 0.1f);
  return p;
}

// The dashboard's side section, swept across the cabin: from under the windscreen's foot up to
// the lip before the driver and down the face towards the knees.
void dashboard(MeshBuilder& dash, const Places& p, const Layout& layout) {
  // Keeping the front edge at least 0.2 m ahead of the lip stops the section from folding over
  // itself when the windscreen's foot is close to the driver.
  float front = std::max(p.windscreenFoot, p.lip + 0.2f);
  float knee = std::max(p.dashTop - 0.3f, p.floor + 0.15f);
  std::vector<glm::vec2> top{
      {front + 0.04f, p.belt - 0.09f},     {front, p.belt - 0.012f},
      {p.lip + 0.12f, p.dashTop + 0.005f}, {p.lip, p.dashTop - 0.035f},
      {p.lip + 0.005f, p.dashTop - 0.08f}, {p.lip + 0.06f, p.dashTop - 0.1f}};
  // This outline repeats the top's last two points and its first one. The two coloured pieces
  // share those edges, so a change to one list must be made in the other.
  std::vector<glm::vec2> face{{p.lip + 0.06f, p.dashTop - 0.1f},
                              {p.lip + 0.005f, p.dashTop - 0.08f},
                              {p.lip + 0.03f, knee},
                              {p.lip + 0.3f, knee - 0.08f},
                              {front + 0.04f, p.belt - 0.09f}};
  // The sections are (z, y); turning z onto the outline's x sweeps them across the car.
  glm::mat4 across(glm::vec4(0, 0, 1, 0), glm::vec4(0, 1, 0, 0), glm::vec4(-1, 0, 0, 0),
                   glm::vec4(0, 0, 0, 1));
  // The matrix sends the sweep direction to -x instead of +x, which makes it a plain rotation.
  // With +x it would mirror the shape and turn its faces inside out.
  dash.setColor(rgb(layout.top)).setTransform(across).extrude(top, p.innerHalf * 2, true, 40);
  dash.setColor(rgb(layout.face)).setTransform(across).extrude(face, p.innerHalf * 2, true, 40);
  // A seam across the passenger's side, where the glovebox opens.
  dash.setColor(rgb(layout.top * 0.7f))
      .setTransform(at({-p.eye.x, p.dashTop - 0.16f, p.lip + 0.015f}))
      .box({0.36f, 0.008f, 0.02f});
}

void cluster(Cockpit& out, MeshBuilder& dash, MeshBuilder& chrome, const Places& p,
             const Layout& layout) {
  float r = layout.dialRadius;
  // Two faces side by side take four radii and the gap, and 3 cm of housing is left at each end.
  float width = 4 * r + kDialGap + 0.06f;
  float height = 2 * r + 0.045f;
  glm::mat4 frame = clusterFrame(p.cluster, layout.dialDrop);
  dash.setColor(rgb(layout.top))
      .setTransform(frame * at({0, 0, 0.06f}))
      .bevelBox({width, height, 0.12f}, 0.02f);
  // The hood over the faces keeps the sun off them.
  dash.setTransform(glm::rotate(frame * at({0, height / 2 + 0.004f, -0.01f}), -0.12f, {1, 0, 0}))
      .bevelBox({width + 0.02f, 0.022f, 0.15f}, 0.008f);
  MeshBuilder speed, tach;
  const float offsets[] = {r + kDialGap / 2, -(r + kDialGap / 2)};
  // The driver sees x to the right: the speedometer sits left of the tachometer.
  glm::vec3 speedAt(-offsets[0], 0, 0);
  glm::vec3 tachAt(-offsets[1], 0, 0);
  // Turns y to -z, so planes, rings and caps made around the y axis look at the driver.
  glm::mat4 facing = glm::rotate(glm::mat4(1.0f), -kPi / 2, {1, 0, 0});
  speed.setTransform(frame * at(speedAt + glm::vec3(0, 0, -0.002f)) * facing).plane({2 * r, 2 * r});
  tach.setTransform(frame * at(tachAt + glm::vec3(0, 0, -0.002f)) * facing).plane({2 * r, 2 * r});
  out.speedFace = speed.build();
  out.tachFace = tach.build();
  std::vector<glm::vec2> ring;
  // Nine points for eight steps: the last repeats the first and closes the ring's round section
  // before it is spun.
  for (int i = 0; i <= 8; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / 8;
    ring.emplace_back(r + 0.004f + 0.005f * std::cos(a), 0.005f * std::sin(a));
  }
  for (const glm::vec3& centre : {speedAt, tachAt}) {
    chrome.setTransform(frame * at(centre + glm::vec3(0, 0, -0.004f)) * facing).lathe(ring, 32);
  }
  // The pivot is taken through the cluster's frame into the car's coordinates. The 1 as fourth
  // component makes the frame's translation count.
  out.speedPivot = glm::vec3(frame * glm::vec4(speedAt + glm::vec3(0, 0, -kNeedleProud), 1));
  out.tachPivot = glm::vec3(frame * glm::vec4(tachAt + glm::vec3(0, 0, -kNeedleProud), 1));
  out.dialTilt = layout.dialDrop;
  MeshBuilder needle;
  // The needle is modelled already pointing at zero, so any turn given to it later has to be
  // measured from this rest angle and not from the x axis.
  float rest = glm::radians(dialAngle(0));
  glm::mat4 pointing = glm::rotate(glm::mat4(1.0f), rest, {0, 0, 1});
  // The bar is centred at 0.32 of the radius and 0.95 long, so it has a short tail behind the
  // pivot. For a 60 mm dial the tip reaches about 48 mm and the tail 9 mm.
  needle.setTransform(pointing * at({r * 0.32f, 0, 0})).box({r * 0.95f, 0.0045f, 0.002f});
  needle.setTransform(at({0, 0, -0.002f}) * facing).cylinder(r * 0.12f, 0.004f, 14);
  // One needle around its own origin serves both dials. It has no tilt or place of its own, which
  // is why the two pivots and dialTilt are given out with it.
  out.needle = needle.build();
}

void console(Cockpit& out, MeshBuilder& dash, MeshBuilder& chrome, const Places& p,
             const Layout& layout, CockpitStyle style) {
  float length = 0.55f;
  // The console fills the height from the floor to 0.2 m under the dash's top, and reaches 5 cm
  // past the lip so that it joins the dash.
  dash.setColor(rgb(layout.top))
      .setTransform(at({0, (p.floor + p.dashTop - 0.2f) / 2, p.lip - length / 2 + 0.05f}))
      .bevelBox({0.24f, p.dashTop - 0.2f - p.floor, length}, 0.03f);
  glm::mat4 face = glm::rotate(at({0, p.dashTop - 0.13f, p.lip + 0.012f}), 0.15f, {1, 0, 0});
  if (style == CockpitStyle::Modern || style == CockpitStyle::Concept) {
    MeshBuilder screen;
    screen.setTransform(face).box({0.22f, 0.12f, 0.01f});
    // The screen is its own mesh and stands 5 mm proud of the bezel, which shows 1.5 cm around it.
    // Sport and Heavy take neither branch here and get no screen or radio.
    out.screen = screen.build();
    dash.setColor(rgb(layout.top * 0.5f))
        .setTransform(face * at({0, 0, 0.006f}))
        .bevelBox({0.25f, 0.15f, 0.012f}, 0.004f);
  } else if (style == CockpitStyle::Classic) {  // a chrome radio with two knobs
    chrome.setTransform(face).bevelBox({0.22f, 0.07f, 0.012f}, 0.004f);
    for (float side : {-0.13f, 0.13f}) {
      chrome
          .setTransform(face * at({side, 0, -0.01f}) *
                        glm::rotate(glm::mat4(1.0f), kPi / 2, {1, 0, 0}))
          .cylinder(0.018f, 0.02f, 12);
    }
  }
}

void doorCards(MeshBuilder& dash, const CarModel& model, const Places& p, const Layout& layout) {
  float from = p.lip + 0.1f;
  float to = p.eye.z - 0.75f;
  float z = (from + to) / 2;
  // The width is measured once, at the card's middle, because the card is a straight slab. Half
  // its thickness and another centimetre come off to keep its outer face inside the cabin's foot.
  float half = cabinFootHalfWidth(model.body, z) - kDoorCard / 2 - 0.01f;
  float top = p.belt + 0.015f;
  for (float side : {1.0f, -1.0f}) {
    dash.setColor(rgb(layout.door))
        .setTransform(at({side * half, (top + p.floor) / 2, z}))
        .bevelBox({kDoorCard, top - p.floor, from - to}, 0.02f);
    // The armrest is sunk 1.5 cm into the card and stands out 5.5 cm. Its height follows the seat
    // and not the door, so it suits the driver's arm in any car.
    dash.setColor(rgb(layout.top))
        .setTransform(at({side * (half - 0.05f), p.seatY + 0.3f, z - 0.05f}))
        .bevelBox({0.07f, 0.05f, (from - to) * 0.55f}, 0.02f);
  }
}

void seatsAndFloor(MeshBuilder& dash, const CarModel& model, const Places& p,
                   const Layout& layout) {
  float seatZ = p.eye.z - 0.05f;
  for (float side : {1.0f, -1.0f}) {
    // Taking the absolute value makes the pair of seats the same whether the driver sits left or
    // right.
    float x = side * std::abs(p.eye.x);
    dash.setColor(rgb(layout.seat))
        .setTransform(at({x, p.seatY, seatZ}))
        .bevelBox({0.5f, 0.14f, 0.5f}, 0.05f);
    glm::mat4 back = glm::rotate(at({x, p.seatY + 0.36f, seatZ - 0.3f}), -0.2f, {1, 0, 0});
    dash.setTransform(back).bevelBox({0.48f, 0.62f, 0.12f}, 0.05f);
    // The headrest is placed in the backrest's own frame, so it leans with it. Its lower edge
    // meets the backrest's top at 0.4 - 0.09 = 0.31 m from the middle.
    dash.setTransform(back * at({0, 0.4f, -0.02f})).bevelBox({0.26f, 0.18f, 0.1f}, 0.04f);
  }
  // The floor starts at the lip and runs to 1.2 m behind the eyes, and is at least 1 m long.
  float floorLength = std::max(p.lip - (p.eye.z - 1.2f), 1.0f);
  dash.setColor(rgb(layout.top * 0.8f))
      .setTransform(at({0, p.floor, p.lip - floorLength / 2}))
      .box({model.body.width * 0.8f, 0.04f, floorLength});
}

// The wheel is modelled upright around its own origin with its axis along z, so it can be steered
// by a turn about z. buildCockpit() gives its centre and tilt separately.
engine::MeshPtr steeringWheel(const Layout& layout, CockpitStyle style) {
  MeshBuilder wheel;
  const float radius = layout.wheelRadius;
  const float tube = layout.rimTube;
  std::vector<glm::vec2> ring;
  for (int i = 0; i <= 10; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / 10;
    ring.emplace_back(radius + tube * std::cos(a), tube * std::sin(a));
  }
  glm::mat4 facing = glm::rotate(glm::mat4(1.0f), kPi / 2, {1, 0, 0});
  wheel.setColor(rgb(layout.rim)).setTransform(facing).lathe(ring, 36);
  // The hub's size also sets where the spokes begin, so a larger hub shortens them by itself.
  float hub = style == CockpitStyle::Classic ? 0.035f : radius * 0.32f;
  wheel.setColor(rgb(layout.spoke)).setTransform(facing).cylinder(hub, 0.05f, 18);
  // The column runs from the hub into the dash.
  wheel.setColor(rgb(layout.top))
      .setTransform(at({0, 0, 0.18f}) * facing)
      .cylinder(0.03f, 0.3f, 12);
  // Angles are degrees from +x in the wheel's plane. Two spokes droop 15 degrees on each side,
  // three make a T, and any other count gives four in a cross.
  std::vector<float> angles;
  if (layout.spokes == 2) {
    angles = {-15, 195};
  } else if (layout.spokes == 3) {
    angles = {0, 180, 270};
  } else {
    angles = {45, 135, 225, 315};
  }
  float spokeWidth = style == CockpitStyle::Classic ? 0.012f : 0.045f;
  for (float degrees : angles) {
    glm::mat4 turn = glm::rotate(glm::mat4(1.0f), glm::radians(degrees), {0, 0, 1});
    // Each spoke spans exactly from the hub's edge to the middle of the rim's tube. With a radius
    // of 0.175 and a hub of 0.056 it is 0.119 m long, centred at 0.1155.
    wheel.setTransform(turn * at({(radius + hub) / 2, 0, 0.008f}))
        .bevelBox({radius - hub, spokeWidth, 0.018f}, 0.005f);
  }
  // A band at twelve o'clock, so a turned wheel shows how far it is turned.
  wheel.setColor(rgb(layout.marker))
      .setTransform(at({0, radius, 0}))
      .bevelBox({0.03f, tube * 2.3f, tube * 2.3f}, 0.004f);
  return wheel.build();
}

}  // namespace

// Names are compared exactly, and one that matches nothing, an empty one included, gives Modern. A
// new body style therefore works at once but looks modern until it is listed here.
CockpitStyle cockpitStyle(const CarModel& model) {
  const std::string& style = model.body.style;
  if (style == "vintage" || style == "fifties" || style == "sofa") {
    return CockpitStyle::Classic;
  }
  if (style == "sports" || style == "flatsix" || style == "muscle") {
    return CockpitStyle::Sport;
  }
  if (style == "concept") {
    return CockpitStyle::Concept;
  }
  if (style == "bus" || style == "truck" || style == "monster" || style == "van") {
    return CockpitStyle::Heavy;
  }
  return CockpitStyle::Modern;
}

Cockpit buildCockpit(const CarModel& model) {
  Cockpit out;
  out.style = cockpitStyle(model);
  Layout layout = layoutOf(out.style);
  Places p = placesFor(model, layout);
  MeshBuilder dash, chrome, accent;
  bool sofa = model.body.has("sofa");
  // Called outside the sofa check, since a sofa needs its gauges too. The dash mesh of such a car
  // holds just the cluster's housing and hood.
  cluster(out, dash, chrome, p, layout);
  if (!sofa) {  // the sofa keeps its wheel and gauges on a bare column
    dashboard(dash, p, layout);
    console(out, dash, chrome, p, layout, out.style);
    doorCards(dash, model, p, layout);
    seatsAndFloor(dash, model, p, layout);
    // Both come from the body's own shape, so the hood and roof seen from inside agree with the
    // outside. For a sofa they are left unset.
    out.bonnet = buildBonnet(model);
    out.headliner = buildHeadliner(model);
  }
  if (out.style == CockpitStyle::Concept) {  // a light line along the dash's lip
    accent.setTransform(at({0, p.dashTop - 0.04f, p.lip - 0.002f}))
        .box({p.innerHalf * 1.8f, 0.008f, 0.006f});
    out.accent = accent.build();
  }
  // The builders are turned into meshes only here, because the steps above all add to them. A part
  // added after this point would be lost.
  out.dash = dash.build();
  out.chrome = chrome.build();
  out.wheelTilt = layout.wheelTilt;
  // As with the dials, the drop uses the shortened distance, so the wheel keeps its angle below
  // the eyes: 0.39 m at 0.5 m and 38 degrees, 0.27 m at 0.35 m.
  float wheelDrop = p.wheelDistance * std::tan(glm::radians(layout.wheelDrop));
  out.wheelCentre = {p.eye.x, p.eye.y - wheelDrop, p.eye.z + p.wheelDistance};
  out.wheel = steeringWheel(layout, out.style);
  return out;
}

}  // namespace scenes::models
