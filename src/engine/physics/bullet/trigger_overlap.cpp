#include "engine/physics/bullet/trigger_overlap.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

#include "engine/physics/bullet/physics_world.h"
#include "engine/physics/bullet/trigger_algorithm.h"
#include "engine/physics/bullet/trigger_convex.h"

namespace engine::detail {

namespace {

// Walks the triangles under a convex shape, in the mesh's own frame, until one overlaps it.
class FirstOverlap : public btTriangleCallback {
 public:
  FirstOverlap(const btConvexShape& convex, const btTransform& convexInMesh)
      : convex_(convex), pose_(convexInMesh) {}

  void processTriangle(btVector3* corners, int, int) override {
    if (!found) {
      test(corners);
    }
  }

  // Tests one triangle; remembers it when it overlaps.
  void test(const btVector3* corners) {
    btTriangleShape triangle(corners[0], corners[1], corners[2]);
    triangle.setMargin(0);
    btGjkEpaSolver2::sResults result;
    const btVector3 guess = pose_.getOrigin() - corners[0];
    // Distance leaves out the margins: shapes nearer than the convex's margin touch.
    const bool apart = btGjkEpaSolver2::Distance(&convex_, pose_, &triangle,
                                                 btTransform::getIdentity(), guess, result);
    if (apart && result.distance > convex_.getMargin()) {
      return;
    }
    if (!apart && result.status != btGjkEpaSolver2::sResults::Penetrating) {
      return;  // the search failed: not counted as touching
    }
    found = true;
    std::copy(corners, corners + 3, this->corners);
    normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
    normal = normal.length2() > SIMD_EPSILON ? normal.normalized() : btVector3(0, 1, 0);
    if (normal.dot(pose_.getOrigin() - corners[0]) < 0) {
      normal = -normal;  // towards the convex shape
    }
    point = apart ? result.witnesses[1] : (corners[0] + corners[1] + corners[2]) / 3;
    depth = apart ? result.distance - convex_.getMargin() : -convex_.getMargin();
  }

  bool found = false;
  btVector3 corners[3];       // of the triangle found, mesh frame
  btVector3 point{0, 0, 0};   // on the mesh, mesh frame
  btVector3 normal{0, 1, 0};  // from the mesh towards the convex shape, mesh frame
  btScalar depth = 0;         // m, zero or less

 private:
  const btConvexShape& convex_;
  btTransform pose_;
};

class TriggerMeshAlgorithm : public TriggerAlgorithm {
 public:
  TriggerMeshAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                       const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                       bool meshFirst)
      : TriggerAlgorithm(info, body0, body1), meshFirst_(meshFirst) {}

  void processCollision(const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1, const btDispatcherInfo&,
                        btManifoldResult* result) override {
    const btCollisionObjectWrapper* convexSide = meshFirst_ ? body1 : body0;
    const btCollisionObjectWrapper* meshSide = meshFirst_ ? body0 : body1;
    useFreshManifold(body0, body1, result);
    const auto& convex = *static_cast<const btConvexShape*>(convexSide->getCollisionShape());
    const auto& mesh = *static_cast<const btConcaveShape*>(meshSide->getCollisionShape());
    const btTransform& meshPose = meshSide->getWorldTransform();
    const btTransform convexInMesh = meshPose.inverse() * convexSide->getWorldTransform();
    btVector3 low;
    btVector3 high;
    convex.getAabb(convexInMesh, low, high);
    FirstOverlap search(convex, convexInMesh);
    // A trigger that touched a triangle last step mostly still touches it: try that one before
    // walking the mesh's tree.
    if (hasLast_) {
      search.test(last_);
    }
    if (!search.found) {
      mesh.processAllTriangles(&search, low, high);
    }
    hasLast_ = search.found;
    if (!search.found) {
      return;
    }
    std::copy(search.corners, search.corners + 3, last_);
    const btVector3 normal = meshPose.getBasis() * search.normal;
    const btVector3 onMesh = meshPose * search.point;
    if (meshFirst_) {
      // Reported on body 1, the convex side, with the normal pointing at body 0.
      result->addContactPoint(-normal, onMesh - normal * search.depth, search.depth);
    } else {
      result->addContactPoint(normal, onMesh, search.depth);
    }
  }

 private:
  bool meshFirst_;
  bool hasLast_ = false;
  btVector3 last_[3];  // the triangle touched last step, mesh frame
};

}  // namespace

std::vector<std::unique_ptr<btCollisionAlgorithmCreateFunc>> registerTriggerOverlap(
    btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration) {
  std::vector<std::unique_ptr<btCollisionAlgorithmCreateFunc>> made;
  constexpr int kMesh = TRIANGLE_MESH_SHAPE_PROXYTYPE;
  for (int shape = 0; shape < CONCAVE_SHAPES_START_HERE; ++shape) {
    if (!btBroadphaseProxy::isConvex(shape)) {
      continue;
    }
    made.push_back(std::make_unique<TriggerOrGeneral<TriggerMeshAlgorithm, bool>>(
        configuration.getCollisionAlgorithmCreateFunc(shape, kMesh), false));
    dispatcher.registerCollisionCreateFunc(shape, kMesh, made.back().get());
    made.push_back(std::make_unique<TriggerOrGeneral<TriggerMeshAlgorithm, bool>>(
        configuration.getCollisionAlgorithmCreateFunc(kMesh, shape), true));
    dispatcher.registerCollisionCreateFunc(kMesh, shape, made.back().get());
    for (int other = 0; other < CONCAVE_SHAPES_START_HERE; ++other) {
      if (btBroadphaseProxy::isConvex(other)) {
        made.push_back(
            makeTriggerConvexTest(configuration.getCollisionAlgorithmCreateFunc(shape, other)));
        dispatcher.registerCollisionCreateFunc(shape, other, made.back().get());
      }
    }
  }
  return made;
}

}  // namespace engine::detail
