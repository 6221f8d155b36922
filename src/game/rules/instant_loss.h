#pragma once
// Makes any judged zone an instant-loss zone. The zone's own behaviour fines and counts as
// usual; this watcher, on the same zone, ends the level when a rule is counted while the car is
// inside one of the zone's volumes (with a margin, as a zone may judge a car on its way out).
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/component.h"

namespace game {

class InstantLoss : public engine::Component {
 public:
  static constexpr float kMargin = 4.0f;  // metres around the volumes that still count as inside

  struct Box {
    glm::vec3 base{0};
    float headingDegrees = 0;
    glm::vec3 size{1};  // across, up, along
  };
  std::vector<Box> volumes;

  void start() override;
  void update() override;

  // True when `point` lies in the box, grown by `margin` on every side.
  static bool inside(const Box& box, const glm::vec3& point, float margin);

 private:
  bool carInside() const;
  int counted_ = 0;
};

}  // namespace game
