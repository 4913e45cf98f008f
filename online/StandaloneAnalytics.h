// Our stand-alone analytics service: one instance for the run, made on first use, that records
// events by name (never timed) in the shared analytics event log under the service name
// "standalone". Its start-up component makes the instance when the game system is built.
#pragma once

#include <string_view>

class StandaloneAnalytics {
  public:
    static constexpr const char* SERVICE_NAME = "standalone";

    static StandaloneAnalytics& Instance();

    // Records one event named `name`.
    void LogEvent(std::string_view name);

  private:
    StandaloneAnalytics() = default;
};
