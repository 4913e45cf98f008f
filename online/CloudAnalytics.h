// Our cloud platform's analytics service: a dependency check that ends on a pool thread, the
// platform's default application instance that the check brings up, and events recorded by name.
// Events go to the shared analytics event log under the service name "cloud".
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string_view>

#include "engine/io/Worker.h"

enum class DependencyStatus {
    Available = 0,
    // The event log's folder cannot be created or written.
    UnavailableStorage = 1,
};

std::string_view DependencyStatusName(DependencyStatus status);

class CloudAnalytics {
  public:
    static constexpr const char* SERVICE_NAME = "cloud";

    // What the dependency check examines; tests replace it to hold the check or make it fail.
    using DependencyCheck = std::function<DependencyStatus()>;

    // The platform of the run.
    static CloudAnalytics& Platform();

    // Runs the dependency check (making the log's folder when it is missing) on a pool thread, then
    // `continuation` with the final status on that same thread. Returns at once.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
    // Waits until the last check and its continuation have ended.
    void WaitForDependencyCheck();
    void SetDependencyCheck(DependencyCheck check);

    // Brings the platform up; safe from any thread.
    void StartDefaultInstance() { defaultInstanceStarted_ = true; }
    bool defaultInstanceStarted() const { return defaultInstanceStarted_; }

    // Records one event named `name`, started or not.
    void LogEvent(std::string_view name);

  private:
    CloudAnalytics();
    static DependencyStatus CheckEventLog();

    std::mutex mutex_;
    DependencyCheck check_;
    std::atomic<bool> defaultInstanceStarted_{false};
    // The platform's task pool; its thread is joined when the platform goes at exit.
    engine::Worker pool_{"sw-cloud-pool"};
};
