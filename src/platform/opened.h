#pragma once
// The result of opening something that can fail for reasons the player should read:
// either a value or an error text, never an exception.
#include <memory>
#include <string>

namespace platform {

template <typename T>
struct Opened {
  std::unique_ptr<T> value;
  std::string error;  // empty when value is set

  bool ok() const { return value != nullptr; }
  explicit operator bool() const { return ok(); }
  T* operator->() const { return value.get(); }
  T& operator*() const { return *value; }

  static Opened failure(std::string text) { return Opened{nullptr, std::move(text)}; }
};

}  // namespace platform
