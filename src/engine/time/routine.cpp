/*
 * Connects suspended coroutines to their scheduler through one shared pointer, the current chain.
 * An awaiter writes its own frame and its wait into that chain, so the next resume goes straight
 * to the innermost routine. Awaiting a routine transfers control into the child, whose end
 * transfers it back to the parent or, with no parent, marks the chain finished. Without a current
 * chain, waits go unrecorded.
 */
#include "engine/time/routine.h"

namespace engine {

namespace detail {
RoutineChain*& currentChain() {
  static RoutineChain* chain = nullptr;
  return chain;
}

namespace {
void recordWait(std::coroutine_handle<> self, WaitState wait) {
  RoutineChain* chain = currentChain();
  if (chain != nullptr) {
    chain->leaf = self;
    chain->wait = std::move(wait);
  }
}
}  // namespace
}  // namespace detail

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
  auto parent = self.promise().continuation;
  if (parent) {
    return parent;  // resume the awaiting routine at once, in the same frame
  }
  if (detail::currentChain() != nullptr) {
    detail::currentChain()->finished = true;
  }
  return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) {
      handle_.destroy();
    }
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) {
    handle_.destroy();
  }
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> parent) noexcept {
  // Set before the child runs: a child that never suspends reaches its final awaiter at once and
  // looks for the parent there.
  handle_.promise().continuation = parent;
  return handle_;  // start the child now; it records its own waits
}

void NextFrame::await_suspend(std::coroutine_handle<> self) const noexcept {
  detail::recordWait(self, WaitState{WaitState::Kind::NextFrame});
}

void WaitSeconds::await_suspend(std::coroutine_handle<> self) const noexcept {
  // Stored as a deadline, not a duration: 0.5 seconds awaited at 12.0 on the scaled clock becomes
  // 12.5.
  detail::recordWait(self,
                     WaitState{WaitState::Kind::ScaledSeconds, detail::scaledNow() + seconds});
}

void WaitRealSeconds::await_suspend(std::coroutine_handle<> self) const noexcept {
  detail::recordWait(self, WaitState{WaitState::Kind::RealSeconds, detail::realNow() + seconds});
}

void WaitUntil::await_suspend(std::coroutine_handle<> self) const noexcept {
  detail::recordWait(self, WaitState{WaitState::Kind::Until, 0, condition});
}

}  // namespace engine
