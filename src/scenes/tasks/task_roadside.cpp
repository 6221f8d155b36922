// Roadside task scenes: the toll booth's arm and its pay button, the bus that pulls away from
// its stop, a trailer waiting to be towed, and a pair of gates that swing as the car comes.
#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/animator.h"
#include "engine/physics/colliders.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/levels/level_file.h"
#include "game/services/ad_show.h"
#include "game/tasks/task_triggers.h"
#include "scenes/tasks/show_while_inside.h"
#include "scenes/tasks/task_build.h"
#include "scenes/tasks/task_scenes.h"
#include "scenes/ui_kit.h"

namespace scenes::tasks {

namespace {

using engine::Object;
// Passed to setTransform, it places the next part by its centre, in the model's own metres.
auto at(glm::vec3 p) {
  return glm::translate(glm::mat4(1), p);
}

constexpr int kTollButtonOrder = 11;  // just over the HUD
constexpr double kTollLiftSeconds = 1.5;
constexpr float kSignalPost = 2.2f;  // m

// A small signal on a post, red lens "Red" and green lens "Green", facing -z.
void tollSignal(Object& parent, glm::vec3 post) {
  engine::Scene& scene = *parent.scene();
  Object& root = scene.create("TollSignal", &parent);
  root.local().position = post;
  engine::MeshBuilder b;
  b.setTransform(at({0, kSignalPost / 2, 0})).setColor(kSteel).cylinder(0.06f, kSignalPost, 10);
  // The housing spans 2.1 to 2.9 m in height, so it overlaps the top of the 2.2 m post and leaves
  // no gap. Its front face lies at z = -0.15.
  b.setTransform(at({0, kSignalPost + 0.3f, 0}))
      .setColor(kDark)
      .bevelBox({0.4f, 0.8f, 0.3f}, 0.05f);
  root.add<engine::MeshRenderer>(b.build(), vertexPaint(0.3f));
  engine::MeshBuilder lens;
  // The lens is white and shared by both lamps; the colour comes from each lamp's own lampPaint
  // material.
  lens.setColor(glm::vec4(1)).cylinder(0.13f, 0.05f, 14);
  const auto mesh = lens.build();
  const struct {
    const char* name;
    float y;
    glm::vec3 colour;
  } lamps[] = {{"Red", 0.5f, {1, 0.1f, 0.05f}}, {"Green", 0.12f, {0.1f, 1, 0.35f}}};
  for (const auto& lamp : lamps) {
    Object& lensObject = scene.create(lamp.name, &root);
    // Red sits at 2.2 + 0.5 = 2.7 m, green at 2.32 m. At z = -0.17 the 0.05 m disc sticks out of
    // the housing instead of being buried in it.
    lensObject.local().position = {0, kSignalPost + lamp.y, -0.17f};
    // The cylinder's axis runs along y; a quarter turn about x lays it along z, so the flat face
    // shows.
    lensObject.setLocalEulerAngles({90, 0, 0});
    lensObject.add<engine::MeshRenderer>(mesh, lampPaint(lamp.colour));
  }
  // Matches the first keys of tollClip, so the signal is red before the clip runs.
  root.findChild("Green")->setActive(false);
}

// The paths start from the "TollBooth" root that carries the animator, so renaming the arm, the
// signal or a lens cuts it off from the clip. The arm takes 1.5 s to rise, while red gives way to
// green within 0.05 s of the start.
engine::AnimationClipPtr tollClip() {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = "TollOpen";
  clip->rotation("TollArm/Arm", {{0, {0, 0, 0}}, {kTollLiftSeconds, {0, 0, kArmUpDegrees}}},
                 engine::Interpolation::Smooth);
  // The clip's start is also what the waiting animator shows: red until it runs.
  constexpr double kChange = 0.05;  // s
  clip->active("TollSignal/Red", {{0, true}, {kChange, false}});
  clip->active("TollSignal/Green", {{0, false}, {kChange, true}});
  return clip;
}

// The button is given the trigger as its target, with the message name "OKButton". The canvas
// starts inactive and is handed to `show`, which sits on the same zone as the trigger.
void tollButton(engine::Scene& scene, game::TollBooth_Trigger& trigger, ShowWhileInside& show) {
  Object& canvas = ui::canvas(scene, "TollCanvas", kTollButtonOrder);
  constexpr glm::vec2 kButtonSize{220, 64};
  Object& holder = ui::rect(canvas, "PayToll", ui::kBottom, {0, -150}, kButtonSize);
  ui::button(holder, game::AdShow::AdFanYi("缴费通行", "PAY TOLL"), "OKButton", &trigger);
  show.shown = &canvas;
  canvas.setActive(false);
}

}  // namespace

// For a box 4 m wide the post stands at x = 2.3 and the arm is 4.3 m long, so its tip ends at x =
// -2, the far edge. "ahead" shifts arm and signal together; the signal stays 1.5 m before the arm,
// facing oncoming traffic.
void buildToll(Object& zone, const game::levels::RuleLine& line) {
  const float width = volumeSize(volumeOf(zone)).x;
  const float ahead = lineNumber(line, "ahead", 0);
  Object& root = modelRoot(zone, line, "TollBooth");
  Object& arm = barrierArm(root, "TollArm", {width / 2 + 0.3f, 0, ahead + 1.0f}, width + 0.3f, 0);
  arm.setLocalEulerAngles({0, 0, 0});
  tollSignal(root, {width / 2 + 0.9f, 0, ahead - 0.5f});
  auto& trigger = zone.add<game::TollBooth_Trigger>();
  // One clip drives both the arm and the signal, so the animator sits on the root above them.
  trigger.allTollBoothAnimators().emplace_back(&waitingAnimator(root, {tollClip()}));
  tollButton(*zone.scene(), trigger, zone.add<ShowWhileInside>());
}

namespace {

constexpr float kBusLength = 11.5f;  // m
constexpr float kBusWidth = 2.5f;    // m
constexpr float kBusHeight = 3.1f;   // m
constexpr double kDoorsShut = 1.5;   // s after the car arrives
// Keep this later than kDoorsShut, or the bus moves off with its door still sliding.
constexpr double kPullAway = 3.0;    // s
constexpr double kGone = 13.0;       // s: 120 m down the road
constexpr float kBusRun = 120.0f;    // m
const glm::vec4 kBusPaint{0.98f, 0.72f, 0.1f, 1};
const glm::vec4 kGlass{0.15f, 0.2f, 0.26f, 1};

// Built on the first call and shared by every bus. The origin is on the road at the middle of the
// rear end, and the body reaches forward to z = 11.5.
engine::MeshPtr busMesh() {
  static const engine::MeshPtr mesh = [] {
    engine::MeshBuilder b;
    const float mid = kBusLength / 2;
    b.setTransform(at({0, 1.85f, mid}))
        .setColor(kBusPaint)
        .bevelBox({kBusWidth, 2.6f, kBusLength}, 0.2f);
    // The glass is 0.04 m wider than the body and stands 0.02 m proud on each side; at equal width
    // the two surfaces would coincide and flicker.
    b.setTransform(at({0, 2.35f, mid + 0.3f}))
        .setColor(kGlass)
        .box({kBusWidth + 0.04f, 1.0f, kBusLength - 1.6f});
    b.setTransform(at({0, 2.2f, kBusLength + 0.01f}))
        .setColor(kGlass)
        .box({kBusWidth - 0.3f, 1.3f, 0.04f});
    b.setTransform(at({0, kBusHeight + 0.08f, mid}))
        .setColor(kWhite)
        .bevelBox({kBusWidth - 0.3f, 0.16f, kBusLength - 1.0f}, 0.05f);
    for (float z : {2.2f, kBusLength - 2.6f}) {
      for (float x : {-1.0f, 1.0f}) {
        b.setTransform(at({x * (kBusWidth / 2 - 0.1f), 0.5f, z}))
            .setColor(kDark)
            .wheel(0.5f, 0.32f, 16);
      }
    }
    return b.build();
  }();
  return mesh;
}

// Two equal keys hold the bus at `stop` for 3 s. It then takes 3 s to reach the middle of the lane
// 12 m on, and covers the last 120 m in 7 s, about 17 m/s. `side` must be the x where buildBusStop
// stands the bus, or it jumps when the clip starts.
engine::AnimationClipPtr busClip(float side) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = "PullAway";
  const glm::vec3 stop{side, 0, 0};
  const glm::vec3 lane{0, 0, 12};
  clip->position("Bus",
                 {{0, stop},
                  {kPullAway, stop},
                  {kPullAway + 3, lane},
                  {kGone, lane + glm::vec3(0, 0, kBusRun)}},
                 engine::Interpolation::Smooth);
  clip->active("Bus", {{0, true}, {kGone, false}});
  return clip;
}

// The door slides from z = 9.1 to 10.1, its own length, in the bus's space, so it rides along
// afterwards.
engine::AnimationClipPtr doorClip() {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = "DoorsShut";
  // The front door slides shut along the bus's side before it moves.
  clip->position("Door",
                 {{0, {0, 1.5f, kBusLength - 2.4f}}, {kDoorsShut, {0, 1.5f, kBusLength - 1.4f}}});
  return clip;
}

}  // namespace

