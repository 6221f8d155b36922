/*
 * Forwards the game's ad and dialog requests to the host bridge handed to use(). Placements go
 * through native(), which adds the shared command name, and then through send(), which logs and
 * forwards them; the other commands call send() directly. ChannelInfo alone talks to the bridge
 * itself, because its reply carries the channel's settings instead of a flag.
 */
#include "game/services/ad_show.h"

#include <spdlog/spdlog.h>

#include "game/services/language_manager.h"

namespace game {

namespace {

// Not owned: the host must outlive its use here, or resetStatics() has to run before it goes.
platform::HostBridge* bridge = nullptr;

constexpr std::string_view kNative = "ADShowNative";
constexpr bool kTest = true;

}  // namespace

void AdShow::use(platform::HostBridge& host) {
  bridge = &host;
}

void AdShow::resetStatics() {
  bridge = nullptr;
}

void AdShow::send(std::string_view command, std::string_view parameter, bool test,
                  platform::HostBridge::Reply reply) {
  spdlog::info("{} {}", platform::bridgeCommandName(command, test), parameter);
  // Without a bridge the reply is dropped uncalled, so a caller must not rely on it to continue.
  if (bridge == nullptr) {
    return;
  }
  bridge->send(command, parameter, test, std::move(reply));
}

void AdShow::native(std::string_view code, bool test) {
  send(kNative, code, test);
}

void AdShow::AdCom() {
  native(kCom);
}
void AdShow::AdLoad() {
  native(kLoad);
}
void AdShow::AdWin() {
  native(kWin, kTest);
}
void AdShow::AdLost() {
  native(kLost, kTest);
}
void AdShow::AdLevelChoose() {
  native(kLevelChoose);
}
void AdShow::AdHome() {
  native(kHome);
}
void AdShow::AdOther() {
  native(kOther);
}
void AdShow::AdInGame() {
  native(kInGame);
}
void AdShow::AdInGamePause() {
  native(kInGamePause);
}
void AdShow::AdStartToGame() {
  native(kStartToGame);
}
void AdShow::AdLoadEnd() {
  native(kLoadEnd);
}

void AdShow::AdPause() {
  AdCom();
  // The prefix is part of the name here and the test flag stays false, so it is not asked for a
  // second time.
  send("TestADInterstitial", "");
}

void AdShow::AdQuit() {
  send("ADShowQuit", "");
}
void AdShow::AdLogout() {
  send("onLogout", "");
}
void AdShow::AdYscl() {
  send("YinSiZhengCe", "");
}
void AdShow::AdMore() {
  send("ADShowMoreExciting", "");
}
void AdShow::ShowIconNative() {
  send("showIconNavtive", "0_100");
}

void AdShow::ChannelInfo(platform::HostBridge::SettingsReply reply) {
  spdlog::info("onChannelInfo");
  if (bridge != nullptr) {
    bridge->channelInfo(std::move(reply));
  }
}

void AdShow::AdAlert(std::string_view chinese, std::string_view english) {
  send("ADShowAlert", AdFanYi(chinese, english));
}

void AdShow::AdQuitFrom(std::function<void()> action) {
  // The action is moved into the reply because that may run after this call has returned. If no
  // reply comes, neither exit dialog is requested.
  send("onChannelInfo", "", false, [action = std::move(action)](bool ownExitDialog) {
    if (!ownExitDialog) {
      AdQuit();
      return;
    }
    if (action) {
      action();
    }
  });
}

void AdShow::ShowVideo(std::string_view reason, platform::HostBridge::Reply reply) {
  send("ADShowVideo", reason, kTest, std::move(reply));
}

std::string AdShow::AdFanYi(std::string_view chinese, std::string_view english) {
  const bool inChinese = LanguageManager::run.mLanguage == Language::Chinese;
  return std::string(inChinese ? chinese : english);
}

}  // namespace game
