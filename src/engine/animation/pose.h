#pragma once
// A clip's values at one moment, gathered before they are written, so two clips can be blended
// while an animator moves from one state to the next.
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/animation_clip.h"

namespace engine {

struct Pose {
  struct Transform {
    Object* target;
    Channel channel;
    glm::vec3 vector{0.0f};  // position or scale
    glm::quat rotation{1, 0, 0, 0};
    bool euler = false;  // rotation still as the clip's euler angles in `vector`
  };
  struct Value {
    Object* target;
    const FloatTrack* track;
    float value;
  };
  struct Flag {
    Object* target;
    bool active;
  };
  std::vector<Transform> transforms;
  std::vector<Value> values;
  std::vector<Flag> flags;

  void clear() {
    transforms.clear();
    values.clear();
    flags.clear();
  }
};

void samplePose(const AnimationClip& clip, Object& root, double time, Pose& out);
// `weight` 0 is `from`, 1 is `to`. A transform only one side drives blends with the target's
// current value; values and flags only one side drives keep that side's.
void blendPoses(const Pose& from, const Pose& to, float weight, Pose& out);
void applyPose(const Pose& pose);

}  // namespace engine
