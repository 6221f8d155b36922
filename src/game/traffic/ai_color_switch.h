#pragma once
// A road user's random body colour, and its headlights at night.
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class MeshRenderer;
class Object;
}  // namespace engine

namespace game {

class AiColorSwitch : public engine::Component {
 public:
  engine::Ref<engine::MeshRenderer> body, leftDoor, rightDoor;  // doors may be empty
  std::vector<engine::MaterialPtr> myMaterials;
  std::vector<engine::MaterialPtr> myDecalMaterials;  // in the same order, or empty
  int myMaterialNumInOrder = 0;
  int myDecalMaterialNum = 1;
  int leftDoorMaterilNum = 0;
  int rightDoorMaterialNum = 0;
  engine::Ref<engine::Object> HeadLight;

  void onEnable() override;
  void SwitchColor(int num);
};

}  // namespace game
