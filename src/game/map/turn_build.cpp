// Turns through junctions, lane to lane. Right turns go from the outermost lane to the
// outermost, left turns and U-turns from the innermost to the innermost, and straight on keeps
// lanes counted from the kerb. Every turn is kept, forbidden or not, so rules can tell a driver
// which one they took.
#include <cmath>
#include <numbers>

#include "game/map/network_builder.h"
#include "game/map/turn_curve.h"

namespace game::map {

namespace {

constexpr float kStraightLimit = 35.0f * std::numbers::pi_v<float> / 180.0f;
constexpr float kCurveStep = 1.0f;  // metres between points of a turn's path

// A right turn runs round the kerb on the inside of its corner. Its arc may be no wider than the
// circle that keeps the lanes' distance from that kerb all the way round; a wider one, begun where
// a crossing holds the lanes back, would cut across the corner's pavement.
float rightTurnRadius(const Junction& j, const Arm& a, const Arm& b, const glm::vec2& in,
                      const glm::vec2& out) {
  const glm::vec2 centre = ground(j.centre);
  // Traffic comes in on the left of an arm seen from the junction and leaves on its right.
  const float inGap = a.halfLeft - glm::dot(in - centre, leftOf(a.outward));
  const float outGap = b.halfRight - glm::dot(out - centre, rightOf(b.outward));
  return j.cornerRadius + std::max(std::min(inGap, outGap), 0.0f);
}

TurnKind kindBetween(const Junction& j, std::size_t from, std::size_t to, const Lane& in,
                     const Lane& out) {
  if (from == to && j.arms.size() != 2) {
    return TurnKind::UTurn;
  }
  const glm::vec2 u0 = in.path.directionAt(in.path.length());
  const glm::vec2 u1 = out.path.directionAt(0);
  const float angle = signedAngle(u0, u1);
  if (std::abs(angle) < kStraightLimit) {
    return TurnKind::Straight;
  }
  return angle > 0 ? TurnKind::Left : TurnKind::Right;
}

bool forbidden(const JunctionDraft& draft, const Junction& j, const Turn& turn) {
  for (const TurnRule& rule : draft.noTurns) {
    const bool from =
        !rule.from || armMatches(j.arms[static_cast<std::size_t>(turn.fromArm)], *rule.from);
    const bool to = !rule.to || armMatches(j.arms[static_cast<std::size_t>(turn.toArm)], *rule.to);
    const bool kind = !rule.kind || *rule.kind == turn.kind;
    if (from && to && kind) {
      return true;
    }
  }
  return false;
}

// Pairs of (arriving index, leaving index) for a move of this kind.
std::vector<std::pair<std::size_t, std::size_t>> lanePairs(TurnKind kind, bool bend, std::size_t in,
                                                           std::size_t out) {
  if (bend || kind == TurnKind::Straight) {
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t k = 0; k < std::min(in, out); ++k) {
      pairs.emplace_back(in - 1 - k, out - 1 - k);
    }
    return pairs;
  }
  if (kind == TurnKind::Right) {
    return {{in - 1, out - 1}};
  }
  return {{0, 0}};
}

void addTurns(const JunctionDraft& draft, MapData& data, int junctionIndex, std::size_t from,
              std::size_t to) {
  Junction& j = data.junctions[static_cast<std::size_t>(junctionIndex)];
  const Arm& a = j.arms[from];
  const Arm& b = j.arms[to];
  if (a.lanesIn.empty() || b.lanesOut.empty()) {
    return;
  }
  const bool bend = j.arms.size() == 2;
  const Lane& probeIn = data.lanes[static_cast<std::size_t>(a.lanesIn.front())];
  const Lane& probeOut = data.lanes[static_cast<std::size_t>(b.lanesOut.front())];
  const TurnKind kind = kindBetween(j, from, to, probeIn, probeOut);
  for (const auto& [i, o] : lanePairs(kind, bend, a.lanesIn.size(), b.lanesOut.size())) {
    Turn turn;
    turn.junction = junctionIndex;
    turn.fromArm = static_cast<int>(from);
    turn.toArm = static_cast<int>(to);
    turn.fromLane = a.lanesIn[i];
    turn.toLane = b.lanesOut[o];
    turn.kind = kind;
    turn.needsBlinker = kind != TurnKind::Straight && j.arms.size() >= 3;
    turn.forbidden = forbidden(draft, j, turn);
    const Polyline& in = data.lanes[static_cast<std::size_t>(turn.fromLane)].path;
    const Polyline& out = data.lanes[static_cast<std::size_t>(turn.toLane)].path;
    const float maxRadius =
        kind == TurnKind::Right && !bend
            ? rightTurnRadius(j, a, b, ground(in.points().back()), ground(out.points().front()))
            : INFINITY;
    turn.path = turnCurve(in.points().back(), in.directionAt(in.length()), out.points().front(),
                          out.directionAt(0), kCurveStep, maxRadius);
    const int id = static_cast<int>(data.turns.size());
    j.turns.push_back(id);
    data.lanes[static_cast<std::size_t>(turn.fromLane)].turnsOut.push_back(id);
    data.turns.push_back(std::move(turn));
  }
}

}  // namespace

void buildTurns(const MapDraft& draft, MapData& data) {
  for (std::size_t j = 0; j < data.junctions.size(); ++j) {
    const std::size_t arms = data.junctions[j].arms.size();
    for (std::size_t from = 0; from < arms; ++from) {
      for (std::size_t to = 0; to < arms; ++to) {
        // The two arms of a bend carry traffic round it; turning back there is no move.
        if (from == to && arms == 2) {
          continue;
        }
        addTurns(draft.junctions[j], data, static_cast<int>(j), from, to);
      }
    }
  }
}

}  // namespace game::map
