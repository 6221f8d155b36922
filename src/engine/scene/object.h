#pragma once
// A scene object: a name, a tag, a transform with a parent, and components.
//
// Objects are owned by their scene (or by the persistent set once kept across loads). They are
// reached from outside through Ref, which reads as empty once the object is gone.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace engine {

class Component;
class Scene;
class World;

class Object {
 public:
  Object(World& world, Scene* scene, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  World& world() const { return *world_; }
  Scene* scene() const { return scene_; }
  WeakLife life() const { return life_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  // Active state: an object is live only when it and all its parents are active.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool active);
  bool destroyed() const { return destroyed_; }

  // Hierarchy.
  Object* parent() const { return parent_; }
  void setParent(Object* parent, bool keepWorldPose = true);
  const std::vector<Object*>& children() const { return children_; }
  Object* findChild(std::string_view path) const;  // "a/b/c" below this object
  Object* root();

  // Transform, local and in the world.
  LocalTransform& local() { return local_; }
  const LocalTransform& local() const { return local_; }
  glm::mat4 worldMatrix() const;
  glm::vec3 position() const;
  void setPosition(const glm::vec3& position);
  glm::quat rotation() const;
  void setRotation(const glm::quat& rotation);
  glm::vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
  void setEulerAngles(const glm::vec3& degrees) { setRotation(quatFromEuler(degrees)); }
  glm::vec3 localEulerAngles() const { return eulerFromQuat(local_.rotation); }
  void setLocalEulerAngles(const glm::vec3& degrees) { local_.rotation = quatFromEuler(degrees); }
  glm::vec3 lossyScale() const;
  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 transformPoint(const glm::vec3& point) const;
  glm::vec3 inverseTransformPoint(const glm::vec3& point) const;
  glm::vec3 transformDirection(const glm::vec3& direction) const;
  glm::vec3 inverseTransformDirection(const glm::vec3& direction) const;
  void lookAt(const glm::vec3& target, const glm::vec3& up = {0, 1, 0});

  // Drawing blends a physics body between its last two steps so the camera never judders.
  // The physics system records the pose before each step; `alpha` is World::physicsAlpha().
  void setPreviousPose(const LocalTransform& previous);
  void clearPreviousPose() { interpolated_ = false; }
  glm::mat4 drawMatrix(float alpha) const;

  // Components.
  template <typename T, typename... Args>
  T& add(Args&&... args);
  template <typename T>
  T* get() const;
  template <typename T>
  T* getInChildren(bool includeInactive = false) const;
  template <typename T>
  T* getInParent() const;
  template <typename T>
  std::vector<T*> getAllInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the named action on every component of this object that has one.
  bool sendMessage(std::string_view action, std::string_view argument = {});

 private:
  friend class World;
  friend class Scene;
  Component& attach(std::unique_ptr<Component> component);
  void collectActive(bool includeInactive, std::vector<const Object*>& out) const;
  // This object and everything below it, destroyed or not.
  void collectTree(std::vector<Object*>& out);
  void propagateActive(bool wasLive);

  World* world_;
  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_ = true;
  bool destroyed_ = false;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  LocalTransform local_;
  LocalTransform previous_;
  bool interpolated_ = false;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);
};

}  // namespace engine

#include "engine/scene/object_inl.h"
