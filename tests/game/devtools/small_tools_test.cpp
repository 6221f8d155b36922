// The small developer tools: the ideal-time formula, the four-finger colour cycler, the
// win-screen read-out and the colour-picker demo's spelling of a colour.
#include <gtest/gtest.h>

#include "game/devtools/cal_time.h"
#include "game/devtools/color_changer.h"
#include "game/devtools/demo1.h"
#include "game/devtools/interim_tester.h"

namespace game::devtools {
namespace {

// Passing 1 instead of 3 as the last argument divides the result by 1.7, so 0.5 becomes about
// 0.294. When the first two arguments are equal, as in 120 and 120, the result is zero.
TEST(Caltime, IdealTimeWeighsTheBestTimeByTheDamage) {
  EXPECT_DOUBLE_EQ(Caltime::idealTime(30, 120, 3), 0.5);
  EXPECT_DOUBLE_EQ(Caltime::idealTime(30, 120, 1), 0.5 / 1.7);
  EXPECT_DOUBLE_EQ(Caltime::idealTime(120, 120, 3), 0.0);
}

TEST(ColorChanger, EachFourFingerGestureGivesTheNextColourOnce) {
  ColorChanger changer;
  changer.myColors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  changer.myMaterial = std::make_shared<engine::Material>();
  std::vector<glm::vec4> seen;
  // Four gestures run over three colours, so the last one has to wrap round to the first. The
  // colour is read from the shared material after each gesture, which proves that the step wrote
  // it there and did not merely return true.
  for (int gesture = 0; gesture < 4; ++gesture) {
    EXPECT_FALSE(changer.step(3)) << "three fingers are no gesture";
    EXPECT_TRUE(changer.step(4));
    EXPECT_FALSE(changer.step(5)) << "holding the fingers down changes nothing more";
    seen.push_back(changer.myMaterial->color);
    // All fingers are lifted before the next pass, so every gesture starts from none down.
    changer.step(0);
  }
  const std::vector<glm::vec4> cycle = {changer.myColors[0], changer.myColors[1],
                                        changer.myColors[2], changer.myColors[0]};
  EXPECT_EQ(seen, cycle);
}

DynamicCarProperties offerCar(int price, bool byCoin = true, bool unlocked = false,
                              bool downloadable = false) {
  DynamicCarProperties car;
  car.CoinValue = price;
  car.UnlockByCoin = byCoin;
  car.IsCarUnlocked = unlocked;
  car.IsAssetBundle = downloadable;
  return car;
}

TEST(InterimTester, TheOfferAsksTheHighestAffordableLockedPriceNotYetOffered) {
  const CarList cars = {
      offerCar(3000),
      offerCar(9000, true, false, true),  // downloadable: neither offered nor counted
      offerCar(6000),                     // flag 1
      offerCar(8000),                     // flag 2, already offered
      offerCar(7000, true, true),         // owned
      offerCar(7500, false),              // not sold for coins
      offerCar(20000),                    // beyond the balance
  };
  // The flags are indexed by cars that are not downloadable, so seven cars need only six flags.
  // The 9000 car is skipped: 3000 has flag 0, 6000 flag 1 and 8000 flag 2.
  const std::vector<bool> offered = {false, false, true, false, false, false};
  EXPECT_EQ(InterimTester::HighestCarUnlockPrice(cars, offered, 10000), 6000);
  // The balance is one coin short of 6000, so the choice falls back to 3000.
  EXPECT_EQ(InterimTester::HighestCarUnlockPrice(cars, offered, 5999), 3000);
  EXPECT_EQ(InterimTester::HighestCarUnlockPrice(cars, offered, 2000), 0) << "nothing affordable";
  // An empty flag list counts as nothing offered yet, so the 8000 car is back in the running.
  EXPECT_EQ(InterimTester::HighestCarUnlockPrice(cars, {}, 10000), 8000) << "no flags stored";
  EXPECT_EQ(InterimTester::InfoText(2, 6000), "Garage Car No: 3\n HighestUnlockPrice: 6000");
}

TEST(Demo1, SpellsTheColourInChannelsOf255) {
  EXPECT_EQ(Demo1::ChannelText({1, 0.5f, 0, 1}), "R 255\nG 127.5\nB 0");
}

}  // namespace
}  // namespace game::devtools
