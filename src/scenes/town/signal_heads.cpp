// Traffic signals at every signalled junction: for each arm a post on the near-side kerb with a
// mast arm out over the lanes, one head on the post and one over the road, both facing the
// arriving drivers. Housings and dark lenses go into the tiles; the lit lenses of each arm are
// kept apart so the junction's light can switch them.
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_builder.h"
#include "scenes/town/sign_posts.h"
#include "scenes/town/texture_paint.h"
#include "scenes/town/town_build.h"

namespace scenes::town {

namespace {

constexpr float kMastHeight = 5.6f;  // metres: the mast arm over the road
constexpr float kPostHeadBottom = 2.4f;
constexpr float kHeadHeight = 1.05f;
constexpr float kLensRadius = 0.14f;
constexpr float kLensStep = 0.32f;  // metres between lens centres
constexpr float kLensProud = 0.03f;

glm::mat4 facingAt(const glm::vec3& p, const glm::vec2& facing) {
  const float yaw = glm::degrees(std::atan2(facing.x, facing.y));
  return glm::rotate(glm::translate(glm::mat4(1), p), glm::radians(yaw), glm::vec3(0, 1, 0));
}

struct HeadMeshes {
  engine::MeshBuilder housing, dark;
  engine::MeshBuilder lit[3];  // red, amber, green
};

// A three-lens head whose lowest point is at `bottom`, facing drivers along `facing`.
void head(HeadMeshes& m, const glm::vec3& bottom, const glm::vec2& facing) {
  const glm::mat4 frame = facingAt(bottom, facing);
  m.housing.setTransform(glm::translate(frame, glm::vec3(0, kHeadHeight / 2, 0)));
  m.housing.box({0.42f, kHeadHeight, 0.3f});
  // A backplate makes the head read against a bright sky.
  m.housing.setTransform(glm::translate(frame, glm::vec3(0, kHeadHeight / 2, -0.17f)));
  m.housing.box({0.7f, kHeadHeight + 0.25f, 0.03f});
  for (int i = 0; i < 3; ++i) {
    const float y = kHeadHeight / 2 + kLensStep * static_cast<float>(1 - i);
    const glm::mat4 lens = glm::rotate(glm::translate(frame, glm::vec3(0, y, 0.15f)),
                                       glm::radians(90.0f), glm::vec3(1, 0, 0));
    m.dark.setTransform(lens);
    m.dark.cylinder(kLensRadius, 0.02f, 10);
    m.lit[i].setTransform(glm::translate(lens, glm::vec3(0, kLensProud, 0)));
    m.lit[i].cylinder(kLensRadius, 0.02f, 10);
    // A visor over each lens.
    m.housing.setTransform(glm::translate(frame, glm::vec3(0, y + kLensRadius + 0.02f, 0.25f)));
    m.housing.box({0.34f, 0.03f, 0.2f});
  }
}

SignalArm armSignals(BuildingSink& sink, const game::map::Junction& j, const game::map::Arm& arm) {
  HeadMeshes m;
  const ArmSpot spot = armSpot(sink.kit, j, arm, 1.0f, 0.5f);
  const glm::vec2 across = game::map::rightOf(arm.outward);  // from the kerb over the lanes
  const float reach = std::max(2.0f, arm.halfLeft * 0.75f);
  engine::MeshBuilder pole;
  pole.setColor({0.24f, 0.26f, 0.27f, 1});
  pole.setTransform(glm::translate(glm::mat4(1), spot.foot + glm::vec3(0, kMastHeight / 2, 0)));
  pole.cylinder(0.12f, kMastHeight + 0.3f, 8);
  const glm::vec3 mastMiddle =
      spot.foot + glm::vec3(across.x, 0, across.y) * (reach / 2) + glm::vec3(0, kMastHeight, 0);
  pole.setTransform(facingAt(mastMiddle, across));
  pole.box({0.12f, 0.12f, reach});
  head(m,
       spot.foot + glm::vec3(across.x, 0, across.y) * reach +
           glm::vec3(0, kMastHeight - kHeadHeight - 0.05f, 0),
       spot.facing);
  head(m,
       spot.foot + glm::vec3(spot.facing.x, 0, spot.facing.y) * 0.2f +
           glm::vec3(0, kPostHeadBottom, 0),
       spot.facing);
  sink.add(spot.foot, Slot::Metal, Layer::Structures, pole.mesh());
  sink.add(spot.foot, Slot::SignalHousing, Layer::Structures, m.housing.mesh());
  sink.add(spot.foot, Slot::LensOff, Layer::Detail, m.dark.mesh());
  sink.solid(spot.foot + glm::vec3(0, 1.5f, 0), {0.3f, 3.0f, 0.3f}, 0, false);
  return {arm.road, m.lit[0].build(), m.lit[1].build(), m.lit[2].build()};
}

}  // namespace

void addSignals(TownKit& kit, TileMeshes& tiles) {
  BuildingSink sink{kit, tiles};
  unsigned n = 0;
  for (const auto& j : kit.map.junctions()) {
    if (j.control != game::map::Control::Signal || j.phases.empty()) {
      continue;
    }
    SignalSite site;
    site.junction = j.name;
    site.centre = j.centre;
    site.amber = j.amberSeconds;
    site.allRed = j.allRedSeconds;
    for (const auto& arm : j.arms) {
      site.arms.push_back(armSignals(sink, j, arm));
    }
    float cycle = 0;
    for (const auto& phase : j.phases) {
      site.phaseArms.push_back(phase.greenArms);
      site.phaseSeconds.push_back(phase.seconds);
      cycle += phase.seconds + j.amberSeconds + j.allRedSeconds;
    }
    // Neighbouring junctions start at different points of their cycles, as real ones drift.
    site.offset = hashUnit(433, n++) * cycle;
    kit.signals.push_back(std::move(site));
  }
}

}  // namespace scenes::town
