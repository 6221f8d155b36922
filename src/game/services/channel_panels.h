#pragma once
// The channel's own small screens: the exit panel (the channel may show its own exit dialog in
// its place), the logout panel, the icon ad a channel screen asks for at its start, the channel
// info panel and the channel's icons. Each tells the host what it shows through AdShow.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
class UiText;
}  // namespace engine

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

// The channel info panel: its privacy-policy, more-games and logout buttons and its mail line
// show as the channel's settings say; the mail line reads "Email:" and the channel's address.
class AdShowView : public engine::Component {
 public:
  // Set in the scene.
  engine::Ref<engine::Object> privacyPolicyButton;
  engine::Ref<engine::Object> moreGamesButton;
  engine::Ref<engine::Object> logoutButton;
  engine::Ref<engine::Object> mailLine;
  engine::Ref<engine::UiText> mailText;

  void awake() override;
  void start() override;
};

// Shows the scene's channel icons (its own object when none is set) only when the channel
// allows its ad icon.
class AdShowIcon : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> icons;  // set in the scene

  void start() override;
};

}  // namespace game