// The route stays still while busClip moves "Bus" relative to it, and doorClip moves "Door"
// relative to the bus. Each clip therefore needs its own animator, on the parent of what it moves.
void buildBusStop(Object& zone, const game::levels::RuleLine& line) {
  engine::Scene& scene = *zone.scene();
  const float ahead = lineNumber(line, "ahead", 6);
  const float side = lineNumber(line, "side", 0);
  Object& root = modelRoot(zone, line, "BusStop");
  Object& route = scene.create("Route", &root);
  route.local().position = {0, 0, ahead};
  Object& bus = scene.create("Bus", &route);
  bus.local().position = {side, 0, 0};
  bus.add<engine::MeshRenderer>(busMesh(), vertexPaint(0.6f));
  Object& door = scene.create("Door", &bus);
  // The same place as doorClip's first key; change both together.
  door.local().position = {0, 1.5f, kBusLength - 2.4f};
  engine::MeshBuilder panel;
  // The door stands on the kerb side, the bus's right.
  panel.setTransform(at({kBusWidth / 2 + 0.03f, 0, 0})).setColor(kGlass).box({0.04f, 2.2f, 1.0f});
  door.add<engine::MeshRenderer>(panel.build(), vertexPaint(0.8f));
  Object& tail = scene.create("TailLights", &bus);
  engine::MeshBuilder lamps;
  for (float x : {-1.0f, 1.0f}) {
    lamps.setTransform(at({x * (kBusWidth / 2 - 0.25f), 1.0f, -0.02f})).box({0.35f, 0.5f, 0.06f});
  }
  tail.add<engine::MeshRenderer>(lamps.build(), lampPaint({1, 0.08f, 0.05f}));
  tail.setActive(false);
  auto& trigger = zone.add<game::BusStopTrigger>();
  trigger.stop1 = &waitingAnimator(route, {busClip(side)});
  trigger.stop2 = &waitingAnimator(bus, {doorClip()});
  trigger.tailLights = &tail;
}

