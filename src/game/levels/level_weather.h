#pragma once
// Which levels are driven in the rain. A level file says so with "rain": true; the level scenes
// note it when they are registered, and whatever launches a level asks here for the town to load
// beneath it.
#include <string>
#include <string_view>

namespace game::levels {

// The town scene of the day in the rain, which a rain level loads in place of day or dusk.
inline constexpr const char* kRainTownScene = "roadsigns_rain";

void markRainLevel(const std::string& levelScene);
bool rainsIn(std::string_view levelScene);
// The town to load beneath `levelScene`: the rain town for a rain level, else `byHour`.
std::string townSceneFor(std::string_view levelScene, std::string_view byHour);

}  // namespace game::levels
