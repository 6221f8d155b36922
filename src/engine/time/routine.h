#pragma once
// Routines: C++20 coroutines that suspend for a frame, for seconds of scaled or real time, or
// until a condition holds, and resume on the main thread. A routine belongs to an owner and
// dies with it without resuming. Routines may await other routines.
//
//   engine::Routine Blink(Light& light) {
//     for (;;) { light.toggle(); co_await engine::WaitSeconds{0.5}; }
//   }
//
// GCC 12 can destroy temporaries of a co_await expression twice. Name a child routine (and any
// handle passed to it) before awaiting it: `auto fade = FadeOut(panel); co_await fade;`.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a suspended routine waits for. The scheduler checks it once a frame.
struct WaitState {
  enum class Kind { NextFrame, ScaledSeconds, RealSeconds, Until, Child };
  Kind kind = Kind::NextFrame;
  double until = 0;  // for the two timed kinds: the deadline on that clock
  std::function<bool()> condition;
};

class Routine;

namespace detail {
// The chain of a running routine: the scheduler resumes `leaf`, the innermost suspended frame.
struct RoutineChain {
  std::coroutine_handle<> leaf;
  WaitState wait;
  bool finished = false;
};
// Set by the scheduler while it resumes a chain, so awaiters know where to record their wait.
RoutineChain*& currentChain();
// Clock readings the awaiters need to turn durations into deadlines.
double scaledNow();
double realNow();
}  // namespace detail

class Routine {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;  // the awaiting parent, if any
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  std::coroutine_handle<promise_type> handle() const { return handle_; }

  // Awaiting a routine runs it as a child; the parent resumes when the child ends.
  bool await_ready() const noexcept { return done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
  void await_resume() const {}

 private:
  std::coroutine_handle<promise_type> handle_;
};

// Awaitables. Each records what it waits for in the running chain and suspends.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> self) const noexcept;
  void await_resume() const noexcept {}
};

// Scaled seconds: stops while the time scale is 0.
struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> self) const noexcept;
  void await_resume() const noexcept {}
};

// Real seconds: runs on while the game is paused.
struct WaitRealSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> self) const noexcept;
  void await_resume() const noexcept {}
};

// Checked once a frame; resumes in the first frame in which the condition holds.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(std::coroutine_handle<> self) const noexcept;
  void await_resume() const noexcept {}
};

}  // namespace engine
