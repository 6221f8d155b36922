/*
 * Holds the objects of a scene and the table of builders that fill scenes by name. A Scene owns
 * its objects in one flat list, whatever their place in the tree. Release and adopt move that
 * ownership between scenes without touching parent links.
 */
#include "engine/scene/scene.h"

#include <algorithm>

namespace engine {

Scene::Scene(World& world, std::string name, int buildIndex)
    : world_(&world), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

Object& Scene::create(std::string name, Object* parent) {
  objects_.push_back(std::make_unique<Object>(*world_, this, std::move(name)));
  Object& object = *objects_.back();
  if (parent != nullptr) {
    // The local pose is kept rather than the world one, so the new object starts exactly at its
    // parent's pose.
    object.setParent(parent, false);
  }
  return object;
}

std::vector<Object*> Scene::roots() const {
  std::vector<Object*> roots;
  for (const auto& object : objects_) {
    if (object->parent() == nullptr && !object->destroyed()) {
      roots.push_back(object.get());
    }
  }
  return roots;
}

// Gives up ownership, or returns null if the object is not in this scene. Its scene pointer still
// names this scene until another adopts it.
std::unique_ptr<Object> Scene::release(Object* object) {
  auto it = std::find_if(objects_.begin(), objects_.end(),
                         [object](const auto& owned) { return owned.get() == object; });
  if (it == objects_.end()) {
    return nullptr;
  }
  std::unique_ptr<Object> owned = std::move(*it);
  objects_.erase(it);
  return owned;
}

void Scene::adopt(std::unique_ptr<Object> object) {
  object->scene_ = this;
  objects_.push_back(std::move(object));
}

void SceneRegistry::add(std::string name, Builder builder) {
  // Registering a name again replaces its builder but keeps its place in the order, so build
  // numbers stay stable. The name is copied here before the move below empties it.
  if (!builders_.contains(name)) {
    order_.push_back(name);
  }
  builders_.insert_or_assign(std::move(name), std::move(builder));
}

bool SceneRegistry::has(std::string_view name) const {
  return builders_.contains(name);
}

const SceneRegistry::Builder* SceneRegistry::find(std::string_view name) const {
  auto it = builders_.find(name);
  return it == builders_.end() ? nullptr : &it->second;
}

int SceneRegistry::buildIndex(std::string_view name) const {
  auto it = std::find(order_.begin(), order_.end(), name);
  return it == order_.end() ? -1 : static_cast<int>(it - order_.begin());
}

std::string SceneRegistry::nameAt(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(order_.size())) {
    return {};
  }
  return order_[static_cast<size_t>(buildIndex)];
}

}  // namespace engine
