// The level props: the chase camera ducks while obstacles stand in its way and comes back once
// the last one has gone, weather keeps above the car, the parking board stays upright, parked
// cars need their container, and streaming volumes add each scene once.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "scenes/props/camera_helpers.h"
#include "scenes/props/streaming.h"
#include "scenes/props/weather_particles.h"
#include "scenes/props/world_props.h"

namespace scenes::props {
namespace {

// No physics system is added here, so the tests call the trigger handlers directly instead of
// moving bodies into each other.
class PropWorld : public testing::Test {
 protected:
  PropWorld() : world_(clock_, random_, registry_) {}
  // Time goes in whole frames of a sixtieth of a second, so a length that is no multiple is
  // rounded up: run(0.01) still plays one frame.
  void run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      world_.frame(1.0 / 60);
    }
  }
  // Each call makes a new object, even for a tag used before. Two calls with the same tag
  // therefore stand for two separate obstacles or cars.
  engine::Collider& tagged(const char* tag) {
    engine::Object& object = world_.create(std::string("Other ") + tag);
    object.setTag(tag);
    return object.add<engine::BoxCollider>();
  }

  engine::SimulatedClock clock_{0};
  engine::Random random_{1};
  engine::SceneRegistry registry_;
  // Declared last because it is built from the three members above: they exist before it and
  // outlive it. Scenes may still be added to registry_ later, as the tests below do.
  engine::World world_;
};

TEST_F(PropWorld, CameraDucksWhileAnyObstacleRemainsAndReturnsAfterTheLast) {
  auto& rig = world_.create("Main Camera").add<game::CarCameras>();
  // A type the rig's own chase table leaves alone, so the ducked framing is the one drawn.
  rig.curVehicleType = game::CarCameras::VehicleTypes::OTHER;
  auto& duck = world_.create("Duck").add<CameraDuck>();
  // The rig needs time to reach the normal framing, otherwise the later changes would be measured
  // from its starting values.
  run(1.0);
  EXPECT_NEAR(rig.distance, duck.normDistance, 0.2f) << "settled to the normal framing";
  EXPECT_NEAR(rig.height, duck.normHeight, 0.1f);

  engine::Collider& wall = tagged("Obstacle");
  engine::Collider& shed = tagged("Obstacle");
  duck.onTriggerEnter(wall);
  duck.onTriggerEnter(shed);  // within the hold: counted, no new duck
  EXPECT_EQ(duck.obstructors, 2);
  // No frame has run since the triggers, so the distance must switch at once. The height is
  // checked only after a second of frames, with some slack, as it may take time to arrive.
  EXPECT_FLOAT_EQ(rig.distance, duck.duckDistance);
  run(1.0);
  EXPECT_NEAR(rig.height, duck.duckHeight, 0.5f);

  // Leaving takes one off the count, two to one here, and the duck must hold until it reaches
  // zero.
  duck.onTriggerExit(wall);
  run(1.0);
  EXPECT_FLOAT_EQ(rig.distance, duck.duckDistance) << "one obstacle still in the way";
  duck.onTriggerExit(shed);
  // Again read before any frame runs: the last exit itself restores the distance, while height and
  // pitch get a second to follow.
  EXPECT_FLOAT_EQ(rig.distance, duck.normDistance);
  run(1.0);
  EXPECT_NEAR(rig.height, duck.normHeight, 0.5f);
  EXPECT_NEAR(rig.pitchAngle, duck.normPitch, 0.5f);

  duck.onTriggerEnter(tagged("Street"));
  EXPECT_EQ(duck.obstructors, 0) << "only obstacles count";
}

