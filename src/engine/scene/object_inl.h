/*
 * Adds components and looks them up by type. Lookups use dynamic_cast, so asking for a base class
 * or interface also finds types derived from it. The searches below an object take their list from
 * collectActive, which sets both the order and which objects are left out.
 */
#pragma once
// Template members of Object (included by object.h).
#include "engine/scene/component.h"

namespace engine {

template <typename T, typename... Args>
T& Object::add(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  // Taken before the move empties the pointer; the component itself stays at the same address.
  T& ref = *component;
  attach(std::move(component));
  return ref;
}

template <typename T>
T* Object::get() const {
  for (const auto& component : components_) {
    if (auto* typed = dynamic_cast<T*>(component.get())) {
      return typed;
    }
  }
  return nullptr;
}

// The object itself is searched first, then its subtree depth first, so a deep match under the
// first child beats a direct second child.
template <typename T>
T* Object::getInChildren(bool includeInactive) const {
  std::vector<const Object*> objects;
  collectActive(includeInactive, objects);
  for (const Object* object : objects) {
    if (T* found = object->get<T>()) {
      return found;
    }
  }
  return nullptr;
}

// Starts at this object and, unlike the downward searches, does not check active or destroyed
// state.
template <typename T>
T* Object::getInParent() const {
  for (const Object* at = this; at != nullptr; at = at->parent_) {
    if (T* found = at->get<T>()) {
      return found;
    }
  }
  return nullptr;
}

template <typename T>
std::vector<T*> Object::getAllInChildren(bool includeInactive) const {
  std::vector<const Object*> objects;
  collectActive(includeInactive, objects);
  std::vector<T*> found;
  for (const Object* object : objects) {
    for (const auto& component : object->components_) {
      if (auto* typed = dynamic_cast<T*>(component.get())) {
        found.push_back(typed);
      }
    }
  }
  return found;
}

}  // namespace engine
