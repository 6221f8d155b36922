#pragma once
// Triggers against triangle meshes (the town's streets and ground). A trigger only needs to know
// whether it touches the mesh, but the general convex-against-mesh test finds every contact with
// every triangle under it, and a trigger that stands in the road (a walker's nearness box, a
// spawn volume) sinks into the mesh, so each of those is a penetration search. The test here
// stops at the first triangle the trigger overlaps and reports that one point; solid pairs keep
// the general test.
#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

namespace engine::detail {

// Registers the trigger tests on `dispatcher` for every convex shape type against triangle
// meshes and against other convex shapes (trigger_convex.h); other pairs of those types go on to
// `configuration`'s own tests. The returned functions must outlive the dispatcher's use of them.
std::vector<std::unique_ptr<btCollisionAlgorithmCreateFunc>> registerTriggerOverlap(
    btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration);

}  // namespace engine::detail
