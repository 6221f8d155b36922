// Static solid colliders grouped into one compound object per area and layer.
//
// The simulation walks every collision object it has on every step, however still; a town of
// thousands of kerb, wall and building boxes would cost milliseconds a step. Grouped, it sees
// a few hundred, and each compound finds its touching parts through its own bounding tree.
#include <cmath>

#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/physics_world.h"
#include "engine/physics/bullet/shapes.h"
#include "engine/scene/object.h"

namespace engine::detail {

namespace {

constexpr float kCellSize = 64.0f;  // m, the side of one area

int cellIndex(float coordinate) {
  return static_cast<int>(std::floor(coordinate / kCellSize));
}

}  // namespace

Record& PhysicsWorld::cellFor(const glm::vec3& position, int layer) {
  auto key = std::make_tuple(cellIndex(position.x), cellIndex(position.z), layer);
  auto it = cells_.find(key);
  if (it != cells_.end()) {
    return *it->second;
  }
  auto record = std::make_unique<Record>();
  record->kind = RecordKind::Static;
  record->cell = true;
  record->layer = layer;
  record->compound = std::make_unique<btCompoundShape>(true);
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, record->compound.get());
  record->object = std::make_unique<btRigidBody>(info);
  Record& added = addRecord(std::move(record));
  cells_.emplace(key, &added);
  return added;
}

void PhysicsWorld::joinCell(Collider& collider) {
  const Object& object = collider.object();
  glm::vec3 scale = glm::abs(object.lossyScale());
  BuiltShape built = buildShape(collider.shape(), scale, true);
  if (!built.shape) {
    return;
  }
  Record& cell = cellFor(object.position(), object.layer());
  cell.compound->addChildShape(colliderPose(collider), built.shape.get());
  collider.record_ = &cell;
  collider.child_ = static_cast<int>(cell.colliders.size());
  cell.colliders.push_back(&collider);
  cell.shapes.push_back(std::move(built.shape));
  cell.partScales.push_back(scale);
  dynamics_->updateSingleAabb(cell.object.get());
}

void PhysicsWorld::leaveCell(Record& cell, Collider& collider) {
  auto child = static_cast<size_t>(collider.child_);
  // The compound moves its last part into the gap; the lists follow it.
  cell.compound->removeChildShapeByIndex(collider.child_);
  size_t last = cell.colliders.size() - 1;
  if (child != last) {
    cell.colliders[child] = cell.colliders[last];
    cell.shapes[child] = std::move(cell.shapes[last]);
    cell.partScales[child] = cell.partScales[last];
    cell.colliders[child]->child_ = collider.child_;
  }
  cell.colliders.pop_back();
  cell.shapes.pop_back();
  cell.partScales.pop_back();
  collider.record_ = nullptr;
  dynamics_->updateSingleAabb(cell.object.get());
}

}  // namespace engine::detail
