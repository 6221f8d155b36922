#pragma once
// The shared behaviour of widgets a player presses: interactable state, the pressed look
// (slightly darker, scaled to 0.96), the disabled look (grey, half alpha), and short
// transitions between them. A widget owns its own rect's scale, alpha and grey for these looks:
// fade or pop the panel around it, not the widget itself.
#include <string>

#include "engine/render/image.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

class UiRect;

struct SelectableLook {
  glm::vec4 normalTint{1};
  glm::vec4 pressedTint{0.82f, 0.82f, 0.82f, 1};
  float pressedScale = 0.96f;
  float disabledAlpha = 0.5f;
  float disabledGrey = 1.0f;
  float transitionSeconds = 0.1f;  // real seconds from one look to the next
  ImagePtr normalSprite;           // optional: pictures swapped in by state
  ImagePtr pressedSprite;
  ImagePtr disabledSprite;
};

class Selectable : public Component, public PointerTarget {
 public:
  SelectableLook look;
  Ref<UiGraphic> targetGraphic;  // takes the tint and sprites; default: this object's graphic

  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable);
  // Interactable, active and enabled: what a press needs.
  bool usable() const { return interactable_ && isActiveAndEnabled(); }
  bool pressed() const { return presses_ > 0 && over_ > 0; }
  // The handler a probe taps this widget by ("Name" or "Name:argument"); empty: not tappable.
  virtual std::string actionName() const { return {}; }

  void start() override { snapLook(); }
  void update() override;
  void onDisable() override;
  void pointerDown(const PointerData& p) override;
  void pointerUp(const PointerData& p) override;
  void pointerEnter(const PointerData& p) override;
  void pointerLeave(const PointerData& p) override;
  void pointerClick(const PointerData& p) override;
  // Jumps to the look of the current state, without a transition.
  void snapLook();

 protected:
  // A press and release over this widget while usable.
  virtual void clicked(const PointerData&) {}
  UiGraphic* graphic() const;
  // Calls `handler` on `target`, or on this object's components when there is no target.
  bool callHandler(const std::string& handler, const Ref<Component>& target,
                   std::string_view argument);

 private:
  void applyLook(float blend);

  bool interactable_ = true;
  int presses_ = 0;         // fingers down on this widget
  int over_ = 0;            // of those and hovering pointers, how many are over it
  float pressBlend_ = 0;    // 0 normal .. 1 pressed
  float disableBlend_ = 0;  // 0 enabled .. 1 disabled
};

}  // namespace engine
