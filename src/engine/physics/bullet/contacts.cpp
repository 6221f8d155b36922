#include "engine/physics/bullet/contacts.h"

#include <algorithm>
#include <functional>

#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/physics_world.h"
#include "engine/physics/collision.h"
#include "engine/scene/object.h"

namespace engine::detail {

namespace {

// Solid contacts closer than this count as touching; the solver keeps resting contacts within
// a few millimetres of each other (m).
constexpr float kTouchDistance = 0.01f;

bool live(const Object& object) {
  return !object.destroyed() && object.activeInHierarchy();
}

// Calls `hook` (the call of `hookBit`) on every component of a live object that may use it. The
// list is copied: a call may add or destroy components, or the object itself.
void sendTo(Object& object, const Ref<Collider>& other, unsigned hookBit,
            const std::function<void(Component&)>& hook) {
  if (!live(object)) {
    return;
  }
  std::vector<Ref<Component>> receivers;
  for (const auto& component : object.components()) {
    if (component->mayUse(hookBit)) {
      receivers.emplace_back(component.get());
    }
  }
  for (const auto& receiver : receivers) {
    if (!other) {
      return;
    }
    if (Component* component = receiver.get()) {
      hook(*component);
    }
  }
}

bool listens(const Object* object, unsigned hookBit) {
  if (object == nullptr) {
    return false;
  }
  const auto& components = object->components();
  return std::any_of(components.begin(), components.end(),
                     [hookBit](const auto& component) { return component->mayUse(hookBit); });
}

// The objects that hear about a contact of `self`: its own, and its body's when different.
void sendToSide(Collider& self, const Ref<Collider>& other, unsigned hookBit,
                const std::function<void(Component&)>& hook) {
  // Many pairs touch step after step with no one listening on one side (the street under a
  // trigger, a star's zone): that side is passed over before anything is set up for it.
  const RigidBody* attached = self.attachedRigidbody();
  if (!listens(&self.object(), hookBit) &&
      !listens(attached != nullptr ? &attached->object() : nullptr, hookBit)) {
    return;
  }
  Ref<Collider> selfRef(&self);
  Ref<RigidBody> body(self.attachedRigidbody());
  Ref<Object> bodyObject(body ? &body->object() : nullptr);
  Ref<Object> own(&self.object());
  if (Object* object = own.get()) {
    sendTo(*object, other, hookBit, hook);
  }
  if (bodyObject && bodyObject.get() != own.get() && selfRef) {
    sendTo(*bodyObject, other, hookBit, hook);
  }
}

}  // namespace

std::size_t ContactTracker::KeyHash::operator()(const Key& key) const {
  return std::hash<const void*>()(key.a) * 31 + std::hash<const void*>()(key.b);
}

ContactTracker::Key ContactTracker::keyOf(const Collider* a, const Collider* b) {
  return a < b ? Key{a, b} : Key{b, a};
}

std::vector<ContactTracker::Touch> ContactTracker::gather(btDispatcher& dispatcher) const {
  std::vector<Touch> touches;
  std::unordered_map<Key, std::size_t, KeyHash> seen;
  int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    const Record* recordA = recordOf(manifold->getBody0());
    const Record* recordB = recordOf(manifold->getBody1());
    if (recordA == nullptr || recordB == nullptr) {
      continue;
    }
    bool trigger = recordA->trigger || recordB->trigger;
    float reach = trigger ? 0.0f : kTouchDistance;
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      if (point.getDistance() > reach) {
        continue;
      }
      Collider* a = recordA->colliderAt(point.m_index0);
      Collider* b = recordB->colliderAt(point.m_index1);
      if (a == nullptr || b == nullptr || a->object().destroyed() || b->object().destroyed()) {
        continue;
      }
      auto [it, fresh] = seen.try_emplace(keyOf(a, b), touches.size());
      if (fresh) {
        Touch touch;
        touch.a = a;
        touch.b = b;
        touch.trigger = trigger;
        touch.velocityA = recordA->reportVelocity();
        touch.velocityB = recordB->reportVelocity();
        touches.push_back(touch);
      }
      Touch& touch = touches[it->second];
      // Bullet's normal points from body 1 to body 0; keep it from b towards a.
      float sign = touch.a.get() == a ? 1.0f : -1.0f;
      glm::vec3 middle = (toGlm(point.getPositionWorldOnA()) + toGlm(point.getPositionWorldOnB()));
      touch.point += middle * 0.5f;
      touch.normal += sign * toGlm(point.m_normalWorldOnB);
      touch.impulse += point.getAppliedImpulse();
      ++touch.points;
    }
  }
  for (Touch& touch : touches) {
    touch.point /= static_cast<float>(touch.points);
    float length = glm::length(touch.normal);
    touch.normal = length > 0 ? touch.normal / length : glm::vec3(0, 1, 0);
  }
  return touches;
}

