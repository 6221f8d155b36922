// Barrier arms and keys: each kind's behaviour and the model it stands up in the zone, and the
// table of every task kind.
#include "scenes/tasks/task_kinds.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/levels/level_file.h"
#include "game/levels/zone_kind_make.h"
#include "game/rules/task_barriers.h"
#include "scenes/tasks/task_build.h"
#include "scenes/tasks/task_scenes.h"

namespace scenes::tasks {

namespace {

using engine::Object;
using game::levels::Placement;
using game::levels::RuleLine;

constexpr float kKeyHover = 1.3f;  // m above the road: at the bonnet's eye line
constexpr float kKeyScale = 2.2f;  // the key's bow is 1 m across, seen from afar

void buildBarrier(Object& zone, const RuleLine& line) {
  const glm::vec3 box = volumeSize(volumeOf(zone));
  Object& root = modelRoot(zone, line, "Barrier");
  // The post stands at the right-hand kerb side at the far end of the box, so the arm is up
  // before the car reaches it and comes down once the car is through; the arm spans the lanes.
  Object& pivot = barrierArm(root, "Stopper", {box.x / 2, 0, box.z / 2}, box.x, 0);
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
    constexpr int kSides = 12;
    constexpr float kBow = 0.22f;
    const glm::mat4 scale = glm::scale(glm::mat4(1), glm::vec3(kKeyScale));
    for (int i = 0; i < kSides; ++i) {
      const float a = glm::two_pi<float>() * static_cast<float>(i) / kSides;
      b.setTransform(
          scale * glm::rotate(glm::translate(glm::mat4(1),
                                             {kBow * std::cos(a), 0.45f + kBow * std::sin(a), 0}),
                              a, {0, 0, 1}));
      b.bevelBox({0.08f, 0.13f, 0.08f}, 0.015f);
    }
    b.setTransform(scale);
    b.bevelBox({0.09f, 0.5f, 0.08f}, 0.015f);
    for (float y : {-0.18f, -0.06f}) {
      b.setTransform(scale * glm::translate(glm::mat4(1), {0.1f, y, 0}));
      b.bevelBox({0.13f, 0.08f, 0.08f}, 0.015f);
    }
    return b.build();
  }();
  return mesh;
}

void buildKey(Object& zone, const RuleLine& line) {
  Object& root = modelRoot(zone, line, "KeyModel");
  Object& turning = zone.scene()->create("Key", &root);
  turning.local().position = {0, kKeyHover, 0};
  turning.add<engine::MeshRenderer>(keyMesh(), vertexPaint(0.9f, {0.45f, 0.32f, 0.0f}));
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
  for (game::levels::ZoneKind& kind : sceneKinds()) {
    game::levels::addZoneKind(std::move(kind));
  }
}

}  // namespace scenes::tasks
