#pragma once
// The test scenes' holders of car models: each keeps the names of the models it offers
// (`allCars`, set in the scene) and survives scene changes; a later holder removes itself.
// The bundle holder also owns the spawn-next-car button, which runs UIManager::PlayTest.
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace game::devtools {

class CarsPrefabContainer : public engine::Component {
 public:
  static inline CarsPrefabContainer* instance = nullptr;
  std::vector<std::string> allCars;

  ~CarsPrefabContainer() override;
  void awake() override;
};

class CarsPrefabContainerBundle : public engine::Component {
 public:
  static inline CarsPrefabContainerBundle* instance = nullptr;
  std::vector<std::string> allCars;

  ~CarsPrefabContainerBundle() override;
  void awake() override;
};

// A component of no behaviour, kept for the test scene that carries it.
class TestCompression : public engine::Component {};

}  // namespace game::devtools
