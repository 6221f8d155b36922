#pragma once
// A component of which one copy lives across scene loads. Each scene may bring its own copy; the
// first to wake keeps its object through later loads, and every later copy removes its object on
// waking, so the kept one's state (and its place in the static slot) survives.
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {

// Call first in awake. True when `self` is now the kept copy; false when its object is on its
// way out and awake should stop there.
template <class T>
bool claimKeptSingle(T& self, T*& slot) {
  if (slot != nullptr && slot != &self) {
    self.world().destroy(&self.object());
    return false;
  }
  slot = &self;
  self.world().keepAcrossLoads(self.object());
  return true;
}

// Call from the destructor: empties the slot when `self` holds it.
template <class T>
void releaseKeptSingle(const T& self, T*& slot) {
  if (slot == &self) {
    slot = nullptr;
  }
}

}  // namespace engine
