// Parses "--flag value" and "--flag=value" forms; numbers must be whole and in range.
#include "tools/assethost/HostOptions.h"

#include <charconv>
#include <cstdlib>
#include <limits>

namespace assethost {

const char* const kHostUsage =
    "Usage: spotwell-host [options]\n"
    "  --root DIR              folder to serve (default <build>/content/host)\n"
    "  --port N                port on 127.0.0.1, 0 picks a free one (default 0)\n"
    "  --port-file FILE        write the port there once listening\n"
    "  --state DIR             certificate authority and keys (default $XDG_STATE_HOME/spotwell-host)\n"
    "  --log                   print one line per request\n"
    "Faults, for tests:\n"
    "  --latency-ms N          wait N ms before each reply\n"
    "  --bandwidth-kbps N      send file bodies at N kilobits per second\n"
    "  --status N              answer every request with status N\n"
    "  --fail-every N          answer every Nth request with 500\n"
    "  --truncate-bytes N      announce the full length, send N body bytes, then close cleanly\n"
    "  --drop-after-bytes N    reset the connection after N body bytes\n"
    "  --trickle-bytes-per-second N  send file bodies at exactly N bytes per second\n"
    "  --oversize-bytes N      answer files with N bytes and no length: the file, then zero bytes\n";

namespace {

template <typename Number>
bool ParseNumber(const std::string& text, Number minimum, Number maximum, Number& out) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < minimum || value > maximum) return false;
    out = value;
    return true;
}

class ArgumentReader {
  public:
    explicit ArgumentReader(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    bool Next() {
        if (index_ >= arguments_.size()) return false;
        const std::string& argument = arguments_[index_++];
        const size_t equals = argument.find('=');
        flag_ = argument.substr(0, equals);
        inlineValue_.reset();
        if (equals != std::string::npos) inlineValue_ = argument.substr(equals + 1);
        return true;
    }
    const std::string& Flag() const { return flag_; }
    bool HasInlineValue() const { return inlineValue_.has_value(); }
    std::optional<std::string> Value() {
        if (inlineValue_) return inlineValue_;
        if (index_ >= arguments_.size()) return std::nullopt;
        return arguments_[index_++];
    }

  private:
    const std::vector<std::string>& arguments_;
    size_t index_ = 0;
    std::string flag_;
    std::optional<std::string> inlineValue_;
};

ParsedOptions Failure(std::string error) {
    ParsedOptions parsed;
    parsed.error = std::move(error);
    return parsed;
}

}  // namespace

std::filesystem::path DefaultStateDir(const char* xdgStateHome, const char* home) {
    // The base directory rules ignore a relative XDG_STATE_HOME.
    if (xdgStateHome && xdgStateHome[0] == '/') return std::filesystem::path(xdgStateHome) / "spotwell-host";
    if (home && home[0] != '\0') return std::filesystem::path(home) / ".local/state/spotwell-host";
    return {};
}

ParsedOptions ParseHostOptions(const std::vector<std::string>& arguments) {
    constexpr int kIntMax = std::numeric_limits<int>::max();
    constexpr uint64_t kBytesMax = std::numeric_limits<uint64_t>::max();
    ParsedOptions parsed;
    parsed.outcome = ParseOutcome::Run;
    HostOptions& options = parsed.options;
    options.root = std::filesystem::path(SPOTWELL_CONTENT_DIR) / "host";
    FaultSettings& faults = options.faults;

    ArgumentReader reader(arguments);
    while (reader.Next()) {
        const std::string flag = reader.Flag();
        if (flag == "--help" || flag == "-h") {
            parsed.outcome = ParseOutcome::Help;
            return parsed;
        }
        if (flag == "--log") {
            if (reader.HasInlineValue()) return Failure("--log takes no value");
            options.logRequests = true;
            continue;
        }
        if (IsOnlineServicesFlag(flag)) {
            const auto error = ParseOnlineServicesFlag(
                flag, [&reader] { return reader.Value(); }, reader.HasInlineValue(), options.online);
            if (error) return Failure(*error);
            continue;
        }
        const std::optional<std::string> value = reader.Value();
        if (!value) return Failure(flag + " needs a value");
        bool ok = true;
        uint64_t bytes = 0;
        if (flag == "--root") {
            options.root = *value;
        } else if (flag == "--port-file") {
            options.portFile = *value;
        } else if (flag == "--state") {
            options.stateDir = *value;
        } else if (flag == "--port") {
            ok = ParseNumber(*value, 0, 65535, options.port);
        } else if (flag == "--latency-ms") {
            ok = ParseNumber(*value, 0, kIntMax, faults.latencyMs);
        } else if (flag == "--bandwidth-kbps") {
            ok = ParseNumber(*value, 1, kIntMax, faults.bandwidthKbps);
        } else if (flag == "--status") {
            ok = ParseNumber(*value, 100, 599, faults.status);
        } else if (flag == "--fail-every") {
            ok = ParseNumber(*value, 1, kIntMax, faults.failEvery);
        } else if (flag == "--truncate-bytes") {
            ok = ParseNumber(*value, uint64_t{0}, kBytesMax, bytes);
            faults.truncateBytes = bytes;
        } else if (flag == "--drop-after-bytes") {
            ok = ParseNumber(*value, uint64_t{0}, kBytesMax, bytes);
            faults.dropAfterBytes = bytes;
        } else if (flag == "--trickle-bytes-per-second") {
            ok = ParseNumber(*value, uint64_t{1}, kBytesMax, faults.trickleBytesPerSecond);
        } else if (flag == "--oversize-bytes") {
            ok = ParseNumber(*value, uint64_t{1}, kBytesMax, bytes);
            faults.oversizeBytes = bytes;
        } else {
            return Failure("unknown option " + flag);
        }
        if (!ok || value->empty()) return Failure("bad value for " + flag + ": \"" + *value + "\"");
    }

    if (options.stateDir.empty())
        options.stateDir = DefaultStateDir(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
    if (options.stateDir.empty()) return Failure("no state folder: set --state, XDG_STATE_HOME or HOME");
    return parsed;
}

}  // namespace assethost
