// Add-ons seen from the cars that follow: a spare wheel on the tailgate shows its rim.
#include "scenes/models/car_extras.h"

#include <gtest/gtest.h>

#include "game/vehicle/car_model.h"

namespace scenes::models {
namespace {

TEST(CarExtras, ASpareWheelShowsItsRimToTheCarBehind) {
  for (const char* name : {"Trailhound_X4", "Gaz_Tiger", "Hummer_H3_PoliceCar"}) {
    SCOPED_TRACE(name);
    const game::CarModel model = game::loadCarModel(KB_ASSET_DIR, name);
    const ExtraMeshes extras = buildExtras(model);
    ASSERT_TRUE(extras.tyre && extras.rim);
    ASSERT_FALSE(extras.rim->positions.empty());
    // The car's back is towards -z: the rim must stand out behind the tyre, not inside it.
    EXPECT_LT(extras.rim->bounds.min.z, extras.tyre->bounds.min.z);
  }
}

}  // namespace
}  // namespace scenes::models
