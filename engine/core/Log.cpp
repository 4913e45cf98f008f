#include "engine/core/Log.h"

#include <chrono>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// The log is the one process-wide sink, so its state is the single static the engine keeps here.
struct LogState {
    std::mutex mutex;
    std::vector<LogLine> capture;
    bool echo = true;
};

// Set while the program loads, so that times count from the process start, not from its first line.
const Clock::time_point kProcessStart = Clock::now();

LogState& State() {
    static LogState state;
    return state;
}

// Characters that end an address's authority: past them an '@' belongs to a path or to the text.
bool EndsAuthority(char c) {
    return c == '/' || c == '?' || c == '#' || c == ' ' || c == '\t' || c == '\n' || c == '"' || c == '\'' ||
           c == '<' || c == '>';
}

void Write(LogLevel level, std::string_view raw) {
    const std::string text = Log::WithoutCredentials(raw);
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.echo) {
        auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - kProcessStart);
        std::fputs((Log::Format(level, elapsed.count(), text) + "\n").c_str(), stderr);
    }
    // A long session must not grow without bound; tests never get near the cap.
    constexpr size_t kCaptureCap = 50000;
    if (state.capture.size() >= kCaptureCap)
        state.capture.erase(state.capture.begin(), state.capture.begin() + kCaptureCap / 2);
    state.capture.push_back({level, text});
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

std::string Log::Format(LogLevel level, long long milliseconds, std::string_view text) {
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "[%6lld ms] %s ", milliseconds,
                  level == LogLevel::Error ? "[error]" : "[info] ");
    return stamp + std::string(text);
}

std::string Log::WithoutCredentials(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        size_t scheme = text.find("://", at);
        if (scheme == std::string_view::npos) break;
        size_t authority = scheme + 3;
        out.append(text.substr(at, authority - at));
        size_t end = authority;
        while (end < text.size() && !EndsAuthority(text[end])) ++end;
        size_t userEnd = text.substr(authority, end - authority).rfind('@');
        at = userEnd == std::string_view::npos ? authority : authority + userEnd + 1;
    }
    out.append(text.substr(std::min(at, text.size())));
    return out;
}

std::vector<LogLine> Log::Captured() {
    std::lock_guard lock(State().mutex);
    return State().capture;
}

bool Log::Contains(std::string_view text) {
    std::lock_guard lock(State().mutex);
    for (const LogLine& line : State().capture) {
        if (line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

void Log::ClearCapture() {
    std::lock_guard lock(State().mutex);
    State().capture.clear();
}

void Log::SetEcho(bool echo) {
    std::lock_guard lock(State().mutex);
    State().echo = echo;
}

}  // namespace engine