namespace {
constexpr float kTrailerMass = 250.0f;  // kg: light enough to follow any car
// An open trailer, low enough that the chase camera sees the car over it.
constexpr glm::vec3 kTrailerSize{1.6f, 0.45f, 2.4f};
constexpr float kDeckHeight = 0.55f;  // m: the middle of the load box above the road
constexpr float kSideBoard = 0.06f;   // m thick
constexpr float kDrawBar = 1.4f;      // m ahead of the trailer's box to the hitch

// The origin is on the road under the middle of the load box, which spans 0.325 to 0.775 m in
// height. The draw bar runs from z = 1.2 to 2.6, where buildTow anchors the hinge.
engine::MeshPtr trailerMesh() {
  engine::MeshBuilder b;
  const glm::vec4 paint{0.2f, 0.45f, 0.75f, 1};
  const float bottom = kDeckHeight - kTrailerSize.y / 2;
  b.setTransform(at({0, bottom + 0.05f, 0}))
      .setColor(kDark)
      .box({kTrailerSize.x, 0.1f, kTrailerSize.z});
  for (float x : {-1.0f, 1.0f}) {
    // Pulled in by half a board, to x = 0.77, so the outer face is flush with the shell's collider
    // at 0.8.
    b.setTransform(at({x * (kTrailerSize.x - kSideBoard) / 2, kDeckHeight, 0}))
        .setColor(paint)
        .bevelBox({kSideBoard, kTrailerSize.y, kTrailerSize.z}, 0.02f);
  }
  for (float z : {-1.0f, 1.0f}) {
    b.setTransform(at({0, kDeckHeight, z * (kTrailerSize.z - kSideBoard) / 2}))
        .setColor(paint)
        .bevelBox({kTrailerSize.x, kTrailerSize.y, kSideBoard}, 0.02f);
  }
  b.setTransform(at({0, 0.42f, kTrailerSize.z / 2 + kDrawBar / 2}))
      .setColor(kSteel)
      .box({0.12f, 0.1f, kDrawBar});
  for (float x : {-1.0f, 1.0f}) {
    b.setTransform(at({x * (kTrailerSize.x / 2 + 0.12f), 0.32f, 0}))
        .setColor(kDark)
        .wheel(0.32f, 0.2f, 14);
  }
  return b.build();
}
}  // namespace

