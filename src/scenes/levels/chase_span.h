#pragma once
// The volumes that let the camera helpers see the town from the chase view.
//
// A trigger fixed in the world only hears about colliders that move into it, and the town's
// buildings and rim walls never move; so each helper's trigger rides on a kinematic body that is
// put in place before every physics step, which the simulation pairs with the fixed solids.
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/vehicle/car_cameras.h"

namespace scenes::levels {

// Keeps its object, a box trigger of `size`, on the line of sight of the normal (not ducked)
// chase framing: from `nearGap` metres behind the car to where the camera stands at `distance`
// and `height`, looking at `lookHeight` over the car, turned with the rig's present heading.
// Following the normal framing rather than the camera keeps the volume still when the camera
// ducks, so the camera comes back only once the normal view is clear again.
class ChaseSpan : public engine::Component {
 public:
  engine::Ref<game::CarCameras> rig;
  float distance = 0;    // m behind the car, horizontally
  float height = 0;      // m over the car
  float lookHeight = 0;  // m over the car
  float nearGap = 0;     // m behind the car where the span begins, clear of its body

  // The span's length along the line of sight (m).
  float length() const;

  void fixedUpdate() override;
};

// Keeps its object on the camera while the rig shows a chase view, and its trigger off while an
// inside view has the camera in the car, where it would only find the car itself.
class CameraTouch : public engine::Component {
 public:
  engine::Ref<game::CarCameras> rig;

  void fixedUpdate() override;

 private:
  bool wasShown_ = false;
};

}  // namespace scenes::levels
