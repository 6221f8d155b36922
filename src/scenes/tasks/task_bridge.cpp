// The opening bridge: once the car reaches the approach the lamps flash, the arms fall across
// the road, the two leaves of the span rise to let a ship through and settle again, and the
// arms lift.
#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/animator.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/levels/level_file.h"
#include "game/tasks/task_triggers.h"
#include "scenes/tasks/task_build.h"
#include "scenes/tasks/task_scenes.h"

namespace scenes::tasks {

namespace {

constexpr float kDefaultAhead = 16.0f;  // m from the trigger's centre to the span's middle
constexpr float kDefaultSpan = 20.0f;   // m, both leaves together
constexpr float kArmSetBack = 6.0f;     // m before the near leaf's hinge
constexpr float kLeafThick = 0.45f;     // m
constexpr float kLeafRaise = 72.0f;     // degrees
constexpr float kDeckLift = 0.06f;      // m above the town's deck, so the leaves never flicker
constexpr double kArmsDown = 0.5;       // s
constexpr double kLeavesUp = 2.5;       // s: the arms are down
constexpr double kRaiseSeconds = 5.0;
constexpr double kHoldSeconds = 6.0;
const glm::vec4 kDeck{0.33f, 0.34f, 0.36f, 1};
const glm::vec4 kGirder{0.22f, 0.42f, 0.55f, 1};

// A leaf from its hinge toward -z (its object stands at the hinge, facing the span's middle
// along -z for the near leaf once turned).
engine::MeshPtr leafMesh(float width, float length) {
  engine::MeshBuilder b;
  auto at = [](glm::vec3 p) { return glm::translate(glm::mat4(1), p); };
  b.setTransform(at({0, -kLeafThick / 2, length / 2}))
      .setColor(kDeck)
      .box({width, kLeafThick, length});
  for (float side : {-1.0f, 1.0f}) {
    b.setTransform(at({side * (width / 2 + 0.15f), 0.35f, length / 2}))
        .setColor(kGirder)
        .bevelBox({0.3f, 1.1f, length}, 0.05f);
  }
  // The dashed centre line and a stop line at the tip, so the raised leaf reads as road.
  for (float z = 1.0f; z < length - 1.0f; z += 3.0f) {
    b.setTransform(at({0, 0.01f, z + 0.75f})).setColor(kYellow).box({0.15f, 0.02f, 1.5f});
  }
  b.setTransform(at({0, 0.01f, length - 0.4f})).setColor(kWhite).box({width, 0.02f, 0.3f});
  return b.build();
}

engine::AnimationClipPtr openClip() {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = "BridgeOpen";
  const double down = kLeavesUp + 2 * kRaiseSeconds + kHoldSeconds;
  addFlashes(*clip, "LampsNear", 0, down + 2.0);
  addFlashes(*clip, "LampsFar", 0, down + 2.0);
  addArmSwings(*clip, "ArmNear/Arm", kArmsDown, down);
  addArmSwings(*clip, "ArmFar/Arm", kArmsDown, down);
  const double up = kLeavesUp + kRaiseSeconds;
  const double lower = up + kHoldSeconds;
  for (const char* leaf : {"LeafNear", "LeafFar"}) {
    const glm::vec3 shut{0, 0, 0};
    const glm::vec3 open{-kLeafRaise, 0, 0};
    clip->rotation(leaf, {{0, shut}, {kLeavesUp, shut}, {up, open}, {lower, open}, {down, shut}},
                   engine::Interpolation::Smooth);
  }
  return clip;
}

}  // namespace

void buildBridge(engine::Object& zone, const game::levels::RuleLine& line) {
  engine::Scene& scene = *zone.scene();
  const float width = volumeSize(volumeOf(zone)).x;
  const float ahead = lineNumber(line, "ahead", kDefaultAhead);
  const float half = lineNumber(line, "span", kDefaultSpan) / 2;
  engine::Object& root = modelRoot(zone, line, "OpeningBridge");
  const auto leaf = leafMesh(width, half);
  // Each leaf's object sits at its hinge; its mesh runs toward the span's middle.
  engine::Object& nearLeaf = scene.create("LeafNear", &root);
  nearLeaf.local().position = {0, kDeckLift, ahead - half};
  engine::Object& farLeaf = scene.create("LeafFar", &root);
  farLeaf.local().position = {0, kDeckLift, ahead + half};
  farLeaf.setLocalEulerAngles({0, 180, 0});
  for (engine::Object* piece : {&nearLeaf, &farLeaf}) {
    engine::Object& mesh = scene.create("Deck", piece);
    mesh.add<engine::MeshRenderer>(leaf, vertexPaint(0.2f));
    // Shut, the leaf is the road the wheels roll on; lifting, it is a wall across it.
    solidWhileMoving(*piece, {0, -kLeafThick / 2, half / 2}, {width, kLeafThick, half});
  }
  const float w = width / 2;
  barrierArm(root, "ArmNear", {w + 0.5f, 0, ahead - half - kArmSetBack}, w + 0.3f, 0);
  barrierArm(root, "ArmFar", {-w - 0.5f, 0, ahead + half + kArmSetBack}, w + 0.3f, 180);
  warningLamps(root, "LampsNear", {w + 1.3f, 0, ahead - half - kArmSetBack - 0.6f}, 0);
  warningLamps(root, "LampsFar", {-w - 1.3f, 0, ahead + half + kArmSetBack + 0.6f}, 180);
  auto& trigger = zone.add<game::OpenBridge_Trigger>();
  trigger.allBridgeAnimators().emplace_back(&waitingAnimator(root, {openClip()}));
}

}  // namespace scenes::tasks
