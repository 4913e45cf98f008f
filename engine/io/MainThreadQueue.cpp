// Work handed to the main thread.
#include "engine/io/MainThreadQueue.h"

#include "engine/core/Log.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> job) {
    std::function<void()> wake;
    {
        // wake_ is copied under the lock but called after its release. A wake that itself calls
        // Post or IsEmpty would otherwise lock the same non-recursive mutex twice.
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        wake = wake_;
    }
    if (wake) wake();
}

void MainThreadQueue::SetWake(std::function<void()> wake) {
    std::lock_guard lock(mutex_);
    wake_ = std::move(wake);
}

std::size_t MainThreadQueue::Drain() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // The swap leaves jobs_ empty and lets the batch run unlocked, so a job can call Post
        // without deadlock or disturbing this loop.
        batch.swap(jobs_);
    }
    for (const auto& job : batch) {
        try {
            job();
        } catch (const std::exception& failure) {
            Log::Error(std::string("Main-thread job failed: ") + failure.what());
        } catch (...) {
            Log::Error("Main-thread job failed with an unknown exception");
        }
    }
    // Jobs that threw are counted too.
    return batch.size();
}

bool MainThreadQueue::IsEmpty() const {
    std::lock_guard lock(mutex_);
    return jobs_.empty();
}

}  // namespace engine
