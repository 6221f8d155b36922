/*
 * Builds stylised walkers from a few shared meshes and animates them with two shared clips.
 * buildPerson wraps the outfit number, fetches that outfit's meshes from bodyOf, hangs the limbs
 * under a "Body" object and adds both clips. The clips find the parts by path, such as
 * "Body/LegL", so object names and clip paths must change together. Meshes, materials and clips
 * are made on first use and kept in statics.
 */
#include "scenes/props/people.h"

#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "engine/animation/clip_animation.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace scenes::props {

namespace {

using engine::Interpolation;
using engine::Key;

// Body measures, metres.
constexpr float kHipHeight = 0.92f;
constexpr float kShoulderHeight = 1.42f;
constexpr float kShoulderHalf = 0.22f;
constexpr float kHipHalf = 0.09f;
constexpr float kLegSwing = 20.0f;  // degrees either way at full stride
constexpr float kArmSwing = 16.0f;
constexpr float kBob = 0.035f;  // metres the body rises at mid-step
// Set on the torso and on each limb alike, so that a distant figure does not lose its body and
// keep its legs.
constexpr float kPersonCull = 140.0f;

struct Outfit {
  glm::vec3 top, trousers, shoes, skin, hair;
};

// The row count must match kOutfitCount: too many rows fail to compile, but a missing one is
// silently filled with zeros and gives an all-black figure.
const std::array<Outfit, kOutfitCount> kOutfits = {{
    {{0.85f, 0.22f, 0.20f},
     {0.20f, 0.24f, 0.36f},
     {0.12f, 0.12f, 0.12f},
     {0.94f, 0.78f, 0.64f},
     {0.30f, 0.20f, 0.12f}},
    {{0.20f, 0.48f, 0.80f},
     {0.32f, 0.30f, 0.28f},
     {0.90f, 0.90f, 0.88f},
     {0.62f, 0.44f, 0.30f},
     {0.10f, 0.08f, 0.07f}},
    {{0.96f, 0.78f, 0.20f},
     {0.16f, 0.18f, 0.22f},
     {0.40f, 0.24f, 0.14f},
     {0.98f, 0.84f, 0.72f},
     {0.86f, 0.70f, 0.36f}},
    {{0.28f, 0.62f, 0.40f},
     {0.72f, 0.66f, 0.52f},
     {0.20f, 0.14f, 0.10f},
     {0.42f, 0.28f, 0.20f},
     {0.08f, 0.06f, 0.05f}},
    {{0.92f, 0.92f, 0.90f},
     {0.26f, 0.40f, 0.62f},
     {0.80f, 0.20f, 0.22f},
     {0.90f, 0.72f, 0.56f},
     {0.48f, 0.24f, 0.12f}},
    {{0.56f, 0.30f, 0.66f},
     {0.14f, 0.14f, 0.16f},
     {0.14f, 0.14f, 0.14f},
     {0.76f, 0.56f, 0.40f},
     {0.16f, 0.12f, 0.10f}},
    {{0.98f, 0.52f, 0.30f},
     {0.40f, 0.46f, 0.30f},
     {0.30f, 0.22f, 0.16f},
     {0.96f, 0.80f, 0.68f},
     {0.62f, 0.60f, 0.58f}},
    {{0.18f, 0.20f, 0.26f},
     {0.50f, 0.52f, 0.56f},
     {0.08f, 0.08f, 0.08f},
     {0.56f, 0.38f, 0.26f},
     {0.04f, 0.04f, 0.04f}},
}};

glm::mat4 at(glm::vec3 offset) {
  return glm::translate(glm::mat4(1), offset);
}

// Meshes of one outfit, built once. Limbs hang from their pivot at the origin.
struct Body {
  engine::MeshPtr torso, leg, arm;
  engine::MaterialPtr material;
};

// Expects an index from 0 to kOutfitCount - 1, which buildPerson ensures; the table lookup has no
// check of its own. The returned reference stays valid as more outfits are made, because a
// std::map does not move its elements.
const Body& bodyOf(int outfit) {
  static std::map<int, Body> made;
  auto it = made.find(outfit);
  if (it != made.end()) {
    return it->second;
  }
  const Outfit& o = kOutfits[static_cast<std::size_t>(outfit)];
  Body body;
  engine::MeshBuilder torso;
  torso.setColor(glm::vec4(o.top, 1))
      .setTransform(at({0, 1.18f, 0}))
      .bevelBox({0.42f, 0.54f, 0.24f}, 0.06f);
  torso.setColor(glm::vec4(o.trousers, 1))
      .setTransform(at({0, 0.90f, 0}))
      .bevelBox({0.36f, 0.14f, 0.22f}, 0.04f);
  torso.setColor(glm::vec4(o.skin, 1)).setTransform(at({0, 1.49f, 0})).cylinder(0.05f, 0.08f, 8);
  // No colour is set here, so the head keeps the skin colour given for the neck.
  torso.setTransform(at({0, 1.62f, 0})).sphere(0.115f, 10, 8);
  // Slightly larger than the head, 5 cm higher and 1.5 cm further back, so the hair covers the
  // crown and leaves the face, on the +z side, free.
  torso.setColor(glm::vec4(o.hair, 1)).setTransform(at({0, 1.67f, -0.015f})).sphere(0.118f, 10, 5);
  body.torso = torso.build();
  engine::MeshBuilder leg;
  leg.setColor(glm::vec4(o.trousers, 1))
      .setTransform(at({0, -0.42f, 0}))
      .bevelBox({0.15f, 0.84f, 0.16f}, 0.04f);
  // The shoe's centre at -0.88 less half its 0.08 height puts the sole at -0.92, which is the
  // ground for a hip at kHipHeight. Change the leg's length and the hip height together.
  leg.setColor(glm::vec4(o.shoes, 1))
      .setTransform(at({0, -0.88f, 0.04f}))
      .bevelBox({0.13f, 0.08f, 0.26f}, 0.03f);
  body.leg = leg.build();
  engine::MeshBuilder arm;
  arm.setColor(glm::vec4(o.top, 1))
      .setTransform(at({0, -0.22f, 0}))
      .bevelBox({0.11f, 0.46f, 0.12f}, 0.035f);
  arm.setColor(glm::vec4(o.skin, 1)).setTransform(at({0, -0.52f, 0})).sphere(0.05f, 6, 4);
  body.arm = arm.build();
  // One material serves the whole figure, since the colours are set on the meshes.
  auto material = std::make_shared<engine::Material>();
  material->gloss = 0.1f;
  body.material = material;
  return made.emplace(outfit, std::move(body)).first->second;
}

engine::Object& limb(engine::Scene& scene, engine::Object& person, const char* name,
                     glm::vec3 pivot, const engine::MeshPtr& mesh, const Body& body) {
  engine::Object& part = scene.create(name, &person);
  // The pivot is relative to the parent; as the mesh hangs from its own origin, rotating this
  // object swings the limb about the hip or shoulder.
  part.local().position = pivot;
  auto& renderer = part.add<engine::MeshRenderer>(mesh, body.material);
  renderer.cullDistance = kPersonCull;
  return part;
}

}  // namespace

