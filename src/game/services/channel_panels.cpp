/*
 * Connects the exit, logout and channel panels to AdShow. In awake() the panels register their
 * methods under action names, through which the interface reaches them. Whatever depends on the
 * channel is settled in a reply that may come late, so those replies capture object handles by
 * value instead of the component, and test them before use.
 */
#include "game/services/channel_panels.h"

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/ui/ui_text.h"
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
  // The panel appears only when the reply is true; on false AdQuitFrom sends the quit command and
  // this function never runs.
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

// Unlike the exit panel, this one asks the channel nothing and appears at once.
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

namespace {

// An empty handle is skipped, so a button that was left unset or has since gone needs no check by
// the caller.
void show(const engine::Ref<engine::Object>& object, bool shown) {
  if (object) {
    object->setActive(shown);
  }
}

}  // namespace

void AdShowView::awake() {
  action("AdYscl", [](std::string_view) { AdShow::AdYscl(); });
  action("AdMore", [](std::string_view) { AdShow::AdMore(); });
}

void AdShowView::start() {
  // The reply may come after the panel is gone: the handles then read empty.
  AdShow::ChannelInfo([privacy = privacyPolicyButton, more = moreGamesButton, logout = logoutButton,
                       line = mailLine, text = mailText](const platform::ChannelSettings& channel) {
    show(privacy, channel.privacyPolicy);
    show(more, channel.moreGames);
    show(logout, channel.logout);
    show(line, channel.serviceMail);
    if (text) {
      // The address is filled in whether or not the mail line is shown, and the label's language
      // is chosen when the reply arrives.
      text->text = AdShow::AdFanYi("邮箱：", "Email:") + channel.serviceMailAddress;
    }
  });
}

void AdShowIcon::start() {
  std::vector<engine::Ref<engine::Object>> shown = icons;
  // With no icons listed, the component's own object is the one switched. The list is a copy, so
  // the reply does not need the component.
  if (shown.empty()) {
    shown.emplace_back(&object());
  }
  AdShow::ChannelInfo([shown](const platform::ChannelSettings& channel) {
    for (const auto& icon : shown) {
      show(icon, channel.adIcon);
    }
  });
}

}  // namespace game
