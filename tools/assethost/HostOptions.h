// The host's command line: what it serves, where it listens and keeps its state, and which faults it injects.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/assethost/OnlineServicesOptions.h"

namespace assethost {

// Zero or none switches a fault off.
struct FaultSettings {
    int latencyMs = 0;
    int bandwidthKbps = 0;
    int status = 0;
    int failEvery = 0;
    std::optional<uint64_t> truncateBytes;
    std::optional<uint64_t> dropAfterBytes;
    // File bodies at exactly this many bytes per second (finer than bandwidthKbps, which it overrides).
    uint64_t trickleBytesPerSecond = 0;
    // File replies of this many bytes with no announced length: the file, then zero bytes.
    std::optional<uint64_t> oversizeBytes;
};

struct HostOptions {
    std::filesystem::path root;
    int port = 0;
    std::filesystem::path portFile;
    std::filesystem::path stateDir;
    bool logRequests = false;
    FaultSettings faults;
    OnlineServicesOptions online;
};

enum class ParseOutcome { Run, Help, Error };

struct ParsedOptions {
    ParseOutcome outcome = ParseOutcome::Error;
    HostOptions options;
    std::string error;
};

extern const char* const kHostUsage;

// $XDG_STATE_HOME/spotwell-host, else $HOME/.local/state/spotwell-host; empty when neither is usable.
std::filesystem::path DefaultStateDir(const char* xdgStateHome, const char* home);

// Arguments without the program name. Defaults: root <content>/host, port 0, state from the environment.
ParsedOptions ParseHostOptions(const std::vector<std::string>& arguments);

}  // namespace assethost
