#pragma once
// What the file says about junctions before their arms exist: approaches, crossings and turn
// rules name roads ("Elm St"), optionally with the side the arm leaves toward ("Elm St/N").
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

#include "game/map/map_data.h"

namespace game::map {

struct ArmSelector {
  std::string text;  // as written, for messages
  std::string road;
  std::optional<float> heading;  // compass side of the junction, degrees
};

struct TurnRule {
  std::optional<ArmSelector> from;
  std::optional<ArmSelector> to;
  std::optional<TurnKind> kind;
};

struct PhaseDraft {
  std::vector<ArmSelector> green;
  float seconds = 0;
};

struct JunctionDraft {
  std::string name;  // empty: named after its roads
  int node = kNone;
  Control control = Control::None;
  std::vector<ArmSelector> controlled;  // empty: every approach
  std::vector<ArmSelector> crossings;
  std::vector<TurnRule> noTurns;
  std::vector<PhaseDraft> phases;
  float amberSeconds = 0;
  float allRedSeconds = 0;
  float cornerRadius = 0;
};

struct MapDraft {
  MapData data;
  std::vector<JunctionDraft> junctions;
};

// The file's objects, read and checked one by one; cross references between roads and
// junctions are resolved by the builders that follow.
MapDraft readMapDraft(const nlohmann::json& root, const std::string& source);

}  // namespace game::map
