#include "scenes/town/town_palette.h"

#include <map>

#include "scenes/town/town_textures.h"

namespace scenes::town {

namespace {

using engine::BlendMode;
using engine::Material;
using engine::MaterialPtr;

// How strongly lit windows and lamps glow, by hour.
struct Glow {
  float windows;
  float lamps;
  float signs;
  // The distant ring, hazed toward the sky of the hour: far hills, far towers, the tree line.
  glm::vec3 hills;
  glm::vec3 skyline;
  glm::vec3 trees;
};

Glow glowOf(TimeOfDay time) {
  switch (time) {
    case TimeOfDay::Day:
      return {
          0.0f, 0.0f, 0.0f, {0.57f, 0.69f, 0.74f}, {0.80f, 0.85f, 0.91f}, {0.36f, 0.50f, 0.40f}};
    case TimeOfDay::Dusk:
      return {
          0.55f, 1.6f, 0.08f, {0.55f, 0.44f, 0.52f}, {0.50f, 0.43f, 0.53f}, {0.27f, 0.23f, 0.30f}};
    case TimeOfDay::Night:
      return {
          1.1f, 2.4f, 0.22f, {0.08f, 0.09f, 0.16f}, {0.10f, 0.11f, 0.19f}, {0.03f, 0.04f, 0.07f}};
  }
  return {};
}

MaterialPtr make(glm::vec3 colour, engine::ImagePtr texture = nullptr, float gloss = 0.05f) {
  auto m = std::make_shared<Material>();
  m->color = glm::vec4(colour, 1.0f);
  m->texture = std::move(texture);
  m->gloss = gloss;
  return m;
}

MaterialPtr wall(const WallTextures& textures, float glow, glm::vec2 uvScale = {1, 1}) {
  MaterialPtr m = make({1, 1, 1}, textures.colour, 0.08f);
  m->uvScale = uvScale;
  m->emissionTexture = textures.lit;
  m->emission = glm::vec3(glow);
  return m;
}

MaterialPtr lens(glm::vec3 colour) {
  MaterialPtr m = make(colour, nullptr, 0.6f);
  m->emission = colour * 2.5f;
  m->unlit = true;
  m->castShadows = false;
  return m;
}

// Snow lies on everything that faces the sky and is not ploughed. Open ground carries green
// vertex colours that a material colour can only scale, so most of its white comes as a glow
// that the colour underneath barely tints.
void snowOver(Palette& p) {
  auto set = [&p](Slot slot, MaterialPtr m) { p.materials[index(slot)] = std::move(m); };
  const glm::vec3 snow{0.93f, 0.95f, 0.98f};
  set(Slot::Grass, make(snow, terrainTexture(), 0.15f));
  MaterialPtr ground = make({0.40f, 0.28f, 0.56f}, terrainTexture(), 0.15f);
  ground->emission = {0.74f, 0.76f, 0.80f};
  set(Slot::Terrain, ground);
  MaterialPtr hedge = make({0.50f, 0.62f, 0.52f}, leavesTexture());
  hedge->emission = glm::vec3(0.32f);
  set(Slot::Hedge, hedge);
  MaterialPtr leaves = make({0.70f, 0.72f, 0.74f}, leavesTexture());  // snow on the crowns
  leaves->emission = glm::vec3(0.26f);
  set(Slot::Leaves, leaves);
  set(Slot::FlatRoof, make(snow, terrainTexture(), 0.1f));
  MaterialPtr roof = make({0.50f, 0.50f, 0.52f}, terrainTexture(), 0.1f);  // tinted per house
  roof->emission = {0.46f, 0.47f, 0.50f};
  set(Slot::TiledRoof, roof);
  set(Slot::Pavement, make({0.90f, 0.91f, 0.93f}, pavementTexture()));
  set(Slot::Gravel, make({0.86f, 0.87f, 0.90f}, gravelTexture()));
  set(Slot::Asphalt, make({0.42f, 0.43f, 0.46f}, asphaltTexture(), 0.25f));  // wet slush
  MaterialPtr ice = make({0.62f, 0.74f, 0.82f}, waterTexture(), 0.9f);
  set(Slot::Water, ice);
}

// Wet streets shine and darken; the rest is only duller under the cloud.
void rainOver(Palette& p) {
  auto set = [&p](Slot slot, MaterialPtr m) { p.materials[index(slot)] = std::move(m); };
  set(Slot::Asphalt, make({0.26f, 0.27f, 0.29f}, asphaltTexture(), 0.7f));
  set(Slot::Pavement, make({0.66f, 0.65f, 0.63f}, pavementTexture(), 0.45f));
  set(Slot::Concrete, make({0.62f, 0.62f, 0.60f}, pavementTexture(), 0.35f));
}

// Unlit, unfogged and coloured by hand: the distant ring.
MaterialPtr ringMaterial(glm::vec3 colour) {
  MaterialPtr m = make(colour);
  m->fog = false;
  m->unlit = true;
  m->castShadows = false;
  return m;
}

// The hand-hazed distant ring takes the colour of the weather's haze, and its towers lose their
// windows to it. Even in fog a ghost of the tree line stays, so the town never seems to end at
// a wall of grey.
void hazeRing(Palette& p, glm::vec3 hills, glm::vec3 skyline, glm::vec3 trees) {
  p.materials[index(Slot::Hills)] = ringMaterial(hills);
  p.materials[index(Slot::Skyline)] = ringMaterial(skyline);
  p.materials[index(Slot::TreeLine)] = ringMaterial(trees);
}

// The ground under the street lamps reads their light from the baked map.
void takeGroundLight(Palette& p) {
  for (Slot slot : {Slot::Asphalt, Slot::Concrete, Slot::Pavement, Slot::Grass, Slot::Terrain,
                    Slot::PaintWhite, Slot::PaintYellow, Slot::Gravel}) {
    p.materials[index(slot)]->groundLight = true;
  }
}

void applyWeather(Palette& p, Weather weather) {
  switch (weather) {
    case Weather::Clear:
      break;
    case Weather::Fog:
      hazeRing(p, {0.79f, 0.81f, 0.83f}, {0.77f, 0.79f, 0.82f}, {0.72f, 0.75f, 0.77f});
      break;
    case Weather::Snow:
      snowOver(p);
      hazeRing(p, {0.80f, 0.83f, 0.88f}, {0.74f, 0.77f, 0.83f}, {0.60f, 0.65f, 0.69f});
      break;
    case Weather::Rain:
      rainOver(p);
      hazeRing(p, {0.50f, 0.55f, 0.58f}, {0.55f, 0.59f, 0.64f}, {0.34f, 0.40f, 0.40f});
      break;
  }
}

Palette build(TimeOfDay time, const SignAtlas& atlas) {
  const Glow glow = glowOf(time);
  Palette p;
  auto set = [&p](Slot slot, MaterialPtr m) { p.materials[index(slot)] = std::move(m); };
  set(Slot::Asphalt, make({0.36f, 0.37f, 0.39f}, asphaltTexture(), 0.06f));
  set(Slot::Concrete, make({0.80f, 0.79f, 0.76f}, pavementTexture()));
  set(Slot::Pavement, make({0.84f, 0.82f, 0.78f}, pavementTexture()));
  set(Slot::Grass, make({0.45f, 0.66f, 0.32f}, grassTexture()));
  set(Slot::Terrain, make({1, 1, 1}, terrainTexture()));
  MaterialPtr water = make({0.30f, 0.50f, 0.60f}, waterTexture(), 0.95f);
  set(Slot::Water, water);
  set(Slot::PaintWhite, make({0.95f, 0.95f, 0.92f}));
  set(Slot::PaintYellow, make({0.98f, 0.78f, 0.12f}));
  set(Slot::HouseWall, wall(wallTextures(WallStyle::House), glow.windows * 0.8f));
  set(Slot::ShopWall, wall(wallTextures(WallStyle::Shop), glow.windows));
  set(Slot::OfficeWall, wall(wallTextures(WallStyle::Office), glow.windows));
  set(Slot::BrickWall, wall(wallTextures(WallStyle::Brick), glow.windows));
  set(Slot::ShedWall, wall(wallTextures(WallStyle::Shed), glow.windows));
  set(Slot::ShopFront, wall(shopFrontTextures(), glow.windows * 1.4f));
  set(Slot::GarageDoors, wall(garageDoorTextures(), glow.windows));
  set(Slot::FlatRoof, make({0.58f, 0.58f, 0.60f}, flatRoofTexture()));
  set(Slot::TiledRoof, make({1, 1, 1}, roofTileTexture(), 0.1f));
  set(Slot::Trim, make({1, 1, 1}, nullptr, 0.15f));
  MaterialPtr awning = make({1, 1, 1}, awningTexture());
  awning->doubleSided = true;
  set(Slot::Awning, awning);
  set(Slot::Metal, make({1, 1, 1}, nullptr, 0.45f));
  set(Slot::Trunk, make({0.42f, 0.31f, 0.22f}));
  set(Slot::Leaves, make({1, 1, 1}, leavesTexture()));
  set(Slot::Hedge, make({0.34f, 0.52f, 0.26f}, leavesTexture()));
  MaterialPtr glass = make({1.0f, 0.97f, 0.90f}, nullptr, 0.5f);
  glass->emission = glm::vec3(1.0f, 0.84f, 0.56f) * glow.lamps;
  glass->castShadows = false;
  set(Slot::LampGlass, glass);
  MaterialPtr signs = make({1, 1, 1}, atlas.image, 0.2f);
  signs->blend = BlendMode::Cutout;
  signs->emissionTexture = atlas.image;
  signs->emission = glm::vec3(glow.signs);
  set(Slot::SignFaces, signs);
  MaterialPtr backs = make({0.66f, 0.68f, 0.70f}, atlas.backs, 0.3f);
  backs->blend = BlendMode::Cutout;
  set(Slot::SignBack, backs);
  set(Slot::SignalHousing, make({0.13f, 0.14f, 0.13f}, nullptr, 0.3f));
  set(Slot::LensOff, make({0.10f, 0.10f, 0.10f}, nullptr, 0.7f));
  set(Slot::LensRed, lens({1.0f, 0.12f, 0.08f}));
  set(Slot::LensAmber, lens({1.0f, 0.62f, 0.05f}));
  set(Slot::LensGreen, lens({0.10f, 1.0f, 0.55f}));
  set(Slot::Gravel, make({0.62f, 0.60f, 0.57f}, gravelTexture()));
  // A tunnel is lit by its own lamps whatever the hour: its tiles glow a little on top of the
  // daylight that reaches in, a little more after dark, so the tube never reads as a cave.
  MaterialPtr tiles = make({0.92f, 0.91f, 0.86f}, tunnelTileTexture(), 0.35f);
  tiles->uvScale = {0.5f, 0.5f};
  tiles->emissionTexture = tiles->texture;
  tiles->emission = glm::vec3(1.0f, 0.95f, 0.84f) * (0.30f + 0.12f * glow.windows);
  set(Slot::TunnelWall, tiles);
  MaterialPtr tube = make({1.0f, 0.95f, 0.82f});
  tube->emission = glm::vec3(1.0f, 0.93f, 0.78f) * 1.6f;
  tube->unlit = true;
  tube->castShadows = false;
  set(Slot::TunnelLamp, tube);
  MaterialPtr wash = make(glm::vec3(1.0f, 0.88f, 0.66f) * 0.30f, lampPoolTexture());
  wash->blend = BlendMode::Additive;
  wash->unlit = true;
  wash->castShadows = false;
  wash->receiveShadows = false;
  set(Slot::TunnelGlow, wash);
  MaterialPtr booth = make({0.42f, 0.62f, 0.72f}, nullptr, 0.85f);
  booth->emission = glm::vec3(1.0f, 0.88f, 0.62f) * glow.windows * 0.8f;
  set(Slot::BoothGlass, booth);
  set(Slot::Rail, make({0.55f, 0.52f, 0.50f}, nullptr, 0.6f));
  set(Slot::Hills, ringMaterial(glow.hills));
  set(Slot::TreeLine, ringMaterial(glow.trees));
  // Far towers: windows a quarter of a near wall's size, as distance shrinks them, and fewer of
  // them lit than close by.
  MaterialPtr skyline = wall(wallTextures(WallStyle::Office), glow.windows * 0.15f, {4, 4});
  skyline->color = glm::vec4(glow.skyline, 1.0f);
  skyline->fog = false;
  skyline->unlit = true;
  skyline->castShadows = false;
  set(Slot::Skyline, skyline);
  return p;
}

}  // namespace

const Palette& palette(TimeOfDay time, const SignAtlas& signs, Weather weather) {
  static std::map<std::pair<TimeOfDay, Weather>, Palette> palettes;
  const auto key = std::make_pair(time, weather);
  auto it = palettes.find(key);
  if (it == palettes.end() || it->second[Slot::SignFaces]->texture != signs.image) {
    Palette built = build(time, signs);
    applyWeather(built, weather);
    takeGroundLight(built);
    it = palettes.insert_or_assign(key, std::move(built)).first;
  }
  return it->second;
}

}  // namespace scenes::town
