#pragma once
// Where the game's sounds go: the run-long sound services of the first scene, the level's
// music source, and each car's engine, road, skid and siren sounds.
namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace scenes::sound {

// The shared clips (the levels' music, horn, blinker tick), the menus' music, the stored effects
// volume and the screens' sounds: objects that live for the whole run.
void addSoundServices(engine::Scene& scene);

// The level's music: off until the level manager starts it, at the stored music volume.
void addLevelMusic(engine::Object& manager);

// The car's engine and road sounds, its skid table and, on police cars and the fire truck, a
// siren the HUD sounds when the level opens.
void dressCarAudio(engine::Object& car);

}  // namespace scenes::sound
