#pragma once
// Hands the online services to the folders that call them through their link tables: the menus
// (interstitial check, rewarded video, permission request, achievements), the HUD (revive video,
// belt achievement, the feedback field) and, the other way round, the screens a completed
// mediated video pays into (win screen, pause screen, level sound).
namespace game {

// Call once per run, after the statics were reset.
void ConnectServiceLinks();

}  // namespace game
