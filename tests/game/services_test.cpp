/*
 * Checks what the game's service helpers send to the host and how they treat texts and languages.
 * A recording bridge takes the place of the host: it keeps the commands sent, and a test plays the
 * host's answer by calling the saved reply. The bridge must be handed to AdShow before a placement
 * is called, or nothing reaches it. AdShow and LanguageManager keep static state, so tests that
 * need a clean start midway reset it themselves.
 */
#include <utility>

#include "game/services/ad_show.h"
#include "game/services/ga_helper.h"
#include "game/services/language_manager.h"
#include "game_fixture.h"

namespace game {
namespace {

using ServicesTest = testing_support::GameTest;

// Keeps what reached the host, by wire name, and the last reply handler.
class RecordingBridge : public platform::HostBridge {
 public:
  // The test flag takes part in the wire name, which is why some commands below begin with "Test".
  // The parameter is copied because a view may not outlive the call.
  void send(std::string_view command, std::string_view parameter, bool test, Reply reply) override {
    sent.emplace_back(platform::bridgeCommandName(command, test), std::string(parameter));
    lastReply = std::move(reply);
  }
  std::vector<std::pair<std::string, std::string>> sent;
  // Replaced by every send, so a test has to call it before the next command goes out.
  Reply lastReply;
};

TEST_F(ServicesTest, PlacementsReachTheHostAsTheirCommands) {
  RecordingBridge bridge;
  AdShow::use(bridge);
  using Call = void (*)();
  // Pairs each placement with the exact command and parameter expected, including which ones go
  // out under their test name.
  const std::vector<std::pair<Call, std::pair<std::string, std::string>>> cases = {
      {AdShow::AdCom, {"ADShowNative", "101"}},
      {AdShow::AdLoad, {"ADShowNative", "102"}},
      {AdShow::AdWin, {"TestADShowNative", "103"}},
      {AdShow::AdLost, {"TestADShowNative", "104"}},
      {AdShow::AdLevelChoose, {"ADShowNative", "105"}},
      {AdShow::AdHome, {"ADShowNative", "106"}},
      {AdShow::AdOther, {"ADShowNative", "107"}},
      {AdShow::AdInGame, {"ADShowNative", "108"}},
      {AdShow::AdInGamePause, {"ADShowNative", "109"}},
      {AdShow::AdStartToGame, {"ADShowNative", "110"}},
      {AdShow::AdLoadEnd, {"ADShowNative", "144"}},
      {AdShow::AdQuit, {"ADShowQuit", ""}},
      {AdShow::AdLogout, {"onLogout", ""}},
      {AdShow::AdYscl, {"YinSiZhengCe", ""}},
      {AdShow::AdMore, {"ADShowMoreExciting", ""}},
      {AdShow::ShowIconNative, {"showIconNavtive", "0_100"}},
  };
  for (const auto& [call, expected] : cases) {
    // Cleared for each call, so the comparison also fails if a placement sends a second command.
    bridge.sent.clear();
    call();
    EXPECT_EQ(bridge.sent, (std::vector<std::pair<std::string, std::string>>{expected}))
        << expected.first << " " << expected.second;
  }
  bridge.sent.clear();
  // One call, two commands, and their order is part of the check.
  AdShow::AdPause();
  EXPECT_EQ(bridge.sent, (std::vector<std::pair<std::string, std::string>>{
                             {"ADShowNative", "101"}, {"TestADInterstitial", ""}}));
}

TEST_F(ServicesTest, VideosAndAlertsCarryTheirWords) {
  RecordingBridge bridge;
  AdShow::use(bridge);
  int granted = 0;
  // Adds 1 only when the reply says the video was watched; nothing is granted by showing it.
  AdShow::ShowVideo(AdShow::kVideoUnlockNight, [&](bool watched) { granted += watched; });
  // The parameter is compared letter by letter, so its spelling is part of what the host receives.
  EXPECT_EQ(bridge.sent.back(),
            (std::pair<std::string, std::string>{"TestADShowVideo", "unlcokNight"}));
  bridge.lastReply(true);
  EXPECT_EQ(granted, 1);

  AdShow::AdAlert("\xE4\xB8\xAD", "English");
  EXPECT_EQ(bridge.sent.back().second, "English");
  // The same alert is sent again after the language is set: the first call sent the English words,
  // this one sends the Chinese.
  LanguageManager::Awake("zh_TW");
  AdShow::AdAlert("\xE4\xB8\xAD", "English");
  EXPECT_EQ(bridge.sent.back(),
            (std::pair<std::string, std::string>{"ADShowAlert", "\xE4\xB8\xAD"}));
}

TEST_F(ServicesTest, TheExitAsksTheChannelFirst) {
  RecordingBridge bridge;
  AdShow::use(bridge);
  int ownPanel = 0;
  AdShow::AdQuitFrom([&] { ++ownPanel; });
  EXPECT_EQ(bridge.sent.back().first, "onChannelInfo");
  // True hands the exit back to the game, which runs the action it was given.
  bridge.lastReply(true);
  EXPECT_EQ(ownPanel, 1);

  AdShow::AdQuitFrom({});
  // Drops the onChannelInfo query just sent, so that only what the reply causes would be seen.
  bridge.sent.clear();
  bridge.lastReply(true);  // no action: nothing at all
  EXPECT_TRUE(bridge.sent.empty());

  AdShow::AdQuitFrom([&] { ++ownPanel; });
  bridge.lastReply(false);  // the channel shows its own exit dialog
  EXPECT_EQ(bridge.sent.back().first, "ADShowQuit");
  EXPECT_EQ(ownPanel, 1);

  // Takes the bridge away from AdShow, so the next placement has nowhere to go.
  AdShow::resetStatics();
  bridge.sent.clear();
  AdShow::AdCom();  // without a bridge a placement is only logged
  EXPECT_TRUE(bridge.sent.empty());
  EXPECT_TRUE(log.contains("ADShowNative 101"));
}

TEST_F(ServicesTest, TheLanguageIsFixedOnceFromTheDeviceOrTheOverride) {
  struct Case {
    std::string device, override;
    Language language;
  };
  // The override wins over the device. Without one, the Chinese names and codes listed give
  // Chinese, and the others, even an empty name, give English.
  const std::vector<Case> cases = {
      {"zh", "", Language::Chinese},      {"zh_CN", "", Language::Chinese},
      {"zh-Hant", "", Language::Chinese}, {"ChineseTraditional", "", Language::Chinese},
      {"ja", "", Language::English},      {"en", "zh", Language::Chinese},
      {"zh", "en", Language::English},    {"", "", Language::English},
  };
  for (const Case& c : cases) {
    // Awake decides only once, so without this reset every case after the first would keep the
    // first language.
    LanguageManager::resetStatics();
    EXPECT_TRUE(LanguageManager::Awake(c.device, c.override));
    EXPECT_EQ(LanguageManager::run.mLanguage, c.language) << c.device << "/" << c.override;
  }
  EXPECT_FALSE(LanguageManager::Awake("en"));  // a later duplicate changes nothing
  EXPECT_EQ(LanguageManager::run.mLanguage, Language::English);
  // The last case was English already, so a second Awake("en") could not show a change. Starting
  // from Chinese does: the later call is refused and the Chinese text is still chosen.
  LanguageManager::resetStatics();
  LanguageManager::Awake("zh");
  EXPECT_FALSE(LanguageManager::Awake("en"));
  EXPECT_EQ(AdShow::AdFanYi("\xE4\xB8\xAD", "en"), "\xE4\xB8\xAD");
}

TEST_F(ServicesTest, LanguageWidgetTexts) {
  // The English text holds a backslash and an "n" as two characters, which become one line break.
  // In the Chinese text "*" marks the break.
  EXPECT_EQ(ShownVersion("a", "two\\nlines", Language::English), "two\nlines");
  EXPECT_EQ(ShownVersion("x*y", "b", Language::Chinese), "x\ny");
  // An empty Chinese text stays empty and does not fall back to the English one.
  EXPECT_EQ(ShownVersion("", "b", Language::Chinese), "");
  const std::vector<std::string> from = {"A", "B", "C"};
  const std::vector<std::string> to = {"B", "Z"};
  // The pairs apply one after another to the same text: "A" becomes "B", and the second pair turns
  // that into "Z".
  EXPECT_EQ(SubstituteChinese("A", from, to), "Z");  // replaced in turn
  EXPECT_EQ(SubstituteChinese("C", from, to), "C");  // no pair for the third entry
}

TEST_F(ServicesTest, RichEventsPairTheirTexts) {
  const std::vector<std::string> odd = {"k1", "v1", "k2", "v2", "lonely"};
  // Five texts make two pairs; the last has no partner and is left out.
  const auto pairs = GAHelper::PairUp(odd);
  EXPECT_EQ(pairs, (std::map<std::string, std::string>{{"k1", "v1"}, {"k2", "v2"}}));
  GAHelper::LogRichEvent("Start Game", odd);
  GAHelper::LogEvent("", "");
  GAHelper::LogTiming("Pravel ", "win", "3", 1200, "3");
  // Logging events, even with empty names, must leave the player's settings untouched.
  EXPECT_EQ(store.saveCount(), 0);
  EXPECT_FALSE(store.has(""));
}

}  // namespace
}  // namespace game
