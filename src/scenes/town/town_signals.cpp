/*
 * Turns each signal site of the kit into a junction object under the parent, carrying a
 * TrafficLight with the site's timings and phases. Each arm then adds its road and its three lamps
 * in the same pass, so the entries of armRoads and lamps at one index belong to the same arm.
 * Lamps start inactive, so none shows until something activates it.
 */
#include "scenes/town/town_signals.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/traffic/traffic_light.h"

namespace scenes::town {

namespace {

engine::Object* lamp(engine::Scene& scene, engine::Object& parent, const char* name,
                     const engine::MeshPtr& mesh, const engine::MaterialPtr& material) {
  // An arm may lack a mesh for a colour; its lamp pointer is then null, so code using Lamps has to
  // allow for that.
  if (!mesh) {
    return nullptr;
  }
  engine::Object& object = scene.create(name, &parent);
  auto& renderer = object.add<engine::MeshRenderer>(mesh, material);
  renderer.castShadows = false;
  object.setActive(false);
  return &object;
}

}  // namespace

void addTrafficLights(engine::Scene& scene, engine::Object& parent, const TownKit& kit,
                      const Palette& palette) {
  for (const SignalSite& site : kit.signals) {
    engine::Object& junction = scene.create("Signal " + site.junction, &parent);
    auto& light = junction.add<game::TrafficLight>();
    light.junction = site.junction;
    light.amberSeconds = site.amber;
    light.allRedSeconds = site.allRed;
    light.offsetSeconds = site.offset;
    // phaseSeconds is read at the indices of phaseArms, so it needs at least as many entries.
    for (std::size_t i = 0; i < site.phaseArms.size(); ++i) {
      light.phases.push_back({site.phaseArms[i], site.phaseSeconds[i]});
    }
    for (const SignalArm& arm : site.arms) {
      light.armRoads.push_back(arm.road);
      game::TrafficLight::Lamps lamps;
      lamps.red = lamp(scene, junction, "Red", arm.red, palette[Slot::LensRed]);
      lamps.amber = lamp(scene, junction, "Amber", arm.amber, palette[Slot::LensAmber]);
      lamps.green = lamp(scene, junction, "Green", arm.green, palette[Slot::LensGreen]);
      light.lamps.push_back(lamps);
    }
  }
}

}  // namespace scenes::town
