// The rule zones of a level: one object per rule line, its trigger volumes moving with it as one
// body, the behaviour of its kind, its sign and its paint.
#include <spdlog/spdlog.h>

#include <set>
#include <string>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "game/rules/instant_loss.h"
#include "game/rules/one_way.h"
#include "scenes/levels/level_build.h"
#include "scenes/levels/level_props.h"

namespace scenes::levels {

namespace {

using game::levels::PlacedZone;
using game::levels::Volume;

void addVolume(engine::Scene& scene, engine::Object& zone, const Volume& volume, int index) {
  engine::Object& piece = scene.create(game::levels::volumeName(index), &zone);
  piece.setPosition(volume.base + glm::vec3(0, volume.size.y / 2, 0));
  piece.setEulerAngles({0, volume.heading, 0});
  auto& box = piece.add<engine::BoxCollider>();
  box.setSize(volume.size);
  box.setTrigger(true);
}

void warnOnce(const std::string& kind) {
  static std::set<std::string> warned;
  if (warned.insert(kind).second) {
    spdlog::warn("zone kind '{}' has no behaviour yet; its signs and paint stand alone", kind);
  }
}

// A judged zone whose line asks for an instant loss, and whose behaviour does not end the level
// itself, gets the watcher that does.
void watchForInstantLoss(engine::Object& zone, const PlacedZone& placed) {
  static const std::set<std::string> kOwnHandling = {"stop_sign", "yield_sign", "u_turn"};
  const bool handled = kOwnHandling.contains(placed.line.zone) || zone.get<game::OneWay>();
  if (!placed.line.instantLoss || !placed.kind->counts || handled) {
    return;
  }
  auto& watch = zone.add<game::InstantLoss>();
  for (const auto& volume : placed.volumes) {
    watch.volumes.push_back({volume.base, volume.heading, volume.size});
  }
}

}  // namespace

void buildZones(engine::Scene& scene, const game::levels::LevelLayout& layout,
                const std::filesystem::path& assetRoot) {
  engine::Object& signs = scene.create("RoadSigns");
  for (const PlacedZone& placed : layout.zones) {
    engine::Object& zone =
        scene.create("Zone_" + std::to_string(placed.line.index + 1) + "_" + placed.line.zone);
    // One kinematic body, so that every volume of the zone reports to the zone's behaviour.
    auto& body = zone.add<engine::RigidBody>();
    body.setKinematic(true);
    body.setUseGravity(false);
    for (std::size_t i = 0; i < placed.volumes.size(); ++i) {
      addVolume(scene, zone, placed.volumes[i], static_cast<int>(i));
    }
    if (placed.kind->attach) {
      placed.kind->attach(zone, placed.line);
    } else {
      warnOnce(placed.line.zone);
    }
    watchForInstantLoss(zone, placed);
    for (const auto& post : placed.signs) {
      addSign(signs, post, assetRoot);
    }
    for (const auto& line : placed.paint) {
      addPaint(signs, line);
    }
  }
}

}  // namespace scenes::levels
