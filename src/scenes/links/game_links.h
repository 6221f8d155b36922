#pragma once
// Connects the folders of the game that must not include each other: the level manager and the
// HUD reach the player's car, its camera rig and the car models through the links they declare,
// and the car reaches the HUD. Called once at start, after the statics are reset.

namespace scenes {

void connectGameLinks();

}  // namespace scenes
