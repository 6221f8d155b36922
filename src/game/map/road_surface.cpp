// Road pieces between junction mouths: the asphalt from kerb to kerb (round a raised median),
// and the kerbed edge on each side.
#include <algorithm>
#include <cmath>

#include "game/map/surface_sink.h"

namespace game::map {

namespace {

constexpr float kMaxPiece = 10.0f;  // metres of road per strip quad, so tiles cut cleanly
constexpr float kMinPiece = 0.01f;  // metres: a span's end this near a station moves onto it

// Distances along the centre line from `from` to `to`: every vertex between, at most kMaxPiece
// apart.
std::vector<float> stations(const Polyline& centre, float from, float to) {
  std::vector<float> marks{from};
  for (std::size_t i = 0; i < centre.size(); ++i) {
    const float at = centre.lengthAt(i);
    if (at > from && at < to) {
      marks.push_back(at);
    }
  }
  marks.push_back(to);
  std::vector<float> out{from};
  for (std::size_t k = 1; k < marks.size(); ++k) {
    const float span = marks[k] - marks[k - 1];
    const int pieces = std::max(1, static_cast<int>(std::ceil(span / kMaxPiece)));
    for (int p = 1; p <= pieces; ++p) {
      out.push_back(marks[k - 1] + span * static_cast<float>(p) / static_cast<float>(pieces));
    }
  }
  return out;
}

void strip(SurfaceSink& sink, const Polyline& centre, const std::vector<float>& at, float left,
           float right) {
  for (std::size_t k = 0; k + 1 < at.size(); ++k) {
    const glm::vec3 p[4] = {
        centre.offsetPointAt(at[k], left), centre.offsetPointAt(at[k + 1], left),
        centre.offsetPointAt(at[k + 1], right), centre.offsetPointAt(at[k], right)};
    sink.groundQuad(SurfaceKind::Asphalt, p, kGroundTexture);
  }
}

std::vector<glm::vec3> edgeChain(const Polyline& centre, const std::vector<float>& at,
                                 float lateral, bool reversed) {
  std::vector<glm::vec3> chain;
  chain.reserve(at.size());
  for (const float a : at) {
    chain.push_back(centre.offsetPointAt(a, lateral));
  }
  if (reversed) {
    std::reverse(chain.begin(), chain.end());
  }
  return chain;
}

void addMedian(SurfaceSink& sink, const Polyline& centre, const std::vector<float>& at,
               const CrossSection& s) {
  const float half = s.median / 2;
  const float kerb = std::min(s.kerb, half);
  // Each side's kerb faces its own carriageway: the chain runs with that carriageway on its left.
  kerbedEdge(sink, edgeChain(centre, at, half, true), {kerb, half - kerb, 0, OuterEdge::Open});
  kerbedEdge(sink, edgeChain(centre, at, -half, false), {kerb, half - kerb, 0, OuterEdge::Open});
}

// The road's bridge spans and tunnels, as distances along the segment: no open ground lies
// beside the road there for a bank to meet.
std::vector<glm::vec2> spansOf(const MapModel& map, const Segment& seg) {
  const Road& road = map.roads()[static_cast<std::size_t>(seg.road)];
  const float start = road.centre.nearest(ground(seg.centre.pointAt(0))).along;
  std::vector<glm::vec2> spans;
  for (const Feature& f : map.features()) {
    if (f.road == seg.road && (f.kind == FeatureKind::Bridge || f.kind == FeatureKind::Tunnel)) {
      spans.push_back(glm::vec2(f.from, f.to) - start);
    }
  }
  return spans;
}

// One kerbed side of a piece of road, cut where it goes onto and off a span, so the open ground
// beside the road meets a bank and a deck or tube a face.
void kerbedSide(SurfaceSink& sink, const Segment& seg, std::vector<float> at,
                const std::vector<glm::vec2>& spans, float lateral, bool reversed,
                EdgeBands bands) {
  for (const glm::vec2& span : spans) {
    for (const float cut : {span.x, span.y}) {
      const auto next = std::lower_bound(at.begin(), at.end(), cut);
      const bool apart = next != at.begin() && next != at.end() && cut - *(next - 1) > kMinPiece &&
                         *next - cut > kMinPiece;
      if (apart) {
        at.insert(next, cut);
      }
    }
  }
  const auto spanned = [&](std::size_t k) {
    const float middle = (at[k] + at[k + 1]) / 2;
    return std::any_of(spans.begin(), spans.end(),
                       [&](const glm::vec2& s) { return middle > s.x && middle < s.y; });
  };
  std::size_t first = 0;
  for (std::size_t k = 0; k + 1 < at.size(); ++k) {
    if (k + 2 == at.size() || spanned(k) != spanned(k + 1)) {
      bands.outer = spanned(k) ? OuterEdge::Face : OuterEdge::Bank;
      const std::vector<float> run(at.begin() + static_cast<std::ptrdiff_t>(first),
                                   at.begin() + static_cast<std::ptrdiff_t>(k + 2));
      kerbedEdge(sink, edgeChain(seg.centre, run, lateral, reversed), bands);
      first = k + 1;
    }
  }
}

}  // namespace

void addRoadSurfaces(SurfaceSink& sink, const MapModel& map) {
  for (const Segment& seg : map.segments()) {
    const CrossSection& s = map.roads()[static_cast<std::size_t>(seg.road)].section;
    const std::vector<float> at =
        stations(seg.centre, seg.startMouth, seg.centre.length() - seg.endMouth);
    if (s.medianRaised && s.median > 0) {
      strip(sink, seg.centre, at, -s.halfWidthLeft(), -s.median / 2);
      strip(sink, seg.centre, at, s.median / 2, s.halfWidthRight());
      addMedian(sink, seg.centre, at, s);
    } else {
      strip(sink, seg.centre, at, -s.halfWidthLeft(), s.halfWidthRight());
    }
    const EdgeBands bands{s.kerb, s.verge, s.pavement};
    const std::vector<glm::vec2> spans = spansOf(map, seg);
    kerbedSide(sink, seg, at, spans, s.halfWidthRight(), false, bands);
    kerbedSide(sink, seg, at, spans, -s.halfWidthLeft(), true, bands);
  }
}

}  // namespace game::map
