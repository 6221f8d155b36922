#include "game/services/channel_panels.h"

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "game/services/ad_show.h"

namespace game {

void ExitPanel::awake() {
  action("ShowPanel", [this](std::string_view) { ShowPanel(); });
  action("HidePanel", [this](std::string_view) { HidePanel(); });
  action("ExitGame", [this](std::string_view) { ExitGame(); });
}

void ExitPanel::ShowPanel() {
  // The reply may come after the panel is gone: it then shows nothing.
  engine::Ref<engine::Object> panel = &object();
  AdShow::AdQuitFrom([panel] {
    AdShow::AdCom();
    if (panel) {
      panel->setActive(true);
    }
  });
}

void ExitPanel::HidePanel() {
  AdShow::AdHome();
  object().setActive(false);
}

void ExitPanel::ExitGame() {
  AdShow::AdQuit();
}

void LogoutPanel::awake() {
  action("ShowPanel", [this](std::string_view) { ShowPanel(); });
  action("HidePanel", [this](std::string_view) { HidePanel(); });
  action("LogoutGame", [this](std::string_view) { LogoutGame(); });
}

void LogoutPanel::ShowPanel() {
  AdShow::AdCom();
  object().setActive(true);
}

void LogoutPanel::HidePanel() {
  AdShow::AdHome();
  object().setActive(false);
}

void LogoutPanel::LogoutGame() {
  AdShow::AdLogout();
}

void AdShowNotBtnView::start() {
  AdShow::ShowIconNative();
}

}  // namespace game
