/*
 * Appends one line per event to a text file: time, service and name, separated by tabs. Escaping
 * on the way out keeps tabs and line breaks inside a field from being taken as separators, and
 * ParseLine reverses it when Read loads the file. mutex_ guards the folder, the failure flag and
 * the writes, so the shared instance can be used from several threads.
 */
#include "online/AnalyticsEventLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"

namespace {

std::string UtcNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // The remainder is the part below a second: 1234567 ms gives 567.
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

// The backslash is escaped too; otherwise a field holding a real backslash and t would come back
// as a tab.
std::string Escape(std::string_view field) {
    std::string escaped;
    escaped.reserve(field.size());
    for (char c : field) {
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '\t':
                escaped += "\\t";
                break;
            case '\n':
                escaped += "\\n";
                break;
            case '\r':
                escaped += "\\r";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::optional<std::string> Unescape(std::string_view field) {
    std::string plain;
    plain.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            plain += field[i];
            continue;
        }
        // A backslash at the end of the field has no code after it, so the field is rejected, as
        // is one with an unknown code.
        if (++i == field.size()) return std::nullopt;
        switch (field[i]) {
            case '\\':
                plain += '\\';
                break;
            case 't':
                plain += '\t';
                break;
            case 'n':
                plain += '\n';
                break;
            case 'r':
                plain += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return plain;
}

}  // namespace

AnalyticsEventLog& AnalyticsEventLog::Shared() {
    static AnalyticsEventLog log;
    return log;
}

void AnalyticsEventLog::UseFolder(const std::filesystem::path& folder) {
    std::lock_guard lock(mutex_);
    folder_ = folder;
    // A new folder gets its own chance to report a failure.
    failureLogged_ = false;
}

// An unset folder falls back to the default root on each call, and nothing is stored.
std::filesystem::path AnalyticsEventLog::path() const {
    std::lock_guard lock(mutex_);
    const std::filesystem::path folder = folder_.empty() ? engine::DataFolder::DefaultRoot() : folder_;
    return folder / FILE_NAME;
}

std::optional<std::string> AnalyticsEventLog::CheckWritable() const {
    const std::filesystem::path file = path();
    if (auto error = engine::AtomicFile::CreateFolders(file.parent_path())) return error;
    // Append mode creates a file that is not there and leaves existing contents as they are.
    std::ofstream out(file, std::ios::app);
    if (!out) return "cannot open " + file.string() + " for appending";
    return std::nullopt;
}

void AnalyticsEventLog::Append(std::string_view service, std::string_view name) {
    const std::string line = FormatLine({UtcNow(), std::string(service), std::string(name)}) + "\n";
    // Resolved before locking because path() takes the same mutex.
    const std::filesystem::path file = path();
    std::lock_guard lock(mutex_);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    // A scene opened straight from the command line may log before anything made the data folder.
    if (!out && !engine::AtomicFile::CreateFolders(file.parent_path()))
        out.open(file, std::ios::app | std::ios::binary);
    if (out) out.write(line.data(), static_cast<std::streamsize>(line.size()));
    // Flushing brings a failed write to light here, before the stream is checked, rather than in
    // the destructor.
    if (out) out.flush();
    // One failure is logged per UseFolder call, so a full disk does not flood the log with an
    // error per event.
    if (out || failureLogged_) return;
    failureLogged_ = true;
    engine::Log::Error("Analytics events cannot be written to " + file.string() + ".");
}

// A file that cannot be opened gives an empty list, and lines that do not parse are skipped.
std::vector<AnalyticsEvent> AnalyticsEventLog::Read(const std::filesystem::path& file) {
    std::vector<AnalyticsEvent> events;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (auto event = ParseLine(line)) events.push_back(std::move(*event));
    }
    return events;
}

std::string AnalyticsEventLog::FormatLine(const AnalyticsEvent& event) {
    return Escape(event.time) + '\t' + Escape(event.service) + '\t' + Escape(event.name);
}

std::optional<AnalyticsEvent> AnalyticsEventLog::ParseLine(std::string_view line) {
    const size_t first = line.find('\t');
    if (first == std::string_view::npos) return std::nullopt;
    const size_t second = line.find('\t', first + 1);
    // Exactly two tabs are required, so a line cut short or with an extra field is dropped.
    if (second == std::string_view::npos || line.find('\t', second + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    auto time = Unescape(line.substr(0, first));
    // With tabs at 5 and 9, the service is the 3 characters from 6 and the name starts at 10.
    auto service = Unescape(line.substr(first + 1, second - first - 1));
    auto name = Unescape(line.substr(second + 1));
    if (!time || !service || !name) return std::nullopt;
    return AnalyticsEvent{std::move(*time), std::move(*service), std::move(*name)};
}
