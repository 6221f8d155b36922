#pragma once
// A component of which one copy lives across scene loads. Each scene may bring its own copy; the
// first to wake keeps its object through later loads, and every later copy removes its object on
// waking, so the kept one's state (and its place in the static slot) survives.
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {

// Keeps `component`'s object across loads when it is the kept copy, else destroys it (at the
// end of the frame). For a component whose state class decides which copy is kept.
inline void keepFirstInstance(Component& component, bool kept) {
  if (kept) {
    component.world().keepAcrossLoads(component.object());
  } else {
    component.world().destroy(&component.object());
  }
}

// Call first in awake. True when `self` is now the kept copy; false when its object is on its
// way out and awake should stop there.
template <class T>
bool claimKeptSingle(T& self, T*& slot) {
  const bool kept = slot == nullptr || slot == &self;
  if (kept) {
    slot = &self;
  }
  keepFirstInstance(self, kept);
  return kept;
}

// Call from the destructor: empties the slot when `self` holds it.
template <class T>
void releaseKeptSingle(const T& self, T*& slot) {
  if (slot == &self) {
    slot = nullptr;
  }
}

}  // namespace engine
