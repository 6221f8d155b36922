#pragma once
// A scene: the objects that one named scene built, loaded alone or added to the loaded ones.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

class Scene {
 public:
  Scene(World& world, std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  World& world() const { return *world_; }

  // Makes an object in this scene, under `parent` when given.
  Object& create(std::string name, Object* parent = nullptr);
  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
  std::vector<Object*> roots() const;

 private:
  friend class World;
  std::unique_ptr<Object> release(Object* object);
  void adopt(std::unique_ptr<Object> object);

  World* world_;
  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<Object>> objects_;
};

// Builds a scene's objects by name. Scenes are code that reads assets, registered once at start.
class SceneRegistry {
 public:
  using Builder = std::function<void(Scene&)>;
  void add(std::string name, Builder builder);
  bool has(std::string_view name) const;
  const Builder* find(std::string_view name) const;
  // Build numbers follow the order of registration, from 0.
  int buildIndex(std::string_view name) const;
  std::string nameAt(int buildIndex) const;
  std::vector<std::string> names() const { return order_; }

 private:
  std::map<std::string, Builder, std::less<>> builders_;
  std::vector<std::string> order_;
};

}  // namespace engine
