/*
 * Drives a VTLFireBaseManager component through a headless engine and reads back the events its
 * texts leave in a test folder. Each LogScreen text is expected there twice, once for the cloud
 * service and once for the standalone one. Several tests swap the platform's dependency check for
 * their own, to show that its outcome sets a flag or a log line but never holds back an event. The
 * check runs on another thread, so WaitForDependencyCheck has to come before its result is read.
 */
#include "online/VTLFireBaseManager.h"

#include <future>

#include <gtest/gtest.h>

#include "AnalyticsTestFolder.h"
#include "core/CoreServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Runner.h"
#include "engine/io/DataFolder.h"
#include "online/CloudAnalytics.h"
#include "online/StandaloneAnalytics.h"

namespace {

class VTLFireBaseManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // Some tests search the captured log, so lines left by an earlier test in the same process
        // must not satisfy them.
        engine::Log::ClearCapture();
        UseDataFolder(folder.path);
    }
    void UseDataFolder(const std::filesystem::path& path) {
        CoreServices::Install(engine, std::make_unique<engine::DataFolder>(path));
    }
    void TearDown() override {
        // The wait comes first, so that a check still running ends while the engine and folder
        // exist. Clearing the hook then keeps this test's lambda from reaching the next test.
        CloudAnalytics::Platform().WaitForDependencyCheck();
        CloudAnalytics::Platform().SetDependencyCheck(nullptr);
    }
    VTLFireBaseManager& AddManager() {
        return engine.CreateObject("FirebaseManager").AddComponent<VTLFireBaseManager>();
    }

    // Members are destroyed in reverse order: the runner goes before the engine it refers to, and
    // the folder outlives both.
    AnalyticsTestFolder folder;
    engine::Engine engine;
    engine::HeadlessRunner runner{engine};
};

std::vector<std::pair<std::string, std::string>> ServicesAndNames(const std::vector<AnalyticsEvent>& events) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& e : events) pairs.emplace_back(e.service, e.name);
    return pairs;
}

TEST_F(VTLFireBaseManagerTest, EachTextReachesBothServicesUnchangedAndInOrder) {
    VTLFireBaseManager& manager = AddManager();
    runner.Step();
    manager.LogScreen("Arrived Home screen");
    manager.LogScreen("Click to play level 7");
    manager.LogScreen("Arrive gameover screen : Lose");

    const std::vector<std::pair<std::string, std::string>> expected{
        {"cloud", "Arrived Home screen"},           {"standalone", "Arrived Home screen"},
        {"cloud", "Click to play level 7"},         {"standalone", "Click to play level 7"},
        {"cloud", "Arrive gameover screen : Lose"}, {"standalone", "Arrive gameover screen : Lose"},
    };
    EXPECT_EQ(ServicesAndNames(folder.Events()), expected);
}

TEST_F(VTLFireBaseManagerTest, AnEventBeforeTheDependencyCheckEndsIsRecordedAllTheSame) {
    std::promise<void> release;
    // A shared_future can be copied, so the lambda stays copyable and holds its own handle to the
    // state.
    std::shared_future<void> released = release.get_future().share();
    CloudAnalytics::Platform().SetDependencyCheck([released] {
        released.wait();
        return DependencyStatus::Available;
    });
    VTLFireBaseManager& manager = AddManager();
    runner.Step();

    manager.LogScreen("Click To Play");
    // The check is blocked until release is set, so this reads false on every run and does not
    // race with the worker.
    EXPECT_FALSE(manager.IsDependencyAvailable());
    EXPECT_EQ(folder.Events().size(), 2u);

    release.set_value();
    // set_value only unblocks the worker; the flag can be read reliably once the check has ended.
    CloudAnalytics::Platform().WaitForDependencyCheck();
    EXPECT_TRUE(manager.IsDependencyAvailable());
    EXPECT_TRUE(CloudAnalytics::Platform().defaultInstanceStarted());

    // The property is writable too, and events do not depend on it.
    manager.SetIsDependencyAvailable(false);
    EXPECT_FALSE(manager.IsDependencyAvailable());
    manager.LogScreen("Click To Play");
    // Two events from the first text plus two from this one.
    EXPECT_EQ(folder.Events().size(), 4u);
}

TEST_F(VTLFireBaseManagerTest, TheCheckRunsOffTheMainThreadWithoutBlockingTheFrame) {
    std::thread::id checkedOn;
    CloudAnalytics::Platform().SetDependencyCheck([&checkedOn] {
        checkedOn = std::this_thread::get_id();
        return DependencyStatus::Available;
    });
    AddManager();
    runner.Step();
    CloudAnalytics::Platform().WaitForDependencyCheck();
    // A default thread id stands for no thread, so this proves that the check ran at all before
    // the next line compares threads.
    EXPECT_NE(checkedOn, std::thread::id());
    EXPECT_NE(checkedOn, std::this_thread::get_id());
}

TEST_F(VTLFireBaseManagerTest, AFailedCheckLogsTheStatusAndEventsStillFlow) {
    CloudAnalytics::Platform().SetDependencyCheck([] { return DependencyStatus::UnavailableStorage; });
    VTLFireBaseManager& manager = AddManager();
    runner.Step();
    CloudAnalytics::Platform().WaitForDependencyCheck();

    EXPECT_FALSE(manager.IsDependencyAvailable());
    EXPECT_TRUE(engine::Log::Contains("Could not resolve all Firebase dependencies: UnavailableStorage"));
    manager.LogScreen("Leave Home screen");
    EXPECT_EQ(folder.Events().size(), 2u);
}

TEST_F(VTLFireBaseManagerTest, TheRealCheckMakesAMissingLogFolder) {
    // Replaces the folder installed by SetUp, and must do so before the manager is added. Two
    // levels are missing, so parents have to be created as well.
    UseDataFolder(folder.path / "not" / "yet");
    VTLFireBaseManager& manager = AddManager();
    runner.Step();
    CloudAnalytics::Platform().WaitForDependencyCheck();
    EXPECT_TRUE(manager.IsDependencyAvailable());
    EXPECT_TRUE(std::filesystem::is_directory(folder.path / "not" / "yet"));
}

}  // namespace
