// Ray casts, sphere casts and overlap tests.
#include <algorithm>

#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/physics_world.h"
#include "engine/scene/object.h"

namespace engine::detail {

namespace {

// Rays are cut to this length: an endless ray would lose all precision in single floats (m).
constexpr float kLongestRay = 10000.0f;

// Whole objects a query may skip before any shape test.
bool acceptsRecord(const Record& record, const QueryFilter& filter) {
  // A record is wholly trigger or wholly solid, so this settles it before any shape is tested.
  if (record.trigger && !filter.hitTriggers) {
    return false;
  }
  if (filter.ignoreBody != nullptr && record.body == filter.ignoreBody) {
    return false;
  }
  // With one collider its layer decides for the whole record. A compound passes here and is judged
  // child by child in acceptedCollider, once the hit child is known.
  if (record.colliders.size() == 1 && record.colliders.front() != nullptr) {
    return (filter.layers & layerBit(record.colliders.front()->object().layer())) != 0;
  }
  return true;
}

// The collider a hit belongs to, when the filter lets it through.
Collider* acceptedCollider(const Record* record, int child, const QueryFilter& filter) {
  if (record == nullptr) {
    return nullptr;
  }
  // Null when the child's collider has left the compound or the index is out of range; such a hit
  // is dropped.
  Collider* collider = record->colliderAt(child);
  if (collider == nullptr || (filter.layers & layerBit(collider->object().layer())) == 0) {
    return nullptr;
  }
  if (collider->isTrigger() && !filter.hitTriggers) {
    return nullptr;
  }
  return collider;
}

// On a lone triangle mesh the same field holds a real triangle number, such as 512, which must not
// be read as a child; without a compound the answer is therefore 0.
int hitChild(const Record& record, const btCollisionWorld::LocalShapeInfo* info) {
  // For a compound, the ray test reports the child as the "triangle index".
  return record.compound && info != nullptr ? info->m_triangleIndex : 0;
}

// A hit's normal in world space; the callbacks report it in the hit object's space unless told.
btVector3 worldNormal(const btCollisionObject* object, const btVector3& normal,
                      bool normalInWorldSpace) {
  return normalInWorldSpace ? normal : object->getWorldTransform().getBasis() * normal;
}

// Replaces Bullet's own group and mask test in the collectors below. The layer matrix plays no
// part in queries; only the filter's layers count.
bool proxyAccepted(btBroadphaseProxy* proxy, const QueryFilter& filter) {
  const Record* record = recordOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
  return record != nullptr && acceptsRecord(*record, filter);
}

RaycastHit makeHit(Collider& collider, const glm::vec3& point, const glm::vec3& normal,
                   float distance) {
  RaycastHit hit;
  hit.point = point;
  float length = glm::length(normal);
  // A zero normal cannot be normalized, so it is reported as straight up.
  hit.normal = length > 0 ? normal / length : glm::vec3(0, 1, 0);
  hit.distance = distance;
  hit.collider = &collider;
  hit.rigidBody = collider.attachedRigidbody();
  hit.object = &collider.object();
  return hit;
}

// Gathers ray hits as fractions of the way from from_ to to_. In nearest mode each accepted hit
// shortens the ray; in all mode the ray keeps its full length.
class RayCollector : public btCollisionWorld::RayResultCallback {
 public:
  RayCollector(const QueryFilter& filter, bool all, const glm::vec3& from, const glm::vec3& to)
      : filter_(filter), all_(all), from_(from), to_(to), length_(glm::distance(from, to)) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return proxyAccepted(proxy, filter_);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                           bool normalInWorldSpace) override {
    const Record* record = recordOf(result.m_collisionObject);
    if (record == nullptr) {
      // Returning the unchanged fraction leaves the ray as long as it was, so a rejected object
      // does not hide what lies behind it.
      return m_closestHitFraction;
    }
    Collider* collider =
        acceptedCollider(record, hitChild(*record, result.m_localShapeInfo), filter_);
    if (collider == nullptr) {
      return m_closestHitFraction;
    }
    btVector3 normal =
        worldNormal(result.m_collisionObject, result.m_hitNormalLocal, normalInWorldSpace);
    float fraction = result.m_hitFraction;
    glm::vec3 point = glm::mix(from_, to_, fraction);
    // On a ray of 20 m, a fraction of 0.25 is a hit 5 m from the origin.
    hits_.push_back(makeHit(*collider, point, toGlm(normal), fraction * length_));
    m_collisionObject = result.m_collisionObject;
    if (!all_) {
      m_closestHitFraction = fraction;  // later candidates must be nearer
    }
    return m_closestHitFraction;
  }

