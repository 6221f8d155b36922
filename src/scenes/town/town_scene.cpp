/*
 * Fills a scene with the whole town. registerTownScenes stores one builder per environment name,
 * and each builder calls buildTownScene with its hour and weather. That fetches the shared kit and
 * the matching palette, creates one root object and passes it to helpers that add the sky, tiles,
 * signs, colliders, lamps and horizon. The helpers only read the kit and the palette, but the
 * limit signs keep pointers to both, so the two must outlive the scene.
 */
#include "scenes/town/town_scene.h"

#include <fmt/format.h>

#include <string_view>

#include "engine/physics/colliders.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/state/zel_game_constants.h"
#include "scenes/props/weather_particles.h"
#include "scenes/town/limit_signs.h"
#include "scenes/town/street_lamps.h"
#include "scenes/town/town_components.h"
#include "scenes/town/town_kit.h"
#include "scenes/town/town_palette.h"
#include "scenes/town/town_signals.h"
#include "scenes/town/town_sky.h"

namespace scenes::town {

namespace {

using engine::Object;
using engine::Scene;

// The root's name lets streaming volumes see that the road signs are loaded.
constexpr const char* kRootName = "RoadSigns";
constexpr const char* kStreetTag = "Street";
constexpr const char* kObstacleTag = "Obstacle";
constexpr const char* kWallTag = "wall";
constexpr float kDetailCull = 170.0f;  // metres: street furniture beyond this is not drawn
constexpr float kTreeCull = 220.0f;
// Trees whose tile is further than this take their far model. Per tile, so the trees that switch
// are this far or more; at that range a crown is a few dozen pixels, and it keeps its shape.
constexpr float kTreeFar = 80.0f;

// Layers without a case of their own, ground and structures among them, take 0 instead of a limit
// in metres.
float cullOf(Layer layer) {
  switch (layer) {
    case Layer::Detail:
      return kDetailCull;
    case Layer::Trees:
      return kTreeCull;
    default:
      return 0.0f;
  }
}

void addTiles(Scene& scene, Object& root, const TownKit& kit, const Palette& palette) {
  for (const TileMesh& tile : kit.tiles) {
    Object& object = scene.create(
        fmt::format("Tile {} {} {}", tile.tile.x, tile.tile.y, static_cast<int>(tile.layer)),
        &root);
    auto& renderer = object.add<engine::MeshRenderer>();
    // Turns true once one part brings a far mesh. The filling-in below waits until this loop is
    // done, because the only part with a far mesh may be the last one added.
    bool far = false;
    for (const TilePart& part : tile.parts) {
      renderer.add(part.mesh, palette[part.slot], part.far);
      far = far || part.far != nullptr;
    }
    // A layer with a far model keeps every part there: those without one draw as they are.
    for (engine::MeshPart& part : renderer.parts) {
      if (far && !part.far) {
        part.far = part.mesh;
      }
    }
    // A tile where no part has a far mesh gets 0, as it has nothing to switch to.
    renderer.lodDistance = far ? kTreeFar : 0.0f;
    renderer.cullDistance = cullOf(tile.layer);
    renderer.castShadows = tile.layer != Layer::Ground;
    renderer.occluder = tile.layer == Layer::Ground || tile.layer == Layer::Structures;
  }
}

// The keeper holds plain pointers to the kit and palette, plus one renderer per limit tile, added
// in the order of kit.limitTiles. Entry i of keeper.tiles therefore belongs to kit.limitTiles[i];
// keep it so when changing this loop.
void addLimitSigns(Scene& scene, Object& root, const TownKit& kit, const Palette& palette) {
  Object& signs = scene.create("Limit Signs", &root);
  auto& keeper = signs.add<LevelLimitSigns>();
  keeper.kit = &kit;
  keeper.palette = &palette;
  for (const LimitTile& group : kit.limitTiles) {
    Object& object =
        scene.create(fmt::format("Limit Signs {} {}", group.tile.x, group.tile.y), &signs);
    auto& renderer = object.add<engine::MeshRenderer>();
    for (const TilePart& part : group.parts) {
      renderer.add(part.mesh, palette[part.slot]);
    }
    renderer.cullDistance = kDetailCull;
    keeper.tiles.emplace_back(&renderer);
  }
}

// Gives the town its collision shapes, apart from the drawn tiles: meshes for what is driven on,
// boxes for what is run into. Street and ground pieces carry the same tag, so the tag does not
// tell them apart.
void addColliders(Scene& scene, Object& root, const TownKit& kit) {
  Object& streets = scene.create("Streets", &root);
  for (const auto* set : {&kit.streets, &kit.ground}) {
    for (const StreetCollider& piece : *set) {
      Object& object = scene.create("Street", &streets);
      object.setTag(kStreetTag);
      object.add<engine::MeshCollider>().setMesh(piece.mesh);
    }
  }
  Object& solids = scene.create("Solids", &root);
  for (const Solid& solid : kit.solids) {
    Object& object = scene.create("Solid", &solids);
    object.setPosition(solid.centre);
    object.setEulerAngles({0, solid.yaw, 0});
    if (solid.obstacle) {
      object.setTag(kObstacleTag);
    }
    object.add<engine::BoxCollider>().setSize(solid.size);
  }
  // The rim: walls round the town keep every car inside it.
  const glm::vec2 size = kit.max - kit.min;
  // These are map coordinates, so the y of a vec2 is the world's z.
  const glm::vec2 mid = (kit.max + kit.min) * 0.5f;
  constexpr float kHeight = 12.0f;
  constexpr float kThick = 4.0f;
  // Each entry is centre x, centre z, size x, size z. The centres sit half a thickness outside the
  // bounds, so the inner faces lie on the bounds themselves. The first two walls are longer by two
  // thicknesses to close the corners: with x from 0 to 100 they run from -4 to 104.
  const glm::vec4 walls[] = {{mid.x, kit.min.y - kThick / 2, size.x + 2 * kThick, kThick},
                             {mid.x, kit.max.y + kThick / 2, size.x + 2 * kThick, kThick},
                             {kit.min.x - kThick / 2, mid.y, kThick, size.y},
                             {kit.max.x + kThick / 2, mid.y, kThick, size.y}};
  for (const glm::vec4& w : walls) {
    Object& wall = scene.create("Town Rim", &solids);
    wall.setTag(kWallTag);
    // The centre is at 12 / 2 - 2 = 4, so the wall stands from -2 to 10 and leaves no gap at
    // ground level.
    wall.setPosition({w.x, kHeight / 2 - 2, w.y});
    wall.add<engine::BoxCollider>().setSize({w.z, kHeight, w.w});
  }
  // A floor under everything, in case a car ever slips through a seam.
  Object& floor = scene.create("Town Floor", &streets);
  floor.setTag(kStreetTag);
  // The box is 2 m thick round -8, so its top is at -7, well below a street at height 0.
  floor.setPosition({mid.x, -8.0f, mid.y});
  floor.add<engine::BoxCollider>().setSize({size.x, 2.0f, size.y});
}

// Fog, snow and rain are registered as day scenes, so they get no lamps either.
void addLamps(Scene& scene, Object& root, const TownKit& kit, TimeOfDay time) {
  if (time == TimeOfDay::Day) {
    return;
  }
  Object& lamps = scene.create("Street Lamps", &root);
  lamps.add<engine::GroundLight>().map = streetLightMap(kit);
  auto& chooser = lamps.add<NearestLamps>();
  for (const LampSpot& spot : kit.lamps) {
    Object& object = scene.create("Lamp", &lamps);
    object.setPosition(spot.position);
    object.lookAt(spot.target);
    auto& light = object.add<engine::Light>(engine::LightType::Spot);
    shapeStreetLamp(light);
    light.bakedOnGround = true;
    // Each lamp starts switched off and is handed to the chooser, so building the town lights none
    // of them by itself.
    light.setEnabled(false);
    chooser.lamps.emplace_back(&light);
  }
}

void addHorizon(Scene& scene, Object& root, const TownKit& kit, const Palette& palette) {
  Object& ring = scene.create("Horizon", &root);
  ring.add<FollowViewer>().builtRadius = kHorizonRadius;
  auto& renderer = ring.add<engine::MeshRenderer>();
  for (const TilePart& part : kit.horizon) {
    renderer.add(part.mesh, palette[part.slot]);
  }
  renderer.castShadows = false;
}

// Fog adds no particles; it reaches the scene through the weather passed to the sky and the
// palette.
void addWeather(Scene& scene, Object& root, Weather weather) {
  using Type = props::WeatherParticles::particlesTypes;
  if (weather == Weather::Snow) {
    props::addWeather(scene, root, Type::snow);
  } else if (weather == Weather::Rain) {
    props::addWeather(scene, root, Type::rain);
  }
}

// The fog and snow levels are launched into the day town, which then shows their season.
Weather seasonWeather() {
  using Zel = game::ZelGameConstants;
  // Read at the moment of the call, so the answer follows the run's current mode and season.
  // Outside the seasons mode curSeason is ignored, and no season gives rain.
  const auto& run = Zel::run;
  if (run.curMode != Zel::ChapterMode::SEASONS) {
    return Weather::Clear;
  }
  switch (run.curSeason) {
    case Zel::SeasonsMode::FOG:
      return Weather::Fog;
    case Zel::SeasonsMode::SNOW:
      return Weather::Snow;
    default:
      return Weather::Clear;
  }
}

}  // namespace

// With no default case, a compiler can warn when a new weather is left out. Clear, or a value
// outside the enum, ends at the day scene.
const char* weatherSceneName(Weather weather) {
  switch (weather) {
    case Weather::Fog:
      return kFogScene;
    case Weather::Snow:
      return kSnowScene;
    case Weather::Rain:
      return kRainScene;
    case Weather::Clear:
      break;
  }
  return kDayScene;
}

// Adds to whatever the scene already holds and clears nothing. The kit must be fetched first,
// because the palette is made from its atlas.
void buildTownScene(Scene& scene, TimeOfDay time, const std::filesystem::path& assetRoot,
                    Weather weather) {
  const TownKit& kit = townKit(assetRoot);
  const Palette& colours = palette(time, kit.atlas, weather);
  Object& root = scene.create(kRootName);
  addSkyAndSun(scene, root, time, weather);
  addWeather(scene, root, weather);
  addTiles(scene, root, kit, colours);
  addLimitSigns(scene, root, kit, colours);
  addColliders(scene, root, kit);
  addLamps(scene, root, kit, time);
  addTrafficLights(scene, root, kit, colours);
  addHorizon(scene, root, kit, colours);
}

void registerTownScenes(engine::SceneRegistry& registry, const std::filesystem::path& assetRoot) {
  const struct {
    const char* name;
    TimeOfDay time;
    Weather weather;
  } kScenes[] = {{kDayScene, TimeOfDay::Day, Weather::Clear},
                 {kDuskScene, TimeOfDay::Dusk, Weather::Clear},
                 {kNightScene, TimeOfDay::Night, Weather::Clear},
                 {kFogScene, TimeOfDay::Day, Weather::Fog},
                 {kSnowScene, TimeOfDay::Day, Weather::Snow},
                 {kRainScene, TimeOfDay::Day, Weather::Rain}};
  for (const auto& entry : kScenes) {
    const TimeOfDay time = entry.time;
    const Weather weather = entry.weather;
    // Compares the text of the names, not the hour, since the fog, snow and rain scenes are also
    // by day. Only the plain day scene may follow the season; the others keep the weather in the
    // table.
    const bool day = std::string_view(entry.name) == kDayScene;
    // Everything is captured by value, because the table and the assetRoot reference may be gone
    // when the builder runs. seasonWeather is called inside the builder, not at registration: in a
    // fog season the day name builds with the same hour and weather as the fog name.
    registry.add(entry.name, [time, weather, day, assetRoot](Scene& scene) {
      buildTownScene(scene, time, assetRoot, day ? seasonWeather() : weather);
    });
  }
}

}  // namespace scenes::town