void buildTow(Object& zone, const game::levels::RuleLine& line) {
  engine::Scene& scene = *zone.scene();
  Object& root = modelRoot(zone, line, "TowSite");
  // Made without a parent and given only the root's pose, so the body can travel without being
  // tied to the zone.
  Object& trailer = scene.create("Trailer", nullptr);
  trailer.setPosition(root.position());
  trailer.setRotation(root.rotation());
  trailer.add<engine::MeshRenderer>(trailerMesh(), vertexPaint(0.4f));
  auto& body = trailer.add<engine::RigidBody>();
  body.setMass(kTrailerMass);
  Object& shell = scene.create("Shell", &trailer);
  shell.local().position = {0, kDeckHeight, 0};
  shell.add<engine::BoxCollider>().setSize(kTrailerSize);
  // One box stands in for both wheels. It reaches down to the road, while the shell stops at 0.325
  // m; without it the trailer would drop onto its shell.
  Object& wheels = scene.create("Wheels", &trailer);
  wheels.local().position = {0, 0.3f, 0};
  wheels.add<engine::BoxCollider>().setSize({kTrailerSize.x, 0.6f, 1.0f});
  // The hitch: a trigger at the draw bar's end that the car backs or rolls into.
  Object& hitch = scene.create("Hitch", &trailer);
  // The centre is at 1.2 + 1.4 + 0.8 = 3.4, and the box is 1.6 m long, so it begins at the bar's
  // end, z = 2.6. A new box length needs a new offset.
  hitch.local().position = {0, 0.8f, kTrailerSize.z / 2 + kDrawBar + 0.8f};
  auto& hitchBox = hitch.add<engine::BoxCollider>();
  hitchBox.setSize({2.2f, 1.6f, 1.6f});
  hitchBox.setTrigger(true);
  auto& hinge = trailer.add<engine::HingeJoint>();
  // Anchored at the bar's tip and height; the vertical axis lets the trailer swing sideways but
  // not pitch.
  hinge.setAnchor({0, 0.42f, kTrailerSize.z / 2 + kDrawBar});
  hinge.setAxis({0, 1, 0});
  trailer.add<game::Tow_Trigger>();
}

