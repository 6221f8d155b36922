// The channel's exit and logout panels, the icon ad, and the language widgets switched after
// every scene load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/game_fixture.h"
#include "game/services/ad_show.h"
#include "game/services/channel_panels.h"
#include "game/services/language_components.h"
#include "game/services/language_manager.h"
#include "platform/host_bridge.h"

namespace game {
namespace {

// Records every command and answers the channel-settings request at once: `exitFlag` to a
// yes/no request, `settings` to a full one (when `fullSettings` is set).
class ChannelBridge : public platform::HostBridge {
 public:
  // The name and the parameter are joined by one space, so a command without a parameter is
  // recorded with a trailing space, as in "onLogout ". Expected lists must spell that space out.
  // The reply runs before send returns, so a caller has its answer without another frame.
  void send(std::string_view command, std::string_view parameter, bool test, Reply reply) override {
    sent.push_back(platform::bridgeCommandName(command, test) + " " + std::string(parameter));
    if (command == "onChannelInfo" && reply) {
      reply(exitFlag);
    }
  }
  // With fullSettings off, the request goes to the base class, which is how a host that knows only
  // the yes/no form behaves.
  void channelInfo(SettingsReply reply) override {
    if (!fullSettings) {
      HostBridge::channelInfo(std::move(reply));
      return;
    }
    // Written with the trailing space that send leaves for an empty parameter, so both ways of
    // asking look the same in the record.
    sent.emplace_back("onChannelInfo ");
    reply(settings);
  }
  std::vector<std::string> sent;
  bool exitFlag = true;
  bool fullSettings = true;
  platform::ChannelSettings settings;
};

// World is built from the clock, the random source and the scene registry, so it must stay
// declared after them; it is then also destroyed before them.
class ChannelTest : public testing_support::GameTest {
 protected:
  ChannelTest() { AdShow::use(bridge); }

  template <typename T>
  T& panel(const std::string& name) {
    engine::World::BuildScope scope(world);
    engine::Object& object = world.create(name);
    // Switched off before the component is added, so an active panel later on can only be the work
    // of ShowPanel.
    object.setActive(false);
    return object.add<T>();
  }

