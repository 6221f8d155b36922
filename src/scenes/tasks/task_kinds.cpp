// Barrier arms and keys: each kind's behaviour and the model it stands up in the zone.
#include "scenes/tasks/task_kinds.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "engine/physics/colliders.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/levels/level_file.h"
#include "game/levels/zone_kind_make.h"
#include "game/rules/task_barriers.h"

namespace scenes::tasks {

namespace {

using engine::Object;
using game::levels::Placement;
using game::levels::RuleLine;

constexpr float kPostHeight = 1.05f;  // m
constexpr float kPostSide = 0.28f;    // m
constexpr float kArmThick = 0.12f;    // m
constexpr float kArmStripe = 0.6f;    // m, each red or white band
constexpr float kKeyHover = 1.1f;     // m above the road
const glm::vec4 kYellow{0.96f, 0.85f, 0.0f, 1};
const glm::vec4 kRed{0.85f, 0.12f, 0.1f, 1};
const glm::vec4 kWhite{0.95f, 0.95f, 0.93f, 1};
const glm::vec4 kGold{1.0f, 0.78f, 0.15f, 1};

engine::MaterialPtr vertexPaint(float gloss, glm::vec3 glow = glm::vec3(0)) {
  auto m = std::make_shared<engine::Material>();
  m->gloss = gloss;
  m->emission = glow;
  return m;
}

Object& volumeOf(Object& zone) {
  Object* found = zone.findChild(game::levels::volumeName(0));
  return found != nullptr ? *found : zone;
}

glm::vec3 volumeSize(Object& volume) {
  auto* box = volume.get<engine::BoxCollider>();
  return box != nullptr ? box->size() : glm::vec3(4, 2, 4);
}

// A model placed on the road under the zone's volume, turned as the volume is.
Object& modelRoot(Object& zone, const char* name) {
  Object& volume = volumeOf(zone);
  Object& root = zone.scene()->create(name, &zone);
  const glm::vec3 at = volume.position();
  root.setPosition({at.x, at.y - volumeSize(volume).y / 2, at.z});
  root.setRotation(volume.rotation());
  return root;
}

void buildBarrier(Object& zone, const RuleLine& line) {
  engine::Scene& scene = *zone.scene();
  const float width = volumeSize(volumeOf(zone)).x;
  Object& root = modelRoot(zone, "Barrier");
  // The post stands at the right-hand kerb side; the arm spans the lanes from its top.
  engine::MeshBuilder post;
  post.setColor(kYellow).bevelBox({kPostSide, kPostHeight, kPostSide}, 0.03f);
  Object& postObject = scene.create("Post", &root);
  postObject.local().position = {width / 2, kPostHeight / 2, 0};
  postObject.add<engine::MeshRenderer>(post.build(), vertexPaint(0.3f));
  Object& pivot = scene.create("Arm", &root);
  pivot.local().position = {width / 2, kPostHeight - 0.1f, 0};
  engine::MeshBuilder arm;
  const int bands = static_cast<int>(width / kArmStripe);
  for (int i = 0; i < bands; ++i) {
    const float x = -kArmStripe * (static_cast<float>(i) + 0.5f);
    arm.setTransform(glm::translate(glm::mat4(1), {x, 0, 0}));
    arm.setColor(i % 2 == 0 ? kRed : kWhite).box({kArmStripe, kArmThick, kArmThick});
  }
  pivot.add<engine::MeshRenderer>(arm.build(), vertexPaint(0.4f));
  auto& gate = zone.add<game::GatePassScript>();
  gate.exitpass = &pivot;
  gate.autoOpen = line.line.value("autoOpen", false);
  gate.isEntryStopper = line.line.value("entry", false);
}

engine::MeshPtr keyMesh() {
  static const engine::MeshPtr mesh = [] {
    engine::MeshBuilder b;
    b.setColor(kGold);
    // The bow: a flat ring of short bars; the shaft and two teeth below it.
    constexpr int kSides = 10;
    constexpr float kBow = 0.22f;
    for (int i = 0; i < kSides; ++i) {
      const float a = glm::two_pi<float>() * static_cast<float>(i) / kSides;
      b.setTransform(glm::rotate(
          glm::translate(glm::mat4(1), {kBow * std::cos(a), 0.45f + kBow * std::sin(a), 0}), a,
          {0, 0, 1}));
      b.box({0.07f, 0.15f, 0.07f});
    }
    b.setTransform(glm::translate(glm::mat4(1), {0, 0.0f, 0}));
    b.box({0.08f, 0.5f, 0.07f});
    for (float y : {-0.18f, -0.06f}) {
      b.setTransform(glm::translate(glm::mat4(1), {0.09f, y, 0}));
      b.box({0.12f, 0.07f, 0.07f});
    }
    return b.build();
  }();
  return mesh;
}

void buildKey(Object& zone, const RuleLine& line) {
  Object& root = modelRoot(zone, "KeyModel");
  Object& turning = zone.scene()->create("Key", &root);
  turning.local().position = {0, kKeyHover, 0};
  turning.add<engine::MeshRenderer>(keyMesh(), vertexPaint(0.9f, {0.35f, 0.25f, 0.0f}));
  auto& key = zone.add<game::Key>();
  key.myNumber = line.line.value("number", 0);
  key.model = &turning;
}

}  // namespace

void registerTaskKinds() {
  using game::levels::Across;
  using game::levels::Paint;
  namespace make = game::levels::make;
  game::levels::addZoneKind(
      make::withFields(make::kind("barrier_arm", Placement::Box, Across::Lanes, false, "",
                                  Paint::None, buildBarrier),
                       {}, {"autoOpen", "entry"}));
  game::levels::addZoneKind(make::withFields(
      make::kind("key", Placement::Box, Across::Lanes, false, "", Paint::None, buildKey),
      {"number"}, {}));
}

}  // namespace scenes::tasks