TEST_F(PropWorld, SnowStaysFiveAboveTheCarAndRainAtItsWheels) {
  engine::Object& car = world_.create("Car");
  auto& snow = world_.create("Snow").add<WeatherParticles>();
  snow.myParticleType = WeatherParticles::particlesTypes::snow;
  // Rain sets no particle type, so this also pins rain's offset as what a fresh component uses.
  auto& rain = world_.create("Rain").add<WeatherParticles>();
  // Both components run for some frames with no target, so they have to cope with a null one.
  run(0.1);
  snow.target = &car;
  rain.target = &car;
  // The second place is over 400 units from the first. With only a few frames to get there and an
  // exact comparison, the weather must jump with the car and not glide after it.
  for (const glm::vec3 at : {glm::vec3{0, 0, 0}, glm::vec3{420, 12, -80}, glm::vec3{-3, -1, 9}}) {
    car.setPosition(at);
    run(0.05);
    EXPECT_EQ(snow.object().position(), at + glm::vec3(0, 5, 0));
    EXPECT_EQ(rain.object().position(), at + glm::vec3(0, -0.4f, 0));
  }
}

TEST_F(PropWorld, ParkingBoardStaysUprightAndHidesItsTextWhileTheCarIsInside) {
  engine::Object& viewer = world_.create("Viewer");
  viewer.add<engine::Camera>();
  engine::Object& board = world_.create("Park Here");
  board.add<engine::BoxCollider>().setTrigger(true);
  board.add<TowardsCam>();
  engine::Object& text = world_.create("Text", &board);
  // The eyes are high above, below and near level with the board. Each has a horizontal part,
  // since an eye straight overhead would leave no direction to normalize below.
  for (const glm::vec3 eye : {glm::vec3{0, 30, -5}, glm::vec3{8, -6, 3}, glm::vec3{-2, 2, 10}}) {
    viewer.setPosition(eye);
    run(0.1);
    const glm::vec3 up = board.up();
    EXPECT_NEAR(up.y, 1.0f, 1e-3f) << "tilted toward a camera at height " << eye.y;
    // The board stands at the origin, so the eye's own position gives the direction. Its height is
    // dropped: (0, 30, -5) becomes (0, 0, -1), and a dot product of 0.99 allows about 8 degrees
    // off.
    const glm::vec3 flat = glm::normalize(glm::vec3(eye.x, 0, eye.z));
    EXPECT_GT(glm::dot(board.forward(), flat), 0.99f) << "does not face the camera";
  }
  // The test sets no centre itself, so this value has to come from TowardsCam.
  EXPECT_EQ(board.get<engine::BoxCollider>()->center(), glm::vec3(0, 0.6f, 0.4f));
  // The car that enters and the one that leaves are different colliders, so the text must follow
  // the tag and not a remembered object.
  board.get<TowardsCam>()->onTriggerEnter(tagged("Car"));
  EXPECT_FALSE(text.activeSelf());
  board.get<TowardsCam>()->onTriggerExit(tagged("Car"));
  EXPECT_TRUE(text.activeSelf());
}

TEST_F(PropWorld, AnimatedTextureScrollsItsOwnCopyOfTheMaterial) {
  auto shared = std::make_shared<engine::Material>();
  engine::Object& belt = world_.create("Belt");
  belt.add<engine::MeshRenderer>(nullptr, shared);
  auto& scroll = belt.add<AnimatedTextures>();
  // Only the vertical speed is set. The horizontal one keeps its default, which the check below
  // pins at one texture width a second: 0.5 after half a second.
  scroll.uvAnimationSpeedY = -0.5f;
  run(0.5);
  // The material is read through the renderer, not through shared, because the component swaps in
  // its own copy.
  const glm::vec2 offset = belt.get<engine::MeshRenderer>()->parts.front().material->uvOffset;
  EXPECT_NEAR(offset.x, 0.5f, 0.02f);
  EXPECT_NEAR(offset.y, -0.25f, 0.01f);
  // After 1.5 seconds in all, the plain sum would be 1.5. The offset wraps, so 0.5 is expected
  // again.
  run(1.0);  // past a whole texture width the same picture shows again
  EXPECT_NEAR(belt.get<engine::MeshRenderer>()->parts.front().material->uvOffset.x, 0.5f, 0.03f);
  EXPECT_EQ(shared->uvOffset, glm::vec2(0)) << "the other users of the material scroll too";
}

