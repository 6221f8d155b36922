// Marks painted at junctions and bays: stop lines, zebra crossings, turn arrows on the
// approaches, bay outlines and keep-clear boxes.
#include <cmath>
#include <set>

#include "game/map/surface_sink.h"

namespace game::map {

namespace {

constexpr float kStopLineWidth = 0.45f;  // metres
constexpr float kZebraStripe = 0.6f;     // metres, with equal gaps
constexpr float kBayLineWidth = 0.1f;
constexpr float kBoxLineWidth = 0.2f;
// Also the least room an arrow needs behind its tip, so approachArrows leaves lanes shorter than
// 12 metres unmarked.
constexpr float kArrowBack = 6.0f;  // metres from the stop line to the arrow's tip
constexpr float kArrowShaftHalf = 0.15f;

// A point in a lane's own frame: `x` metres right of its centre, `y` metres ahead.
struct Frame {
  // Supplies the height of every point too, so a shape built in one frame comes out level.
  glm::vec3 origin;
  // Has to be of unit length, because at() multiplies it by metres.
  glm::vec2 ahead;
  // Works on the ground plane, where the second 2D component is world z, and puts the origin's
  // height back as y.
  glm::vec3 at(float x, float y) const {
    const glm::vec2 p = ground(origin) + rightOf(ahead) * x + ahead * y;
    return {p.x, origin.y, p.y};
  }
};

// Takes two opposite corners in the frame's metres and walks round them from (x0, y0).
void box(SurfaceSink& sink, SurfaceKind kind, const Frame& f, float x0, float y0, float x1,
         float y1) {
  paintShape(sink, kind, {f.at(x0, y0), f.at(x1, y0), f.at(x1, y1), f.at(x0, y1)});
}

void arrow(SurfaceSink& sink, const Frame& f, const std::set<TurnKind>& kinds) {
  constexpr float kShaft = 3.0f;
  constexpr float kHead = 1.2f;
  constexpr float kHeadHalf = 0.45f;
  constexpr float kReach = 0.9f;
  const bool straight = kinds.contains(TurnKind::Straight);
  box(sink, SurfaceKind::TurnArrow, f, -kArrowShaftHalf, 0, kArrowShaftHalf, kShaft);
  if (straight) {
    paintShape(sink, SurfaceKind::TurnArrow,
               {f.at(-kHeadHalf, kShaft), f.at(kHeadHalf, kShaft), f.at(0, kShaft + kHead)});
  }
  // Side heads branch from near the shaft's top, lower when the straight head is there too.
  const float branch = straight ? kShaft * 0.55f : kShaft - 2 * kArrowShaftHalf;
  // Each side head is a crossbar plus a triangle. With a straight head the bar starts at 1.65
  // metres up the shaft; without one it starts at 2.7 and its top ends flush with the shaft at
  // 3.0.
  for (const auto& [kind, side] :
       {std::pair{TurnKind::Left, -1.0f}, std::pair{TurnKind::Right, 1.0f}}) {
    if (!kinds.contains(kind)) {
      continue;
    }
    // min and max put the smaller x first for either side: left spans -0.9 to 0 and right spans 0
    // to 0.9.
    box(sink, SurfaceKind::TurnArrow, f, std::min(0.0f, side * kReach), branch,
        std::max(0.0f, side * kReach), branch + 2 * kArrowShaftHalf);
    const float mid = branch + kArrowShaftHalf;
    paintShape(sink, SurfaceKind::TurnArrow,
               {f.at(side * kReach, mid - kHeadHalf), f.at(side * (kReach + kHead), mid),
                f.at(side * kReach, mid + kHeadHalf)});
  }
}

// Arrows appear at junctions of three or more arms, and there only if signals control the junction
// or the arm brings in at least two lanes.
void approachArrows(SurfaceSink& sink, const MapModel& map, const Junction& j, const Arm& arm) {
  const bool marked = j.control == Control::Signal || arm.lanesIn.size() >= 2;
  if (!marked || j.arms.size() < 3) {
    return;
  }
  for (const int id : arm.lanesIn) {
    const Lane& lane = map.lanes()[static_cast<std::size_t>(id)];
    // A set, because several turns of one kind out of a lane still make a single arrow head.
    std::set<TurnKind> kinds;
    for (const int turn : lane.turnsOut) {
      const Turn& t = map.turns()[static_cast<std::size_t>(turn)];
      // Forbidden turns and U-turns add no head, so a lane that offers nothing else ends up with
      // an empty set and is skipped below.
      if (!t.forbidden && t.kind != TurnKind::UTurn) {
        kinds.insert(t.kind);
      }
    }
    const float tip = lane.path.length() - kArrowBack;
    if (kinds.empty() || tip < kArrowBack) {
      continue;
    }
    // 4.2 is the shaft plus the head from arrow(), whose constants are local there; change them
    // together or the tip no longer lands on `tip`. The direction is sampled at the base, so the
    // arrow stays straight even where the lane bends.
    const float base = tip - 4.2f;
    arrow(sink, {lane.path.pointAt(base), lane.path.directionAt(base)}, kinds);
  }
}

// The line's two points form one edge of the band, and the width grows from there along the arm's
// outward direction.
void stopLine(SurfaceSink& sink, const MapModel& map, const StopLine& line) {
  const Arm& arm = map.junctions()[static_cast<std::size_t>(line.junction)]
                       .arms[static_cast<std::size_t>(line.arm)];
  const glm::vec3 back(arm.outward.x * kStopLineWidth, 0, arm.outward.y * kStopLineWidth);
  paintShape(sink, SurfaceKind::StopLine, {line.from, line.to, line.to + back, line.from + back});
}

void zebra(SurfaceSink& sink, const Crossing& crossing) {
  const Rect& r = crossing.area;
  const Frame f{r.centre, r.along};
  // Rounds down to whole stripe-and-gap pairs of 1.2 metres. A crossing 4 metres long gets
  // floor(3.33) = 3 stripes, and one shorter than 1.2 metres gets none.
  const int stripes = static_cast<int>(std::floor(2 * r.halfLength / (2 * kZebraStripe)));
  // Centres the pattern, which has one gap fewer than stripes. Three stripes start at -1.8 + 0.3 =
  // -1.5 and the last ends at 1.5.
  const float start = -static_cast<float>(stripes) * kZebraStripe + kZebraStripe / 2;
  for (int k = 0; k < stripes; ++k) {
    const float y = start + 2 * kZebraStripe * static_cast<float>(k);
    box(sink, SurfaceKind::CrossingStripes, f, -r.halfWidth, y, r.halfWidth, y + kZebraStripe);
  }
}

// Spreads half the width to each side of the segment and stops square at its ends. The two points
// must lie apart on the ground, since the direction between them is normalised.
void rectLine(SurfaceSink& sink, SurfaceKind kind, const glm::vec3& a, const glm::vec3& b,
              float width) {
  const glm::vec2 d = glm::normalize(ground(b) - ground(a));
  const glm::vec2 side = rightOf(d) * (width / 2);
  const glm::vec3 s(side.x, 0, side.y);
  paintShape(sink, kind, {a - s, b - s, b + s, a + s});
}

void bayLines(SurfaceSink& sink, const Bay& bay) {
  const std::vector<glm::vec2> c =
      bay.area.corners();  // rear-left, front-left, front-right, rear-right
  const float y = bay.area.centre.y;
  const auto p = [&](int i) { return flat(c[static_cast<std::size_t>(i)], y); };
  // A parallel bay gets its rear and front lines only, leaving both long sides open.
  if (bay.kind == BayKind::Parallel) {
    rectLine(sink, SurfaceKind::BayLine, p(0), p(3), kBayLineWidth);
    rectLine(sink, SurfaceKind::BayLine, p(1), p(2), kBayLineWidth);
    return;
  }
  // Other bays get both long sides and the front; the rear, where a car drives in, stays open.
  rectLine(sink, SurfaceKind::BayLine, p(0), p(1), kBayLineWidth);
  rectLine(sink, SurfaceKind::BayLine, p(3), p(2), kBayLineWidth);
  rectLine(sink, SurfaceKind::BayLine, p(1), p(2), kBayLineWidth);
}

// Draws the outline and both diagonals, all level at the height of the zone's centre. The modulo
// closes the loop from the last corner back to the first.
void keepClearBox(SurfaceSink& sink, const Zone& zone) {
  const std::vector<glm::vec2> c = zone.area.corners();
  const float y = zone.area.centre.y;
  for (std::size_t i = 0; i < c.size(); ++i) {
    rectLine(sink, SurfaceKind::BayLine, flat(c[i], y), flat(c[(i + 1) % c.size()], y),
             kBoxLineWidth);
  }
  rectLine(sink, SurfaceKind::BayLine, flat(c[0], y), flat(c[2], y), kBoxLineWidth);
  rectLine(sink, SurfaceKind::BayLine, flat(c[1], y), flat(c[3], y), kBoxLineWidth);
}

}  // namespace

void addJunctionPaint(SurfaceSink& sink, const MapModel& map) {
  for (const StopLine& line : map.stopLines()) {
    stopLine(sink, map, line);
  }
  for (const Crossing& crossing : map.crossings()) {
    zebra(sink, crossing);
  }
  for (const Junction& j : map.junctions()) {
    for (const Arm& arm : j.arms) {
      approachArrows(sink, map, j, arm);
    }
  }
}

// Zones of the other kinds leave no paint here.
void addBayPaint(SurfaceSink& sink, const MapModel& map) {
  for (const Bay& bay : map.bays()) {
    bayLines(sink, bay);
  }
  for (const Zone& zone : map.zones()) {
    if (zone.kind == ZoneKind::KeepClear) {
      keepClearBox(sink, zone);
    }
  }
}

}  // namespace game::map
