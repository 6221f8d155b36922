/*
 * Makes a car's materials from its model's colours and a set of fixed ones. Two helpers do the
 * work: material gives an opaque surface, and glow takes such a surface and adds light of its own.
 * Paint and stripe grow in the same loop, so one index picks a matching pair from both lists.
 */
#include "scenes/models/car_look.h"

namespace scenes::models {

namespace {

constexpr float kPaintGloss = 0.85f;
constexpr float kLightPaint = 0.55f;  // luminance above which a stripe is dark

engine::MaterialPtr material(const glm::vec3& colour, float gloss) {
  auto made = std::make_shared<engine::Material>();
  made->color = glm::vec4(colour, 1.0f);
  made->gloss = gloss;
  return made;
}

engine::MaterialPtr glow(const glm::vec3& colour, float strength) {
  engine::MaterialPtr made = material(colour, 0.6f);
  made->emission = colour * strength;
  made->castShadows = false;
  return made;
}

// The Rec. 709 weights add up to 1, so black gives 0 and white gives 1.
float luminance(const glm::vec3& colour) {
  return 0.2126f * colour.r + 0.7152f * colour.g + 0.0722f * colour.b;
}

}  // namespace

CarMaterials makeCarMaterials(const game::CarModel& model) {
  CarMaterials made;
  for (const glm::vec3& colour : model.paint) {
    made.paint.push_back(material(colour, kPaintGloss));
    // Yellow at (1, 0.8, 0) comes to 0.78 and gets the near-black stripe; red at (0.9, 0.1, 0.1)
    // comes to 0.27 and gets the near-white one.
    bool light = luminance(colour) > kLightPaint;
    made.stripe.push_back(material(light ? glm::vec3(0.06f) : glm::vec3(0.95f), kPaintGloss));
  }
  made.trim = material(model.trim, 0.25f);
  made.chrome = material(model.chrome, 1.0f);
  made.glass = material({0.1f, 0.14f, 0.18f}, 0.95f);
  // The helper sets alpha to 1, so the see-through value has to be written after it.
  made.glass->color.a = 0.62f;
  made.glass->blend = engine::BlendMode::Transparent;
  made.glass->doubleSided = true;
  made.glass->castShadows = false;
  made.headLens = material({0.88f, 0.9f, 0.92f}, 0.95f);
  made.tailLens = material({0.36f, 0.03f, 0.04f}, 0.85f);
  made.amberLens = material({0.85f, 0.45f, 0.06f}, 0.85f);
  made.tyre = material({0.05f, 0.05f, 0.055f}, 0.08f);
  made.rim = material(model.rim, 0.95f);
  made.interior = material({0.13f, 0.12f, 0.12f}, 0.1f);
  made.brakeGlow = glow({1.0f, 0.08f, 0.06f}, 3.2f);
  made.reverseGlow = glow({1.0f, 1.0f, 0.95f}, 2.0f);
  made.blinkerGlow = glow({1.0f, 0.55f, 0.05f}, 3.2f);
  made.headGlow = glow({1.0f, 0.97f, 0.88f}, 2.0f);
  made.canvas = material({1.0f, 1.0f, 1.0f}, 0.2f);
  made.dark = material({0.04f, 0.04f, 0.045f}, 0.05f);
  made.beaconRed = glow({1.0f, 0.06f, 0.05f}, 2.2f);
  made.beaconBlue = glow({0.1f, 0.3f, 1.0f}, 2.6f);
  // The resting lenses are plain materials without emission, in darker shades of the lit colours.
  made.beaconRedDark = material({0.45f, 0.04f, 0.04f}, 0.9f);
  made.beaconBlueDark = material({0.05f, 0.1f, 0.4f}, 0.9f);
  made.accentGlow = glow(model.accent, 2.0f);
  made.flame = glow({1.0f, 0.55f, 0.12f}, 3.0f);
  return made;
}

}  // namespace scenes::models
