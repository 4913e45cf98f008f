// Runs the started routines of every component once per frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
struct Time;

class RoutineScheduler {
  public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();

    const Time& time() const { return time_; }

    // Runs `routine` up to its first wait; keeps it when it has not ended.
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Component& owner);
    // Resumes every routine whose wait is over. Routines started during this frame wait for the next.
    void ResumeAll();
    // Frees the frames of routines that ended or were stopped.
    void Sweep();
    size_t runningCount() const { return entries_.size(); }
    // Seconds until the earliest wait can be over: 0 when a routine waits for the next frame, for a
    // condition or for another routine (only a frame can tell whether those are over), infinity
    // when no routine waits.
    double SecondsUntilNextWake() const;

  private:
    struct Entry {
        Ref<Component> owner;
        const Component* ownerKey;
        routine_detail::Handle handle;
        std::shared_ptr<const uint64_t> state;
        int64_t startedFrame;
        bool stopped = false;
    };

    // Advances `handle` if its wait is over; returns whether the routine has ended.
    bool Step(routine_detail::Handle handle);
    bool WaitOver(routine_detail::Promise& promise);
    bool OwnerCanRun(const Entry& entry) const;
    void Finish(Entry& entry);

    const Time& time_;
    std::vector<Entry> entries_;
    uint64_t lastId_ = 0;
};

}  // namespace engine
