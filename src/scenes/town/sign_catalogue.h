#pragma once
// Which lettered signs the town needs: a name blade per road and the panels of its features.
#include <string>
#include <vector>

#include "game/map/map_model.h"
#include "scenes/town/sign_atlas.h"

namespace scenes::town {

std::vector<std::string> streetNames(const game::map::MapModel& map);
std::vector<PanelDesign> signPanels();

// Panel texts used by the placement code, so a typo cannot leave a sign blank.
inline constexpr const char* kPanelHov = "HOV|2+ ONLY";
inline constexpr const char* kPanelToll = "TOLL|PLAZA";
inline constexpr const char* kPanelTollAhead = "TOLL PLAZA|1/4 MILE";
inline constexpr const char* kPanelTunnel = "TUNNEL|LIGHTS ON";
inline constexpr const char* kPanelBridge = "DRAWBRIDGE|MAY OPEN";
inline constexpr const char* kPanelRail = "RAILROAD|CROSSING";
inline constexpr const char* kPanelDowntown = "DOWNTOWN|NEXT RIGHT";
inline constexpr const char* kPanelHighway = "HIGHWAY|SPEED 55";
inline constexpr const char* kPanelSchool = "SCHOOL|ZONE";
inline constexpr const char* kPanelKeepClear = "DO NOT|BLOCK";
inline constexpr const char* kPanelNoParking = "NO|PARKING";
inline constexpr const char* kPanelFireStation = "FIRE|STATION";
inline constexpr const char* kPanelEndTown = "KERBSIDE|CITY LIMIT";

}  // namespace scenes::town
