// Hands work from any thread to the main thread: threads post, and the frame loop drains the queue at
// the start of each frame.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

class MainThreadQueue {
  public:
    // Safe from any thread.
    void Post(std::function<void()> job);
    // Called after every post, on the posting thread: wakes a frame loop that sleeps while idle.
    void SetWake(std::function<void()> wake);

    // Runs, on the calling (main) thread, the jobs posted before the call in posting order; jobs that
    // they post run at the next Drain. A job that throws is logged and the rest still run. Gives the
    // number of jobs run.
    std::size_t Drain();

    bool IsEmpty() const;

  private:
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> jobs_;
    std::function<void()> wake_;
};

}  // namespace engine
