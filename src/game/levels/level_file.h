#pragma once
// One level as its designer wrote it in assets/levels/<SceneName>.json: where the car starts,
// the lawful route in map words, the spots to reach in order, the rule zones (one line each),
// the texts in both languages and the clock. docs/levels.md describes the file.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "game/map/route.h"

namespace game::levels {

// A text the player reads, in both languages.
struct Text {
  std::string en;
  std::string zh;

  bool empty() const { return en.empty() && zh.empty(); }
  // The one of the player's language.
  std::string pick() const;
};

// A spot of the level: a bay at the route's end, or a checkpoint so many metres along the route.
struct SpotLine {
  enum class Kind { Bay, Checkpoint };
  Kind kind = Kind::Checkpoint;
  std::string bay;        // Bay: the bay's name
  float along = 0;        // Checkpoint: metres along the route from its start
  bool stop = false;      // Checkpoint: the car must come to rest there (the route's last spot)
  bool reverse = false;   // Bay: only counts when reversed in
  Text say;               // the instructor's words once the spot is done
  int sayForSeconds = 5;  // how long they stay up
};

// One rule zone: its kind, where it stands on the map, and what the kind needs besides.
struct RuleLine {
  std::string zone;  // the kind, e.g. "double_line", "no_entry", "speed_limit"
  // Where: a stretch of road (road, from, to), a point on a road (road, at, heading), an arm of
  // a junction (junction, arm), or a box on the ground (x, z, width, length, heading).
  std::string road;
  float from = 0;
  float to = 0;
  float at = 0;
  std::string heading;  // the way the judged traffic runs: forward, backward or a compass word
  std::string junction;
  std::string arm;
  float x = 0;
  float z = 0;
  float width = 0;
  float length = 0;
  float boxHeading = 0;  // degrees
  bool instantLoss = false;
  Text say;             // a kind's own message (a restricted area's warning)
  nlohmann::json line;  // the whole line, for what a kind reads besides (a limit in mph)
  int index = 0;        // position in the file, for messages
};

struct LevelFile {
  std::string source;     // the file's name, for messages
  std::string sceneName;  // "Level_1_3"
  std::string prefix;     // "Level_1_"
  int number = 0;
  int next = 0;  // 0 after the last level of a mode
  Text title;
  Text page;     // the page before the level: what to do
  Text startup;  // the instructor's first words
  map::RouteRequest route;
  std::vector<SpotLine> spots;
  std::vector<RuleLine> rules;
  int timerSeconds = 0;  // 0: no clock
  bool timeTrial = false;
  bool instructor = true;
  bool rain = false;  // driven by day in the rain town

  // Rules the level judges: every counting zone, and the seat belt that every level checks.
  int totalNoOfRules() const;
};

}  // namespace game::levels
