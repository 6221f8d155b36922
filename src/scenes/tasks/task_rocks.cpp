// Falling rocks: as the car comes by, boulders tumble off the slope at the roadside and come to
// rest on the verge ahead.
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

constexpr float kDefaultAhead = 22.0f;  // m from the trigger to where the rocks land
constexpr float kDefaultSide = 1.0f;    // +1 the right-hand verge, -1 the left
constexpr float kDropHeight = 9.0f;     // m above the road where they break away
constexpr float kDropOut = 7.0f;        // m beyond the verge
constexpr double kFallSeconds = 1.3;
constexpr double kRollSeconds = 1.0;
constexpr int kRocks = 6;
const glm::vec4 kStone{0.52f, 0.47f, 0.42f, 1};

struct Rock {
  float radius;
  float along;  // m from the landing point
  float out;    // m past the verge where it stops
  double delay;
};
// Each breaks away a moment after the clip starts: the start is the pose shown while it waits.
constexpr Rock kRockSet[kRocks] = {{0.9f, 0, 0.6f, 0.05},     {0.6f, 2.2f, 0.2f, 0.25f},
                                   {0.5f, -1.8f, 1.2f, 0.4f}, {0.75f, 4.0f, 1.0f, 0.6f},
                                   {0.4f, 1.0f, -0.1f, 0.8f}, {0.55f, -3.5f, 0.4f, 1.0f}};

engine::MeshPtr rockMesh() {
  static const engine::MeshPtr mesh = [] {
    engine::MeshBuilder b;
    // A lumpy boulder: a coarse sphere squashed and sheared, so no two faces match.
    b.setTransform(
         glm::scale(glm::rotate(glm::mat4(1), 0.5f, {0.3f, 1, 0.2f}), {1.15f, 0.8f, 1.0f}))
        .setColor(kStone)
        .sphere(1.0f, 6, 4);
    return b.build();
  }();
  return mesh;
}

engine::AnimationClipPtr fallClip(float side, float verge) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = "RocksFall";
  for (int i = 0; i < kRocks; ++i) {
    const Rock& r = kRockSet[i];
    const std::string path = "Rock" + std::to_string(i);
    const float restX = side * (verge + r.out + r.radius);
    const glm::vec3 top{side * (verge + kDropOut), kDropHeight + r.radius, r.along};
    const glm::vec3 bounce{side * (verge + r.out + 1.5f), r.radius + 0.6f, r.along};
    const glm::vec3 rest{restX, r.radius * 0.8f, r.along};
    const double land = r.delay + kFallSeconds;
    clip->active(path, {{0, false}, {r.delay, true}});
    clip->position(path, {{r.delay, top}, {land, bounce}, {land + kRollSeconds, rest}},
                   engine::Interpolation::Smooth);
    clip->rotation(path, {{r.delay, {0, 0, 0}}, {land + kRollSeconds, {0, 40, side * 300}}});
  }
  return clip;
}

}  // namespace

void buildRocks(engine::Object& zone, const game::levels::RuleLine& line) {
  const float width = volumeSize(volumeOf(zone)).x;
  const float ahead = lineNumber(line, "ahead", kDefaultAhead);
  const float side = lineNumber(line, "side", kDefaultSide) < 0 ? -1.0f : 1.0f;
  engine::Object& root = modelRoot(zone, line, "FallingRocks");
  engine::Object& fall = zone.scene()->create("Slope", &root);
  fall.local().position = {0, 0, ahead};
  for (int i = 0; i < kRocks; ++i) {
    engine::Object& rock = zone.scene()->create("Rock" + std::to_string(i), &fall);
    rock.local().scale = glm::vec3(kRockSet[i].radius);
    rock.add<engine::MeshRenderer>(rockMesh(), vertexPaint(0.05f));
    rock.setActive(false);
  }
  auto& trigger = zone.add<game::FallingRocks_Trigger>();
  trigger.allFallingRocksAnimators().emplace_back(
      &waitingAnimator(fall, {fallClip(side, width / 2 + 0.5f)}));
}

}  // namespace scenes::tasks