engine::AnimationClipPtr walkClip() {
  static engine::AnimationClipPtr clip = [] {
    auto c = std::make_shared<engine::AnimationClip>();
    c->name = kWalkClip;
    c->wrap = engine::WrapMode::Loop;
    c->length = kStrideSeconds;
    // The legs pass each other at a quarter and three quarters of the cycle, which is where the
    // body is keyed highest, once for each step.
    const double half = kStrideSeconds / 2, quarter = kStrideSeconds / 4;
    // Legs swing in opposite phase; each arm swings with the other side's leg. Pitch is the
    // first euler angle: positive tips the foot forward (+z) under the body.
    auto swing = [&](const char* path, float amplitude) {
      // Negative angles are written as their equivalent below 360. An amplitude of -20 gives a =
      // 340 and b = 20, so the left leg starts at 340, reaches 20 at half time and returns to 340.
      // Equal first and last keys let the loop close without a jump.
      const float a = amplitude < 0 ? 360 + amplitude : amplitude;
      const float b = amplitude < 0 ? -amplitude : 360 - amplitude;
      c->rotation(path, {{0, {a, 0, 0}}, {half, {b, 0, 0}}, {kStrideSeconds, {a, 0, 0}}},
                  Interpolation::Smooth);
    };
    swing("Body/LegL", -kLegSwing);
    swing("Body/LegR", kLegSwing);
    swing("Body/ArmL", kArmSwing);
    swing("Body/ArmR", -kArmSwing);
    c->position("Body",
                {{0, {0, 0, 0}},
                 {quarter, {0, kBob, 0}},
                 {half, {0, 0, 0}},
                 {half + quarter, {0, kBob, 0}},
                 {kStrideSeconds, {0, 0, 0}}},
                Interpolation::Smooth);
    return c;
  }();
  return clip;
}

engine::AnimationClipPtr idleClip() {
  static engine::AnimationClipPtr clip = [] {
    auto c = std::make_shared<engine::AnimationClip>();
    c->name = kIdleClip;
    c->wrap = engine::WrapMode::Loop;
    c->length = 3.0;
    // Limbs are keyed straight for the whole clip, so a person who stops in mid-stride does not
    // stand with the legs apart.
    for (const char* path : {"Body/LegL", "Body/LegR", "Body/ArmL", "Body/ArmR"}) {
      c->rotation(path, {{0, {0, 0, 0}}, {3.0, {0, 0, 0}}});
    }
    // A slow breath in the shoulders.
    c->position("Body", {{0, {0, 0, 0}}, {1.5, {0, 0.01f, 0}}, {3.0, {0, 0, 0}}},
                Interpolation::Smooth);
    return c;
  }();
  return clip;
}

engine::Object& buildPerson(engine::Scene& scene, engine::Object* parent, int outfit,
                            const std::string& name) {
  // The second remainder handles negative numbers: with eight outfits, -3 gives -3, then 5, and 10
  // gives 2.
  const int index = ((outfit % kOutfitCount) + kOutfitCount) % kOutfitCount;
  const Body& body = bodyOf(index);
  engine::Object& person = scene.create(name, parent);
  // Everything that bobs hangs under "Body", so the walker's own object keeps to the ground.
  engine::Object& trunk = scene.create("Body", &person);
  trunk.add<engine::MeshRenderer>(body.torso, body.material).cullDistance = kPersonCull;
  limb(scene, trunk, "LegL", {-kHipHalf, kHipHeight, 0}, body.leg, body);
  limb(scene, trunk, "LegR", {kHipHalf, kHipHeight, 0}, body.leg, body);
  // Arms sit 3 cm outside the shoulder measure, 0.25 m from the centre, so they only just overlap
  // the torso's sides.
  limb(scene, trunk, "ArmL", {-kShoulderHalf - 0.03f, kShoulderHeight, 0}, body.arm, body);
  limb(scene, trunk, "ArmR", {kShoulderHalf + 0.03f, kShoulderHeight, 0}, body.arm, body);
  auto& animation = person.add<engine::ClipAnimation>();
  animation.addClip(walkClip());
  animation.addClip(idleClip());
  animation.setAutoPlay(kWalkClip);
  if (!animation.isPlaying()) {
    animation.play(kWalkClip);  // made outside a scene build: enabled already
  }
  return person;
}

}  // namespace scenes::props
