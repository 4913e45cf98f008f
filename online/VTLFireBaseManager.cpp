/*
 * Prepares the analytics on waking and starting, and forwards each event to both services. Awake
 * sets the event log's folder; Start checks the dependencies and starts the cloud service's
 * default instance only if they are available.
 */
#include "online/VTLFireBaseManager.h"

#include <string_view>

#include "core/CoreServices.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "online/AnalyticsEventLog.h"
#include "online/CloudAnalytics.h"
#include "online/StandaloneAnalytics.h"

void VTLFireBaseManager::Awake() {
    AnalyticsEventLog::Shared().UseFolder(CoreServices::DataFolder(engine()).Root());
}

void VTLFireBaseManager::Start() {
    CloudAnalytics::Platform().CheckAndFixDependenciesAsync(
        [available = dependencyAvailable](DependencyStatus status) {
            if (status != DependencyStatus::Available) {
                engine::Log::Error("Could not resolve all Firebase dependencies: " +
                                   std::string(DependencyStatusName(status)));
                return;
            }
            // The flag is set after the start call, so a reader that sees true knows the call has
            // already been made.
            CloudAnalytics::Platform().StartDefaultInstance();
            *available = true;
        });
}

void VTLFireBaseManager::LogScreen(const std::string& _log) {
    CloudAnalytics::Platform().LogEvent(_log);
    StandaloneAnalytics::Instance().LogEvent(_log);
}
