#pragma once
// What the level-by-level tools share: hiding the town's traffic, winning the level under test
// and moving on to the next one through the end screen.
#include <string>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace game::devtools {

inline constexpr const char* kTrafficContainer = "TrafficCarsContainer";

void hideTraffic(engine::World& world);
// The level's number for the log, 0 without a level.
int levelNumber();
// The level is won: the manager books the win and opens the win screen, as for a player's win.
void winLevel();
// Goes on from the win screen to the end screen; false when no win screen shows.
bool leaveWinScreen();
// The end screen opens the next level of this mode. False (and nothing happens) when there is
// no end screen or the level list has no next level.
bool openNextLevel(engine::World& world);
// Launches level `number` of the current mode; false when the launcher is missing.
bool launchLevel(int number);

// The car a tool has just set down becomes the player's: the level manager's car and body, the
// normal camera position, and the camera rig's target.
void takeOverCar(engine::World& world, engine::Object& car);

}  // namespace game::devtools
