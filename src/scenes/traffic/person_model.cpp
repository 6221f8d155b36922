// The person figure, its outfits and its walk and pedal clips.
#include "scenes/traffic/person_model.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <memory>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/traffic/walk_cycle.h"

namespace scenes::traffic {

namespace {

using engine::Object;

constexpr float kHip = 0.92f;       // m, hip joint height
constexpr float kShoulder = 1.42f;  // m
constexpr float kLeg = 0.88f;       // m, hip to sole
constexpr float kStride = 26.0f;    // degrees a leg swings each way
constexpr float kArmSwing = 20.0f;  // degrees
constexpr double kStep = 1.05;      // s for a full walk cycle (two steps)
constexpr double kPedal = 0.9;      // s per crank turn

// The outfit table fills these by position, so the order of the colours matters.
struct Outfit {
  glm::vec4 top, legs, skin, hair;
};

// The array is sized by kPersonLooks. Raising that without adding rows still compiles, but the new
// looks would have all-zero colours.
constexpr std::array<Outfit, kPersonLooks> kOutfits{{
    {{0.85f, 0.22f, 0.2f, 1},
     {0.2f, 0.24f, 0.38f, 1},
     {0.95f, 0.78f, 0.64f, 1},
     {0.25f, 0.16f, 0.1f, 1}},
    {{0.18f, 0.5f, 0.78f, 1},
     {0.3f, 0.3f, 0.32f, 1},
     {0.62f, 0.44f, 0.32f, 1},
     {0.1f, 0.08f, 0.07f, 1}},
    {{0.96f, 0.8f, 0.2f, 1},
     {0.15f, 0.35f, 0.25f, 1},
     {0.86f, 0.66f, 0.5f, 1},
     {0.55f, 0.35f, 0.15f, 1}},
    {{0.3f, 0.68f, 0.4f, 1},
     {0.55f, 0.45f, 0.32f, 1},
     {0.42f, 0.3f, 0.22f, 1},
     {0.08f, 0.06f, 0.05f, 1}},
    {{0.6f, 0.3f, 0.7f, 1},
     {0.18f, 0.18f, 0.2f, 1},
     {0.98f, 0.84f, 0.72f, 1},
     {0.85f, 0.7f, 0.35f, 1}},
    {{0.95f, 0.95f, 0.92f, 1},
     {0.35f, 0.4f, 0.55f, 1},
     {0.7f, 0.52f, 0.38f, 1},
     {0.35f, 0.32f, 0.3f, 1}},
}};

// One material serves every figure, as the colours are set in the meshes. A change made to it
// would show on all of them.
engine::MaterialPtr cloth() {
  static const engine::MaterialPtr material = [] {
    auto m = std::make_shared<engine::Material>();
    m->gloss = 0.15f;
    return m;
  }();
  return material;
}

struct Meshes {
  engine::MeshPtr torso, head, arm, leg;
};

// Builds the meshes of a look on first use and keeps them for every later figure of that look; a
// set torso marks the entry as made. The index is not checked, so it must be from 0 to
// kPersonLooks - 1, which makePerson ensures. The cache is filled without a lock, so calls should
// come from one thread.
const Meshes& meshesOf(int look) {
  static std::array<Meshes, kPersonLooks> made;
  Meshes& m = made[static_cast<std::size_t>(look)];
  if (m.torso) {
    return m;
  }
  const Outfit& o = kOutfits[static_cast<std::size_t>(look)];
  engine::MeshBuilder torso;
  torso.setColor(o.top).setTransform(glm::translate(glm::mat4(1), {0, 0.26f, 0}));
  torso.bevelBox({0.42f, 0.56f, 0.24f}, 0.07f);
  torso.setColor(o.legs).setTransform(glm::translate(glm::mat4(1), {0, -0.04f, 0}));
  torso.bevelBox({0.38f, 0.14f, 0.22f}, 0.05f);
  m.torso = torso.build();
  engine::MeshBuilder head;
  head.setColor(o.skin).setTransform(glm::translate(glm::mat4(1), {0, 0.06f, 0}));
  head.box({0.1f, 0.1f, 0.1f});
  head.setTransform(glm::translate(glm::mat4(1), {0, 0.2f, 0})).sphere(0.115f, 12, 8);
  // The hair is a slightly smaller sphere set 5 cm higher and 2 cm back, so it covers the crown
  // and the back of the head and leaves the face, towards +z, showing skin.
  head.setColor(o.hair).setTransform(glm::translate(glm::mat4(1), {0, 0.25f, -0.02f}));
  head.sphere(0.112f, 12, 6);
  m.head = head.build();
  engine::MeshBuilder arm;
  // Limbs are modelled hanging below their own origin, so turning the joint object swings them
  // from the shoulder or hip. The sleeve reaches down to -0.40 and the forearm starts at -0.38, an
  // overlap that leaves no gap.
  arm.setColor(o.top).setTransform(glm::translate(glm::mat4(1), {0, -0.2f, 0}));
  arm.cylinder(0.055f, 0.4f, 8);
  arm.setColor(o.skin).setTransform(glm::translate(glm::mat4(1), {0, -0.5f, 0}));
  arm.cylinder(0.045f, 0.24f, 8);
  m.arm = arm.build();
  engine::MeshBuilder leg;
  // The trouser leg ends at -0.80, just where the 8 cm shoe begins; the shoe's sole is then at
  // -kLeg.
  leg.setColor(o.legs).setTransform(glm::translate(glm::mat4(1), {0, -kLeg / 2 + 0.03f, 0}));
  leg.cylinder(0.075f, kLeg - 0.1f, 8);
  leg.setColor({0.12f, 0.1f, 0.1f, 1})
      .setTransform(glm::translate(glm::mat4(1), {0, -kLeg + 0.04f, 0.05f}));
  leg.bevelBox({0.11f, 0.08f, 0.26f}, 0.03f);
  m.leg = leg.build();
  return m;
}

// The paths are names of objects below the figure that holds the animator, so they must match
// those given in makePerson. The clip is made once and shared.
engine::AnimationClipPtr walkClip() {
  static const engine::AnimationClipPtr clip = [] {
    auto c = std::make_shared<engine::AnimationClip>();
    c->name = std::string(game::walk::kWalk);
    c->wrap = engine::WrapMode::Loop;
    c->length = kStep;
    const double h = kStep / 2;
    // Swings a joint from one extreme to the other at half time, 0.525 s, and back. The first and
    // last keys are equal, so the loop has no jump.
    auto swing = [&](const char* path, float amount) {
      c->rotation(path, {{0, {amount, 0, 0}}, {h, {-amount, 0, 0}}, {kStep, {amount, 0, 0}}},
                  engine::Interpolation::Smooth);
    };
    // The legs have opposite signs, and each arm opposes the leg on its own side, as in a natural
    // walk. The hips below are lowest at 0 and h, when the legs are spread, and highest midway,
    // when they pass each other.
    swing("Hips/LegL", kStride);
    swing("Hips/LegR", -kStride);
    swing("Hips/Torso/ArmL", -kArmSwing);
    swing("Hips/Torso/ArmR", kArmSwing);
    // The body rises a little over each step.
    c->position("Hips",
                {{0, {0, kHip, 0}},
                 {h / 2, {0, kHip + 0.03f, 0}},
                 {h, {0, kHip, 0}},
                 {h * 1.5, {0, kHip + 0.03f, 0}},
                 {kStep, {0, kHip, 0}}},
                engine::Interpolation::Smooth);
    return c;
  }();
  return clip;
}

engine::AnimationClipPtr idleClip() {
  static const engine::AnimationClipPtr clip = [] {
    auto c = std::make_shared<engine::AnimationClip>();
    c->name = std::string(game::walk::kIdle);
    c->wrap = engine::WrapMode::Loop;
    c->length = 3;
    // The limbs are keyed at zero although they never move, which gives the blend out of the walk
    // a straight pose to settle into.
    for (const char* path : {"Hips/LegL", "Hips/LegR", "Hips/Torso/ArmL", "Hips/Torso/ArmR"}) {
      c->rotation(path, {{0, {0, 0, 0}}, {3, {0, 0, 0}}});
    }
    // Breathing.
    c->position("Hips", {{0, {0, kHip, 0}}, {1.5, {0, kHip + 0.008f, 0}}, {3, {0, kHip, 0}}},
                engine::Interpolation::Smooth);
    return c;
  }();
  return clip;
}

engine::AnimationClipPtr pedalClip() {
  static const engine::AnimationClipPtr clip = [] {
    auto c = std::make_shared<engine::AnimationClip>();
    // This carries the walk's name because the rider's only state is called kWalk too.
    c->name = std::string(game::walk::kWalk);
    c->wrap = engine::WrapMode::Loop;
    c->length = kPedal;
    const double q = kPedal / 4;
    auto crank = [&](const char* path, float phase) {
      std::vector<engine::Key<glm::vec3>> keys;
      for (int i = 0; i <= 4; ++i) {
        // Even sums lift the thigh to -70 degrees and odd ones to -35. Phase 0 gives -70, -35,
        // -70, -35, -70 and phase 1 the reverse, so one leg is up while the other is down. An even
        // number of steps makes the last key equal the first, which the loop needs.
        const float lift = (i + static_cast<int>(phase)) % 2 == 0 ? -70.0f : -35.0f;
        keys.push_back({q * i, {lift, 0, 0}});
      }
      c->rotation(path, std::move(keys), engine::Interpolation::Smooth);
    };
    crank("Hips/LegL", 0);
    crank("Hips/LegR", 1);
    c->rotation("Hips/Torso/ArmL", {{0, {-55, 0, 0}}, {kPedal, {-55, 0, 0}}});
    c->rotation("Hips/Torso/ArmR", {{0, {-55, 0, 0}}, {kPedal, {-55, 0, 0}}});
    return c;
  }();
  return clip;
}

// Both controllers are built on the first call and shared by all figures of a pose.
std::shared_ptr<const engine::AnimatorController> controllerFor(Pose pose) {
  static const auto walker = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->state(std::string(game::walk::kIdle), idleClip());
    c->state(std::string(game::walk::kWalk), walkClip());
    c->parameter(std::string(game::walk::kWalking), engine::ParameterType::Bool);
    c->parameter(std::string(game::walk::kForward), engine::ParameterType::Float);
    c->parameter(std::string(game::walk::kTurn), engine::ParameterType::Float);
    const std::string idle(game::walk::kIdle), walk(game::walk::kWalk);
    c->transition(idle, walk, 0.2).when(std::string(game::walk::kWalking), engine::Compare::If);
    // A second transition with the same ends acts as an alternative: the walking flag or enough
    // forward speed starts the walk. The way back chains its conditions, so it needs the flag off
    // and the speed below kShuffle. At exactly kShuffle, with the flag off, the current state
    // holds.
    c->transition(idle, walk, 0.2)
        .when(std::string(game::walk::kForward), engine::Compare::Greater, game::walk::kShuffle);
    c->transition(walk, idle, 0.25)
        .when(std::string(game::walk::kWalking), engine::Compare::IfNot)
        .when(std::string(game::walk::kForward), engine::Compare::Less, game::walk::kShuffle);
    return std::shared_ptr<const engine::AnimatorController>(c);
  }();
  // With a single state and no parameters, a rider pedals all the time.
  static const auto rider = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->state(std::string(game::walk::kWalk), pedalClip());
    return std::shared_ptr<const engine::AnimatorController>(c);
  }();
  return pose == Pose::Walking ? walker : rider;
}

