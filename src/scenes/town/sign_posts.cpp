/*
 * Builds the meshes of a mounted sign and works out where on a junction's arm it stands. The foot
 * and facing found for an arm are what the face and post builders take, so the three are used
 * together. Faces, backs and posts go to the sink under separate slots, all filed by the foot's
 * position.
 */
#include "scenes/town/sign_posts.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_builder.h"
#include "game/map/road_geometry.h"
#include "scenes/town/town_shapes.h"

namespace scenes::town {

namespace {
constexpr float kBackGap = 0.025f;  // metres between a face and its back
constexpr float kPostRadius = 0.04f;
}  // namespace

void signFace(BuildingSink& sink, const glm::vec3& foot, const glm::vec2& facing,
              const SignRect& rect, float bottom, float aside) {
  const glm::vec2 right = game::map::rightOf(-facing);  // as the reader sees it
  const glm::vec3 r(right.x, 0, right.y);
  const glm::vec3 f(facing.x, 0, facing.y);
  // Sits 0.05 m in front of the post's axis, so the post does not cut through the face.
  const glm::vec3 centre = foot + r * aside + f * (kPostRadius + 0.01f);
  const float w = rect.metres.x / 2;
  const float h = rect.metres.y;
  const glm::vec3 bl = centre - r * w + glm::vec3(0, bottom, 0);
  const glm::vec3 br = centre + r * w + glm::vec3(0, bottom, 0);
  const glm::vec3 up(0, h, 0);
  // Corners run bottom left, bottom right, top right, top left; v grows downwards, so the bottom
  // pair takes uv.w.
  const glm::vec2 uv[4] = {{rect.uv.x, rect.uv.w},
                           {rect.uv.z, rect.uv.w},
                           {rect.uv.z, rect.uv.y},
                           {rect.uv.x, rect.uv.y}};
  engine::Mesh face, back;
  const glm::vec3 front[4] = {bl, br, br + up, bl + up};
  addQuad(face, front, uv, glm::vec4(1), f);
  const glm::vec3 shift = -f * kBackGap;
  // The back keeps the face's uv because both pictures share their outlines, so its edge falls
  // right behind the face's.
  const glm::vec3 rear[4] = {bl + shift, br + shift, br + up + shift, bl + up + shift};
  addQuad(back, rear, uv, glm::vec4(1), -f);
  sink.add(foot, Slot::SignFaces, Layer::Detail, face);
  sink.add(foot, Slot::SignBack, Layer::Detail, back);
}

void post(BuildingSink& sink, const glm::vec3& foot, float height) {
  engine::MeshBuilder b;
  b.setColor({0.62f, 0.64f, 0.66f, 1});
  // The cylinder is centred on its origin, so half the height is added to stand it on the foot.
  b.setTransform(glm::translate(glm::mat4(1), foot + glm::vec3(0, height / 2, 0)));
  b.cylinder(kPostRadius, height, 6, false);
  sink.add(foot, Slot::Metal, Layer::Detail, b.mesh());
}

ArmSpot armSpot(const TownKit& kit, const game::map::Junction& j, const game::map::Arm& arm,
                float back, float out) {
  const auto& seg = kit.map.segments()[static_cast<std::size_t>(arm.segment)];
  const auto& s = kit.map.roads()[static_cast<std::size_t>(seg.road)].section;
  // The arm points away from the junction, so its left is the right-hand side of a driver coming
  // in.
  const glm::vec2 side = game::map::leftOf(arm.outward);
  // With stopAt 10 and back 1 the sign stands 11 m out from the centre.
  const glm::vec2 c = game::map::ground(j.centre) + arm.outward * (arm.stopAt + back) +
                      side * (arm.halfLeft + s.kerb + out);
  const float lift = s.kerb > 0 ? game::map::kKerbHeight : 0.0f;
  return {{c.x, j.centre.y + lift, c.y}, arm.outward};
}

}  // namespace scenes::town
