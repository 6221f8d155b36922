// Free drive's two scenes. The town itself is the day, dusk or night scene loaded before them.
#include "scenes/tasks/free_drive_scenes.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/colliders.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/hud/in_game_hud.h"
#include "game/level/game_manager.h"
#include "game/levels/current_level.h"
#include "game/map/map_model.h"
#include "game/rules/free_drive_stars.h"
#include "game/services/ad_show.h"
#include "scenes/hud/hud_scene.h"
#include "scenes/levels/level_build.h"
#include "scenes/sound/sound_wiring.h"
#include "scenes/traffic/traffic_scene.h"
#include "scenes/ui_kit.h"

namespace scenes::tasks {

namespace {

using engine::Object;

constexpr float kZoneSpacing = 30.0f;  // m between star zones along a lane
constexpr float kZoneEndGap = 8.0f;    // m kept clear of a lane's stop lines
constexpr float kZoneHeight = 0.5f;    // m above the road
constexpr float kZoneSize = 1.0f;      // m, a zone's trigger cube
constexpr int kFreeDriveCars = 20;
constexpr float kStartAlong =
    20.0f;  // m along the starting lane         // traffic over the whole town
constexpr float kSpawnAhead = 25.0f;       // m ahead of the car, the middle of the spawn volume
const glm::vec3 kSpawnVolume{60, 12, 44};  // m: along the car (x of the turned parent), up, across
constexpr float kStarOuter = 0.55f;        // m, tip radius of a star
constexpr float kStarInner = 0.24f;        // m
constexpr float kStarDepth = 0.22f;        // m
constexpr float kPickupRadius = 1.6f;      // m
constexpr int kCoinCanvasOrder = 40;
constexpr int kPagesOrder = 40;  // above the level's own HUD
const glm::vec2 kCardSize{560, 330};

// The star zones and the spawn volume that looks for them keep to a layer of their own that
// meets nothing else: the volume follows the car across streets, building cells and walkers,
// and would otherwise pair with each of them on every step for nothing.
constexpr int kStarLayer = 29;

void keepStarsToThemselves() {
  engine::PhysicsSystem* physics = engine::Physics::system();
  if (physics == nullptr) {
    return;
  }
  for (int layer = 0; layer < engine::kLayerCount; ++layer) {
    if (layer != kStarLayer && physics->layersCollide(kStarLayer, layer)) {
      physics->ignoreLayerCollision(kStarLayer, layer);
    }
  }
}

void addZone(engine::Scene& scene, Object& parent, const glm::vec3& at) {
  Object& zone = scene.create("StarZone", &parent);
  zone.setLayer(kStarLayer);
  zone.setTag(game::StarSpawner::kZoneTag);
  zone.setPosition(at + glm::vec3(0, kZoneHeight, 0));
  auto& box = zone.add<engine::BoxCollider>();
  box.setSize(glm::vec3(kZoneSize));
  box.setTrigger(true);
}

// Star zones along the middle of every lane and in every bay: wherever a car can go.
void buildStarZones(engine::Scene& scene, const game::map::MapModel& map) {
  keepStarsToThemselves();
  Object& holder = scene.create("StarZones");
  for (const auto& lane : map.lanes()) {
    const float length = lane.path.length();
    for (float along = kZoneEndGap; along <= length - kZoneEndGap; along += kZoneSpacing) {
      addZone(scene, holder, lane.path.pointAt(along));
    }
  }
  for (const auto& bay : map.bays()) {
    addZone(scene, holder, bay.area.centre);
  }
}

// The car starts on the town's longest lane, a little way along it, facing its way.
void buildCarSlot(engine::Scene& scene, const game::map::MapModel& map, game::GameManager& gm) {
  Object& container = scene.create("AllCarsContainer");
  Object& slot = scene.create("Slot_1", &container);
  const game::map::Lane* longest = nullptr;
  for (const auto& lane : map.lanes()) {
    if (longest == nullptr || lane.path.length() > longest->path.length()) {
      longest = &lane;
    }
  }
  if (longest != nullptr) {
    const float along = std::min(kStartAlong, longest->path.length() / 2);
    slot.setPosition(longest->path.pointAt(along));
    slot.setEulerAngles({0, game::map::headingOf(longest->path.directionAt(along)), 0});
  }
  gm.carsContainer = &container;
}

// The page before the drive: what free drive is, and the start.
void buildPage(engine::Scene& scene) {
  namespace style = engine::style;
  using game::AdShow;
  engine::Object& canvas = ui::canvas(scene, "InstructionPages", kPagesOrder);
  auto& pages = canvas.add<game::InGameHUD>();
  engine::Object& page = ui::fill(canvas, "Page_1");
  ui::panel(page, {style::kAsphalt.r, style::kAsphalt.g, style::kAsphalt.b, 0.92f});
  engine::Object& card = ui::rect(page, "Card", ui::kCentre, {0, 0}, kCardSize);
  ui::panel(card, style::kAsphaltRaised, 18);
  engine::Object& title = ui::rect(card, "Title", ui::kTop, {0, 40}, {kCardSize.x - 40, 44});
  ui::text(title, AdShow::AdFanYi("自由驾驶", "FREE DRIVE"),
           {style::kTextTitle, style::kSignalYellow, true, true});
  engine::Object& words = ui::rect(card, "Words", ui::kCentre, {0, -20}, {kCardSize.x - 60, 150});
  ui::text(words,
           AdShow::AdFanYi("整个小镇随你开。星星会不时落在路边：开过去就能得到金币。",
                           "The whole town is yours to drive. Stars drop by the road now and "
                           "then: drive into one for coins."),
           {style::kTextBody, style::kWhite});
  pages.freeDriveTextiphone = &words;
  engine::Object& go = ui::rect(card, "Start", ui::kBottom, {0, -40}, {220, 56});
  ui::button(go, AdShow::AdFanYi("开始", "START"), "StartGame", &pages);
  pages.allPages.emplace_back(&page);
}

void buildLevelFree(engine::Scene& scene, const std::filesystem::path& assetRoot) {
  const auto& map = game::levels::townMap(assetRoot);
  game::levels::resetCurrentLevel();
  Object& holder = scene.create("Game Manager");
  sound::addLevelMusic(holder);
  auto& gm = holder.add<game::GameManager>();
  gm.isFreeMode = true;
  gm.hasInstructor = false;
  buildCarSlot(scene, map, gm);
  levels::buildCamera(scene);
  buildStarZones(scene, map);
  traffic::buildTraffic(scene, map, kFreeDriveCars);
  buildHudScene(scene, HudKind::LevelStart);
  buildPage(scene);
}

engine::MeshPtr starMesh() {
  static const engine::MeshPtr mesh = [] {
    std::vector<glm::vec2> outline;
    constexpr int kPoints = 5;
    for (int i = 0; i < kPoints * 2; ++i) {
      const float angle =
          glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) / kPoints;
      const float r = i % 2 == 0 ? kStarOuter : kStarInner;
      outline.emplace_back(r * std::cos(angle), r * std::sin(angle));
    }
    engine::MeshBuilder b;
    b.extrude(outline, kStarDepth, true, 0.0f);
    return b.build();
  }();
  return mesh;
}

engine::MaterialPtr starMaterial() {
  static const engine::MaterialPtr gold = [] {
    auto m = std::make_shared<engine::Material>();
    m->color = {1.0f, 0.8f, 0.1f, 1};
    m->emission = {0.55f, 0.4f, 0.0f};
    m->gloss = 0.8f;
    m->doubleSided = true;
    return m;
  }();
  return gold;
}

Object* makeStar(engine::Scene& scene, const glm::vec3& at) {
  Object& body = scene.create("StarObj");
  body.setPosition(at);
  auto& rigid = body.add<engine::RigidBody>();
  rigid.setKinematic(true);
  rigid.setUseGravity(false);
  auto& star = body.add<game::StarObj>();
  Object& visible = scene.create("Star", &body);
  visible.add<engine::MeshRenderer>(starMesh(), starMaterial());
  star.myStar = &visible;
  Object& pickup = scene.create("StarPickup", &body);
  auto& sphere = pickup.add<engine::SphereCollider>();
  sphere.setRadius(kPickupRadius);
  sphere.setTrigger(true);
  pickup.add<game::StarPickup>();
  return &body;
}

void buildCoinReadout(engine::Scene& scene) {
  Object& canvas = ui::canvas(scene, "FreeDriveCoinCanvas", kCoinCanvasOrder);
  Object& line = ui::rect(canvas, "FreeDriveCoinText", ui::kTop, {0, 150}, {420, 64});
  ui::TextStyle style;
  style.size = engine::style::kTextTitle;
  style.color = engine::style::kSignalYellow;
  style.bold = true;
  style.shadow = true;
  ui::text(line, "", style);
  canvas.add<game::FreeDriveCoin>().myText = &line;
}

void buildStarSpawn(engine::Scene& scene) {
  Object& follower = scene.create("StarSpawnerParent");
  Object& spawnerObject = scene.create("StarSpawner", &follower);
  spawnerObject.local().position = {kSpawnAhead, 0, 0};
  keepStarsToThemselves();
  spawnerObject.setLayer(kStarLayer);
  auto& rigid = spawnerObject.add<engine::RigidBody>();
  rigid.setKinematic(true);
  rigid.setUseGravity(false);
  auto& volume = spawnerObject.add<engine::BoxCollider>();
  volume.setSize(kSpawnVolume);
  volume.setTrigger(true);
  auto& spawner = spawnerObject.add<game::StarSpawner>();
  engine::Scene* at = &scene;
  spawner.starToSpawn = [at](const glm::vec3& point) -> Object* {
    engine::World::BuildScope scope(at->world());
    return makeStar(*at, point);
  };
  buildCoinReadout(scene);
}

}  // namespace

void registerFreeDriveScenes(engine::SceneRegistry& registry,
                             const std::filesystem::path& assetRoot) {
  registry.add(kFreeDriveScene,
               [assetRoot](engine::Scene& scene) { buildLevelFree(scene, assetRoot); });
  registry.add(kStarSpawnScene, [](engine::Scene& scene) { buildStarSpawn(scene); });
}

}  // namespace scenes::tasks
