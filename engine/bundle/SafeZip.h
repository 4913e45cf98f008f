// Reads every entry of a zip archive into memory under fixed limits, so that a hostile archive
// (escaping names, too many entries, a zip bomb) is refused before it costs time or memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct ZipLimits {
    size_t maxEntries = 4000;
    uint64_t maxTotalBytes = uint64_t{256} << 20;
    // Inflated size over compressed size; only entries larger than `ratioFloorBytes` are judged,
    // since a few kilobytes of text can shrink far more than that and cost nothing.
    uint64_t maxCompressionRatio = 100;
    uint64_t ratioFloorBytes = 64 * 1024;
};

// The archive's files by name; folder entries are left out.
using ZipEntries = std::map<std::string, std::vector<uint8_t>>;

// Names that a careless extractor would write outside its folder: empty, absolute, with a drive
// letter or a backslash, or with a ".." part.
bool IsSafeEntryName(const std::string& name);

// All entries, or none with the reason in `error`.
std::optional<ZipEntries> ReadZip(std::span<const uint8_t> archive, std::string& error,
                                  const ZipLimits& limits = {});

}  // namespace engine
