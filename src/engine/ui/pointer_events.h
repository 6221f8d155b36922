#pragma once
// Pointer callbacks set at run time, for controls that are not buttons: the on-screen steering
// wheel and pedals, held by one finger while another taps a button. Needs a raycast target
// graphic on its object (a clear UiImage will do).
#include <functional>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace engine {

class PointerEvents : public Component, public PointerTarget {
 public:
  using Callback = std::function<void(const PointerData&)>;
  Callback onDown;
  Callback onUp;
  Callback onEnter;
  Callback onLeave;
  Callback onDrag;
  Callback onClick;

  void pointerDown(const PointerData& p) override { fire(onDown, p); }
  void pointerUp(const PointerData& p) override { fire(onUp, p); }
  void pointerEnter(const PointerData& p) override { fire(onEnter, p); }
  void pointerLeave(const PointerData& p) override { fire(onLeave, p); }
  void pointerDrag(const PointerData& p) override { fire(onDrag, p); }
  void pointerClick(const PointerData& p) override { fire(onClick, p); }

 private:
  void fire(const Callback& callback, const PointerData& p) {
    if (callback && isActiveAndEnabled()) {
      Callback copy = callback;  // the callback may replace itself
      copy(p);
    }
  }
};

}  // namespace engine
