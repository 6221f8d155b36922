/*
 * Builds the moving road furniture of a task zone and the clip tracks that move it. A scene first
 * calls modelRoot for a ground-level parent, then hangs arms and lamps under it, writes flash and
 * swing tracks into a clip, and hands that clip to waitingAnimator on the same root. The tracks
 * find their objects by path, so the child names created here ("Arm", "LampA", "LampB") must match
 * the paths the tracks use. Parts are built in the pose of their track's first key: arms raised,
 * lamps dark.
 */
#include "scenes/tasks/task_build.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/levels/level_file.h"
#include "game/levels/zone_kinds.h"
#include "game/tasks/arm_guard.h"

namespace scenes::tasks {

namespace {
constexpr float kPostHeight = 1.05f;  // m
constexpr float kPostSide = 0.28f;    // m
constexpr float kArmHigh = 0.2f;      // m: read from 30 m away in the chase view
constexpr float kArmDeep = 0.14f;     // m
constexpr float kArmStripe = 0.6f;    // m, each red or white band
constexpr float kLampPost = 2.6f;     // m
constexpr float kLampRadius = 0.2f;   // m
constexpr float kLampApart = 0.75f;   // m between the two lamps
constexpr double kFlashSeconds = 0.5;
}  // namespace

// Sets no colour of its own, since the meshes that use it carry theirs from the mesh builder.
engine::MaterialPtr vertexPaint(float gloss, glm::vec3 glow) {
  auto m = std::make_shared<engine::Material>();
  m->gloss = gloss;
  m->emission = glow;
  return m;
}

// Unlit and emitting its own colour, so a lamp looks equally bright by day and by night.
engine::MaterialPtr lampPaint(glm::vec3 colour) {
  auto m = std::make_shared<engine::Material>();
  m->color = glm::vec4(colour, 1);
  m->emission = colour;
  m->unlit = true;
  return m;
}

// Falls back to the zone itself when it has no child volume, so callers always get an object to
// measure.
engine::Object& volumeOf(engine::Object& zone) {
  engine::Object* found = zone.findChild(game::levels::volumeName(0));
  return found != nullptr ? *found : zone;
}

glm::vec3 volumeSize(engine::Object& volume) {
  auto* box = volume.get<engine::BoxCollider>();
  return box != nullptr ? box->size() : glm::vec3(4, 2, 4);
}

engine::Object& modelRoot(engine::Object& zone, const game::levels::RuleLine& line,
                          const char* name) {
  engine::Object& volume = volumeOf(zone);
  engine::Object& root = zone.scene()->create(name, &zone);
  const glm::vec3 at = volume.position();
  // The volume's position is taken as its middle, so half its height down is the ground: a 2 m
  // high volume centred at y = 1 puts the root at 0.
  root.setPosition({at.x, at.y - volumeSize(volume).y / 2, at.z});
  // A volume across a road runs along the road's own direction; the placement leaves the way
  // the judged traffic runs beside the line.
  const auto heading = line.line.find("_heading");
  if (heading != line.line.end() && heading->is_number()) {
    root.setEulerAngles({0, heading->get<float>(), 0});
  } else {
    root.setRotation(volume.rotation());
  }
  return root;
}

// A key that is present but not a number gives the fallback too, just like a missing one.
float lineNumber(const game::levels::RuleLine& line, const char* key, float fallback) {
  const auto it = line.line.find(key);
  return it != line.line.end() && it->is_number() ? it->get<float>() : fallback;
}

engine::Animator& waitingAnimator(engine::Object& object,
                                  const std::vector<engine::AnimationClipPtr>& clips) {
  auto controller = std::make_shared<engine::AnimatorController>();
  for (const auto& clip : clips) {
    controller->state(clip->name, clip);
  }
  auto& animator = object.add<engine::Animator>();
  animator.setController(controller);
  // Disabled until other code enables it; otherwise the sequence could start as soon as the scene
  // loads.
  animator.setEnabled(false);
  return animator;
}

// Returns the swinging pivot, not the root that holds the post. The bar reaches from the pivot
// toward the root's -x, so `yaw` decides which side of the road it covers.
engine::Object& barrierArm(engine::Object& parent, const char* name, glm::vec3 post, float length,
                           float yaw) {
  engine::Scene& scene = *parent.scene();
  engine::Object& root = scene.create(name, &parent);
  root.local().position = post;
  root.setLocalEulerAngles({0, yaw, 0});
  engine::MeshBuilder postMesh;
  postMesh.setColor(kYellow).bevelBox({kPostSide, kPostHeight, kPostSide}, 0.03f);
  engine::Object& postObject = scene.create("Post", &root);
  postObject.local().position = {0, kPostHeight / 2, 0};
  postObject.add<engine::MeshRenderer>(postMesh.build(), vertexPaint(0.3f));
  engine::Object& pivot = scene.create("Arm", &root);
  pivot.local().position = {0, kPostHeight - 0.1f, 0};
  engine::MeshBuilder arm;
  // Whole bands only, and at least one: a length of 4.3 m gives 7 bands, a bar of 4.2 m.
  const int bands = std::max(1, static_cast<int>(length / kArmStripe));
  for (int i = 0; i < bands; ++i) {
    const float x = -kArmStripe * (static_cast<float>(i) + 0.5f);
    arm.setTransform(glm::translate(glm::mat4(1), {x, 0, 0}));
    arm.setColor(i % 2 == 0 ? kRed : kWhite).bevelBox({kArmStripe, kArmHigh, kArmDeep}, 0.02f);
  }
  pivot.add<engine::MeshRenderer>(arm.build(), vertexPaint(0.4f));
  pivot.setLocalEulerAngles({0, 0, kArmUpDegrees});
  // The collider takes the length of the bands actually drawn, not the length asked for, so it
  // ends where the bar does.
  const float bar = static_cast<float>(bands) * kArmStripe;
  solidWhileMoving(pivot, {-bar / 2, 0, 0}, {bar, kArmHigh, kArmDeep});
  // Must follow solidWhileMoving, which adds the box collider fetched here.
  pivot.add<game::ArmGuard>().bar = pivot.get<engine::BoxCollider>();
  return pivot;
}

// Kinematic, so the animation moves the part and neither gravity nor a hit does. `centre` and
// `size` are in the part's own frame, so the box turns with it.
void solidWhileMoving(engine::Object& part, glm::vec3 centre, glm::vec3 size) {
  auto& body = part.add<engine::RigidBody>();
  body.setKinematic(true);
  body.setUseGravity(false);
  auto& box = part.add<engine::BoxCollider>();
  box.setCenter(centre);
  box.setSize(size);
}

engine::Object& warningLamps(engine::Object& parent, const char* name, glm::vec3 at, float yaw) {
  engine::Scene& scene = *parent.scene();
  engine::Object& root = scene.create(name, &parent);
  root.local().position = at;
  root.setLocalEulerAngles({0, yaw, 0});
  engine::MeshBuilder post;
  post.setTransform(glm::translate(glm::mat4(1), {0, kLampPost / 2, 0}))
      .setColor(kWhite)
      .cylinder(0.07f, kLampPost, 10);
  post.setTransform(glm::translate(glm::mat4(1), {0, kLampPost - 0.35f, 0}))
      .setColor(kDark)
      .box({kLampApart + 0.6f, 0.5f, 0.12f});
  // The crossbuck-like back plate and hoods are dark so the reds stand out.
  root.add<engine::MeshRenderer>(post.build(), vertexPaint(0.2f));
  engine::MeshBuilder lens;
  lens.setColor(glm::vec4(1)).cylinder(kLampRadius, 0.06f, 16);
  // Both lamps share one lens mesh.
  auto lensMesh = lens.build();
  for (int i = 0; i < 2; ++i) {
    engine::Object& lamp = scene.create(i == 0 ? "LampA" : "LampB", &root);
    lamp.local().position = {(i == 0 ? -0.5f : 0.5f) * kLampApart, kLampPost - 0.35f, -0.1f};
    // The cylinder stands upright as built; the quarter turn about x points its flat face along
    // the road.
    lamp.setLocalEulerAngles({90, 0, 0});
    lamp.add<engine::MeshRenderer>(lensMesh, lampPaint({1.0f, 0.1f, 0.05f}));
    lamp.setActive(false);
  }
  return root;
}

void addFlashes(engine::AnimationClip& clip, const std::string& path, double from, double to) {
  // Dark at the clip's start, which is also the pose the waiting animator shows: the first
  // flash comes a moment later so that the two keys never share a time.
  constexpr double kFirstFlash = 0.05;  // s
  std::vector<engine::Key<bool>> a{{0, false}};
  std::vector<engine::Key<bool>> b{{0, false}};
  from = std::max(from, kFirstFlash);
  bool first = true;
  // Stops short of `to`, leaving that time to the closing dark keys.
  for (double t = from; t < to; t += kFlashSeconds, first = !first) {
    a.push_back({t, first});
    b.push_back({t, !first});
  }
  a.push_back({to, false});
  b.push_back({to, false});
  clip.active(path + "/LampA", std::move(a));
  clip.active(path + "/LampB", std::move(b));
}

// Keys must stay in time order, so `down` has to be above 0 and `up` later than `down` plus the
// swing. With 0.5 and 18.5 the arm falls from 0.5 to 2 s, lies across the road until 18.5 s and is
// up again at 20 s.
void addArmSwings(engine::AnimationClip& clip, const std::string& path, double down, double up) {
  constexpr double kSwingSeconds = 1.5;
  const glm::vec3 raised{0, 0, kArmUpDegrees};
  const glm::vec3 lowered{0, 0, 0};
  clip.rotation(path,
                {{0, raised},
                 {down, raised},
                 {down + kSwingSeconds, lowered},
                 {up, lowered},
                 {up + kSwingSeconds, raised}},
                engine::Interpolation::Linear);
}

}  // namespace scenes::tasks