void ContactTracker::update(btDispatcher& dispatcher) {
  std::vector<Touch> touches = gather(dispatcher);
  std::vector<Event> events;
  std::vector<bool> kept(pairs_.size(), false);
  bool entered = false;
  for (Touch& touch : touches) {
    Key key = keyOf(touch.a.get(), touch.b.get());
    auto it = index_.find(key);
    if (it == index_.end()) {
      events.push_back({Phase::Enter, touch});
      entered = true;
      continue;
    }
    kept[it->second] = true;
    // Keep the pair's first orientation so a pair's calls always come a-side first.
    if (pairs_[it->second].a.get() != touch.a.get()) {
      std::swap(touch.a, touch.b);
      std::swap(touch.velocityA, touch.velocityB);
      touch.normal = -touch.normal;
    }
    pairs_[it->second] = touch;
    events.push_back({Phase::Stay, touch});
  }
  // Mostly the same pairs touch as last step, and the list and its index stand as they are.
  if (!entered && std::find(kept.begin(), kept.end(), false) == kept.end()) {
    dispatch(events);
    return;
  }
  std::vector<Touch> next;
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    if (kept[i]) {
      next.push_back(pairs_[i]);
    } else {
      events.push_back({Phase::Exit, pairs_[i]});
    }
  }
  for (const Event& event : events) {
    if (event.phase == Phase::Enter) {
      next.push_back(event.touch);
    }
  }
  pairs_ = std::move(next);
  index_.clear();
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    index_[keyOf(pairs_[i].a.get(), pairs_[i].b.get())] = i;
  }
  dispatch(events);
}

void ContactTracker::remove(const Collider& collider) {
  std::vector<Event> events;
  std::vector<Touch> next;
  for (const Touch& touch : pairs_) {
    if (touch.a.get() == &collider || touch.b.get() == &collider) {
      events.push_back({Phase::Exit, touch});
    } else {
      next.push_back(touch);
    }
  }
  if (events.empty()) {
    return;
  }
  pairs_ = std::move(next);
  index_.clear();
  for (std::size_t i = 0; i < pairs_.size(); ++i) {
    index_[keyOf(pairs_[i].a.get(), pairs_[i].b.get())] = i;
  }
  dispatch(events);
}

void ContactTracker::clear() {
  pairs_.clear();
  index_.clear();
}

bool ContactTracker::stillTouching(const Touch& touch) const {
  return index_.contains(keyOf(touch.a.get(), touch.b.get()));
}

void ContactTracker::dispatch(const std::vector<Event>& events) {
  for (const Event& event : events) {
    if (!event.touch.a || !event.touch.b) {
      continue;  // a collider destroyed by an earlier call
    }
    // A call may have ended this pair already (a collider disabled), with its own exit.
    if (event.phase != Phase::Exit && !stillTouching(event.touch)) {
      continue;
    }
    deliver(event);
  }
}

void ContactTracker::deliver(const Event& event) {
  const Touch& touch = event.touch;
  auto side = [&](const Ref<Collider>& self, const Ref<Collider>& other, const glm::vec3& normal,
                  const glm::vec3& selfVelocity, const glm::vec3& otherVelocity) {
    Collider* receiver = self.get();
    Collider* about = other.get();
    if (receiver == nullptr || about == nullptr) {
      return;
    }
    if (touch.trigger) {
      const unsigned bit = event.phase == Phase::Enter  ? Component::kTriggerEnterHook
                           : event.phase == Phase::Stay ? Component::kTriggerStayHook
                                                        : Component::kTriggerExitHook;
      sendToSide(*receiver, other, bit, [&](Component& component) {
        Collider& them = *other;
        switch (event.phase) {
          case Phase::Enter:
            component.onTriggerEnter(them);
            break;
          case Phase::Stay:
            component.onTriggerStay(them);
            break;
          case Phase::Exit:
            component.onTriggerExit(them);
            break;
        }
      });
      return;
    }
    Collision collision;
    collision.collider = about;
    collision.rigidBody = about->attachedRigidbody();
    collision.object = &about->object();
    collision.relativeVelocity = otherVelocity - selfVelocity;
    collision.point = touch.point;
    collision.normal = normal;
    collision.impulse = touch.impulse;
    const unsigned bit = event.phase == Phase::Enter  ? Component::kCollisionEnterHook
                         : event.phase == Phase::Stay ? Component::kCollisionStayHook
                                                      : Component::kCollisionExitHook;
    sendToSide(*receiver, other, bit, [&](Component& component) {
      switch (event.phase) {
        case Phase::Enter:
          component.onCollisionEnter(collision);
          break;
        case Phase::Stay:
          component.onCollisionStay(collision);
          break;
        case Phase::Exit:
          component.onCollisionExit(collision);
          break;
      }
    });
  };
  side(touch.a, touch.b, touch.normal, touch.velocityA, touch.velocityB);
  if (event.phase != Phase::Exit && !stillTouching(touch)) {
    return;  // the first side's calls ended the pair; the other side heard its exit
  }
  side(touch.b, touch.a, -touch.normal, touch.velocityB, touch.velocityA);
}

}  // namespace engine::detail
