// The platform log: two levels, written to stderr with the time since start, and kept in a capture
// that tests read. Addresses lose their user part ("user:secret@") before a line is kept anywhere.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    static void Info(std::string_view text);
    static void Error(std::string_view text);

    // Lines logged since the last ClearCapture(), oldest first. Safe to call from any thread.
    static std::vector<LogLine> Captured();
    static bool Contains(std::string_view text);
    static void ClearCapture();
    // Tests silence stderr so their own output stays readable; the capture keeps every line.
    static void SetEcho(bool echo);

    // "[  1234 ms] [error] text": milliseconds since the process started, then the level.
    static std::string Format(LogLevel level, long long milliseconds, std::string_view text);
    // The text with the user part of every "scheme://user:password@host" address removed.
    static std::string WithoutCredentials(std::string_view text);
};

}  // namespace engine
