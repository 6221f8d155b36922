// What guides the car in a running level besides the spots themselves: the numbered checkpoints
// and their arrow, the checkpoint marker that turns to the camera, and the check volume that
// moves a spot for authorised vehicles.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "game/level/level_fixture.h"
#include "game/rules/authorized_vehicle_check.h"
#include "game/rules/checkpointer.h"
#include "game/vehicle/cars.h"

namespace game {
namespace {

constexpr float kFar = 500;  // m: a spot the drives never reach

class RouteGuides : public testing_support::LevelTest {
 protected:
  // A trigger volume across the road at `z`, named `name`, under `parent`.
  engine::Object& volumeAt(float z, const std::string& name, engine::Object* parent = nullptr) {
    engine::Object& volume = world->create(name, parent);
    volume.setPosition({0, 0, z});
    auto& body = volume.add<engine::RigidBody>();
    // Keeps the volume in place, so it only reports the car passing through.
    body.setKinematic(true);
    body.setUseGravity(false);
    auto& box = volume.add<engine::BoxCollider>();
    box.setSize({8, 3, 2});
    box.setTrigger(true);
    return volume;
  }

  static glm::vec3 aim(const engine::Object& arrow) { return arrow.forward(); }
};

// Follows one route from start to end, then back to an earlier volume, with a second route in
// between whose volume has no number.
TEST_F(RouteGuides, EachNumberedCheckpointPassedAimsTheArrowAtTheNextUntilTheLast) {
  loadLevel({{kFar, true, ""}});
  engine::Object& arrow = world->create(Checkpointer::kArrowName);
  arrow.setPosition({0, 0, -10});
  engine::Object& route = world->create("Route");
  auto& guide = route.add<Checkpointer>();
  // The names are the numbers: volumes 1, 2 and 3 stand at z 20, 40 and 60.
  for (int n = 1; n <= 3; ++n) {
    volumeAt(20.0f * static_cast<float>(n), std::to_string(n), &route).add<CheckpointCollision>();
  }
  run(1);
  // The container takes index 0, so volume n sits at index n and its number can be used directly.
  ASSERT_EQ(guide.cp.size(), 4u) << "the container, then its volumes";
  EXPECT_GT(glm::dot(aim(arrow), glm::normalize(glm::vec3(0, 0, 10))), 0.99f)
      << "before any checkpoint the arrow turns to the world's origin";

  driveTo(20, 10, false);
  run(1);
  EXPECT_EQ(guide.lookAtIndex, 2);
  EXPECT_EQ(guide.cpPosition, glm::vec3(0, 0, 40)) << "volume 1 passed: aim at volume 2";
  EXPECT_TRUE(arrow.activeSelf());
  // Goes through volumes 2 and 3 in one drive; 3 has no successor to aim at.
  driveTo(60, 10, false);
  run(0.5);
  EXPECT_FALSE(arrow.activeSelf()) << "past the last numbered volume the arrow is hidden";
  engine::Object& other = world->create("Other route");
  auto& unnamed = other.add<Checkpointer>();
  volumeAt(80, "not a number", &other).add<CheckpointCollision>();
  driveTo(85, 10, true);
  EXPECT_EQ(unnamed.lookAtIndex, 0) << "a volume whose name is no number reports nothing";
  EXPECT_FALSE(arrow.activeSelf());

  // Reports volume 1 as the last one passed, as driving through it would, so the aim returns to
  // volume 2 at z 40.
  guide.SetLast(1);
  EXPECT_TRUE(arrow.activeSelf()) << "an earlier volume again shows the arrow";
  EXPECT_EQ(guide.cpPosition, glm::vec3(0, 0, 40));
}

// The spot stands at z 30, and the camera is moved from its side to a place before it, so the
// marker has to keep turning and not just aim once.
TEST_F(RouteGuides, ACheckpointMarkerFacesTheCameraLevelWithTheSpot) {
  loadLevel({{30, true, ""}});
  auto* spot = manager().allParkings[0].get();
  engine::Object& marker = world->create("CheckPoint", &spot->object());
  spot->myCheckPoint = &marker;
  engine::Object& camera = world->create("Camera");
  camera.setTag("MainCamera");
  camera.setPosition({12, 6, 30});
  run(0.1);
  // The camera is 12 m to the side and 6 m up, yet the marker faces straight along +x: the height
  // difference is left out, so it stays upright.
  EXPECT_GT(glm::dot(marker.forward(), glm::vec3(1, 0, 0)), 0.999f);
  camera.setPosition({0, 3, 10});
  run(0.1);
  EXPECT_GT(glm::dot(marker.forward(), glm::vec3(0, 0, -1)), 0.999f);
}

TEST_F(RouteGuides, OnlyAnAuthorisedVehicleMovesTheSpotItsCheckGuards) {
  // Both cases run the same drive in a freshly loaded level, so the car's authorisation is the
  // only thing that differs.
  for (bool authorised : {false, true}) {
    loadLevel({{kFar, false, ""}});
    manager().myCar->object().add<Cars>().isAutorizedVehicle = authorised;
    engine::Object& spot = world->create("Alternative");
    // Starts well away from the position the check holds, so a move cannot be mistaken for staying
    // put.
    spot.setPosition({0, 0, 80});
    auto& check = volumeAt(20, "AuthorizedCheck").add<AuthorizedVehicle_Check>();
    check.parkingSpot = &spot;
    check.parkingSpotPosition = {6, 0, 40};
    check.parkingSpotRotation = {0, 90, 0};
    run(0.1);
    // Carries the car through the check volume at z 20 and stops beyond it.
    driveTo(25, 10, true);
    run(0.1);
    const glm::vec3 expected = authorised ? glm::vec3(6, 0, 40) : glm::vec3(0, 0, 80);
    EXPECT_LT(glm::distance(spot.position(), expected), 1e-4f) << "authorised " << authorised;
    // The turn is checked along with the place, since the check sets both.
    EXPECT_NEAR(spot.eulerAngles().y, authorised ? 90.0f : 0.0f, 1e-3f);
  }
}

}  // namespace
}  // namespace game
