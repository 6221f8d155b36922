/*
 * Supplies what trigger tests share whatever the shapes: recognising a trigger by its record, and
 * lending the pair a manifold, taken from the dispatcher on first use and released with the
 * algorithm.
 */
#include "engine/physics/bullet/trigger_algorithm.h"

#include "engine/physics/bullet/physics_world.h"

namespace engine::detail {

bool isTrigger(const btCollisionObjectWrapper* wrapper) {
  const Record* record = recordOf(wrapper->getCollisionObject());
  return record != nullptr && record->trigger;
}

TriggerAlgorithm::~TriggerAlgorithm() {
  if (manifold_ != nullptr) {
    m_dispatcher->releaseManifold(manifold_);
  }
}

void TriggerAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
  if (manifold_ != nullptr) {
    manifolds.push_back(manifold_);
  }
}

void TriggerAlgorithm::useFreshManifold(const btCollisionObjectWrapper* body0,
                                        const btCollisionObjectWrapper* body1,
                                        btManifoldResult* result) {
  if (manifold_ == nullptr) {
    manifold_ =
        m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
  }
  result->setPersistentManifold(manifold_);
  // Emptied on each call, or an old contact would remain when the test finds none.
  manifold_->clearManifold();
}

}  // namespace engine::detail
