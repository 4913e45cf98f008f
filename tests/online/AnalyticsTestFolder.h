// A fresh folder per test for the analytics event log, removed afterwards.
#pragma once

#include <filesystem>
#include <vector>

#include "online/AnalyticsEventLog.h"
#include "tests/TempFolder.h"

class AnalyticsTestFolder {
  public:
    AnalyticsTestFolder() { AnalyticsEventLog::Shared().UseFolder(path); }
    std::vector<AnalyticsEvent> Events() const {
        return AnalyticsEventLog::Read(AnalyticsEventLog::Shared().path());
    }

    testsupport::TempFolder temp{"spotwell-analytics"};
    const std::filesystem::path path = temp.Path();
};
