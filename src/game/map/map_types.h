#pragma once
// The records of the town's map model: what the file says (roads, junction controls, bays, areas)
// and what is derived from it (segments between junctions, lanes, turns, stop lines, crossings).
// Records refer to each other by index into the vectors of MapModel.
// Space: metres; x right (east), y up, z forward (north); headings in degrees, 0 = +z, 90 = +x.
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "game/map/polyline.h"

namespace game::map {

inline constexpr int kNone = -1;

enum class CentreLine { None, DashedYellow, DoubleYellow };
enum class LaneLine { DashedWhite, SolidWhite };
enum class Control { None, Stop, Yield, Signal };
enum class TurnKind { Straight, Left, Right, UTurn };
enum class BayKind { Parallel, Angled, Perpendicular };
// Car parks and yards are paved; the other kinds mark lots for buildings, grass and trees, or
// the land around the streets: water (a river), rail (a track bed), woods and hills (whose `y`
// is the height of the top).
enum class AreaKind {
  CarPark,
  Yard,
  Park,
  School,
  FireHouse,
  Shops,
  Houses,
  Industry,
  Lot,
  Offices,
  Water,
  Rail,
  Woods,
  Hill,
};
enum class ZoneKind { NoParking, KeepClear, School };
enum class FeatureKind { Bridge, Tunnel, RailCrossing, TollPlaza };

struct SpeedClass {
  std::string name;
  float mph = 0;
};

// A road's cross-section, from its centre line outward. "Forward" is the order of its points;
// its lanes keep right of the centre line, or straddle it on a one-way road.
struct CrossSection {
  int lanesForward = 1;
  int lanesBackward = 1;
  float laneWidth = 3.4f;
  bool oneWay = false;
  bool hovLane = false;       // the innermost lane of each direction carries two or more people
  float median = 0;           // width of the divider between the directions
  bool medianRaised = false;  // a kerbed island instead of paint
  float shoulder = 0;         // paved strip outside the outer lane, both sides
  float parkingLeft = 0;      // parking strip on the left of the forward direction
  float parkingRight = 0;
  float kerb = 0.2f;   // width of the kerb's top; 0 means no kerb (car parks, yards)
  float verge = 0;     // grass between kerb and pavement
  float pavement = 0;  // 2-4 m where there is one
  CentreLine centreLine = CentreLine::DashedYellow;
  LaneLine laneLines = LaneLine::DashedWhite;
  int speedClass = 0;

  // Kerb face distance from the centre line on each side of the forward direction.
  float halfWidthRight() const;
  float halfWidthLeft() const;
};

struct Node {
  std::string id;
  glm::vec3 position{0};  // y from the file, or 0
};

struct Road {
  std::string name;
  CrossSection section;
  std::vector<int> nodes;  // as listed, first to last
  Polyline centre;         // through those nodes, smoothed when asked
  std::vector<int> segments;
  std::vector<float> segmentStart;  // distance along `centre` where each segment starts
};

// A piece of road between two junctions (or a junction and a dead end).
struct Segment {
  int road = kNone;
  int startJunction = kNone;
  int endJunction = kNone;
  Polyline centre;
  float startMouth = 0;  // distance from the start where the junction's corners end
  float endMouth = 0;    // the same, measured from the end
  float startStop = 0;   // where lanes begin and end: the stop lines, behind any crossing
  float endStop = 0;
  std::vector<int> lanes;  // forward lanes innermost first, then backward lanes innermost first

