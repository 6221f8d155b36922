// A road's edge: the kerb's face rises from the asphalt, its top, then grass and pavement
// behind it, and behind the pavement a grass bank down under the open ground of the block (or a
// face straight down where there is no ground).
#include <algorithm>

#include "game/map/surface_sink.h"

namespace game::map {

namespace {

constexpr float kMaxMitre = 3.0f;
// The open ground lies a few centimetres below the road, so a pavement stands over 20 cm above
// it: higher than most cars' bodies clear. The bank brings the ground up to the pavement at a
// slope the longest nose over the lowest body still clears (about 1 in 7.5).
constexpr float kBankWidth = 2.0f;      // metres out from the pavement's outer edge
constexpr float kBankFoot = 0.12f;      // metres below the road, under the ground beside it
constexpr float kFoldMargin = 0.3f;     // metres kept short of where a bank would fold over
constexpr float kNarrowestBank = 0.1f;  // metres; a narrower one is a face

glm::vec2 directionFrom(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec2 d = ground(b) - ground(a);
  const float length = glm::length(d);
  return length > 1e-6f ? d / length : glm::vec2(0, 1);
}

// Right-hand mitre normals of a chain, so bands keep their width round corners and curves.
std::vector<glm::vec2> mitres(const std::vector<glm::vec3>& chain) {
  const std::size_t last = chain.size() - 1;
  std::vector<glm::vec2> normals(chain.size());
  for (std::size_t i = 0; i <= last; ++i) {
    const glm::vec2 before =
        i > 0 ? directionFrom(chain[i - 1], chain[i]) : directionFrom(chain[0], chain[1]);
    const glm::vec2 after = i < last ? directionFrom(chain[i], chain[i + 1]) : before;
    glm::vec2 mean = rightOf(before) + rightOf(after);
    const float length = glm::length(mean);
    mean = length > 1e-6f ? mean / length : rightOf(after);
    normals[i] = mean / std::max(glm::dot(mean, rightOf(after)), 1.0f / kMaxMitre);
  }
  return normals;
}

glm::vec3 out(const glm::vec3& p, const glm::vec2& n, float by, float lift) {
  return {p.x + n.x * by, p.y + lift, p.z + n.y * by};
}

void band(SurfaceSink& sink, SurfaceKind kind, const glm::vec3& a, const glm::vec3& b,
          const glm::vec2& na, const glm::vec2& nb, float inner, float outer) {
  if (outer <= inner) {
    return;
  }
  const glm::vec3 p[4] = {out(a, na, inner, kKerbHeight), out(b, nb, inner, kKerbHeight),
                          out(b, nb, outer, kKerbHeight), out(a, na, outer, kKerbHeight)};
  sink.groundQuad(kind, p, kGroundTexture);
}

void face(SurfaceSink& sink, SurfaceKind kind, const glm::vec3& a, const glm::vec3& b,
          const glm::vec2& na, const glm::vec2& nb, float at, float facingSign) {
  const glm::vec3 p[4] = {out(a, na, at, 0), out(b, nb, at, 0), out(b, nb, at, kKerbHeight),
                          out(a, na, at, kKerbHeight)};
  const float length = glm::distance(a, b);
  const glm::vec2 uv[4] = {{0, 0}, {length, 0}, {length, 1}, {0, 1}};
  const glm::vec2 n = (na + nb) * (0.5f * facingSign);
  sink.quad(kind, p, uv, glm::vec3(n.x, 0, n.y));
}

// Grass from the outer band's edge, at kerb height, out and down to below the ground.
void bank(SurfaceSink& sink, const glm::vec3& a, const glm::vec3& b, const glm::vec2& na,
          const glm::vec2& nb, float at, float width) {
  const glm::vec3 p[4] = {out(a, na, at, kKerbHeight), out(b, nb, at, kKerbHeight),
                          out(b, nb, at + width, -kBankFoot), out(a, na, at + width, -kBankFoot)};
  sink.groundQuad(SurfaceKind::Verge, p, kGroundTexture);
}

// How wide the bank behind offset `at` can be before it folds over itself on the inside of a bend
// (a junction's corner seen from the block): where a piece's outer edge would run backwards.
float bankWidth(const std::vector<glm::vec3>& chain, const std::vector<glm::vec2>& n, float at) {
  float width = kBankWidth;
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
    const glm::vec2 along = ground(chain[i + 1]) - ground(chain[i]);
    const float turn = glm::dot(n[i + 1] - n[i], along);
    if (turn < 0) {
      width = std::min(width, -glm::dot(along, along) / turn - at - kFoldMargin);
    }
  }
  return width;
}

}  // namespace

void kerbedEdge(SurfaceSink& sink, const std::vector<glm::vec3>& chain, const EdgeBands& bands) {
  if (bands.kerb <= 0 || chain.size() < 2) {
    return;
  }
  const std::vector<glm::vec2> n = mitres(chain);
  const float verge = bands.kerb + bands.verge;
  const float pavement = verge + bands.pavement;
  const float bankOut = bands.outer == OuterEdge::Bank ? bankWidth(chain, n, pavement) : 0.0f;
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
    const glm::vec3& a = chain[i];
    const glm::vec3& b = chain[i + 1];
    face(sink, SurfaceKind::Kerb, a, b, n[i], n[i + 1], 0, -1);
    band(sink, SurfaceKind::Kerb, a, b, n[i], n[i + 1], 0, bands.kerb);
    band(sink, SurfaceKind::Verge, a, b, n[i], n[i + 1], bands.kerb, verge);
    band(sink, SurfaceKind::Pavement, a, b, n[i], n[i + 1], verge, pavement);
    if (bankOut >= kNarrowestBank) {
      bank(sink, a, b, n[i], n[i + 1], pavement, bankOut);
    } else if (bands.outer != OuterEdge::Open) {
      face(sink, SurfaceKind::Pavement, a, b, n[i], n[i + 1], pavement, 1);
    }
  }
}

}  // namespace game::map
