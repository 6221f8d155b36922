#pragma once
// The channel's own small screens: the exit panel (the channel may show its own exit dialog in
// its place), the logout panel, and the icon ad a channel screen asks for at its start. Each
// tells the host what it shows through AdShow.
#include "engine/scene/component.h"

namespace game {

class ExitPanel : public engine::Component {
 public:
  void awake() override;
  // Asks the channel: its own exit dialog, or this panel (with the common placement).
  void ShowPanel();
  void HidePanel();
  void ExitGame();
};

class LogoutPanel : public engine::Component {
 public:
  void awake() override;
  void ShowPanel();
  void HidePanel();
  void LogoutGame();
};

// Sends the icon ad before its first frame.
class AdShowNotBtnView : public engine::Component {
 public:
  void start() override;
};

}  // namespace game
