/*
 * Places rain or snow at the player's car and keeps a seemingly endless field of falling quads
 * round the camera. addWeather builds two objects: an outer one that follows the car, and a child
 * that carries the mesh and takes its own position from the camera. The effect rests on one
 * agreement: fallingMesh repeats its cell at exactly the period and height by which wrappedOrigin
 * jumps, so both must get the same FallSettings.
 */
#include "scenes/props/weather_particles.h"

#include <cmath>
#include <map>
#include <random>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "game/vehicle/vehicle_control.h"
#include "scenes/town/town_components.h"

namespace scenes::props {

namespace {

constexpr float kViewerLift = 2.0f;  // metres: more of the field above the eye than below
constexpr float kFieldCull = 60.0f;  // metres; the field is never farther than its own size

}  // namespace

void WeatherParticles::start() {
  initialPos = object().position();
  findTarget();
}

// The car is spawned by the level scene, which may come after the weather's own first frame.
void WeatherParticles::findTarget() {
  if (auto* car = world().findComponent<game::VehicleControl>()) {
    target = &car->object();
  }
}

void WeatherParticles::update() {
  // The lookup repeats each frame until a car turns up; until then the weather object stays where
  // it was put.
  if (!target) {
    findTarget();
  }
  engine::Object* car = target.get();
  if (car == nullptr) {
    return;
  }
  const glm::vec3 at = car->position();
  heightDiff = initialPos.y - at.y;
  switch (myParticleType) {
    case particlesTypes::snow:
      object().setPosition({at.x, at.y + kSnowAbove, at.z});
      break;
    case particlesTypes::rain:
      object().setPosition({at.x, at.y + kRainBelow, at.z});
      break;
  }
}

FallSettings snowFall() {
  FallSettings s;
  s.perCell = 420;
  s.size = {0.05f, 0.05f};
  s.fallSpeed = 1.1f;
  s.wind = 0.7f;
  s.colour = {1.0f, 1.0f, 1.0f, 0.95f};
  return s;
}

FallSettings rainFall() {
  FallSettings s;
  s.perCell = 360;
  s.size = {0.012f, 0.55f};
  s.fallSpeed = 9.0f;
  s.wind = 0.8f;
  s.colour = {0.80f, 0.85f, 0.92f, 0.45f};
  return s;
}

// Gives the low edge of the field: the point from 1.5 to 0.5 periods below the centre that equals
// the drift plus whole periods. With period 14 and drift 0, centre 20 gives low -1, shift 1 and
// origin 0; centre 22 gives low 1, shift 13 and origin 14, a jump of exactly one cell. The period
// must not be zero.
float wrappedOrigin(float centre, float period, float drift) {
  const float low = centre - 1.5f * period;
  const float shift = std::fmod(drift - low, period);
  // std::fmod keeps the sign of its first argument, so a negative remainder is raised by one
  // period; without that the field could end before it reaches the centre.
  return low + (shift < 0 ? shift + period : shift);
}

void FallingField::lateUpdate() {
  glm::vec3 centre = object().parent() ? object().parent()->position() : object().position();
  if (const engine::Object* viewer = town::viewerCamera(world())) {
    centre = viewer->position();
  }
  const auto t = static_cast<float>(world().time().time);
  const FallSettings& s = settings;
  // Wind and fall are worked out from the total time, not summed frame by frame. With the 6 m cell
  // height, the lifted centre leaves at least 5 m of field above the eye and 1 m below it.
  object().setPosition({wrappedOrigin(centre.x, s.period, s.wind * t),
                        wrappedOrigin(centre.y + kViewerLift, s.height, -s.fallSpeed * t),
                        wrappedOrigin(centre.z, s.period, 0.0f)});
}

engine::MeshPtr fallingMesh(const FallSettings& s, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  struct Flake {
    glm::vec3 at;
    float yaw;
  };
  std::vector<Flake> cell;
  cell.reserve(static_cast<std::size_t>(s.perCell));
  for (int i = 0; i < s.perCell; ++i) {
    // Positions start at 0 on each axis, so the mesh's origin is its low corner, the point that
    // wrappedOrigin returns.
    cell.push_back({{unit(random) * s.period, unit(random) * s.height, unit(random) * s.period},
                    unit(random) * 6.2832f});
  }
  auto mesh = std::make_shared<engine::Mesh>();
  // The same cell repeated two by two by two, so a jump of one period is never seen.
  for (int cx = 0; cx < 2; ++cx) {
    for (int cy = 0; cy < 2; ++cy) {
      for (int cz = 0; cz < 2; ++cz) {
        const glm::vec3 offset{cx * s.period, cy * s.height, cz * s.period};
        for (const Flake& f : cell) {
          const glm::vec3 across = glm::vec3(std::cos(f.yaw), 0, std::sin(f.yaw)) * (s.size.x / 2);
          const glm::vec3 up{0, s.size.y / 2, 0};
          const glm::vec3 c = offset + f.at;
          const auto base = static_cast<std::uint32_t>(mesh->positions.size());
          for (const glm::vec3& p :
               {c - across - up, c + across - up, c + across + up, c - across + up}) {
            mesh->positions.push_back(p);
            mesh->normals.emplace_back(0, 1, 0);
          }
          for (const std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) {
            mesh->indices.push_back(base + k);
          }
        }
      }
    }
  }
  mesh->recalculateBounds();
  return mesh;
}

engine::Object& addWeather(engine::Scene& scene, engine::Object& parent,
                           WeatherParticles::particlesTypes type) {
  const bool snow = type == WeatherParticles::particlesTypes::snow;
  engine::Object& weather = scene.create(snow ? "Snow" : "Rain", &parent);
  weather.add<WeatherParticles>().myParticleType = type;
  const FallSettings settings = snow ? snowFall() : rainFall();

  static std::map<bool, std::pair<engine::MeshPtr, engine::MaterialPtr>> looks;
  auto& look = looks[snow];
  // The look is made on first use and kept until the program ends, keyed only by snow or rain.
  // Fields of one kind share the material, so a change to it shows on all of them.
  if (!look.first) {
    look.first = fallingMesh(settings, snow ? 7u : 11u);
    auto material = std::make_shared<engine::Material>();
    material->color = settings.colour;
    material->unlit = true;
    material->doubleSided = true;
    material->castShadows = false;
    material->receiveShadows = false;
    material->blend = engine::BlendMode::Transparent;
    look.second = material;
  }
  engine::Object& field = scene.create(snow ? "Snowflakes" : "Raindrops", &weather);
  field.add<FallingField>().settings = settings;
  auto& renderer = field.add<engine::MeshRenderer>(look.first, look.second);
  renderer.castShadows = false;
  renderer.cullDistance = kFieldCull;
  return weather;
}

}  // namespace scenes::props
