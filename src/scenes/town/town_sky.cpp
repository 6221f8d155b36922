#include "scenes/town/town_sky.h"

#include "engine/render/light.h"

namespace scenes::town {

namespace {

struct Sun {
  glm::vec3 euler;  // pitch down from the horizon, yaw from north
  glm::vec3 colour;
  float intensity;
  bool shadows;
};

Sun sunOf(TimeOfDay time) {
  switch (time) {
    case TimeOfDay::Day:
      return {{50, 35, 0}, {1.0f, 0.97f, 0.90f}, 1.15f, true};
    case TimeOfDay::Dusk:
      // Low in the south-south-west, so long warm shadows slant across the street grid and only
      // southbound drivers face the glare.
      return {{13, 20, 0}, {1.0f, 0.62f, 0.34f}, 1.05f, true};
    case TimeOfDay::Night:
      return {{55, -30, 0}, {0.55f, 0.65f, 0.95f}, 0.22f, false};
  }
  return {};
}

// An overcast sky of one grey: fog and falling weather hide the sun's disc and blue.
void overcast(engine::EnvironmentSettings& s, glm::vec3 top, glm::vec3 horizon, float ambient) {
  s.skyTop = top;
  s.skyHorizon = horizon;
  s.ground = horizon * 0.85f;
  s.sunGlow = horizon;
  s.ambientSky = glm::mix(s.ambientSky, horizon, 0.6f);
  s.ambientIntensity = ambient;
  s.fogColor = horizon;
}

void applyWeather(engine::EnvironmentSettings& s, Weather weather) {
  switch (weather) {
    case Weather::Clear:
      break;
    case Weather::Fog:
      // Thick enough that the next junction's signals loom out of it, not so thick that the
      // lane paint ahead of the bonnet goes.
      overcast(s, {0.70f, 0.73f, 0.76f}, {0.80f, 0.82f, 0.84f}, 1.15f);
      s.fogStart = 2.0f;
      s.fogEnd = 95.0f;
      break;
    case Weather::Snow:
      overcast(s, {0.62f, 0.68f, 0.76f}, {0.86f, 0.89f, 0.93f}, 1.1f);
      s.ambientGround = {0.62f, 0.64f, 0.68f};  // light thrown back by the snow
      s.fogStart = 25.0f;
      s.fogEnd = 420.0f;
      break;
    case Weather::Rain:
      overcast(s, {0.38f, 0.42f, 0.48f}, {0.62f, 0.66f, 0.70f}, 0.95f);
      s.fogStart = 30.0f;
      s.fogEnd = 480.0f;
      s.exposure = 1.05f;
      break;
  }
}

Sun weathered(Sun sun, Weather weather) {
  switch (weather) {
    case Weather::Clear:
      break;
    case Weather::Fog:
      sun.intensity *= 0.45f;
      sun.shadows = false;  // no hard shadows under a fog bank
      break;
    case Weather::Snow:
      sun.intensity *= 0.6f;
      sun.colour = {0.92f, 0.95f, 1.0f};
      break;
    case Weather::Rain:
      sun.intensity *= 0.5f;
      sun.colour = {0.85f, 0.90f, 1.0f};
      sun.shadows = false;
      break;
  }
  return sun;
}

}  // namespace

engine::EnvironmentSettings skyOf(TimeOfDay time, Weather weather) {
  engine::EnvironmentSettings s;
  switch (time) {
    case TimeOfDay::Day:
      s.skyTop = {0.24f, 0.50f, 0.90f};
      s.skyHorizon = {0.76f, 0.86f, 0.96f};
      s.ground = {0.60f, 0.66f, 0.62f};
      s.sunGlow = {1.0f, 0.95f, 0.82f};
      s.ambientSky = {0.56f, 0.63f, 0.74f};
      s.ambientGround = {0.40f, 0.38f, 0.33f};
      s.ambientIntensity = 1.0f;
      s.fogColor = {0.76f, 0.86f, 0.96f};
      s.fogStart = 120.0f;
      s.fogEnd = 900.0f;
      s.exposure = 1.0f;
      break;
    case TimeOfDay::Dusk:
      // The zenith stays a deep blue over the glowing west: with a paler top the whole upper
      // sky washed out to a flat pink.
      s.skyTop = {0.09f, 0.15f, 0.58f};
      s.skyHorizon = {0.98f, 0.62f, 0.42f};
      s.ground = {0.42f, 0.34f, 0.36f};
      s.sunGlow = {1.0f, 0.58f, 0.30f};
      s.ambientSky = {0.46f, 0.42f, 0.56f};
      s.ambientGround = {0.36f, 0.28f, 0.24f};
      s.ambientIntensity = 0.85f;
      s.fogColor = {0.90f, 0.62f, 0.50f};
      s.fogStart = 100.0f;
      s.fogEnd = 800.0f;
      s.exposure = 1.05f;
      break;
    case TimeOfDay::Night:
      s.skyTop = {0.02f, 0.03f, 0.09f};
      // The town's own glow lifts the horizon; a blue-black one matched the unlit asphalt, so
      // the street seemed to open onto the sky.
      s.skyHorizon = {0.15f, 0.15f, 0.31f};
      s.ground = {0.05f, 0.05f, 0.07f};
      s.sunGlow = {0.55f, 0.62f, 0.85f};
      s.ambientSky = {0.20f, 0.24f, 0.38f};
      s.ambientGround = {0.10f, 0.09f, 0.10f};
      s.ambientIntensity = 0.55f;
      s.fogColor = {0.11f, 0.11f, 0.22f};
      s.fogStart = 60.0f;
      s.fogEnd = 600.0f;
      s.exposure = 1.15f;
      break;
  }
  applyWeather(s, weather);
  return s;
}

void addSkyAndSun(engine::Scene& scene, engine::Object& parent, TimeOfDay time, Weather weather) {
  engine::Object& sky = scene.create("Environment", &parent);
  sky.add<engine::Environment>().settings = skyOf(time, weather);
  const Sun sun = weathered(sunOf(time), weather);
  engine::Object& sunObject = scene.create(time == TimeOfDay::Night ? "Moon" : "Sun", &parent);
  sunObject.setEulerAngles(sun.euler);
  auto& light = sunObject.add<engine::Light>(engine::LightType::Directional);
  light.color = sun.colour;
  light.intensity = sun.intensity;
  light.castShadows = sun.shadows;
}

}  // namespace scenes::town
