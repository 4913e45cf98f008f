// One background thread running queued jobs.
#include "engine/io/Worker.h"

#include <pthread.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

// An exception that left the thread's function would end the whole program through std::terminate.
void RunGuarded(const std::function<void()>& job, std::string_view owner) {
    try {
        job();
    } catch (const std::exception& failure) {
        Log::Error(std::string(owner) + " job failed: " + failure.what());
    } catch (...) {
        Log::Error(std::string(owner) + " job failed with an unknown exception");
    }
}

}  // namespace

// thread_ is declared last in the class, so the mutex, queue and flag that Run uses exist before
// the thread starts.
Worker::Worker(std::string name)
    : thread_([this, name = std::move(name)]() mutable { Run(std::move(name)); }) {}

Worker::~Worker() {
    {
        // Changing the flag under the lock keeps Run from missing it between testing its condition
        // and going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void Worker::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void Worker::Run(std::string name) {
    // Linux refuses names longer than 15 characters instead of cutting them.
    pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Awake with an empty queue can only mean stopping; while jobs remain they still run.
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // The lock is released by now, so a job can call Post without deadlock.
        RunGuarded(job, "Worker");
    }
}

}  // namespace engine
