// One background thread that runs queued jobs in posting order. Jobs report back to the game through
// MainThreadQueue; game state is touched on the main thread only.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class Worker {
  public:
    // `name` labels the thread in debuggers (at most 15 characters are kept).
    explicit Worker(std::string name = "sw-worker");
    // Runs the jobs already queued, then joins. Must not be destroyed by one of its own jobs.
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Queues a job. A job that throws is logged and the next one runs. Jobs posted once destruction has
    // begun are dropped, so that a job that posts itself again cannot keep the thread alive.
    void Post(std::function<void()> job);

  private:
    void Run(std::string name);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
