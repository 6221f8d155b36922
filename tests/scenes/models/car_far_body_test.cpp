// A car's far model: a few dozen triangles that fill the same box as its full body, so the
// switch between them a block away changes the detail and not the car's size or heading.
#include "scenes/models/car_far_body.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/bounds.h"
#include "game/vehicle/car_model.h"
#include "scenes/models/car_body.h"

namespace scenes::models {
namespace {

constexpr std::size_t kMostTriangles = 80;
constexpr float kSlack = 0.15f;  // metres the far box may differ from the full body's

TEST(CarFarBody, FillsTheBodysBoxInFewTriangles) {
  for (const char* name : {"Avenue_S", "Corsa_Elite", "Dart_Hot_Hatch", "Belvedere_Coupe"}) {
    SCOPED_TRACE(name);
    const game::CarModel model = game::loadCarModel(KB_ASSET_DIR, name);
    const BodyMeshes full = buildBody(model);
    const FarBodyMeshes far = buildFarBody(model);
    ASSERT_TRUE(far.paint && far.glass);
    EXPECT_LE(far.paint->triangleCount() + far.glass->triangleCount(), kMostTriangles);
    engine::Bounds near = full.paint->bounds;
    if (full.glass) {
      near.add(full.glass->bounds);
    }
    engine::Bounds box = far.paint->bounds;
    box.add(far.glass->bounds);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(box.min[axis], near.min[axis], kSlack) << "axis " << axis;
      EXPECT_NEAR(box.max[axis], near.max[axis], kSlack) << "axis " << axis;
    }
  }
}

}  // namespace
}  // namespace scenes::models
