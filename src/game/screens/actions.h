#pragma once
// Binds a component's button handlers by name in one table, so a screen's awake reads as the
// list of what its buttons may call.
#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/scene/component.h"

namespace game {

template <typename T>
void bindActions(T& self, std::initializer_list<std::pair<const char*, void (T::*)()>> table) {
  for (const auto& [name, method] : table) {
    auto call = method;
    self.action(name, [&self, call](std::string_view) { (self.*call)(); });
  }
}

}  // namespace game