Object& part(engine::Scene& scene, Object& parent, const char* name, const glm::vec3& at,
             const engine::MeshPtr& mesh) {
  Object& joint = scene.create(name, &parent);
  joint.local().position = at;
  // Without a mesh the object is a bare joint, as the hips are: it only carries the parts below
  // it.
  if (mesh) {
    auto& renderer = joint.add<engine::MeshRenderer>(mesh, cloth());
    renderer.cullDistance = 120.0f;
  }
  return joint;
}

}  // namespace

Object& makePerson(engine::Scene& scene, Object* parent, int look, Pose pose) {
  // In C++ the remainder keeps the sign of the number, so the second step brings negative looks
  // into range: with 6 looks, -1 becomes 5 and 7 becomes 1.
  const Meshes& m = meshesOf(((look % kPersonLooks) + kPersonLooks) % kPersonLooks);
  Object& figure = scene.create("Figure", parent);
  Object& hips = part(scene, figure, "Hips", {0, kHip, 0}, nullptr);
  Object& torso = part(scene, hips, "Torso", {0, 0.02f, 0}, m.torso);
  part(scene, torso, "Head", {0, kShoulder - kHip + 0.02f, 0}, m.head);
  // Arms hang from the torso and legs from the hips, giving the paths the clips use, such as
  // Hips/Torso/ArmL. Offsets are relative to the parent, hence the shoulder height less kHip.
  for (float side : {-1.0f, 1.0f}) {
    part(scene, torso, side < 0 ? "ArmL" : "ArmR", {side * 0.27f, kShoulder - kHip - 0.06f, 0},
         m.arm);
    part(scene, hips, side < 0 ? "LegL" : "LegR", {side * 0.11f, 0, 0}, m.leg);
  }
  auto& animator = figure.add<engine::Animator>();
  animator.setController(controllerFor(pose));
  return figure;
}

}  // namespace scenes::traffic
