/*
 * Runs a replaceable check on the single pool thread and passes its status to the caller's
 * continuation there, while events go to the shared log on the calling thread. The mutex guards
 * only the stored check. Each request copies that check before its job is queued, so a replacement
 * affects later requests and not those already waiting.
 */
#include "online/CloudAnalytics.h"

#include <future>

#include "online/AnalyticsEventLog.h"

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableStorage:
            return "UnavailableStorage";
    }
    return "Unknown";
}

CloudAnalytics& CloudAnalytics::Platform() {
    static CloudAnalytics platform;
    return platform;
}

CloudAnalytics::CloudAnalytics() : check_(&CloudAnalytics::CheckEventLog) {}

DependencyStatus CloudAnalytics::CheckEventLog() {
    // CheckWritable gives a reason only on failure, so a filled optional means unavailable
    // storage.
    return AnalyticsEventLog::Shared().CheckWritable() ? DependencyStatus::UnavailableStorage
                                                       : DependencyStatus::Available;
}

void CloudAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    DependencyCheck check;
    {
        std::lock_guard lock(mutex_);
        check = check_;
    }
    pool_.Post([check = std::move(check), continuation = std::move(continuation)] {
        const DependencyStatus status = check();
        if (continuation) continuation(status);
    });
}

// Must not be called from a pool job or a continuation: the marker could not run until that job
// returned.
void CloudAnalytics::WaitForDependencyCheck() {
    // The pool runs its jobs in order, so every earlier check has ended once this marker has run.
    std::promise<void> reached;
    std::future<void> done = reached.get_future();
    pool_.Post([&reached] { reached.set_value(); });
    done.wait();
}

void CloudAnalytics::SetDependencyCheck(DependencyCheck check) {
    std::lock_guard lock(mutex_);
    // An empty function restores the event-log check, so check_ can be called without a test.
    check_ = check ? std::move(check) : DependencyCheck(&CloudAnalytics::CheckEventLog);
}

void CloudAnalytics::LogEvent(std::string_view name) {
    AnalyticsEventLog::Shared().Append(SERVICE_NAME, name);
}
