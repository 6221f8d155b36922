// Signs at and between junctions: stop and yield signs where the map puts them, green name
// blades on a corner of every crossing, speed limits after each junction and do-not-enter signs
// at the wrong end of one-way streets.
#include <algorithm>
#include <set>

#include "game/map/road_geometry.h"
#include "scenes/town/sign_posts.h"
#include "scenes/town/town_build.h"

namespace scenes::town {

namespace {

using game::map::Control;

constexpr float kSignBottom = 1.9f;  // metres from the pavement to a sign's lower edge
constexpr float kBladeBottom = 3.1f;
constexpr float kSpeedSignAfter = 14.0f;  // metres past the junction's stop line
constexpr float kShortSegment = 70.0f;    // shorter pieces keep the limit of the last sign

void controlSign(BuildingSink& sink, const game::map::Junction& j, const game::map::Arm& arm) {
  const SignFace face = arm.control == Control::Stop ? SignFace::Stop : SignFace::Yield;
  const ArmSpot spot = armSpot(sink.kit, j, arm, 0.5f);
  const SignRect& rect = sink.kit.atlas.face(face);
  post(sink, spot.foot, kSignBottom + rect.metres.y);
  signFace(sink, spot.foot, spot.facing, rect, kSignBottom);
}

void nameBlades(BuildingSink& sink, const game::map::Junction& j) {
  std::set<std::string> roads;
  for (const auto& arm : j.arms) {
    roads.insert(arm.road);
  }
  if (roads.size() < 2) {
    return;
  }
  // On the corner after the first arm, each blade parallel to the road it names.
  const auto& first = j.arms.front();
  const ArmSpot spot = armSpot(sink.kit, j, first, -0.5f, 1.4f);
  float bottom = kBladeBottom;
  std::set<std::string> done;
  post(sink, spot.foot, kBladeBottom + 0.6f);
  for (const auto& arm : j.arms) {
    const auto blade = sink.kit.atlas.blades.find(arm.road);
    if (blade == sink.kit.atlas.blades.end() || !done.insert(arm.road).second) {
      continue;
    }
    const glm::vec2 across = game::map::leftOf(arm.outward);
    signFace(sink, spot.foot, across, blade->second, bottom);
    signFace(sink, spot.foot, -across, blade->second, bottom);
    bottom += blade->second.metres.y + 0.05f;
    if (done.size() == 2) {
      break;
    }
  }
}

// A limit sign is built on its own, so a level can take it down (see limit_signs.h). It watches
// the lanes of the traffic it faces, from its post to kLimitReach ahead.
void limitSign(BuildingSink& sink, const game::map::Segment& seg, const SignRect& rect, float at,
               float sign) {
  const auto& s = sink.kit.map.roads()[static_cast<std::size_t>(seg.road)].section;
  const float across = (sign > 0 ? s.halfWidthRight() : s.halfWidthLeft()) + s.kerb + 0.8f;
  const glm::vec3 foot =
      seg.centre.offsetPointAt(at, sign * across) + glm::vec3(0, game::map::kKerbHeight, 0);
  const glm::vec2 facing = -seg.centre.directionAt(at) * sign;
  TileMeshes own(sink.tiles.tileSize());
  BuildingSink alone{sink.kit, own};
  post(alone, foot, kSignBottom + rect.metres.y);
  signFace(alone, foot, facing, rect, kSignBottom);
  LimitSign limit;
  limit.tile = sink.tiles.tileOf(foot);
  limit.foot = foot;
  limit.facing = facing;
  for (const TileMesh& built : own.build()) {
    limit.parts.insert(limit.parts.end(), built.parts.begin(), built.parts.end());
  }
  const bool forward = sign > 0;
  for (const int index : seg.lanes) {
    const auto& lane = sink.kit.map.lanes()[static_cast<std::size_t>(index)];
    if (lane.forward != forward) {
      continue;
    }
    for (float ahead = 0; ahead <= kLimitReach; ahead += 4.0f) {
      const float along = std::clamp(at + sign * ahead, 0.0f, seg.centre.length());
      limit.watch.push_back(seg.centre.offsetPointAt(along, lane.offset));
    }
  }
  sink.kit.limitSigns.push_back(std::move(limit));
}

void speedSigns(BuildingSink& sink, const game::map::Segment& seg) {
  const auto& road = sink.kit.map.roads()[static_cast<std::size_t>(seg.road)];
  const auto& s = road.section;
  if (s.kerb <= 0 || seg.centre.length() < kShortSegment) {
    return;
  }
  const float mph = sink.kit.map.speedClassOf(seg.road).mph;
  const SignRect& rect = sink.kit.atlas.face(sink.kit.atlas.speedFace(mph));
  limitSign(sink, seg, rect, seg.startStop + kSpeedSignAfter, 1.0f);
  if (!s.oneWay) {
    limitSign(sink, seg, rect, seg.centre.length() - seg.endStop - kSpeedSignAfter, -1.0f);
  }
}

// A one-way street's far end, seen from the junction it leaves: nobody may turn in there.
void doNotEnter(BuildingSink& sink, const game::map::Junction& j, const game::map::Arm& arm) {
  const auto& seg = sink.kit.map.segments()[static_cast<std::size_t>(arm.segment)];
  const auto& s = sink.kit.map.roads()[static_cast<std::size_t>(seg.road)].section;
  if (!s.oneWay || arm.outwardIsForward) {
    return;
  }
  const SignRect& rect = sink.kit.atlas.face(SignFace::DoNotEnter);
  // The traffic of this arm flows into the junction, so drivers would enter by its left kerb.
  const glm::vec2 side = game::map::rightOf(arm.outward);
  const glm::vec2 c = game::map::ground(j.centre) + arm.outward * (arm.mouth + 1.0f) +
                      side * (arm.halfRight + s.kerb + 0.7f);
  const glm::vec3 foot{c.x, j.centre.y + game::map::kKerbHeight, c.y};
  post(sink, foot, kSignBottom + rect.metres.y);
  signFace(sink, foot, -arm.outward, rect, kSignBottom);
}

}  // namespace

void addJunctionSigns(TownKit& kit, TileMeshes& tiles) {
  BuildingSink sink{kit, tiles};
  for (const auto& j : kit.map.junctions()) {
    for (const auto& arm : j.arms) {
      if (arm.control == Control::Stop || arm.control == Control::Yield) {
        controlSign(sink, j, arm);
      }
      doNotEnter(sink, j, arm);
    }
    if (j.arms.size() >= 3) {
      nameBlades(sink, j);
    }
  }
  for (const auto& seg : kit.map.segments()) {
    speedSigns(sink, seg);
  }
  groupLimitSigns(kit);
}

}  // namespace scenes::town
