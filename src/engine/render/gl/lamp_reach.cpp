#include "engine/render/gl/lamp_reach.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {

namespace {

// Linear light (its brightest channel, before the surface's colour) below which a lamp's light
// is dropped. It is taken off the whole light, not cut, so a pool's rim only comes in a little
// and no edge shows: the night downtown moves by at most a few steps of 255 along the rims.
constexpr float kFloorLight = 0.01f;
// Times a box is halved, each half tested alone, before a lamp is given to it: near the rim of
// a cone one box's ball is a poor fit, its halves' much better.
constexpr int kSplits = 5;
constexpr float kWideCone = 0.70710678f;  // cosine of 45 degrees

float smoothStep(float edge0, float edge1, float x) {
  float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

float rangeFade(const SpotItem& spot, float distanceSquared) {
  float r = std::clamp(1.0f - distanceSquared / (spot.range * spot.range), 0.0f, 1.0f);
  return r * r;
}

// The most the fade can be anywhere in `box`: at its nearest distance and at the smallest angle
// off the lamp's axis that the ball round the box allows.
float fadeBound(const SpotItem& spot, const Bounds& box) {
  float nearest = box.distanceTo(spot.position);
  float range = rangeFade(spot, nearest * nearest);
  if (range <= 0.0f) {
    return 0.0f;
  }
  glm::vec3 toCentre = box.center() - spot.position;
  float centreDistance = glm::length(toCentre);
  float radius = glm::length(box.extents());
  float cosBest = 1.0f;
  if (centreDistance > radius) {
    float cosCentre = std::clamp(glm::dot(toCentre, spot.direction) / centreDistance, -1.0f, 1.0f);
    float angle = std::acos(cosCentre) - std::asin(radius / centreDistance);
    cosBest = angle <= 0.0f ? 1.0f : std::cos(angle);
  }
  return range * smoothStep(spot.cosOuter, spot.cosInner, cosBest);
}

bool reaches(const SpotItem& spot, float floor, const Bounds& box, int splits) {
  if (fadeBound(spot, box) <= floor) {
    return false;
  }
  if (splits == 0) {
    return true;
  }
  glm::vec3 size = box.max - box.min;
  int axis = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
  Bounds low = box;
  Bounds high = box;
  low.max[axis] = high.min[axis] = box.min[axis] + size[axis] * 0.5f;
  return reaches(spot, floor, low, splits - 1) || reaches(spot, floor, high, splits - 1);
}

// The smallest ball around the lamp's cone cut at its range: a street lamp's is the ground
// under it, a headlamp's the road ahead, not all around.
glm::vec4 coneBall(const SpotItem& spot) {
  float c = spot.cosOuter;
  if (c <= 0.0f) {
    return glm::vec4(spot.position, spot.range);
  }
  if (c <= kWideCone) {
    float sine = std::sqrt(1.0f - c * c);
    return glm::vec4(spot.position + spot.direction * (spot.range * c), spot.range * sine);
  }
  float radius = spot.range / (2.0f * c);
  return glm::vec4(spot.position + spot.direction * radius, radius);
}

}  // namespace

LampReach lampReach(const SpotItem& spot) {
  float brightest = std::max({spot.color.r, spot.color.g, spot.color.b});
  // A black lamp lights nothing: its floor is above any fade.
  float floor = brightest > 0.0f ? kFloorLight / brightest : 2.0f;
  return {coneBall(spot), floor};
}

float lampFade(const SpotItem& spot, const glm::vec3& point) {
  glm::vec3 away = point - spot.position;
  float d2 = std::max(glm::dot(away, away), 1e-8f);
  float cosAngle = glm::dot(away, spot.direction) / std::sqrt(d2);
  return rangeFade(spot, d2) * smoothStep(spot.cosOuter, spot.cosInner, cosAngle);
}

bool lampReaches(const SpotItem& spot, const LampReach& reach, const Bounds& box) {
  if (box.distanceTo(glm::vec3(reach.ball)) >= reach.ball.w) {
    return false;
  }
  return reaches(spot, reach.floor, box, kSplits);
}

}  // namespace engine::gl
