#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// The log is the one process-wide sink, so its state is the single static the engine keeps here.
struct LogState {
    std::mutex mutex;
    std::vector<LogLine> capture;
    bool echo = true;
};

LogState& State() {
    static LogState state;
    return state;
}

void Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.echo) {
        std::fprintf(stderr, "%s %.*s\n", level == LogLevel::Error ? "[error]" : "[info] ",
                     static_cast<int>(text.size()), text.data());
    }
    // A long session must not grow without bound; tests never get near the cap.
    constexpr size_t kCaptureCap = 50000;
    if (state.capture.size() >= kCaptureCap) state.capture.erase(state.capture.begin(), state.capture.begin() + kCaptureCap / 2);
    state.capture.push_back({level, std::string(text)});
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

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
