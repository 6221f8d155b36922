// A car that has left the road comes back onto it at a crawl: from the open ground beside a
// street, over the pavement's outer edge, the pavement, the grass verge and down the kerb onto
// the asphalt, through the real wheels, bodies and road surface builder.
#include <gtest/gtest.h>

#include <string>

#include "game/map/surface_sink.h"
#include "game/vehicle/vehicle_fixture.h"

namespace game::testing_support {
namespace {

constexpr float kGroundDrop = 0.08f;  // m: the open ground beside a road lies this far below it
constexpr float kKerbLine = 10.0f;    // m north of the car's start: the road's edge
constexpr float kRoadWidth = 8.0f;    // m of asphalt north of the kerb line
constexpr float kHalfLength = 40.0f;  // m of street either side of the car's path
constexpr float kCrawlMph = 3.0f;     // the pedal comes up above this
constexpr double kTimeLimit = 40.0;   // s: about three times what the crawl needs
constexpr double kSettle = 5.0;       // s: past the gearbox's start-up lock

class KerbClimb : public VehicleTest, public ::testing::WithParamInterface<std::string> {
 protected:
  KerbClimb() {
    // The fixture's flat ground is the open ground; the street stands kGroundDrop above it.
    // A street edge as the town builds one: kerb 0.2 m, verge 1 m, pavement 2.5 m, the chain
    // running east with the road on its left, so the bands lie south of it, towards the car.
    map::SurfaceSink sink(100.0f);
    map::kerbedEdge(sink,
                    {{-kHalfLength, kGroundDrop, kKerbLine}, {kHalfLength, kGroundDrop, kKerbLine}},
                    {0.2f, 1.0f, 2.5f});
    const glm::vec3 road[4] = {{-kHalfLength, kGroundDrop, kKerbLine},
                               {kHalfLength, kGroundDrop, kKerbLine},
                               {kHalfLength, kGroundDrop, kKerbLine + kRoadWidth},
                               {-kHalfLength, kGroundDrop, kKerbLine + kRoadWidth}};
    sink.groundQuad(map::SurfaceKind::Asphalt, road, 4.0f);
    for (const map::SurfaceMesh& mesh : sink.take()) {
      engine::Object& piece = world.create("street edge");
      piece.setTag("street");
      piece.add<engine::MeshCollider>().setMesh(mesh.positions, mesh.indices);
    }
  }
};

TEST_P(KerbClimb, CrawlsFromTheGrassOverThePavementAndTheKerbOntoTheRoad) {
  spawn(GetParam());
  run(kSettle);
  ASSERT_LT(position().z + 3, kKerbLine - 6.0f) << "the car starts on the open ground";
  float fastest = 0;
  run(kTimeLimit, [&] {
    pedals(mph() < kCrawlMph ? kForwardPedal : 0, 0);
    fastest = std::max(fastest, mph());
    return position().z < kKerbLine + kRoadWidth / 2;
  });
  // The car's middle is well out on the asphalt, and it sits level there.
  EXPECT_GT(position().z, kKerbLine + kRoadWidth / 2) << GetParam() << " stuck at the edge";
  EXPECT_LT(fastest, 2 * kCrawlMph) << GetParam() << " went faster than a crawl";
  EXPECT_GT(car->object().up().y, 0.98f) << GetParam();
}

// The nose longest over the lowest body, the longest overhang, a low sports car, the smallest
// wheels, a tall off-roader and the default car.
INSTANTIATE_TEST_SUITE_P(Cars, KerbClimb,
                         ::testing::Values("Gilded_Swan", "Coach_Liner", "Lamborghini_PoliceCar",
                                           "Zippy_3", "Stiltwalker_4x4", "Ford_Mustang"));

}  // namespace
}  // namespace game::testing_support
