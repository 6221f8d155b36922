/*
 * Holds the typed lookups of World for systems and components. Component searches share one cached
 * list per type, which eachObject refills by walking the scenes when the structure version has
 * moved on. Whether an object is active is not part of that version, so each search tests it anew.
 */
#pragma once
// Template members of World (included by world.h).

namespace engine {

template <typename T, typename... Args>
T& World::addSystem(Args&&... args) {
  auto system = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *system;
  // The world holds a pointer, so the returned reference stays good when more systems are added.
  systems_.push_back(std::move(system));
  return ref;
}

// Gives the first system added that is a T or derives from it, or null.
template <typename T>
T* World::system() const {
  for (const auto& system : systems_) {
    if (auto* typed = dynamic_cast<T*>(system.get())) {
      return typed;
    }
  }
  return nullptr;
}

// Walks the persistent scene first, then the others in load order, until visit returns true.
// Destroyed objects are left out even when inactive ones are asked for.
template <typename Visit>
void World::eachObject(bool includeInactive, Visit visit) const {
  auto visitScene = [&](const Scene& scene) {
    for (const auto& object : scene.objects()) {
      if (object->destroyed()) {
        continue;
      }
      if (!includeInactive && !object->activeInHierarchy()) {
        continue;
      }
      if (visit(*object)) {
        return true;
      }
    }
    return false;
  };
  if (visitScene(*persistent_)) {
    return;
  }
  for (const auto& scene : loaded_) {
    if (visitScene(*scene)) {
      return;
    }
  }
}

template <typename T>
const std::vector<World::TypedComponent>& World::componentsOfType() const {
  TypeCache& cache = typeCaches_[std::type_index(typeid(T))];
  // A new cache starts at the highest version number, so its first use fills it.
  if (cache.version != structureVersion_) {
    cache.components.clear();
    eachObject(true, [&](Object& object) {
      for (const auto& component : object.components()) {
        if (auto* typed = dynamic_cast<T*>(component.get())) {
          // Both pointers are kept because a T reached through multiple inheritance may have a
          // different address from its Component.
          cache.components.push_back({component.get(), typed});
        }
      }
      return false;
    });
    cache.version = structureVersion_;
  }
  return cache.components;
}

template <typename T>
T* World::findComponent(bool includeInactive) const {
  for (const TypedComponent& entry : componentsOfType<T>()) {
    const Object& object = entry.component->object();
    // An object destroyed since the list was filled stays in it until it is freed, so it is
    // filtered out here.
    if (!object.destroyed() && (includeInactive || object.activeInHierarchy())) {
      return static_cast<T*>(entry.typed);
    }
  }
  return nullptr;
}

template <typename T>
std::vector<T*> World::findComponents(bool includeInactive) const {
  std::vector<T*> found;
  for (const TypedComponent& entry : componentsOfType<T>()) {
    const Object& object = entry.component->object();
    if (!object.destroyed() && (includeInactive || object.activeInHierarchy())) {
      found.push_back(static_cast<T*>(entry.typed));
    }
  }
  return found;
}

}  // namespace engine
