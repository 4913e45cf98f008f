#include "online/CloudAnalytics.h"

#include "online/AnalyticsEventLog.h"

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableStorage: return "UnavailableStorage";
    }
    return "Unknown";
}

CloudAnalytics& CloudAnalytics::Platform() {
    static CloudAnalytics platform;
    return platform;
}

CloudAnalytics::CloudAnalytics() : check_(&CloudAnalytics::CheckEventLog) {}

CloudAnalytics::~CloudAnalytics() { WaitForDependencyCheck(); }

DependencyStatus CloudAnalytics::CheckEventLog() {
    return AnalyticsEventLog::Shared().CheckWritable() ? DependencyStatus::UnavailableStorage
                                                       : DependencyStatus::Available;
}

void CloudAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    WaitForDependencyCheck();
    std::lock_guard lock(mutex_);
    checkThread_ = std::thread([check = check_, continuation = std::move(continuation)] {
        const DependencyStatus status = check();
        if (continuation) continuation(status);
    });
}

void CloudAnalytics::WaitForDependencyCheck() {
    std::thread finished;
    {
        std::lock_guard lock(mutex_);
        finished = std::move(checkThread_);
    }
    if (finished.joinable()) finished.join();
}

void CloudAnalytics::SetDependencyCheck(DependencyCheck check) {
    std::lock_guard lock(mutex_);
    check_ = check ? std::move(check) : DependencyCheck(&CloudAnalytics::CheckEventLog);
}

void CloudAnalytics::LogEvent(std::string_view name) { AnalyticsEventLog::Shared().Append(SERVICE_NAME, name); }