namespace {
constexpr float kGateHeight = 1.6f;  // m
constexpr double kSwingSeconds = 1.6;
constexpr float kOpenYaw = 95.0f;  // degrees

// The empty path means the animator's own object, so the clip has to play on the leaf itself.
engine::AnimationClipPtr swing(const char* name, float from, float to) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->rotation("", {{0, {0, from, 0}}, {kSwingSeconds, {0, to, 0}}},
                 engine::Interpolation::Smooth);
  return clip;
}

engine::MeshPtr gateMesh(float length) {
  engine::MeshBuilder b;
  // Posts at the hinge and the tip, rails between them and a diagonal brace.
  b.setColor(kWhite);
  b.setTransform(at({0, kGateHeight / 2, 0})).bevelBox({0.16f, kGateHeight, 0.16f}, 0.03f);
  b.setTransform(at({-length, kGateHeight / 2, 0})).bevelBox({0.12f, kGateHeight, 0.12f}, 0.03f);
  for (float y : {0.35f, 0.85f, 1.35f}) {
    b.setTransform(at({-length / 2, y, 0}))
        .setColor(y > 1 ? kRed : kWhite)
        .box({length, 0.12f, 0.08f});
  }
  // The brace climbs 1 m, from the rail at 0.35 to the one at 1.35, over the leaf's length. A 3.9
  // m leaf gets a 4.03 m brace tilted about 14 degrees.
  const float diagonal = std::sqrt(length * length + 1.0f);
  b.setTransform(glm::rotate(at({-length / 2, 0.85f, 0}), std::atan2(1.0f, length), {0, 0, 1}))
      .setColor(kWhite)
      .box({diagonal, 0.08f, 0.06f});
  return b.build();
}
}  // namespace

void buildGates(Object& zone, const game::levels::RuleLine& line) {
  engine::Scene& scene = *zone.scene();
  const float width = volumeSize(volumeOf(zone)).x;
  const float ahead = lineNumber(line, "ahead", 8);
  const bool open = line.line.value("open", false);
  Object& root = modelRoot(zone, line, "Gates");
  auto& toggle = zone.add<game::ToggleGates>();
  // With a width of 8 m each leaf is 3.9 m long, leaving a 0.2 m gap between the tips.
  const float leafLength = width / 2 - 0.1f;
  const auto leaf = gateMesh(leafLength);
  for (bool right : {true, false}) {
    // Each leaf hangs on its kerb-side post and swings away from the car, forward.
    Object& gate = scene.create(right ? "GateRight" : "GateLeft", &root);
    // The mesh reaches to -x from its hinge, so the left leaf is turned 180 degrees to reach
    // inward. The leaves open in opposite senses: 0 to -95 on the right, 180 to 275 on the left.
    const float base = right ? 0 : 180;
    const float opened = right ? base - kOpenYaw : base + kOpenYaw;
    gate.local().position = {right ? width / 2 : -width / 2, 0, ahead};
    gate.setLocalEulerAngles({0, open ? opened : base, 0});
    gate.add<engine::MeshRenderer>(leaf, vertexPaint(0.3f));
    solidWhileMoving(gate, {-leafLength / 2, kGateHeight / 2, 0}, {leafLength, kGateHeight, 0.16f});
    // Clip names become state names, so renaming a clip renames its state. The opening swing comes
    // first and is thus the first state.
    auto& animator = waitingAnimator(gate, {swing(right ? "openright" : "openleft", base, opened),
                                            swing(right ? "close" : "closeleft", opened, base)});
    animator.setEnabled(true);
    auto& entry = gate.add<game::Gateentry>();
    entry.gateanim = &animator;
    entry.atStartOpen = open;
    entry.isRight = right;
    toggle.gates.emplace_back(&entry);
  }
}

}  // namespace scenes::tasks
