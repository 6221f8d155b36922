#pragma once
// A reference to an object or component that reads as empty once its target is gone.
//
// Every object and component owns a life token; a Ref holds a weak copy of it. Destruction
// resets the token at the end of the frame, so no Ref can reach a destroyed target.
#include <memory>

namespace engine {

using LifeToken = std::shared_ptr<const bool>;
using WeakLife = std::weak_ptr<const bool>;

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : target_(target) {  // NOLINT: implicit by design, like a pointer
    if (target != nullptr) {
      life_ = target->life();
    }
  }
  template <typename U>
  Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT: upcast like a pointer

  T* get() const { return life_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  void reset() { *this = Ref(); }

 private:
  T* target_ = nullptr;
  WeakLife life_;
};

}  // namespace engine
