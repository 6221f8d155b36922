#pragma once
// Handing the controls from one standing car of a level to another: the relay and the
// multi-car parking levels share these two steps.
namespace engine {
class Object;
}

namespace game::task_cars {

// Parks the car: its body turns kinematic (nothing can push it) and its controller stops, and
// the level no longer takes it for the player's car. With `whole`, the car component (lamps,
// views) stops too.
void freeze(engine::Object& car, bool whole = false);
// Makes the car the player's: a free body, its controller and car component running (seen in
// the chase view), and the level manager's car and body pointing at it.
void drive(engine::Object& car);

}  // namespace game::task_cars
