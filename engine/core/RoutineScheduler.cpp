#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

void LogRoutineError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(e.what());
    } catch (...) {
        Log::Error("A timed routine failed with an unknown error.");
    }
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (Entry& entry : entries_) {
        if (entry.handle) entry.handle.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.valid()) return {};
    if (!owner.gameObject().activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" + owner.gameObject().name +
                   "' is inactive!");
        return {};
    }
    routine_detail::Handle handle = routine.release();
    handle.promise().scheduler = this;
    handle.resume();
    if (handle.promise().error) LogRoutineError(handle.promise().error);
    // A routine whose first steps deactivated or destroyed its own object ends here, as it would
    // have at its next resumption.
    if (handle.done() || owner.destroyed() || !owner.gameObject().activeInHierarchy()) {
        handle.destroy();
        return {};
    }
    auto state = std::make_shared<const uint64_t>(++lastId_);
    RoutineHandle result{state};
    entries_.push_back({RefTo(&owner), &owner, handle, std::move(state), time_.frameCount});
    return result;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    for (Entry& entry : entries_) {
        if (!entry.stopped && entry.state && RoutineHandle(entry.state) == handle) Finish(entry);
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (Entry& entry : entries_) {
        if (!entry.stopped && entry.ownerKey == &owner) Finish(entry);
    }
}

void RoutineScheduler::Finish(Entry& entry) {
    entry.stopped = true;
    entry.state.reset();
}

bool RoutineScheduler::OwnerCanRun(const Entry& entry) const {
    Component* owner = entry.owner.get();
    return owner && !owner->destroyed() && owner->gameObject().activeInHierarchy() &&
           !owner->gameObject().destroyed();
}

bool RoutineScheduler::WaitOver(routine_detail::Promise& promise) {
    using namespace routine_detail;
    return std::visit(
        [this](auto& wait) -> bool {
            using W = std::decay_t<decltype(wait)>;
            if constexpr (std::is_same_v<W, GameTimeWait>) return time_.time >= wait.until;
            if constexpr (std::is_same_v<W, RealTimeWait>) return time_.realtimeSinceStartup >= wait.until;
            if constexpr (std::is_same_v<W, SceneTimeWait>) return time_.timeSinceLevelLoad >= wait.until;
            if constexpr (std::is_same_v<W, PredicateWait>) return wait.ready();
            return true;
        },
        promise.wait);
}

double RoutineScheduler::SecondsUntilNextWake() const {
    using namespace routine_detail;
    constexpr double kNever = std::numeric_limits<double>::infinity();
    double soonest = kNever;
    for (const Entry& entry : entries_) {
        if (entry.stopped) continue;
        Handle leaf = entry.handle;
        while (leaf.promise().child) leaf = leaf.promise().child;
        double seconds = std::visit(
            [this](const auto& wait) -> double {
                using W = std::decay_t<decltype(wait)>;
                if constexpr (std::is_same_v<W, GameTimeWait>)
                    return time_.timeScale > 0 ? (wait.until - time_.time) / time_.timeScale : kNever;
                if constexpr (std::is_same_v<W, RealTimeWait>) return wait.until - time_.realtimeSinceStartup;
                if constexpr (std::is_same_v<W, SceneTimeWait>)
                    return time_.timeScale > 0 ? (wait.until - time_.timeSinceLevelLoad) / time_.timeScale
                                               : kNever;
                // A condition, a next frame or another routine: only the next frame can tell.
                return 0.0;
            },
            leaf.promise().wait);
        soonest = std::min(soonest, std::max(0.0, seconds));
    }
    return soonest;
}

bool RoutineScheduler::Step(routine_detail::Handle handle) {
    routine_detail::Promise& promise = handle.promise();
    if (promise.child) {
        if (!Step(promise.child)) return false;
        promise.child.destroy();
        promise.child = {};
    } else if (!WaitOver(promise)) {
        return false;
    }
    promise.wait = std::monostate{};
    handle.resume();
    if (promise.error) {
        LogRoutineError(promise.error);
        promise.error = nullptr;
        return true;
    }
    return handle.done();
}

void RoutineScheduler::ResumeAll() {
    // Index-based over the count at the start: routines started meanwhile are appended and wait
    // for the next frame, and the vector may grow while we iterate.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].stopped) continue;
        if (!OwnerCanRun(entries_[i])) {
            Finish(entries_[i]);
            continue;
        }
        if (entries_[i].startedFrame == time_.frameCount) continue;
        routine_detail::Handle handle = entries_[i].handle;
        bool ended = false;
        try {
            ended = Step(handle);
        } catch (const std::exception& e) {
            Log::Error(e.what());
            ended = true;
        }
        if (ended) Finish(entries_[i]);
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    std::erase_if(entries_, [](Entry& entry) {
        if (!entry.stopped) return false;
        entry.handle.destroy();
        return true;
    });
}

}  // namespace engine
