#pragma once
// The game's gateway to the channel's host application for ads, alerts, the exit dialog and the
// privacy page: fire-and-forget commands at fixed moments. Nothing waits for the host.
// Placements marked with the test flag reach the host with the prefix "Test".
#include <functional>
#include <string>
#include <string_view>

#include "platform/host_bridge.h"

namespace game {

class AdShow {
 public:
  // Placement codes of "ADShowNative".
  static constexpr std::string_view kCom = "101";
  static constexpr std::string_view kLoad = "102";
  static constexpr std::string_view kWin = "103";
  static constexpr std::string_view kLost = "104";
  static constexpr std::string_view kLevelChoose = "105";
  static constexpr std::string_view kHome = "106";
  static constexpr std::string_view kOther = "107";
  static constexpr std::string_view kInGame = "108";
  static constexpr std::string_view kInGamePause = "109";
  static constexpr std::string_view kStartToGame = "110";
  static constexpr std::string_view kLoadEnd = "144";
  // Reason words of rewarded videos, spelled as the host knows them.
  static constexpr std::string_view kVideoUnlockFree = "unlcokFree";
  static constexpr std::string_view kVideoUnlockChallenge = "unlcokChallenge";
  static constexpr std::string_view kVideoUnlockNight = "unlcokNight";
  static constexpr std::string_view kVideoGetCoin = "getCoin";

  // The bridge of the run, handed in at start. Without one every command is only logged.
  static void use(platform::HostBridge& host);

  static void AdCom();
  static void AdLoad();
  static void AdWin();
  static void AdLost();
  static void AdLevelChoose();
  static void AdHome();
  static void AdOther();
  static void AdInGame();
  static void AdInGamePause();
  static void AdStartToGame();
  static void AdLoadEnd();
  static void AdPause();  // "ADShowNative" "101", then "TestADInterstitial"
  static void AdQuit();
  static void AdLogout();
  static void AdYscl();  // the privacy-policy page
  static void AdMore();  // more games
  static void AdAlert(std::string_view chinese, std::string_view english);
  // Asks the channel for its settings. When its exit-dialog flag (the reply) is false the
  // channel shows its own exit dialog (AdQuit); when true `action` shows the game's own.
  static void AdQuitFrom(std::function<void()> action);
  // The icon ad a channel screen asks for before its first frame.
  static void ShowIconNative();
  // Asks the channel for its settings ("onChannelInfo"); the reply may come late or never.
  static void ChannelInfo(platform::HostBridge::SettingsReply reply);

  // A rewarded video: the reply is true when it was watched to the end. The caller grants the
  // reward itself, in the reply.
  static void ShowVideo(std::string_view reason, platform::HostBridge::Reply reply);

  // The one text chooser: the Chinese text in a Chinese run, else the English one.
  static std::string AdFanYi(std::string_view chinese, std::string_view english);

  static void resetStatics();

 private:
  static void send(std::string_view command, std::string_view parameter, bool test = false,
                   platform::HostBridge::Reply reply = {});
  static void native(std::string_view code, bool test = false);
};

}  // namespace game
