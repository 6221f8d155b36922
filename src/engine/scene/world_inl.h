#pragma once
// Template members of World (included by world.h).

namespace engine {

template <typename T, typename... Args>
T& World::addSystem(Args&&... args) {
  auto system = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *system;
  systems_.push_back(std::move(system));
  return ref;
}

template <typename T>
T* World::system() const {
  for (const auto& system : systems_) {
    if (auto* typed = dynamic_cast<T*>(system.get())) {
      return typed;
    }
  }
  return nullptr;
}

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
T* World::findComponent(bool includeInactive) const {
  T* found = nullptr;
  eachObject(includeInactive, [&](Object& object) {
    found = object.get<T>();
    return found != nullptr;
  });
  return found;
}

template <typename T>
std::vector<T*> World::findComponents(bool includeInactive) const {
  std::vector<T*> found;
  eachObject(includeInactive, [&](Object& object) {
    for (const auto& component : object.components()) {
      if (auto* typed = dynamic_cast<T*>(component.get())) {
        found.push_back(typed);
      }
    }
    return false;
  });
  return found;
}

}  // namespace engine
