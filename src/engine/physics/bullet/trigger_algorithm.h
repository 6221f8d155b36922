#pragma once
// What the trigger tests share. A pair belongs to them when either side is a trigger; its
// algorithm keeps one manifold of its own holding at most one point, found afresh each step, and
// is never swept. A pair of two solids goes on to the general test for its shapes.
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <btBulletCollisionCommon.h>

#include <new>
#include <tuple>

namespace engine::detail {

bool isTrigger(const btCollisionObjectWrapper* wrapper);

class TriggerAlgorithm : public btActivatingCollisionAlgorithm {
 public:
  TriggerAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                   const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1)
      : btActivatingCollisionAlgorithm(info, body0, body1) {}
  ~TriggerAlgorithm() override;

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;  // triggers are not swept
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override;

 protected:
  // Hands this pair's manifold, emptied, to `result`.
  void useFreshManifold(const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1, btManifoldResult* result);

 private:
  btPersistentManifold* manifold_ = nullptr;
};

// Makes an `Algorithm` from the pair and `extra` for a pair with a trigger, and leaves any other
// pair to `general`.
template <class Algorithm, class... Extra>
class TriggerOrGeneral : public btCollisionAlgorithmCreateFunc {
 public:
  explicit TriggerOrGeneral(btCollisionAlgorithmCreateFunc* general, Extra... extra)
      : general_(general), extra_(extra...) {}

  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                 const btCollisionObjectWrapper* body0,
                                                 const btCollisionObjectWrapper* body1) override {
    if (!isTrigger(body0) && !isTrigger(body1)) {
      return general_->CreateCollisionAlgorithm(info, body0, body1);
    }
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(Algorithm));
    return std::apply(
        [&](Extra... more) { return new (memory) Algorithm(info, body0, body1, more...); }, extra_);
  }

 private:
  btCollisionAlgorithmCreateFunc* general_;
  std::tuple<Extra...> extra_;
};

}  // namespace engine::detail
