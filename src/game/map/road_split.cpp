// Roads run through many junctions; the network is made of the pieces between them. A node two
// roads share must be a junction, so a typo in a point list cannot join streets by accident.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "game/map/map_error.h"
#include "game/map/network_builder.h"

namespace game::map {

namespace {

constexpr float kMinSegment = 4.0f;  // metres between two junctions
constexpr float kArmProbe = 10.0f;   // metres in from the node that fix an arm's direction
constexpr float kNodeMatch = 1e-3f;  // metres

// Distance along the road of each of its nodes, found in one forward pass over the centre line's
// points. `next` never moves back, so the nodes must come in the same order as the points. A node
// that matches no point takes the road's full length, and so does every node after it.
std::vector<float> nodeAlongs(const MapData& data, const Road& road) {
  std::vector<float> alongs;
  std::size_t next = 0;
  const auto& points = road.centre.points();
  for (const int node : road.nodes) {
    const glm::vec2 p = ground(data.nodes[static_cast<std::size_t>(node)].position);
    while (next < points.size() && glm::distance(ground(points[next]), p) > kNodeMatch) {
      ++next;
    }
    alongs.push_back(next < points.size() ? road.centre.lengthAt(next) : road.centre.length());
  }
  return alongs;
}

// `uses` counts every mention of a node while `users` keeps distinct road names, so a road that
// passes one node twice is caught too: count 2 with a single name gives the "twice" wording.
void checkSharedNodes(const MapDraft& draft, const std::vector<int>& junctionOfNode) {
  std::map<int, std::set<std::string>> users;
  std::map<int, int> uses;
  for (const Road& road : draft.data.roads) {
    for (std::size_t k = 0; k < road.nodes.size(); ++k) {
      users[road.nodes[k]].insert(road.name);
      ++uses[road.nodes[k]];
    }
  }
  for (const auto& [node, count] : uses) {
    if (count > 1 && junctionOfNode[static_cast<std::size_t>(node)] == kNone) {
      const auto& names = users[node];
      throw MapError(
          draft.data.source,
          "node '" + draft.data.nodes[static_cast<std::size_t>(node)].id + "' is shared by road '" +
              *names.begin() + "'" +
              (names.size() > 1 ? " and road '" + *std::next(names.begin()) + "'" : " twice") +
              " but is no junction");
    }
  }
}

// Describes one end of a segment as seen from the junction looking out along the road. `atStart`
// says which end of the segment touches the junction.
void addArm(MapData& data, int junction, int segment, bool atStart) {
  const Segment& seg = data.segments[static_cast<std::size_t>(segment)];
  const Road& road = data.roads[static_cast<std::size_t>(seg.road)];
  const float length = seg.centre.length();
  // Half the length at most, so on a 12 m piece both ends probe 6 m in and neither looks past the
  // middle.
  const float probe = std::min(kArmProbe, length / 2);
  const glm::vec2 node = ground(atStart ? seg.centre.points().front() : seg.centre.points().back());
  const glm::vec2 inward = ground(seg.centre.pointAt(atStart ? probe : length - probe));
  Arm arm;
  arm.segment = segment;
  arm.outwardIsForward = atStart;
  arm.road = road.name;
  arm.outward = glm::normalize(inward - node);
  arm.angle = std::atan2(arm.outward.y, arm.outward.x);
  // Looking out from a segment's end means facing against the road's own direction, so the road's
  // left side becomes the arm's right.
  arm.halfRight = atStart ? road.section.halfWidthRight() : road.section.halfWidthLeft();
  arm.halfLeft = atStart ? road.section.halfWidthLeft() : road.section.halfWidthRight();
  data.junctions[static_cast<std::size_t>(junction)].arms.push_back(std::move(arm));
}

// Closes a piece at each junction and at the road's last node. With nodes A, B, C, D and a
// junction only at B, the pieces are A-B and B-D: C is passed over, and A and D become dead ends
// with kNone as their junction.
void cutRoad(MapData& data, int roadIndex, const std::vector<int>& junctionOfNode) {
  Road& road = data.roads[static_cast<std::size_t>(roadIndex)];
  const std::vector<float> alongs = nodeAlongs(data, road);
  std::size_t from = 0;
  for (std::size_t k = 1; k < road.nodes.size(); ++k) {
    const int junction = junctionOfNode[static_cast<std::size_t>(road.nodes[k])];
    if (junction == kNone && k + 1 < road.nodes.size()) {
      continue;
    }
    Segment seg;
    seg.road = roadIndex;
    seg.startJunction = junctionOfNode[static_cast<std::size_t>(road.nodes[from])];
    seg.endJunction = junction;
    seg.centre = road.centre.slice(alongs[from], alongs[k]);
    // Dead-end pieces must meet this minimum as well. It also leaves addArm at least 2 m of line
    // to take a direction from.
    if (seg.centre.length() < kMinSegment) {
      throw MapError(data.source, "road '" + road.name + "' has a piece shorter than " +
                                      std::to_string(static_cast<int>(kMinSegment)) +
                                      " m between junctions");
    }
    // Read before the push below, so it is the index the new segment will get.
    const int index = static_cast<int>(data.segments.size());
    road.segments.push_back(index);
    // Keeps where the piece begins on the whole road, so distances along the road and along the
    // piece can be converted into each other.
    road.segmentStart.push_back(alongs[from]);
    data.segments.push_back(std::move(seg));
    from = k;
  }
}

// Joins the names of the roads that meet, such as "Elm St & Oak Ave". The set drops repeats and
// sorts, so the result does not depend on the order of the arms.
std::string defaultName(const MapData& data, const Junction& junction) {
  std::set<std::string> names;
  for (const Arm& arm : junction.arms) {
    names.insert(arm.road);
  }
  std::string name;
  for (const auto& road : names) {
    name += (name.empty() ? "" : " & ") + road;
  }
  // A junction on one road alone adds its node id, since other junctions on that road would
  // otherwise get the same name.
  if (names.size() == 1) {
    name += " at " + data.nodes[static_cast<std::size_t>(junction.node)].id;
  }
  return name;
}

// Names must be unique, whether given or made up here. Two roads that meet at two unnamed
// junctions produce the same default twice and are refused.
void nameJunctions(MapData& data) {
  std::set<std::string> used;
  for (Junction& junction : data.junctions) {
    if (junction.name.empty()) {
      junction.name = defaultName(data, junction);
    }
    if (!used.insert(junction.name).second) {
      throw MapError(data.source,
                     "junction '" + junction.name + "' is named twice; give one of them a name");
    }
  }
}

}  // namespace

// Fills the junctions, then the segments, then the arms. Each stage refers to the one before by
// index, so the order of the steps matters and nothing may be reordered in those lists afterwards.
void splitRoads(MapDraft& draft) {
  MapData& data = draft.data;
  std::vector<int> junctionOfNode(data.nodes.size(), kNone);
  for (const JunctionDraft& jd : draft.junctions) {
    junctionOfNode[static_cast<std::size_t>(jd.node)] = static_cast<int>(data.junctions.size());
    Junction junction;
    junction.name = jd.name;
    junction.node = jd.node;
    junction.centre = data.nodes[static_cast<std::size_t>(jd.node)].position;
    junction.cornerRadius = jd.cornerRadius;
    junction.control = jd.control;
    junction.amberSeconds = jd.amberSeconds;
    junction.allRedSeconds = jd.allRedSeconds;
    data.junctions.push_back(std::move(junction));
  }
  // Must come before the cutting, which looks at one road at a time and would not notice a shared
  // node.
  checkSharedNodes(draft, junctionOfNode);
  for (std::size_t r = 0; r < data.roads.size(); ++r) {
    cutRoad(data, static_cast<int>(r), junctionOfNode);
  }
  // A segment that leaves a junction and returns to it gives that junction two arms, one for each
  // end.
  for (std::size_t s = 0; s < data.segments.size(); ++s) {
    const Segment& seg = data.segments[s];
    if (seg.startJunction != kNone) {
      addArm(data, seg.startJunction, static_cast<int>(s), true);
    }
    if (seg.endJunction != kNone) {
      addArm(data, seg.endJunction, static_cast<int>(s), false);
    }
  }
  for (std::size_t j = 0; j < data.junctions.size(); ++j) {
    Junction& junction = data.junctions[j];
    if (junction.arms.empty()) {
      throw MapError(data.source, "junction at node '" +
                                      data.nodes[static_cast<std::size_t>(junction.node)].id +
                                      "' is on no road");
    }
    // Angles grow from +x towards +z, so each arm's successor is the next one round to the left.
    // The sort moves arms, so an arm's index is settled only after it.
    std::sort(junction.arms.begin(), junction.arms.end(),
              [](const Arm& a, const Arm& b) { return a.angle < b.angle; });
  }
  // Comes last because default names are built from the arms.
  nameJunctions(data);
}

}  // namespace game::map
