#pragma once
// Which colliders touch, step to step, and the enter / stay / exit calls that follow.
// Internal to physics.
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/ref.h"

class btDispatcher;

namespace engine {
class Collider;
}

namespace engine::detail {

class ContactTracker {
 public:
  // Reads the touching pairs left by the last step and makes the calls.
  void update(btDispatcher& dispatcher);
  // A collider leaves the simulation: its pairs end now, with exit calls.
  void remove(const Collider& collider);
  void clear();

 private:
  enum class Phase { Enter, Stay, Exit };
  struct Key {
    const Collider* a;
    const Collider* b;
    bool operator==(const Key& other) const { return a == other.a && b == other.b; }
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  // One touching pair, as seen from `a`: the normal points from b towards a.
  struct Touch {
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger = false;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float impulse = 0;
    glm::vec3 velocityA{0.0f};
    glm::vec3 velocityB{0.0f};
    int points = 0;
  };
  struct Event {
    Phase phase;
    Touch touch;
  };

  static Key keyOf(const Collider* a, const Collider* b);
  std::vector<Touch> gather(btDispatcher& dispatcher) const;
  void dispatch(const std::vector<Event>& events);
  void deliver(const Event& event);
  bool stillTouching(const Touch& touch) const;

  std::vector<Touch> pairs_;  // in the order they began, so calls come in a repeatable order
  std::unordered_map<Key, std::size_t, KeyHash> index_;
};

}  // namespace engine::detail
