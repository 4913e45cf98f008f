#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {
namespace routine_detail {

Routine Promise::get_return_object() { return Routine(Handle::from_promise(*this)); }

Promise::~Promise() {
    if (child) child.destroy();
}

void WaitAwaiter::await_suspend(Handle handle) {
    Promise& promise = handle.promise();
    const Time& time = promise.scheduler->time();
    // Durations become deadlines at the moment the routine starts waiting.
    if (auto* game = std::get_if<GameTimeWait>(&wait)) game->until += time.time;
    if (auto* real = std::get_if<RealTimeWait>(&wait)) real->until += time.realtimeSinceStartup;
    promise.wait = std::move(wait);
}

}  // namespace routine_detail

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::await_suspend(routine_detail::Handle parent) {
    routine_detail::Handle child = release();
    child.promise().scheduler = parent.promise().scheduler;
    child.resume();
    if (child.done()) {
        if (child.promise().error) {
            try {
                std::rethrow_exception(child.promise().error);
            } catch (const std::exception& e) {
                Log::Error(e.what());
            } catch (...) {
                Log::Error("A timed routine failed with an unknown error.");
            }
        }
        child.destroy();
        return false;
    }
    parent.promise().child = child;
    parent.promise().wait = routine_detail::ChildWait{child};
    return true;
}

routine_detail::WaitAwaiter NextFrame() { return {routine_detail::NextFrameWait{}}; }
routine_detail::WaitAwaiter WaitForSeconds(float seconds) { return {routine_detail::GameTimeWait{seconds}}; }
routine_detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return {routine_detail::RealTimeWait{seconds}};
}
routine_detail::WaitAwaiter WaitUntilSceneTime(double deadline) {
    return {routine_detail::SceneTimeWait{deadline}};
}
routine_detail::WaitAwaiter WaitUntil(std::function<bool()> ready) {
    return {routine_detail::PredicateWait{std::move(ready)}};
}
routine_detail::WaitAwaiter WaitWhile(std::function<bool()> busy) {
    return {routine_detail::PredicateWait{[busy = std::move(busy)] { return !busy(); }}};
}

routine_detail::WaitAwaiter RoutineHandle::Wait() const {
    return WaitUntil([state = state_] { return state.expired(); });
}

}  // namespace engine
