#pragma once
// Shows an object while the player's car is inside the zone's trigger volumes: the toll
// booth's pay button is only offered at the booth.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

namespace scenes::tasks {

class ShowWhileInside : public engine::Component {
 public:
  engine::Ref<engine::Object> shown;

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 private:
  int inside_ = 0;  // the car's colliders inside
};

}  // namespace scenes::tasks
