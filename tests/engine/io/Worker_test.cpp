// The background worker and the main-thread queue: order, hand-over between threads, failures that do
// not stop the queue, and clean shutdown.
#include "engine/io/Worker.h"

#include <atomic>
#include <future>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/MainThreadQueue.h"

namespace engine {
namespace {

// The inner block ends before the checks, so the worker's destructor has finished the whole queue
// by then. That is why `order`, a plain vector filled on the worker's thread, can be read here
// without a lock.
TEST(WorkerTest, RunsJobsInOrderOffTheCallingThread) {
    std::vector<int> order;
    // Both results are declared outside the block because the jobs hold references to them and may
    // still run while the worker is being destroyed.
    std::promise<std::thread::id> ranOn;
    {
        Worker worker;
        for (int i = 0; i < 100; ++i) worker.Post([&order, i] { order.push_back(i); });
        worker.Post([&ranOn] { ranOn.set_value(std::this_thread::get_id()); });
    }  // destruction runs what is queued
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    EXPECT_NE(ranOn.get_future().get(), std::this_thread::get_id());
}

TEST(WorkerTest, ThrowingJobIsLoggedAndTheNextRuns) {
    // Echo is off for the expected failure, and the capture is emptied first so that the message
    // found below can only stem from this test.
    Log::SetEcho(false);
    Log::ClearCapture();
    std::atomic<bool> ranAfter{false};
    {
        Worker worker;
        // The worker has to catch this itself: an exception that leaves a thread's function ends
        // the whole process.
        worker.Post([] { throw std::runtime_error("disk full"); });
        worker.Post([&ranAfter] { ranAfter = true; });
    }
    EXPECT_TRUE(ranAfter);
    EXPECT_TRUE(Log::Contains("Worker job failed: disk full"));
    Log::SetEcho(true);
}

// Each run queues the next, so the queue does not run dry by itself, and a destructor that worked
// until it was empty would not return. Waiting for three runs makes sure the cycle is turning when
// destruction begins.
TEST(WorkerTest, DestructionWithAJobThatRepostsItselfEnds) {
    std::atomic<int> runs{0};
    {
        std::function<void()> again;  // outlives the worker, which may still be running it
        Worker worker;
        again = [&] {
            ++runs;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            worker.Post(again);
        };
        worker.Post(again);
        while (runs < 3) std::this_thread::yield();
    }
    // More runs may happen between the loop seeing 3 and the worker's end, so the count is a lower
    // bound.
    EXPECT_GE(runs, 3);
}

TEST(WorkerTest, IdleWorkerIsDestroyedAtOnce) {
    auto start = std::chrono::steady_clock::now();
    { Worker worker; }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(MainThreadQueueTest, WorkerResultsReachTheMainThreadOnDrain) {
    MainThreadQueue queue;
    std::vector<int> delivered;
    std::thread::id mainThread = std::this_thread::get_id();
    // A plain bool and a plain vector are enough, because the inner jobs touch them only inside
    // Drain, on this thread.
    bool allOnMain = true;
    {
        Worker worker;
        for (int i = 0; i < 50; ++i) {
            worker.Post([&, i] {
                // `i` is copied again into the inner job, which runs long after the outer job and
                // its copy are gone.
                queue.Post([&, i] {
                    allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                    delivered.push_back(i);
                });
            });
        }
    }
    EXPECT_TRUE(delivered.empty());  // nothing runs before the frame drains
    EXPECT_EQ(queue.Drain(), 50u);
    ASSERT_EQ(delivered.size(), 50u);
    EXPECT_EQ(delivered.front(), 0);
    EXPECT_EQ(delivered.back(), 49);
    EXPECT_TRUE(allOnMain);
    EXPECT_TRUE(queue.IsEmpty());
}

TEST(MainThreadQueueTest, JobsPostedWhileDrainingRunNextTime) {
    MainThreadQueue queue;
    int runs = 0;
    // Drain takes the jobs present at its start, so the three calls return 1, 1 and 0. If it
    // looped until the queue was empty, the first call would return 2.
    queue.Post([&] {
        ++runs;
        queue.Post([&] { ++runs; });
    });
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(queue.Drain(), 0u);
}

TEST(MainThreadQueueTest, ThrowingJobDoesNotStopTheOthers) {
    Log::SetEcho(false);
    Log::ClearCapture();
    MainThreadQueue queue;
    bool second = false;
    queue.Post([] { throw std::runtime_error("bad reply"); });
    queue.Post([&] { second = true; });
    // The job that throws counts as drained too, hence 2.
    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_TRUE(second);
    EXPECT_TRUE(Log::Contains("Main-thread job failed: bad reply"));
    Log::SetEcho(true);
}

TEST(MainThreadQueueTest, ManyThreadsPostSafely) {
    MainThreadQueue queue;
    std::atomic<int> sum{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 1000; ++i) queue.Post([&] { ++sum; });
        });
    }
    // Draining overlaps with the posting threads, so one pass may find just some of the 8 * 1000
    // jobs, or none. The loop adds up passes until all 8000 are counted.
    std::size_t drained = 0;
    while (drained < 8000) drained += queue.Drain();
    // The threads must be joined before the vector goes, since destroying a joinable thread ends
    // the process.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(sum, 8000);
}

}  // namespace
}  // namespace engine