  float laneStart() const { return startStop; }
  float laneEnd() const { return centre.length() - endStop; }
};

struct Lane {
  int segment = kNone;
  bool forward = true;  // travels in the order of the road's points
  int index = 0;        // 0 = innermost (nearest the centre or the left kerb of a one-way)
  int count = 1;        // lanes in this direction
  float offset = 0;     // signed distance right of the forward centre line
  float width = 0;
  bool hov = false;
  Polyline path;  // in the direction of travel, from stop line to stop line
  std::vector<int> turnsOut;
};

// One road end at a junction, seen from the junction's centre.
struct Arm {
  int segment = kNone;
  bool outwardIsForward = true;  // leaving the junction follows the road's point order
  std::string road;
  glm::vec2 outward{0, 1};
  float angle = 0;     // map angle of `outward`, radians, counter-clockwise
  float halfLeft = 0;  // kerb face distances, looking outward
  float halfRight = 0;
  float mouth = 0;
  float stopAt = 0;
  Control control = Control::None;  // what traffic arriving on this arm must do
  int signalPhase = kNone;
  bool crossing = false;
  std::vector<int> lanesIn;   // arriving lanes, innermost first
  std::vector<int> lanesOut;  // leaving lanes, innermost first
};

// The kerb between two neighbouring arms, listed counter-clockwise around the junction.
struct Corner {
  std::vector<glm::vec3> kerbLine;  // from the left mouth edge of one arm to the right of the next
  int fromArm = kNone;
  int toArm = kNone;
};

struct SignalPhase {
  std::vector<int> greenArms;
  float seconds = 0;
};

struct Junction {
  std::string name;
  int node = kNone;
  glm::vec3 centre{0};
  float cornerRadius = 0;
  Control control = Control::None;
  std::vector<Arm> arms;  // counter-clockwise on the map, starting from the west
  std::vector<Corner> corners;
  std::vector<glm::vec2> outline;  // the paved area between the mouths, counter-clockwise
  std::vector<SignalPhase> phases;
  float amberSeconds = 0;
  float allRedSeconds = 0;
  std::vector<int> turns;
};

struct Turn {
  int junction = kNone;
  int fromArm = kNone;
  int toArm = kNone;
  int fromLane = kNone;
  int toLane = kNone;
  TurnKind kind = TurnKind::Straight;
  bool needsBlinker = false;
  bool forbidden = false;
  Polyline path;
};

// A ground rectangle: centre, unit direction of its length and half extents.
struct Rect {
  glm::vec3 centre{0};
  glm::vec2 along{0, 1};
  float halfLength = 0;
  float halfWidth = 0;
  std::vector<glm::vec2> corners() const;
  bool contains(const glm::vec2& p) const;
  // Overlap by more than `tolerance` metres (so bays side by side do not count).
  bool overlaps(const Rect& other, float tolerance) const;
};

struct StopLine {
  int junction = kNone;
  int arm = kNone;
  glm::vec3 from{0};  // across the arriving lanes, from the centre side to the kerb side
  glm::vec3 to{0};
  bool mustStop = false;  // a stop sign or a signal; otherwise the line only marks the approach
};

struct Crossing {
  int junction = kNone;
  int arm = kNone;
  Rect area;  // `along` follows the walkers across the road
};

// A place on a lane: metres along its path from its start.
struct LanePosition {
  int lane = kNone;
  float along = 0;
};

// Where a bay is entered from: the point of a lane beside it level with the bay's mouth.
using BayApproach = LanePosition;

struct Bay {
  std::string name;
  BayKind kind = BayKind::Parallel;
  Rect area;  // `along` is the way a car parked there faces
  float heading = 0;
  int inArea = kNone;  // index into areas, when the bay belongs to a car park or yard
  std::vector<BayApproach> approaches;  // the preferred one first
  glm::vec3 mouth() const;              // middle of the edge a car enters by
};

struct Area {
  std::string name;
  AreaKind kind = AreaKind::Lot;
  int number = 0;  // car parks are numbered on signs and in levels
  std::vector<glm::vec2> outline;
  float height = 0;
  bool paved() const { return kind == AreaKind::CarPark || kind == AreaKind::Yard; }
};

struct Zone {
  ZoneKind kind = ZoneKind::NoParking;
  int road = kNone;
  Rect area;
};

struct Feature {
  FeatureKind kind = FeatureKind::Bridge;
  std::string name;
  int road = kNone;
  float from = 0;  // along the road
  float to = 0;
};

}  // namespace game::map
