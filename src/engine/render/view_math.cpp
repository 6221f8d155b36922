/*
 * Builds camera matrices, takes culling planes out of them and fits the sun's shadow box to the
 * part of the view that receives shadows. Space is left-handed with z forward, and clip depth runs
 * from -1 to 1. Frustum normals point inwards, so a point is inside a plane when dot(normal,
 * point) + w is not negative. fitSunShadow() and shadowReceivers() both work from the result of
 * cameraView().
 */
#include "engine/render/view_math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"

namespace engine {

Frustum Frustum::fromMatrix(const glm::mat4& m) {
  // Rows of the matrix combine into the clip planes (-w <= x, y, z <= w).
  glm::vec4 row[4];
  for (int i = 0; i < 4; ++i) {
    // glm stores columns, so m[column][i] across the four columns gives row i.
    row[i] = glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]);
  }
  Frustum f;
  f.planes[0] = row[3] + row[0];
  f.planes[1] = row[3] - row[0];
  f.planes[2] = row[3] + row[1];
  f.planes[3] = row[3] - row[1];
  f.planes[4] = row[3] + row[2];
  f.planes[5] = row[3] - row[2];
  // With unit normals the plane test gives a true distance, which intersectsSphere() compares with
  // a radius.
  for (glm::vec4& p : f.planes) {
    p /= glm::length(glm::vec3(p));
  }
  return f;
}

bool Frustum::intersects(const Bounds& box) const {
  if (!box.valid()) {
    return false;
  }
  for (const glm::vec4& p : planes) {
    // The corner furthest along the plane's normal.
    glm::vec3 far(p.x >= 0 ? box.max.x : box.min.x, p.y >= 0 ? box.max.y : box.min.y,
                  p.z >= 0 ? box.max.z : box.min.z);
    // If even this corner is outside, the whole box is. A box near the frustum's edges may pass
    // without being visible, but a visible one is not dropped.
    if (glm::dot(glm::vec3(p), far) + p.w < 0.0f) {
      return false;
    }
  }
  return true;
}

bool Frustum::intersectsSphere(const glm::vec3& centre, float radius) const {
  for (const glm::vec4& p : planes) {
    if (glm::dot(glm::vec3(p), centre) + p.w < -radius) {
      return false;
    }
  }
  return true;
}

CameraView cameraView(const Camera& camera, const glm::mat4& pose, float aspect, bool flipY) {
  CameraView v;
  v.position = glm::vec3(pose[3]);
  v.forward = glm::normalize(glm::vec3(pose[2]));
  glm::vec3 up = glm::normalize(glm::vec3(pose[1]));
  v.view = glm::lookAtLH(v.position, v.position + v.forward, up);
  v.aspect = aspect;
  float nearPlane = camera.nearPlane;
  // Equal planes would divide by zero in the projection.
  float farPlane = std::max(camera.farPlane, nearPlane + 0.01f);
  if (camera.orthographic) {
    float h = camera.orthographicSize;
    v.projection = glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, nearPlane, farPlane);
  } else {
    v.projection =
        glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, nearPlane, farPlane);
  }
  if (flipY) {
    // Mirrors y after projection, which also reverses the winding of triangles on screen.
    v.projection = glm::scale(glm::mat4(1.0f), glm::vec3(1, -1, 1)) * v.projection;
  }
  v.viewProj = v.projection * v.view;
  return v;
}

SunShadowView fitSunShadow(const CameraView& camera, float fieldOfViewDegrees, float nearPlane,
                           float distance, const glm::vec3& towardSun, int mapSize,
                           float casterReach) {
  // The slice of the view from the near plane to `distance`, and a sphere around it. Its radius
  // depends only on the lens, so the map's scale stays put.
  float tanHalf = std::tan(glm::radians(fieldOfViewDegrees) * 0.5f);
  float farHalfHeight = distance * tanHalf;
  float farHalfWidth = farHalfHeight * camera.aspect;
  float nearHalfDiagonal = nearPlane * tanHalf * std::sqrt(1.0f + camera.aspect * camera.aspect);
  float farHalfDiagonal = std::sqrt(farHalfHeight * farHalfHeight + farHalfWidth * farHalfWidth);
  // Centre along the view axis where the near and far rims are equally far.
  float d2n = nearHalfDiagonal * nearHalfDiagonal;
  float d2f = farHalfDiagonal * farHalfDiagonal;
  float centreDepth =
      (distance * distance - nearPlane * nearPlane + d2f - d2n) / (2.0f * (distance - nearPlane));
  // A wide lens puts that point past the far rim. With 90 degrees, aspect 1, near 1 and distance
  // 10 it comes out at 16.5 and is held at 10; the radius is then 14.1, rounded up to 15.
  centreDepth = glm::clamp(centreDepth, nearPlane, distance);
  float radius = std::sqrt((distance - centreDepth) * (distance - centreDepth) + d2f);
  radius = std::ceil(radius);
  glm::vec3 centre = camera.position + camera.forward * centreDepth;

  // lookAt needs an up vector that is not parallel to the view direction, so a sun overhead takes
  // z instead.
  glm::vec3 up = std::abs(towardSun.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  glm::mat4 rotation = glm::lookAtLH(glm::vec3(0.0f), -towardSun, up);
  glm::vec3 c = glm::vec3(rotation * glm::vec4(centre, 1.0f));
  float texelMetres = 2.0f * radius / static_cast<float>(mapSize);
  // Moves the box in whole texels, so shadow edges do not shimmer as the camera moves. This works
  // because the rotation is about the world's origin, not the camera.
  c.x = std::floor(c.x / texelMetres) * texelMetres;
  c.y = std::floor(c.y / texelMetres) * texelMetres;
  // Smaller z is nearer the sun, so the extra reach for casters goes on the near side.
  glm::mat4 projection = glm::orthoLH_NO(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                                         c.z - radius - casterReach, c.z + radius);
  SunShadowView s;
  s.viewProj = projection * rotation;
  // Takes clip coordinates from -1..1 to the 0..1 of texture lookups and stored depth.
  glm::mat4 bias = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) *
                   glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
  s.lookup = bias * s.viewProj;
  s.texel = 1.0f / static_cast<float>(mapSize);
  s.texelMetres = texelMetres;
  return s;
}

Bounds shadowVolume(const Bounds& caster, const glm::vec3& towardSun, float drop, float reach) {
  if (!caster.valid()) {
    return caster;
  }
  float fall = caster.max.y - caster.min.y + drop;
  // A sun near the horizon throws shadows as far as the map reaches.
  constexpr float kLowSun = 0.02f;
  // Follows a unit sun direction down until it has dropped by `fall`: 10 m with towardSun.y at 0.5
  // gives 20 m, unless `reach` is shorter.
  float length = towardSun.y > kLowSun ? std::min(fall / towardSun.y, reach) : reach;
  Bounds swept = caster;
  swept.add(caster.min - towardSun * length);
  swept.add(caster.max - towardSun * length);
  return swept;
}

Frustum shadowReceivers(const CameraView& view, float distance) {
  Frustum f = Frustum::fromMatrix(view.viewProj);
  // Plane 5 is the far one; inside is forward . (p - eye) <= distance.
  f.planes[5] = glm::vec4(-view.forward, glm::dot(view.forward, view.position) + distance);
  return f;
}

}  // namespace engine
