// The end screen as a player meets it: the cached promotions show in turn, a tap opens the
// shown one's link, a link that is not http or https opens nothing, and without this run's fetch
// there is no picture to tap.
#include "game/screens/menu_fixture.h"
#include "game/services/cross_promotion.h"
#include "game/state/prefs.h"
#include "platform/address_opener.h"
#include "platform/private_files.h"
#include "platform/temp_dir.h"
#include "test_pictures.h"

namespace game {
namespace {

class EndScreenPromoTest : public testing_support::MenuTest {
 protected:
  EndScreenPromoTest() : files(dir.path() / "files") {
    platformServices().files = &files;
    platformServices().opener = &opener;
    const char* links[] = {"https://games.example/parking", "file:///etc/passwd"};
    for (int i = 0; i < 2; ++i) {
      files.writeAtomically(ZelVimocaching::FileName(i), testing_support::WidePng());
      Prefs::store().setString("vimo_click_url" + std::to_string(i), links[i]);
    }
    Prefs::store().setInt("vimoCount", 2);
  }

  kbtest::TempDir dir;
  platform::PrivateFiles files;
  platform::AddressOpener opener{platform::AddressOpener::Mode::RecordOnly};
};

TEST_F(EndScreenPromoTest, PromotionsShowInTurnAndOnlyWebLinksOpen) {
  ZelVimocaching::vimoLoaded = true;
  open("GameOver");
  ASSERT_TRUE(tap("OpenVimo"));
  EXPECT_EQ(opener.opened(), std::vector<std::string>{"https://games.example/parking"});

  open("GameOver");  // the next end screen shows the second promotion
  ASSERT_TRUE(tappable("OpenVimo"));
  ASSERT_TRUE(tap("OpenVimo"));
  EXPECT_EQ(opener.opened().size(), 1u) << "a file address is never opened";
  EXPECT_EQ(Prefs::store().getInt("currentvimocount"), 2);
}

TEST_F(EndScreenPromoTest, WithoutThisRunsFetchThereIsNothingToTap) {
  ZelVimocaching::vimoLoaded = false;
  open("GameOver");
  EXPECT_FALSE(tappable("OpenVimo"));
  EXPECT_TRUE(tappable("FeedbackButton"));
}

}  // namespace
}  // namespace game
