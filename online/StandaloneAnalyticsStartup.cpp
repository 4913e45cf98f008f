/*
 * Calls Instance only for its effect and drops the reference.
 */
#include "online/StandaloneAnalyticsStartup.h"

#include "online/StandaloneAnalytics.h"

void StandaloneAnalyticsStartup::Awake() { StandaloneAnalytics::Instance(); }
