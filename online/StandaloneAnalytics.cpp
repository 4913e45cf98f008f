/*
 * Passes each event straight to the shared log and keeps no state of its own.
 */
#include "online/StandaloneAnalytics.h"

#include "online/AnalyticsEventLog.h"

StandaloneAnalytics& StandaloneAnalytics::Instance() {
    static StandaloneAnalytics instance;
    return instance;
}

void StandaloneAnalytics::LogEvent(std::string_view name) {
    AnalyticsEventLog::Shared().Append(SERVICE_NAME, name);
}
