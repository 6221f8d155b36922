#include "game/devtools/dynamic_range.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/traffic/traffic_system.h"

namespace game::devtools {

void DynamicRange::start() {
  tst = object().get<TrafficSystem>();
}

void DynamicRange::update() {
  if (!tst) {
    // A test scene beside a level: the level's traffic, once it is there.
    tst = world().findComponent<TrafficSystem>();
  }
  if (const engine::Input* input = world().system<engine::Input>()) {
    step(input->keyDown(kWideKey), input->keyDown(kNarrowKey));
  }
}

void DynamicRange::step(bool wideKey, bool narrowKey) {
  if (!tst) {
    return;
  }
  if (wideKey) {
    tst->maxSpawnDistance = kWideRange;
  }
  if (narrowKey) {
    tst->maxSpawnDistance = kNarrowRange;
  }
}

}  // namespace game::devtools
