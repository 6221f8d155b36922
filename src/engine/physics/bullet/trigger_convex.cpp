#include "engine/physics/bullet/trigger_convex.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <cmath>

#include "engine/physics/bullet/physics_world.h"
#include "engine/physics/bullet/trigger_algorithm.h"

namespace engine::detail {

namespace {

// Where two touching shapes meet, as the contact list wants it: a point on b, the normal from b
// towards a, and the depth (zero or less).
struct Meeting {
  btVector3 pointOnB;
  btVector3 normal;
  btScalar depth;
};

// Two boxes overlap unless one of the 15 axes of their faces and edges separates them.
bool boxesOverlap(const btBoxShape& a, const btTransform& poseA, const btBoxShape& b,
                  const btTransform& poseB) {
  const btVector3 halfA = a.getHalfExtentsWithMargin();
  const btVector3 halfB = b.getHalfExtentsWithMargin();
  const btMatrix3x3& axesA = poseA.getBasis();
  const btMatrix3x3& axesB = poseB.getBasis();
  const btVector3 between = poseB.getOrigin() - poseA.getOrigin();
  // Axes in the columns; edge axes of nearly parallel edges are near zero and separate nothing.
  auto separates = [&](const btVector3& axis) {
    btScalar reachA = 0;
    btScalar reachB = 0;
    for (int i = 0; i < 3; ++i) {
      reachA += halfA[i] * std::abs(axis.dot(axesA.getColumn(i)));
      reachB += halfB[i] * std::abs(axis.dot(axesB.getColumn(i)));
    }
    return std::abs(axis.dot(between)) > reachA + reachB;
  };
  for (int i = 0; i < 3; ++i) {
    if (separates(axesA.getColumn(i)) || separates(axesB.getColumn(i))) {
      return false;
    }
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (separates(axesA.getColumn(i).cross(axesB.getColumn(j)))) {
        return false;
      }
    }
  }
  return true;
}

// The distance search runs on the shapes without their margins, which is much cheaper than a
// penetration search and is all a trigger needs: nearer than the two margins is touching, and
// cores that overlap are deep inside each other.
bool meet(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
          const btTransform& poseB, Meeting& meeting) {
  const btVector3 guess = poseA.getOrigin() - poseB.getOrigin();
  if (a.getShapeType() == BOX_SHAPE_PROXYTYPE && b.getShapeType() == BOX_SHAPE_PROXYTYPE) {
    // Boxes are the most common pair, and mostly one holds the other: no search at all.
    if (!boxesOverlap(static_cast<const btBoxShape&>(a), poseA, static_cast<const btBoxShape&>(b),
                      poseB)) {
      return false;
    }
    meeting.normal = guess.length2() > SIMD_EPSILON ? guess.normalized() : btVector3(0, 1, 0);
    meeting.pointOnB = (poseA.getOrigin() + poseB.getOrigin()) / 2;
    meeting.depth = 0;
    return true;
  }
  btGjkEpaSolver2::sResults result;
  const btScalar margins = a.getMargin() + b.getMargin();
  if (btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, guess, result)) {
    if (result.distance > margins) {
      return false;
    }
    const btVector3 apart = result.witnesses[0] - result.witnesses[1];
    meeting.normal = apart.length2() > SIMD_EPSILON ? apart.normalized() : btVector3(0, 1, 0);
    meeting.pointOnB = result.witnesses[1] + meeting.normal * b.getMargin();
    meeting.depth = result.distance - margins;
    return true;
  }
  if (result.status != btGjkEpaSolver2::sResults::Penetrating) {
    return false;  // the search failed: not counted as touching
  }
  meeting.normal = guess.length2() > SIMD_EPSILON ? guess.normalized() : btVector3(0, 1, 0);
  meeting.pointOnB = (poseA.getOrigin() + poseB.getOrigin()) / 2;
  meeting.depth = -margins;
  return true;
}

class TriggerConvexAlgorithm : public TriggerAlgorithm {
 public:
  using TriggerAlgorithm::TriggerAlgorithm;

  void processCollision(const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1, const btDispatcherInfo&,
                        btManifoldResult* result) override {
    useFreshManifold(body0, body1, result);
    const auto& a = *static_cast<const btConvexShape*>(body0->getCollisionShape());
    const auto& b = *static_cast<const btConvexShape*>(body1->getCollisionShape());
    Meeting meeting{};
    if (meet(a, body0->getWorldTransform(), b, body1->getWorldTransform(), meeting)) {
      result->addContactPoint(meeting.normal, meeting.pointOnB, meeting.depth);
    }
  }
};

}  // namespace

std::unique_ptr<btCollisionAlgorithmCreateFunc> makeTriggerConvexTest(
    btCollisionAlgorithmCreateFunc* general) {
  return std::make_unique<TriggerOrGeneral<TriggerConvexAlgorithm>>(general);
}

}  // namespace engine::detail
