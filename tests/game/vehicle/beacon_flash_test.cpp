// A light bar's two sides take turns and are never lit together; each side flashes in its turn.
#include <gtest/gtest.h>

#include "game/vehicle/beacon_flash.h"

namespace game {
namespace {

TEST(BeaconFlash, SidesTakeTurnsInDoubleFlashes) {
  int litFirst = 0;
  int litSecond = 0;
  const double step = 0.01;
  for (double t = 0; t < BeaconFlash::kCycle * 3; t += step) {
    bool first = BeaconFlash::litAt(t, false);
    bool second = BeaconFlash::litAt(t, true);
    EXPECT_FALSE(first && second) << t;
    litFirst += first ? 1 : 0;
    litSecond += second ? 1 : 0;
  }
  EXPECT_GT(litFirst, 0);
  EXPECT_NEAR(litFirst, litSecond, 2);
  // Within its half a side goes dark between two flashes.
  EXPECT_TRUE(BeaconFlash::litAt(0.01, false));
  EXPECT_FALSE(BeaconFlash::litAt(BeaconFlash::kLit + 0.01, false));
  EXPECT_TRUE(BeaconFlash::litAt(BeaconFlash::kFlash + 0.01, false));
  EXPECT_TRUE(BeaconFlash::litAt(BeaconFlash::kCycle / 2 + 0.01, true));
}

}  // namespace
}  // namespace game