// The first half runs with no container in the world, the second loads a scene that has one. The
// order matters, because the container stays reachable through its static instance.
TEST_F(PropWorld, RandomParkedCarNeedsTheContainerAndThenReplacesThePlaceholder) {
  engine::Object& spot = world_.create("Parked");
  engine::Object& placeholder = world_.create("Placeholder", &spot);
  auto& generate = spot.add<GenerateRandomCars>();
  generate.myCar = &placeholder;
  run(0.1);
  EXPECT_EQ(generate.myCar.get(), &placeholder) << "no container: the placeholder stays";

  registry_.add("Parked", [](engine::Scene& scene) {
    engine::Object& holder = scene.create("Parked Cars");
    auto& container = holder.add<ParkedCarsContainer>();
    for (const char* name : {"Van", "Coupe"}) {
      // The name is captured by value, as the builder is called long after the loop variable has
      // gone.
      container.allCars.push_back(
          [name](engine::Scene& s, engine::Object& parent) -> engine::Object& {
            return s.create(name, &parent);
          });
    }
    engine::Object& place = scene.create("Spot");
    place.setPosition({4, 0, 7});
    // The placeholder is a child of the spot, so its path is Spot/Placeholder, which the test
    // later expects to be gone.
    place.add<GenerateRandomCars>().myCar = &scene.create("Placeholder", &place);
  });
  world_.loadScene("Parked");
  run(0.1);
  ASSERT_NE(ParkedCarsContainer::instance, nullptr);
  engine::Object* place = world_.find("Spot");
  ASSERT_NE(place, nullptr);
  // myCar pointed at the placeholder when the scene was built. It must now point at the new car,
  // which stands where the spot does.
  const auto* made = place->get<GenerateRandomCars>()->myCar.get();
  ASSERT_NE(made, nullptr);
  // The choice is random, so either name will do.
  EXPECT_TRUE(made->name() == "Van" || made->name() == "Coupe");
  EXPECT_EQ(made->position(), glm::vec3(4, 0, 7));
  EXPECT_EQ(world_.find("Spot/Placeholder"), nullptr);
  world_.loadScene("Parked");  // a second container gives way to the first
  run(0.1);
  EXPECT_EQ(world_.findComponents<ParkedCarsContainer>().size(), 1u);
}

TEST_F(PropWorld, StreamingVolumeAddsTheCityOnceAndGateWithoutNamesShowsNoOverlay) {
  int cityBuilds = 0;
  // The counter is captured by reference, so it records each build of the city, even one that a
  // check for a loaded scene would not reveal.
  registry_.add(kCityScene, [&cityBuilds](engine::Scene& scene) {
    ++cityBuilds;
    scene.create("City");
  });
  registry_.add(kTunnelScene, [](engine::Scene& scene) { scene.create("TB_Tunnel_Part"); });
  // The loader scene is registered so that it could be loaded. Its absence at the end is then the
  // gate's doing and not that of an unknown name.
  registry_.add(kLoaderScene, [](engine::Scene& scene) { scene.create("Loader"); });
  auto& volume = world_.create("Volume").add<SeamlessLevelManager>();
  volume.createCity = true;
  run(0.1);
  EXPECT_TRUE(world_.isSceneLoaded(kTunnelScene)) << "the tunnel part comes with the volume";
  volume.onTriggerEnter(tagged("Street"));
  run(0.1);
  EXPECT_EQ(cityBuilds, 0) << "only the player's car counts";
  volume.onTriggerEnter(tagged("Car"));
  run(0.1);
  // The frames run in between let the first load finish, so this entry meets a city that is
  // already there.
  volume.onTriggerEnter(tagged("Car"));
  run(0.1);
  EXPECT_EQ(cityBuilds, 1);

  auto& gate = world_.create("Gate").add<CityGate>();
  run(0.1);
  gate.onTriggerEnter(tagged("Car"));
  // Two seconds leave room for an overlay that comes up late, not just in the frame after the
  // trigger.
  run(2.0);
  EXPECT_FALSE(world_.isSceneLoaded(kLoaderScene));
}

}  // namespace
}  // namespace scenes::props
