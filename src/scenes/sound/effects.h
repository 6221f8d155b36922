#pragma once
// The game's sound effects, made by code. Loops (engine, road, skid, gravel, siren) run on
// into their own start; the others start and end in silence.
#include "engine/audio/synth.h"

namespace scenes::sound {

using engine::synth::Samples;

// Firing rate of the engine loops as rendered (Hz); the car pitches them from here.
constexpr float kEngineClipFiringHz = 40.0f;

Samples engineIdleLoop();  // mellow: the engine at rest or coasting
Samples engineLoadLoop();  // rasping: the engine pulling under throttle
Samples roadLoop();        // tyres rolling on asphalt, with the air around the car
Samples skidLoop();        // tyres squealing as they slide
Samples gravelLoop();      // tyres on loose ground
Samples sirenLoop();       // a police wail, up and down
Samples horn();
Samples blinkerTick();
Samples uiClick();

}  // namespace scenes::sound
