#pragma once
// The zone kinds a level file may name, one entry each: how a line places the zone on the map,
// whether it counts as a judged rule, the sign it puts up, the paint it lays, and the behaviour
// it attaches. The table is open: a kind's behaviour can be set after the table is made, and
// new kinds added, without touching the loader or the scene builder.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}

namespace game::levels {

struct RuleLine;

// How a rule line says where its zone is.
enum class Placement {
  Stretch,  // road, from, to (metres from the road's first point), optional heading
  Gate,     // road, at, heading: across the lanes that run that way
  Arm,      // junction, arm: across the lanes arriving on that arm, at the stop line
  Box,      // x, z, width, length, optional heading: a rectangle on the ground
};

// Where across the road a stretch's volume lies.
enum class Across {
  CentreLine,   // a thin band on the centre line (or the median)
  LaneLine,     // the line between the lanes of the judged direction
  Lanes,        // the lanes of the judged direction
  Carriageway,  // kerb to kerb
  Edge,         // the outer edge of the judged direction (shoulder, parking strip)
};

enum class Paint {
  None,
  DoubleYellow,  // no passing
  SolidWhite,    // no lane change
  EdgeLine,      // the shoulder's edge
  Hatched,       // keep clear, restricted
};

// Zones of more than one volume, each volume with its own part to play. The placement lays the
// volumes out in the order given; the behaviour finds them under the zone by that order.
enum class Shape {
  Single,    // one volume, or a row of them along a stretch, all alike
  StopPair,  // 0: before the stop line, where the car stops; 1: the stopper past the line
  RedLight,  // 0: arming, before the stop line; 1: the detector past it
  Flagger,   // 0: the approach; 1: the flagger's zone, from the approach to past the flagger
};

// The traffic a kind's sign speaks to: the driver who could break the rule must see it first.
enum class SignAudience {
  Judged,      // the traffic running the judged way
  Oncoming,    // the traffic running against it: a U-turn gate judges the cars after their
               // turn, a bus's keep-away stretch the lanes an overtaker pulls into
  LeftTurner,  // the approach of the junction before the arm from which a left turn leads onto it
};

using Behaviour = std::function<void(engine::Object& zone, const RuleLine& line)>;
// The sign a line of the kind puts up, when it depends on the line (a speed limit's number).
using SignChoice = std::function<std::string(const RuleLine& line)>;

struct ZoneKind {
  std::string name;
  Placement placement = Placement::Stretch;
  Across across = Across::Lanes;
  bool counts = false;  // runs the Count step, so it is one of the level's rules
  std::string sign;     // picture under pictures/ (no extension), empty for none
  Paint paint = Paint::None;
  std::vector<std::string> needs;   // fields a line of this kind must carry besides its place
  std::vector<std::string> allows;  // fields it may carry
  bool needsSay = false;            // the line carries its own message
  Shape shape = Shape::Single;
  bool hovOnly = false;  // only the high-occupancy lane of the judged direction
  SignAudience audience = SignAudience::Judged;
  SignChoice signFor;  // overrides `sign` when set
  Behaviour attach;    // empty while the kind's behaviour is not built yet
};

// The name of volume `index` under a zone object, as the scene builder makes it.
std::string volumeName(int index);

// Null when no such kind.
const ZoneKind* findZoneKind(std::string_view name);
std::vector<std::string> zoneKindNames();
// Adds a kind, or replaces the one of the same name.
void addZoneKind(ZoneKind kind);
// Gives an existing kind its behaviour; false when there is no such kind.
bool setZoneBehaviour(std::string_view name, Behaviour attach);

}  // namespace game::levels
