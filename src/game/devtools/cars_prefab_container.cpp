/*
 * Gives two separate holder classes the same keep-the-first rule through a pair of templates, each
 * class with its own static `instance`. `awake` claims the pointer and the destructor gives it
 * back, so a new holder can claim it once the kept one is gone.
 */
#include "game/devtools/cars_prefab_container.h"

#include "engine/scene/world.h"
#include "game/hud/ui_manager.h"

namespace game::devtools {

namespace {

// Keeps the first holder across scene changes; a later one destroys its own object.
template <typename Holder>
bool holdFirst(Holder*& held, Holder& self) {
  if (held != nullptr && held != &self) {
    self.world().destroy(&self.object());
    return false;
  }
  held = &self;
  self.world().keepAcrossLoads(self.object());
  return true;
}

template <typename Holder>
void release(Holder*& held, Holder* self) {
  // A rejected duplicate also runs its destructor, and this test keeps it from clearing the
  // pointer of the holder that stayed.
  if (held == self) {
    held = nullptr;
  }
}

}  // namespace

CarsPrefabContainer::~CarsPrefabContainer() {
  release(instance, this);
}

void CarsPrefabContainer::awake() {
  holdFirst(instance, *this);
}

CarsPrefabContainerBundle::~CarsPrefabContainerBundle() {
  release(instance, this);
}

void CarsPrefabContainerBundle::awake() {
  // Only the holder that was kept registers the button. The UI manager is looked up at each press,
  // so it may appear or change after this call.
  if (holdFirst(instance, *this)) {
    action("PlayTest", [](std::string_view) {
      if (UIManager::ui != nullptr) {
        UIManager::ui->PlayTest();
      }
    });
  }
}

}  // namespace game::devtools