  engine::SimulatedClock clock{1'700'000'000};
  engine::Random random{1};
  engine::SceneRegistry scenes;
  engine::World world{clock, random, scenes};
  ChannelBridge bridge;
};

// With exitFlag true the panel opens and sends ADShowNative 101, and the game leaves only through
// ExitGame. With false, ShowPanel itself sends ADShowQuit and the panel stays hidden.
TEST_F(ChannelTest, TheExitPanelShowsOnlyWhenTheChannelHasNoExitDialogOfItsOwn) {
  auto& exit = panel<ExitPanel>("ExitPanel");
  exit.ShowPanel();
  EXPECT_TRUE(exit.object().activeSelf());
  EXPECT_EQ(bridge.sent, (std::vector<std::string>{"onChannelInfo ", "ADShowNative 101"}));
  exit.HidePanel();
  exit.ExitGame();
  EXPECT_FALSE(exit.object().activeSelf());
  EXPECT_EQ(bridge.sent.back(), "ADShowQuit ");
  // ExitGame added the last entry, so the one before it is what hiding the panel sent.
  EXPECT_EQ(bridge.sent[bridge.sent.size() - 2], "ADShowNative 106");

  // Emptying the record lets the comparison below cover the second ShowPanel alone.
  bridge.sent.clear();
  bridge.exitFlag = false;  // the channel shows its own dialog
  exit.ShowPanel();
  EXPECT_FALSE(exit.object().activeSelf());
  EXPECT_EQ(bridge.sent, (std::vector<std::string>{"onChannelInfo ", "ADShowQuit "}));
}

// Unlike the exit panel, this one opens without asking for the channel's settings: no
// "onChannelInfo " stands in the expected list. The list is compared whole, so an extra or
// repeated command fails as well.
TEST_F(ChannelTest, TheLogoutPanelAndTheIconAd) {
  auto& logout = panel<LogoutPanel>("LogoutPanel");
  logout.ShowPanel();
  EXPECT_TRUE(logout.object().activeSelf());
  logout.LogoutGame();
  logout.HidePanel();
  EXPECT_FALSE(logout.object().activeSelf());
  {
    engine::World::BuildScope scope(world);
    world.create("Icon").add<AdShowNotBtnView>();
  }
  world.frame(0.02);
  EXPECT_EQ(bridge.sent, (std::vector<std::string>{"ADShowNative 101", "onLogout ",
                                                   "ADShowNative 106", "showIconNavtive 0_100"}));
}

// The view and the icon each ask for the settings themselves, which is why the record holds two
// requests after one frame.
TEST_F(ChannelTest, TheInfoPanelAndTheIconsFollowTheChannelsSettings) {
  bridge.settings.privacyPolicy = true;
  bridge.settings.logout = true;
  bridge.settings.serviceMail = true;
  bridge.settings.serviceMailAddress = "care@channel.example";
  AdShowView* view = nullptr;
  AdShowIcon* icon = nullptr;
  {
    engine::World::BuildScope scope(world);
    engine::Object& panel = world.create("ChannelInfo");
    view = &panel.add<AdShowView>();
    view->privacyPolicyButton = &world.create("Privacy", &panel);
    view->moreGamesButton = &world.create("MoreGames", &panel);
    view->logoutButton = &world.create("Logout", &panel);
    engine::Object& line = world.create("Mail", &panel);
    view->mailLine = &line;
    view->mailText = &line.add<engine::UiText>();
    // Starts hidden while the other two buttons start shown. The checks after the frame therefore
    // see a change in both directions: logout is switched on and more games is switched off.
    view->logoutButton->setActive(false);
    icon = &world.create("ChannelIcon").add<AdShowIcon>();
  }
  world.frame(0.02);
  EXPECT_TRUE(view->privacyPolicyButton->activeSelf());
  EXPECT_FALSE(view->moreGamesButton->activeSelf());
  EXPECT_TRUE(view->logoutButton->activeSelf());
  EXPECT_EQ(view->mailText->text, "Email:care@channel.example");
  EXPECT_FALSE(icon->object().activeSelf()) << "no ad icon on this channel";
  EXPECT_EQ(bridge.sent, (std::vector<std::string>{"onChannelInfo ", "onChannelInfo "}));

  // A host that answers only yes or no offers none of the panel's extras.
  bridge.fullSettings = false;
  bridge.sent.clear();
  // Calling start again applies the new answer to widgets that the first pass already set. Both
  // buttons checked below were on, so finding them off proves that they are actively hidden.
  // exitFlag is still true here, so a plain yes must not be read as permission for the extras.
  view->start();
  EXPECT_FALSE(view->privacyPolicyButton->activeSelf());
  EXPECT_FALSE(view->logoutButton->activeSelf());
  EXPECT_EQ(bridge.sent, std::vector<std::string>{"onChannelInfo "});
}

// The language is chosen and the manager connected before the scene loads, because the widgets are
// switched in response to the load.
TEST_F(ChannelTest, LanguageWidgetsShowTheRunsLanguageAfterEverySceneLoadHiddenOrNot) {
  LanguageManager::Awake("zh-Hant");
  LanguageManager::Connect(world);
  scenes.add("Menu", [](engine::Scene& scene) {
    engine::Object& title = scene.create("Title");
    title.add<engine::UiText>().text = "placeholder";
    auto& words = title.add<LanguageTextComponent>();
    words.ChineseText = "开始\\n游戏";
    words.EnglishText = "Start*game";
    // A Chinese text found in TextArr is replaced by the entry at the same place in TextArr2:
    // entry 0 matches, so "出发" is shown. The second entry matches nothing and has no partner.
    words.TextArr = {"开始\\n游戏", "no match"};
    words.TextArr2 = {"出发"};
    engine::Object& flag = scene.create("Flag");
    flag.setActive(false);
    flag.add<engine::UiImage>();
    auto& picture = flag.add<LanguageImageComponent>();
    picture.ChineseSprite = "flags/zh";
    picture.EnglishSprite = "flags/en";
    engine::Object& empty = scene.create("Empty");
    empty.add<engine::UiText>().text = "kept";
    empty.add<LanguageTextComponent>().EnglishText = "only English";
  });
  world.loadScene("Menu");
  world.settle();
  EXPECT_EQ(world.find("Title")->get<engine::UiText>()->text, "出发") << "substituted";
  EXPECT_EQ(world.find("Empty")->get<engine::UiText>()->text, "kept") << "no Chinese version";
  // The flag is inactive, so the search has to include hidden objects.
  const auto images = world.findComponents<LanguageImageComponent>(true);
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0]->object().get<engine::UiImage>()->spritePath, "flags/zh");

  // Begins a second run in the same process. "ja" is neither Chinese nor English and gets the
  // English text and picture, without the substitution made for Chinese.
  LanguageManager::resetStatics();
  LanguageManager::Awake("ja");
  LanguageManager::Connect(world);
  world.loadScene("Menu");
  world.settle();
  EXPECT_EQ(world.find("Title")->get<engine::UiText>()->text, "Start\ngame");
  EXPECT_EQ(world.findComponents<LanguageImageComponent>(true)[0]
                ->object()
                .get<engine::UiImage>()
                ->spritePath,
            "flags/en");
}

}  // namespace
}  // namespace game
