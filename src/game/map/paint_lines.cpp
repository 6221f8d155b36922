// Lines painted along roads: centre lines, lane lines, edge lines. They run between the stop
// lines, so they never cross a junction or a crossing.
#include <algorithm>
#include <cmath>

#include "game/map/surface_sink.h"

namespace game::map {

namespace {

constexpr float kStroke = 3.0f;  // metres of a dash
constexpr float kGap = 9.0f;     // metres between dashes
constexpr float kMaxPiece = 10.0f;
constexpr float kLineWidth = 0.12f;       // metres
constexpr float kDoubleYellowGap = 0.1f;  // metres between the two yellow lines

// Paints one unbroken strip, cut into quads of at most kMaxPiece so that it follows curves and
// slopes. 25 m becomes 3 pieces of about 8.3 m.
void stroke(SurfaceSink& sink, SurfaceKind kind, const Polyline& centre, float from, float to,
            float lateral, float width) {
  const int pieces = std::max(1, static_cast<int>(std::ceil((to - from) / kMaxPiece)));
  for (int k = 0; k < pieces; ++k) {
    // Each piece starts at the value the previous one ended on, by the same formula, so no gap
    // opens between them.
    const float a = from + (to - from) * static_cast<float>(k) / static_cast<float>(pieces);
    const float b = from + (to - from) * static_cast<float>(k + 1) / static_cast<float>(pieces);
    const glm::vec3 p[4] = {raised(centre.offsetPointAt(a, lateral - width / 2), kPaintLift),
                            raised(centre.offsetPointAt(b, lateral - width / 2), kPaintLift),
                            raised(centre.offsetPointAt(b, lateral + width / 2), kPaintLift),
                            raised(centre.offsetPointAt(a, lateral + width / 2), kPaintLift)};
    // u runs across the line and v is the distance along the road in metres, so the cuts between
    // pieces do not shift the texture.
    const glm::vec2 uv[4] = {{0, a}, {0, b}, {1, b}, {1, a}};
    sink.quad(kind, p, uv, kUp);
  }
}

void laneLines(SurfaceSink& sink, const Segment& seg, const CrossSection& s, float from, float to) {
  const bool dashed = s.laneLines == LaneLine::DashedWhite;
  const SurfaceKind kind = dashed ? SurfaceKind::PaintWhiteDashed : SurfaceKind::PaintWhiteSolid;
  const float w = s.laneWidth;
  if (s.oneWay) {
    // One-way lanes straddle the centre line, so counting starts at the left edge of the lanes.
    // Three lanes of 3.4 m start at -5.1 and get lines at -1.7 and 1.7.
    const float left = -static_cast<float>(s.lanesForward) * w / 2;
    for (int i = 1; i < s.lanesForward; ++i) {
      paintAlong(sink, kind, seg.centre, from, to, left + w * static_cast<float>(i), kLineWidth,
                 dashed);
    }
    return;
  }
  // Lines go only between lanes of the same direction, so a single lane gets none. With a 2 m
  // median and two 3.4 m lanes the line lies at 1 + 3.4 = 4.4, and the backward loop mirrors it at
  // -4.4.
  for (int i = 1; i < s.lanesForward; ++i) {
    paintAlong(sink, kind, seg.centre, from, to, s.median / 2 + w * static_cast<float>(i),
               kLineWidth, dashed);
  }
  for (int i = 1; i < s.lanesBackward; ++i) {
    paintAlong(sink, kind, seg.centre, from, to, -(s.median / 2 + w * static_cast<float>(i)),
               kLineWidth, dashed);
  }
}

void centreLines(SurfaceSink& sink, const Segment& seg, const CrossSection& s, float from,
                 float to) {
  if (s.oneWay) {
    return;
  }
  // A median takes precedence over the centreLine setting. Its two lines lie just inside the
  // divider: at 2 m wide, they are centred 0.88 m either side of the middle.
  if (s.median > 0) {
    for (const float side : {-1.0f, 1.0f}) {
      paintAlong(sink, SurfaceKind::PaintYellowSolid, seg.centre, from, to,
                 side * (s.median / 2 - kLineWidth), kLineWidth, false);
    }
    return;
  }
  if (s.centreLine == CentreLine::DoubleYellow) {
    // Half the distance between the two line centres: 0.11 m each way, so the lines cover 0.05 to
    // 0.17 m and leave the 0.1 m gap clear.
    const float apart = (kLineWidth + kDoubleYellowGap) / 2;
    for (const float side : {-apart, apart}) {
      paintAlong(sink, SurfaceKind::PaintYellowSolid, seg.centre, from, to, side, kLineWidth,
                 false);
    }
  } else if (s.centreLine == CentreLine::DashedYellow) {
    paintAlong(sink, SurfaceKind::PaintYellowDashed, seg.centre, from, to, 0, kLineWidth, true);
  }
}

// Parking strips and shoulders are set off from the lanes by a solid white line.
void edgeLines(SurfaceSink& sink, const Segment& seg, const CrossSection& s, float from, float to) {
  // Working inward from the kerb face past shoulder and parking gives the outer edge of the lanes:
  // 6.3 m less 0.5 and 2.4 leaves 3.4. Both values are positive distances, so the left one is
  // negated when painted.
  const float right = s.halfWidthRight() - s.shoulder - s.parkingRight;
  const float left = s.halfWidthLeft() - s.shoulder - s.parkingLeft;
  if (s.shoulder + s.parkingRight > 0) {
    paintAlong(sink, SurfaceKind::PaintWhiteSolid, seg.centre, from, to, right, kLineWidth, false);
  }
  if (s.shoulder + s.parkingLeft > 0) {
    paintAlong(sink, SurfaceKind::PaintWhiteSolid, seg.centre, from, to, -left, kLineWidth, false);
  }
}

}  // namespace

void paintAlong(SurfaceSink& sink, SurfaceKind kind, const Polyline& centre, float from, float to,
                float lateral, float width, bool dashed) {
  if (!dashed) {
    stroke(sink, kind, centre, from, to, lateral, width);
    return;
  }
  // The dash pattern starts afresh at from, and the last dash is cut off at to. A stretch from 0
  // to 26 m gets dashes at 0-3, 12-15 and 24-26.
  for (float at = from; at < to; at += kStroke + kGap) {
    stroke(sink, kind, centre, at, std::min(at + kStroke, to), lateral, width);
  }
}

void paintShape(SurfaceSink& sink, SurfaceKind kind, const std::vector<glm::vec3>& corners) {
  // Fans out from the first corner, n corners giving n - 2 triangles, which suits convex shapes.
  // Writing i + 1 < size() avoids an unsigned wrap when the list is empty, and fewer than three
  // corners paint nothing.
  for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
    const glm::vec3 p[3] = {raised(corners[0], kPaintLift), raised(corners[i], kPaintLift),
                            raised(corners[i + 1], kPaintLift)};
    const glm::vec2 uv[3] = {{0, 0}, {1, 0}, {1, 1}};
    sink.triangle(kind, p, uv, kUp);
  }
}

void addLanePaint(SurfaceSink& sink, const MapModel& map) {
  for (const Segment& seg : map.segments()) {
    const CrossSection& s = map.roads()[static_cast<std::size_t>(seg.road)].section;
    // All three kinds of line share the lanes' own limits, so paint and lanes end together at the
    // stop positions.
    const float from = seg.laneStart();
    const float to = seg.laneEnd();
    laneLines(sink, seg, s, from, to);
    centreLines(sink, seg, s, from, to);
    edgeLines(sink, seg, s, from, to);
  }
}

}  // namespace game::map
