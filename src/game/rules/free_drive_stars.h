#pragma once
// Free drive's stars: a spawner that rides with the player's car and drops a star on one of the
// star zones around it every few seconds, the star that falls until it floats above the ground,
// its pick-up that pays a random number of coins, and the coin read-out that shows them.
#include <array>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Animator;
class Object;
class UiText;
}  // namespace engine

namespace game {

// On an object whose parent follows the car; its trigger volume collects the zones tagged "Star".
class StarSpawner : public engine::Component {
 public:
  static constexpr const char* kZoneTag = "Star";
  static constexpr int kMaxStars = 3;
  static constexpr double kShortestInterval = 1.0;  // s: a server's 0 must not spin the spawner

  engine::Ref<engine::Object> target;  // the player's car
  std::vector<engine::Ref<engine::Object>> stars;
  float range = 0.3f;  // m of horizontal scatter around a zone
  std::array<engine::Ref<engine::Object>, kMaxStars> spawnedStars;
  engine::Ref<engine::Object> lastStarSpawner;
  // Makes a star at a point; the scene supplies it.
  std::function<engine::Object*(const glm::vec3& at)> starToSpawn;

  void start() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void SpawnRandomStar();
  // The seconds between spawns, as the remote settings give them, at least the shortest.
  static double respawnInterval();
};

// The falling star body; its visible star is the child `myStar`.
class StarObj : public engine::Component {
 public:
  float starSpawnHeightFromGround = 1.0f;  // m
  int moveSpeed = 1;                       // m/s downward
  engine::Ref<engine::Object> myStar;

  void awake() override;
  void fixedUpdate() override;
  void DestroyThisStar();
};

// The trigger on a child of the star body.
class StarPickup : public engine::Component {
 public:
  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  // The coins of one star: a whole number in [start, end), the start when the range is empty.
  static int drawCoins(engine::World& world);

 private:
  bool taken_ = false;
};

// The "+12 coins" read-out of free drive.
class FreeDriveCoin : public engine::Component {
 public:
  static inline FreeDriveCoin* instance = nullptr;
  static constexpr double kShowSeconds = 2.0;
  engine::Ref<engine::Object> myText;        // carries a UiText
  engine::Ref<engine::Animator> myAnimator;  // optional: the coin's own animation

  void awake() override;
  void onDestroy() override;
  void PlayCoinAnimation();
};

}  // namespace game
