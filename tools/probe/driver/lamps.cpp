#include "driver/lamps.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/hud/ui_manager.h"
#include "game/state/zel_game_constants.h"
#include "game/traffic/traffic_car.h"
#include "game/vehicle/vehicle_control.h"

namespace probe {

namespace {

using Zel = game::ZelGameConstants;

constexpr const char* kLightsButton = "ToggleHeadlights";
constexpr const char* kBeamButton = "ToggleUpperDipper";
constexpr int kDipped = 1;  // the car's beam: 0 off, 1 dipped, 2 high
constexpr int kHigh = 2;
constexpr float kDazzleMetres = 90.0f;  // an oncoming car this near is dipped for
constexpr float kOncomingCos = -0.7f;   // headings at least this far apart meet head on
constexpr float kAheadCos = 0.5f;       // within about 60 degrees of straight ahead
// The body's m/s at which snow takes the grip away is 10 / 2.7; kept well below it.
constexpr float kSnowCruise = 3.2f;

bool night() {
  return Zel::run.curMode == Zel::ChapterMode::NIGHT;
}

bool badWeather() {
  const auto& run = Zel::run;
  return run.curMode == Zel::ChapterMode::SEASONS &&
         (run.curSeason == Zel::SeasonsMode::FOG || run.curSeason == Zel::SeasonsMode::SNOW);
}

bool snow() {
  return Zel::run.curMode == Zel::ChapterMode::SEASONS &&
         Zel::run.curSeason == Zel::SeasonsMode::SNOW;
}

glm::vec2 flat(const glm::vec3& v) {
  return {v.x, v.z};
}

// A traffic car ahead that drives towards this one, near enough to be dazzled.
bool carComing(const engine::World& world, const engine::Object& body) {
  const glm::vec2 here = flat(body.position());
  const glm::vec2 facing = glm::normalize(flat(body.forward()));
  bool coming = false;
  world.forEachObject([&](engine::Object& object) {
    if (coming || object.get<game::TrafficCar>() == nullptr || !object.activeInHierarchy()) {
      return;
    }
    const glm::vec2 towards = flat(object.position()) - here;
    const float metres = glm::length(towards);
    if (metres < 1 || metres > kDazzleMetres) {
      return;
    }
    const bool ahead = glm::dot(towards / metres, facing) > kAheadCos;
    const bool headOn = glm::dot(glm::normalize(flat(object.forward())), facing) < kOncomingCos;
    coming = ahead && headOn;
  });
  return coming;
}

}  // namespace

bool nightDrive() {
  return night();
}

const char* lampToTap(const engine::World& world, const game::VehicleControl& car) {
  const game::UIManager* hud = game::UIManager::ui;
  if (hud == nullptr || (!night() && !badWeather())) {
    return nullptr;
  }
  if (!hud->headlightsOn) {
    return kLightsButton;
  }
  int wanted = kDipped;
  if (night() && !carComing(world, car.object())) {
    wanted = kHigh;
  }
  return car.isUpperHeadlight == wanted ? nullptr : kBeamButton;
}

LevelPlan forWeather(LevelPlan plan, bool lawful) {
  if (lawful && snow()) {
    plan.path.cruise = std::min(plan.path.cruise, kSnowCruise);
  }
  return plan;
}

}  // namespace probe
