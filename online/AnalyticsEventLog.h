// The file both analytics services append their events to: "analytics-events.log" in the private
// data folder, one line per event with its wall-clock time, the service that recorded it and the
// event's name. It is what the services would upload, kept on the machine where a tester can read it.
#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct AnalyticsEvent {
    // UTC, "2027-01-01T05:11:46.123Z".
    std::string time;
    std::string service;
    std::string name;
    friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

class AnalyticsEventLog {
  public:
    static constexpr const char* FILE_NAME = "analytics-events.log";

    // The log of the run, in the folder given by UseFolder (the default data folder until then).
    static AnalyticsEventLog& Shared();

    // Where the following events go; the launch's data folder, or a test's own folder.
    void UseFolder(const std::filesystem::path& folder);
    std::filesystem::path path() const;

    // Creates the folder when it is missing; gives the reason when the log cannot be written there.
    std::optional<std::string> CheckWritable() const;
    // Appends one line, creating the folder when it is missing. A failed write is logged once per folder and
    // the event is dropped, as a service without a connection would drop it.
    void Append(std::string_view service, std::string_view name);

    // Every event of a log file, oldest first; lines that are not events are skipped.
    static std::vector<AnalyticsEvent> Read(const std::filesystem::path& file);
    // One line of the file, without its line break; tabs, line breaks and backslashes in the fields
    // are escaped so that each event stays on its own line.
    static std::string FormatLine(const AnalyticsEvent& event);
    static std::optional<AnalyticsEvent> ParseLine(std::string_view line);

  private:
    mutable std::mutex mutex_;
    std::filesystem::path folder_;
    bool failureLogged_ = false;
};
