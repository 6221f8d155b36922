#pragma once
// The hardware back key outside a running level (Escape on the desktop): closes the topmost
// overlay or pop-up, or goes one screen back, by the open overlays and the active scene. Inside
// a level the HUD pauses on it instead; screens not listed here ignore it.
#include "engine/scene/component.h"

namespace game {

class ZelBackButtonHelper : public engine::Component {
 public:
  static inline ZelBackButtonHelper* instance = nullptr;

  ~ZelBackButtonHelper() override;
  void awake() override;
  void update() override;

  // Acts as one back-key press does.
  void Back();

 private:
  void home();
  void levelList();
  void endScreen();
  void garage();
};

}  // namespace game
