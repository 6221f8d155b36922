/*
 * Carries clip values to objects in three steps: sampling gathers them into a pose, blending mixes
 * two poses into a third, and applying writes a pose out. Gathering first lets two clips be read
 * in the same frame before either is shown. Poses hold plain pointers to objects and to the clip's
 * float tracks, so both must outlive the use of the pose.
 */
#include "engine/animation/pose.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace engine {

namespace {

const Pose::Transform* findTransform(const Pose& pose, const Object* target, Channel channel) {
  for (const Pose::Transform& each : pose.transforms) {
    if (each.target == target && each.channel == channel) {
      return &each;
    }
  }
  return nullptr;
}

// Matched by track name and not by track pointer, since two clips have separate track objects for
// the same value.
const Pose::Value* findValue(const Pose& pose, const Object* target, const std::string& name) {
  for (const Pose::Value& each : pose.values) {
    if (each.target == target && each.track->name == name) {
      return &each;
    }
  }
  return nullptr;
}

// What the target shows now, for a channel the other pose does not drive.
Pose::Transform current(Object* target, Channel channel) {
  Pose::Transform now{target, channel};
  switch (channel) {
    case Channel::Position:
      now.vector = target->local().position;
      break;
    case Channel::Rotation:
      now.rotation = target->local().rotation;
      break;
    case Channel::Scale:
      now.vector = target->local().scale;
      break;
  }
  return now;
}

// Sampled rotations are still Euler angles, while blended and current ones are quaternions;
// blending needs both sides as quaternions.
glm::quat rotationOf(const Pose::Transform& transform) {
  return transform.euler ? quatFromEuler(transform.vector) : transform.rotation;
}

// Both sides must have the same target and channel. The result's euler flag stays false, so
// applying it uses the quaternion.
Pose::Transform mix(const Pose::Transform& a, const Pose::Transform& b, float weight) {
  Pose::Transform out{a.target, a.channel};
  if (a.channel == Channel::Rotation) {
    // Slerp takes the shorter way round: between turns of 350 and 10 degrees about one axis,
    // halfway is 0 and not 180.
    out.rotation = glm::slerp(rotationOf(a), rotationOf(b), weight);
  } else {
    out.vector = glm::mix(a.vector, b.vector, weight);
  }
  return out;
}

void blendTransforms(const Pose& from, const Pose& to, float weight, Pose& out) {
  for (const Pose::Transform& a : from.transforms) {
    const Pose::Transform* b = findTransform(to, a.target, a.channel);
    // If only the old pose drives a position, with x at 0, and the object now stands at x 10, a
    // weight of 0.25 gives 2.5.
    out.transforms.push_back(mix(a, b ? *b : current(a.target, a.channel), weight));
  }
  for (const Pose::Transform& b : to.transforms) {
    // Pairs were mixed by the first loop, so adding them here would write the same channel twice.
    if (findTransform(from, b.target, b.channel) == nullptr) {
      out.transforms.push_back(mix(current(b.target, b.channel), b, weight));
    }
  }
}

void blendValues(const Pose& from, const Pose& to, float weight, Pose& out) {
  for (const Pose::Value& a : from.values) {
    const Pose::Value* b = findValue(to, a.target, a.track->name);
    // Going from 2 to 6 at weight 0.25 gives 3.
    float value = b != nullptr ? a.value + (b->value - a.value) * weight : a.value;
    out.values.push_back(Pose::Value{a.target, a.track, value});
  }
  for (const Pose::Value& b : to.values) {
    if (findValue(from, b.target, b.track->name) == nullptr) {
      out.values.push_back(b);
    }
  }
}

}  // namespace

void samplePose(const AnimationClip& clip, Object& root, double time, Pose& out) {
  out.clear();
  for (const Vec3Track& track : clip.tracks) {
    // A path that finds no object is skipped, and the remaining tracks are still sampled.
    if (Object* target = trackTarget(root, track.path)) {
      Pose::Transform each{target, track.channel, track.at(time)};
      each.euler = track.channel == Channel::Rotation;
      out.transforms.push_back(each);
    }
  }
  for (const FloatTrack& track : clip.floats) {
    if (Object* target = trackTarget(root, track.path)) {
      out.values.push_back(Pose::Value{target, &track, track.at(time)});
    }
  }
  for (const ActiveTrack& track : clip.flags) {
    if (Object* target = trackTarget(root, track.path)) {
      out.flags.push_back(Pose::Flag{target, track.at(time)});
    }
  }
}

void blendPoses(const Pose& from, const Pose& to, float weight, Pose& out) {
  // The output is emptied before the inputs are read, so it must be neither of them.
  out.clear();
  // A weight that overshoots, such as 1.05 on the last frame of a blend, is held at 1 so that
  // values don't run past the target pose.
  float w = std::clamp(weight, 0.0f, 1.0f);
  blendTransforms(from, to, w, out);
  blendValues(from, to, w, out);
  // Flags cannot blend: the state being entered decides at once.
  out.flags = to.flags;
  for (const Pose::Flag& flag : from.flags) {
    auto driven = std::find_if(to.flags.begin(), to.flags.end(),
                               [&](const Pose::Flag& each) { return each.target == flag.target; });
    if (driven == to.flags.end()) {
      out.flags.push_back(flag);
    }
  }
}

void applyPose(const Pose& pose) {
  for (const Pose::Transform& each : pose.transforms) {
    switch (each.channel) {
      case Channel::Position:
        each.target->local().position = each.vector;
        break;
      case Channel::Rotation:
        if (each.euler) {
          each.target->setLocalEulerAngles(each.vector);
        } else {
          each.target->local().rotation = each.rotation;
        }
        break;
      case Channel::Scale:
        each.target->local().scale = each.vector;
        break;
    }
  }
  for (const Pose::Value& each : pose.values) {
    if (each.track->apply) {
      each.track->apply(*each.target, each.value);
    }
  }
  // Flags come last, so an object being switched on already has this frame's transforms and
  // values.
  for (const Pose::Flag& each : pose.flags) {
    each.target->setActive(each.active);
  }
}

}  // namespace engine
