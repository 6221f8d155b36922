#pragma once
// A value between min and max, dragged by a finger along the slider's track. A change calls
// `handler` with the value as text, on the target or on its own object.
#include <functional>
#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Slider : public Selectable {
 public:
  Slider() { look.pressedScale = 1.0f; }  // a slider under a finger should not shrink away

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  std::string handler;
  Ref<Component> target;
  std::function<void(float)> onChanged;
  Ref<UiRect> track;   // the span a finger drags along; default this object's rect
  Ref<UiRect> fill;    // stretched from the left to the value
  Ref<UiRect> handle;  // placed at the value

  float value() const { return value_; }
  void setValue(float value, bool notify = true);
  float normalized() const;
  void setNormalized(float t, bool notify = true);
  void start() override;
  void pointerDown(const PointerData& p) override;
  void pointerDrag(const PointerData& p) override;

 private:
  void follow(const PointerData& p);
  void place();
  float value_ = 0;
};

}  // namespace engine
