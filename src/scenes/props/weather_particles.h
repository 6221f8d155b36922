#pragma once
// Weather that follows the player's car: snow hangs a little above it, rain falls round it. The
// falling flakes and drops are a field of small quads that wraps around the viewer, so they
// stay put in the world as the car drives through them and the field never runs out.
#include <glm/glm.hpp>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace scenes::props {

class WeatherParticles : public engine::Component {
 public:
  enum class particlesTypes { rain = 0, snow = 1 };

  static constexpr float kSnowAbove = 5.0f;   // metres over the car
  static constexpr float kRainBelow = -0.4f;  // metres: the rain emitter sits at the wheels

  particlesTypes myParticleType = particlesTypes::rain;
  glm::vec3 initialPos{0};
  float heightDiff = 0;  // starting height minus the car's height
  engine::Ref<engine::Object> target;
  float rainHeight = -3.36f;

  void start() override;
  void update() override;

 private:
  void findTarget();
};

// How a field of flakes or drops looks and moves.
struct FallSettings {
  float period = 14.0f;          // metres a side of the repeating cell; the field is two cells wide
  float height = 6.0f;           // metres of the cell's height; the field is two cells tall
  int perCell = 400;             // flakes in one cell
  glm::vec2 size{0.08f, 0.08f};  // metres across and tall
  float fallSpeed = 1.2f;        // metres a second
  float wind = 0.6f;             // metres a second along x
  glm::vec4 colour{1.0f};
};

FallSettings snowFall();
FallSettings rainFall();

// Keeps its object's field of flakes wrapped round the viewer (or its parent without one).
class FallingField : public engine::Component {
 public:
  FallSettings settings;
  void lateUpdate() override;
};

// The position of a field of `period` repeats whose pattern has drifted by `drift`, chosen so
// that `centre` lies in the middle half of a field two periods long.
float wrappedOrigin(float centre, float period, float drift);

// A shared field mesh for `settings` (made once per settings kind).
engine::MeshPtr fallingMesh(const FallSettings& settings, unsigned seed);

// Adds the named weather object ("Snow" or "Rain") with its falling field under `parent`.
engine::Object& addWeather(engine::Scene& scene, engine::Object& parent,
                           WeatherParticles::particlesTypes type);

}  // namespace scenes::props
