/*
 * Keeps the object tree and works out world state from it on demand. Only local transforms and
 * each object's own active flag are stored; world pose and live state come from walking the parent
 * links, so there is no cache to refresh after a change. Changing the flag or the parent compares
 * live state before and after, and reports a difference to the World.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {

Object::Object(World& world, Scene* scene, std::string name)
    : world_(&world), scene_(scene), name_(std::move(name)) {}

Object::~Object() = default;

bool Object::activeInHierarchy() const {
  for (const Object* at = this; at != nullptr; at = at->parent_) {
    if (!at->active_) {
      return false;
    }
  }
  return true;
}

void Object::setActive(bool active) {
  if (active_ == active || destroyed_) {
    return;
  }
  // Must be read before the flag flips, since propagateActive compares it with the state
  // afterwards.
  bool wasLive = activeInHierarchy();
  active_ = active;
  propagateActive(wasLive);
}

// Tells the world about this object, then its children, when live state differs from `wasLive`.
// Children whose own flag is off are skipped with all below them: they were not live before and
// are not now. If the parent's own parent is inactive, nothing is reported, as the object was not
// live either way.
void Object::propagateActive(bool wasLive) {
  bool live = activeInHierarchy();
  if (live == wasLive) {
    return;
  }
  world_->activeChanged(*this, live);
  for (Object* child : children_) {
    if (child->active_) {
      child->propagateActive(wasLive);
    }
  }
}

void Object::setParent(Object* parent, bool keepWorldPose) {
  if (parent == parent_ || parent == this) {
    return;
  }
  // Pose and live state are taken while the old parent is still linked, because all three are
  // computed through it. Only position and rotation are restored later; local scale stays, so
  // world scale may change with the new parent.
  glm::vec3 worldPosition = position();
  glm::quat worldRotation = rotation();
  bool wasLive = activeInHierarchy();
  if (parent_ != nullptr) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_ != nullptr) {
    parent_->children_.push_back(this);
  }
  if (keepWorldPose) {
    setPosition(worldPosition);
    setRotation(worldRotation);
  }
  propagateActive(wasLive);
}

// Walks one name per level, taking the first child that matches and is not destroyed. For "a/b" it
// finds "a", then looks for "b" under it; a missing part ends the walk with null. An empty path
// gives this object itself.
Object* Object::findChild(std::string_view path) const {
  const Object* at = this;
  while (!path.empty() && at != nullptr) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    for (const Object* child : at->children_) {
      if (!child->destroyed_ && child->name_ == part) {
        next = child;
        break;
      }
    }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Object*>(at);
}

Object* Object::root() {
  Object* at = this;
  while (at->parent_ != nullptr) {
    at = at->parent_;
  }
  return at;
}

glm::mat4 Object::worldMatrix() const {
  glm::mat4 m = local_.matrix();
  for (const Object* at = parent_; at != nullptr; at = at->parent_) {
    // Each parent multiplies on the left, so a point passes through the nearest transform first
    // and the root's last.
    m = at->local_.matrix() * m;
  }
  return m;
}

glm::vec3 Object::position() const {
  if (parent_ == nullptr) {
    return local_.position;
  }
  return glm::vec3(parent_->worldMatrix() * glm::vec4(local_.position, 1.0f));
}

void Object::setPosition(const glm::vec3& position) {
  if (parent_ == nullptr) {
    local_.position = position;
    return;
  }
  local_.position = glm::vec3(glm::inverse(parent_->worldMatrix()) * glm::vec4(position, 1.0f));
}

// Combines the quaternions rather than reading the world matrix, so scale in the parents cannot
// distort the result.
glm::quat Object::rotation() const {
  glm::quat q = local_.rotation;
  for (const Object* at = parent_; at != nullptr; at = at->parent_) {
    q = at->local_.rotation * q;
  }
  return canonical(q);
}

void Object::setRotation(const glm::quat& rotation) {
  glm::quat parentRotation = parent_ == nullptr ? glm::quat(1, 0, 0, 0) : parent_->rotation();
  local_.rotation = canonical(glm::inverse(parentRotation) * rotation);
}

// Multiplies the scales axis by axis and ignores rotation, so it is exact only when rotations do
// not mix unevenly scaled axes. Under a parent scaled (2, 1, 1), a child turned 90 degrees about z
// still reports 2 on x, though its x axis lies along the parent's unstretched y.
glm::vec3 Object::lossyScale() const {
  glm::vec3 s = local_.scale;
  for (const Object* at = parent_; at != nullptr; at = at->parent_) {
    s *= at->local_.scale;
  }
  return s;
}

glm::vec3 Object::transformPoint(const glm::vec3& point) const {
  return glm::vec3(worldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Object::inverseTransformPoint(const glm::vec3& point) const {
  return glm::vec3(glm::inverse(worldMatrix()) * glm::vec4(point, 1.0f));
}

glm::vec3 Object::transformDirection(const glm::vec3& direction) const {
  return rotation() * direction;
}

glm::vec3 Object::inverseTransformDirection(const glm::vec3& direction) const {
  return glm::inverse(rotation()) * direction;
}

void Object::lookAt(const glm::vec3& target, const glm::vec3& up) {
  setRotation(lookRotation(target - position(), up));
}

void Object::setPreviousPose(const LocalTransform& previous) {
  previous_ = previous;
  interpolated_ = true;
}

glm::mat4 Object::drawMatrix(float alpha) const {
  glm::mat4 m(1.0f);
  for (const Object* at = this; at != nullptr; at = at->parent_) {
    glm::mat4 local = at->local_.matrix();
    if (at->interpolated_) {
      // Only position and rotation are blended; scale is the current one. With x going from 2 to
      // 4, an alpha of 0.25 draws at 2.5. Parents are blended too, so a child follows a moving
      // body smoothly.
      LocalTransform blended = at->local_;
      blended.position = glm::mix(at->previous_.position, at->local_.position, alpha);
      blended.rotation = glm::slerp(at->previous_.rotation, at->local_.rotation, alpha);
      local = blended.matrix();
    }
    m = local * m;
  }
  return m;
}

Component& Object::attach(std::unique_ptr<Component> component) {
  // The owner is set and the component stored before the world hears of it, so world() and get()
  // already work by then.
  component->object_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  world_->attached(ref);
  return ref;
}

bool Object::sendMessage(std::string_view action, std::string_view argument) {
  bool handled = false;
  // Index loop: a handler may add components to this object.
  for (size_t i = 0; i < components_.size(); ++i) {
    // The call stands left of ||, so later components still get the message after one has handled
    // it.
    handled = components_[i]->call(action, argument) || handled;
  }
  return handled;
}

// Lists parents before their children, depth first. A destroyed object hides its whole subtree,
// even when inactive ones are wanted.
void Object::collectActive(bool includeInactive, std::vector<const Object*>& out) const {
  if (destroyed_ || (!includeInactive && !activeInHierarchy())) {
    return;
  }
  out.push_back(this);
  for (const Object* child : children_) {
    child->collectActive(includeInactive, out);
  }
}

void Object::collectTree(std::vector<Object*>& out) {
  out.push_back(this);
  for (Object* child : children_) {
    child->collectTree(out);
  }
}

}  // namespace engine
