// The rail crossing: the car sets it off on the approach; the lamps flash, both arms fall, a
// train runs across the road and the arms rise again once it has gone.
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

constexpr float kDefaultAhead = 14.0f;  // m from the trigger's centre to the rails
constexpr float kArmSetBack = 4.0f;     // m from the rails to each arm
constexpr float kRunFrom = -110.0f;     // m along the rails where the train comes into view
constexpr float kRunTo = 110.0f;        // m where it has gone
constexpr double kArmsDown = 0.5;       // s after the trigger
constexpr double kTrainIn = 3.0;        // s: the arms are down
constexpr double kTrainOut = 10.5;      // s: 220 m at about 65 mph
constexpr double kArmsUp = 11.5;        // s
constexpr float kLocoLength = 15.0f;    // m
constexpr float kCoachLength = 17.0f;   // m
constexpr int kCoaches = 2;
constexpr float kCoupling = 0.8f;     // m between cars
constexpr float kTrainHeight = 4.0f;  // m to the roof
constexpr float kTrainWidth = 3.0f;   // m
const glm::vec4 kLivery{0.78f, 0.13f, 0.12f, 1};
const glm::vec4 kCoachSide{0.82f, 0.84f, 0.86f, 1};
const glm::vec4 kGlass{0.15f, 0.2f, 0.26f, 1};
const glm::vec4 kOtherLivery{0.45f, 0.7f, 1.0f, 1};  // times the paint: a blue and silver set

// One rail car along +x from `from`: body, window band, roof, bogies.
void railCar(engine::MeshBuilder& b, float from, float length, glm::vec4 side, bool cab) {
  auto at = [&](glm::vec3 p) { return glm::translate(glm::mat4(1), p); };
  const float mid = from + length / 2;
  b.setTransform(at({mid, 2.3f, 0})).setColor(side).bevelBox({length, 2.9f, 3.0f}, 0.25f);
  b.setTransform(at({mid, 2.75f, 0})).setColor(kGlass).box({length - 1.2f, 0.8f, 3.04f});
  b.setTransform(at({mid, 3.85f, 0})).setColor(kSteel).bevelBox({length - 0.4f, 0.3f, 2.7f}, 0.1f);
  b.setTransform(at({mid, 1.1f, 0})).setColor(kYellow).box({length, 0.18f, 3.02f});
  for (float end : {from + 2.5f, from + length - 2.5f}) {
    b.setTransform(at({end, 0.55f, 0})).setColor(kDark).box({2.8f, 0.7f, 2.4f});
  }
  if (cab) {
    b.setTransform(at({from + length - 0.3f, 2.8f, 0})).setColor(kGlass).box({0.62f, 1.0f, 2.4f});
  }
}

engine::MeshPtr trainMesh() {
  static const engine::MeshPtr mesh = [] {
    engine::MeshBuilder b;
    // The locomotive leads toward +x; the coaches trail behind it.
    float x = -kLocoLength;
    railCar(b, x, kLocoLength, kLivery, true);
    for (int i = 0; i < kCoaches; ++i) {
      x -= kCoachLength + kCoupling;
      railCar(b, x, kCoachLength, kCoachSide, false);
    }
    return b.build();
  }();
  return mesh;
}

engine::AnimationClipPtr passClip(float ahead) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = "TrainPass";
  addFlashes(*clip, "LampsNear", 0, kArmsUp + 1.5);
  addFlashes(*clip, "LampsFar", 0, kArmsUp + 1.5);
  addArmSwings(*clip, "ArmNear/Arm", kArmsDown, kArmsUp);
  addArmSwings(*clip, "ArmFar/Arm", kArmsDown, kArmsUp);
  clip->active("Train", {{0, false}, {kTrainIn, true}, {kTrainOut, false}});
  clip->position("Train", {{kTrainIn, {kRunFrom, 0, ahead}}, {kTrainOut, {kRunTo, 0, ahead}}});
  return clip;
}

}  // namespace

void buildTrain(engine::Object& zone, const game::levels::RuleLine& line) {
  const float width = volumeSize(volumeOf(zone)).x;
  const float ahead = lineNumber(line, "ahead", kDefaultAhead);
  engine::Object& root = modelRoot(zone, line, "Crossing");
  const float half = width / 2;
  barrierArm(root, "ArmNear", {half + 0.5f, 0, ahead - kArmSetBack}, half + 0.3f, 0);
  barrierArm(root, "ArmFar", {-half - 0.5f, 0, ahead + kArmSetBack}, half + 0.3f, 180);
  warningLamps(root, "LampsNear", {half + 1.3f, 0, ahead - kArmSetBack - 0.6f}, 0);
  warningLamps(root, "LampsFar", {-half - 1.3f, 0, ahead + kArmSetBack + 0.6f}, 180);
  engine::Object& train = zone.scene()->create("Train", &root);
  train.local().position = {kRunFrom, 0, ahead};
  train.setActive(false);
  auto& renderer = train.add<engine::MeshRenderer>(trainMesh(), vertexPaint(0.55f));
  // The whole set: the locomotive's nose at the origin, the coaches trailing along -x.
  const float set = kLocoLength + kCoaches * (kCoachLength + kCoupling);
  solidWhileMoving(train, {-set / 2, kTrainHeight / 2, 0}, {set, kTrainHeight, kTrainWidth});
  // The one level whose train runs in its other livery: the paint tints the whole set.
  auto& livery = zone.add<game::TrainColorChange>();
  livery.mat1 = vertexPaint(0.55f);
  livery.mat1->color = kOtherLivery;
  livery.ren1.emplace_back(&renderer);
  auto& trigger = zone.add<game::Train_Trigger>();
  trigger.allTrainAnimators().emplace_back(&waitingAnimator(root, {passClip(ahead)}));
}

}  // namespace scenes::tasks