  // Bullet reports hits in the order it visits objects, so they are sorted here. Nearest mode may
  // have gathered several ever closer hits, and only the first is kept. The list is moved out, so
  // call this once.
  std::vector<RaycastHit> take() {
    std::sort(hits_.begin(), hits_.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    if (!all_ && hits_.size() > 1) {
      hits_.resize(1);
    }
    return std::move(hits_);
  }

 private:
  QueryFilter filter_;
  bool all_;
  glm::vec3 from_;
  glm::vec3 to_;
  float length_;
  std::vector<RaycastHit> hits_;
};

// Keeps a single hit. Each accepted one lowers m_closestHitFraction, so a later one replaces it
// only by being no farther away.
class SweepCollector : public btCollisionWorld::ConvexResultCallback {
 public:
  SweepCollector(const QueryFilter& filter, float length) : filter_(filter), length_(length) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return proxyAccepted(proxy, filter_);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                           bool normalInWorldSpace) override {
    const Record* record = recordOf(result.m_hitCollisionObject);
    if (record == nullptr || result.m_hitFraction <= 0) {
      return m_closestHitFraction;  // nothing of ours, or the sphere started inside it
    }
    Collider* collider =
        acceptedCollider(record, hitChild(*record, result.m_localShapeInfo), filter_);
    if (collider == nullptr) {
      return m_closestHitFraction;
    }
    btVector3 normal =
        worldNormal(result.m_hitCollisionObject, result.m_hitNormalLocal, normalInWorldSpace);
    float fraction = result.m_hitFraction;
    // For sweeps Bullet gives this point in world space despite its name. The distance is how far
    // the sphere's centre travelled: a sphere of radius 0.5 sent straight at a wall 10 m away
    // reports about 9.5.
    hit_ = makeHit(*collider, toGlm(result.m_hitPointLocal), toGlm(normal), fraction * length_);
    m_closestHitFraction = fraction;
    return fraction;
  }

  const std::optional<RaycastHit>& hit() const { return hit_; }

 private:
  QueryFilter filter_;
  float length_;
  std::optional<RaycastHit> hit_;
};

// Collects each collider the probe touches once, in the order found. It holds a reference to the
// probe, which must outlive it.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCollector(const QueryFilter& filter, const btCollisionObject& probe)
      : filter_(filter), probe_(probe) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return proxyAccepted(proxy, filter_);
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int,
                           int, const btCollisionObjectWrapper* wrapper1, int, int) override {
    // Bullet may pass the probe on either side, so the other one is picked by comparing objects.
    const btCollisionObjectWrapper* other =
        wrapper0->getCollisionObject() == &probe_ ? wrapper1 : wrapper0;
    // A positive distance is a gap between the shapes; exactly zero still counts as touching.
    if (point.getDistance() > 0) {
      return 0;
    }
    Collider* collider =
        acceptedCollider(recordOf(other->getCollisionObject()), childIndex(other), filter_);
    // One collider can yield several contact points, and a compound several children, hence the
    // search before adding.
    if (collider != nullptr && std::find(found_.begin(), found_.end(), collider) == found_.end()) {
      found_.push_back(collider);
    }
    return 0;
  }

  std::vector<Collider*> take() { return std::move(found_); }

 private:
  QueryFilter filter_;
  const btCollisionObject& probe_;
  std::vector<Collider*> found_;
};

// A zero direction cannot be normalized. NaN fails both comparisons too, so it is turned away as
// well.
bool castable(const glm::vec3& direction, float maxDistance) {
  return maxDistance > 0 && glm::dot(direction, direction) > 0;
}

}  // namespace

std::vector<RaycastHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance, const QueryFilter& filter,
                                              bool all) {
  if (!castable(direction, maxDistance)) {
    return {};
  }
  // Builds pending changes first, so a collider enabled or moved earlier in the same step is found
  // where it is now.
  flush();
  // The direction may have any length: (0, 0, 5) with a maxDistance of 3 ends 3 m away. An
  // infinite distance is cut to kLongestRay.
  glm::vec3 to = origin + glm::normalize(direction) * std::min(maxDistance, kLongestRay);
  RayCollector collector(filter, all, origin, to);
  dynamics_->rayTest(toBt(origin), toBt(to), collector);
  return collector.take();
}

std::optional<RaycastHit> PhysicsWorld::sphereCast(const glm::vec3& origin, float radius,
                                                   const glm::vec3& direction, float maxDistance,
                                                   const QueryFilter& filter) {
  if (!castable(direction, maxDistance) || radius <= 0) {
    return std::nullopt;
  }
  flush();
  // The collector needs the cut length, not maxDistance, because fractions are measured along the
  // sweep really made.
  float length = std::min(maxDistance, kLongestRay);
  glm::vec3 to = origin + glm::normalize(direction) * length;
  btSphereShape sphere(radius);
  SweepCollector collector(filter, length);
  // Both ends share the identity rotation, so the sphere only slides and does not turn.
  btTransform from = toBt(origin, glm::quat(1, 0, 0, 0));
  btTransform end = toBt(to, glm::quat(1, 0, 0, 0));
  dynamics_->convexSweepTest(&sphere, from, end, collector, 0);
  return collector.hit();
}

std::vector<Collider*> PhysicsWorld::overlap(btCollisionShape& shape, const btTransform& pose,
                                             const QueryFilter& filter) {
  flush();
  // The probe is never added to the world and has no record; contactTest takes it directly. The
  // caller keeps ownership of the shape.
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(pose);
  OverlapCollector collector(filter, probe);
  dynamics_->contactTest(&probe, collector);
  return collector.take();
}

}  // namespace engine::detail
