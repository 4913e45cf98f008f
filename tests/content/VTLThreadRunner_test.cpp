/*
 * Counts the start and completion events of VTLVersionManagerThread, once with VTLThreadRunner
 * driving it inside an engine and once by hand with the thread left unready. The events are static
 * and outlive each test, while the handlers hold references to locals, so each test removes its
 * handlers, keyed by the counters' addresses, before it ends.
 */
#include "content/VTLThreadRunner.h"

#include <atomic>

#include <gtest/gtest.h>

#include "content/VTLVersionManagerThread.h"
#include "engine/core/GameObject.h"
#include "tests/core/CoreTestBed.h"

namespace {

TEST(VTLThreadRunnerTest, TheWorkerReportsCompletionAndTheRunnerLeavesCleanly) {
    coretest::CoreTestBed bed;
    // Atomic, as the worker may report from its own thread.
    std::atomic<int> completions = 0;
    int starts = 0;
    VTLVersionManagerThread::OnStartProcess.Add([&starts] { ++starts; }, &starts);
    // A success adds 1 and a failure 100, so a total of 1 can only mean a single success.
    VTLVersionManagerThread::OnCompletedProcess.Add([&completions](bool ok) { completions += ok ? 1 : 100; },
                                                    &completions);
    engine::GameObject& object = bed.engine.CreateObject("Runner");
    object.AddComponent<VTLThreadRunner>();
    // The test's handler and the runner's own make two; after the object is destroyed one is left.
    EXPECT_EQ(VTLVersionManagerThread::OnCompletedProcess.SubscriberCount(), 2u);
    bed.runner.Step();
    // Nothing here waits for the worker, so the count below is dependable only if the worker is
    // done by the time the runner is gone.
    bed.engine.Destroy(object);
    bed.runner.Step();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completions.load(), 1);
    EXPECT_EQ(VTLVersionManagerThread::OnCompletedProcess.SubscriberCount(), 1u);
    VTLVersionManagerThread::OnStartProcess.RemoveAll(&starts);
    VTLVersionManagerThread::OnCompletedProcess.RemoveAll(&completions);
}

// The start event still fires once, but no completion follows, and Join has to return although no
// worker ran.
TEST(VTLVersionManagerThreadTest, TheStrategyTestHookLeavesTheThreadUnreadySoNoWorkerRuns) {
    int starts = 0;
    std::atomic<int> completions = 0;
    VTLVersionManagerThread::OnStartProcess.Add([&starts] { ++starts; }, &starts);
    VTLVersionManagerThread::OnCompletedProcess.Add([&completions](bool) { ++completions; }, &completions);
    {
        VTLVersionManagerThread thread;
        thread.VersionManagerMigrationStrategyAddTest("version.txt");
        thread.RunVersionManager();
        thread.Join();
    }
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completions.load(), 0);
    VTLVersionManagerThread::OnStartProcess.RemoveAll(&starts);
    VTLVersionManagerThread::OnCompletedProcess.RemoveAll(&completions);
}

}  // namespace
