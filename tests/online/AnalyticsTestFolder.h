// A fresh folder per test for the analytics event log, removed afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "online/AnalyticsEventLog.h"

class AnalyticsTestFolder {
  public:
    AnalyticsTestFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "spotwell-analytics-XXXXXX").string();
        path = mkdtemp(pattern.data());
        AnalyticsEventLog::Shared().UseFolder(path);
    }
    ~AnalyticsTestFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::vector<AnalyticsEvent> Events() const {
        return AnalyticsEventLog::Read(AnalyticsEventLog::Shared().path());
    }

    std::filesystem::path path;
};
