// Timed routines on C++20 coroutines: a routine runs at once up to its first wait, then the
// engine resumes it once per frame when its wait is over.
//
//   Routine Blink() {
//       co_await WaitForSeconds(1.0f);
//       co_await NextFrame();
//   }
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

namespace engine {

class RoutineScheduler;
class Routine;

namespace routine_detail {

struct NextFrameWait {};
struct GameTimeWait {
    double until;
};
struct RealTimeWait {
    double until;
};
// On the clock of the current scene, which restarts at 0 when a scene is loaded.
struct SceneTimeWait {
    double until;
};
struct PredicateWait {
    std::function<bool()> ready;
};
struct ChildWait {
    std::coroutine_handle<> child;
};
using Wait = std::variant<std::monostate, NextFrameWait, GameTimeWait, RealTimeWait, SceneTimeWait,
                          PredicateWait, ChildWait>;

struct Promise;
using Handle = std::coroutine_handle<Promise>;

struct Promise {
    RoutineScheduler* scheduler = nullptr;
    Wait wait;
    Handle child;  // owned while waited on
    std::exception_ptr error;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    ~Promise();
};

// An awaitable that records what the routine waits for.
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle handle);
    void await_resume() const noexcept {}
};

}  // namespace routine_detail

// A routine not yet started, or being awaited by another. Move-only; owns its coroutine frame.
class [[nodiscard]] Routine {
  public:
    using promise_type = routine_detail::Promise;

    Routine() = default;
    explicit Routine(routine_detail::Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    routine_detail::Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it at once up to its first wait; the caller goes on when it ends.
    bool await_ready() const noexcept { return !handle_; }
    bool await_suspend(routine_detail::Handle parent);
    void await_resume() const noexcept {}

  private:
    routine_detail::Handle handle_;
};

// The waits a routine can await.
routine_detail::WaitAwaiter NextFrame();
routine_detail::WaitAwaiter WaitForSeconds(float seconds);          // game time; stands still at time scale 0
routine_detail::WaitAwaiter WaitForSecondsRealtime(float seconds);  // real time
// Until the time since the current scene was loaded reaches `deadline`: a scene load restarts that
// clock while the deadline stays, so the wait then lasts longer.
routine_detail::WaitAwaiter WaitUntilSceneTime(double deadline);
routine_detail::WaitAwaiter WaitUntil(std::function<bool()> ready);
routine_detail::WaitAwaiter WaitWhile(std::function<bool()> busy);

// An asynchronous operation (web request, bundle load) is awaited through anything with IsDone().
template <class Operation>
routine_detail::WaitAwaiter WaitFor(std::shared_ptr<Operation> operation) {
    return WaitUntil([operation] { return !operation || operation->IsDone(); });
}

// Identifies a started routine; reads as not running once it ended or was stopped.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<const uint64_t> state) : state_(std::move(state)) {}
    bool IsRunning() const { return !state_.expired(); }
    // Another routine can wait for this one to end.
    routine_detail::WaitAwaiter Wait() const;
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
        return !a.state_.owner_before(b.state_) && !b.state_.owner_before(a.state_);
    }

  private:
    friend class RoutineScheduler;
    std::weak_ptr<const uint64_t> state_;
};

}  // namespace engine
