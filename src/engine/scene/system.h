#pragma once
// A world-wide facility that the frame calls at fixed points (physics, UI input, sound).

namespace engine {

class World;
class Scene;

class System {
 public:
  virtual ~System() = default;
  // Start of a frame, before any physics step: input is handled here.
  virtual void beginFrame(World&) {}
  // One physics step of `seconds`, after every component's fixedUpdate.
  virtual void fixedStep(World&, double /*seconds*/) {}
  // After late updates, before destruction: listeners, animation blending.
  virtual void endFrame(World&) {}
  // A scene is about to lose all its objects.
  virtual void sceneUnloading(World&, Scene&) {}
};

}  // namespace engine
