// Runs the whole generator: builds every level on worker threads and writes the packaged files, the two
// picture bundles and the asset host's copies under the content folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/levelgen/LevelBuilder.h"

namespace levelgen {

inline constexpr int kFirstBundleLevels = 30;

struct GeneratorOptions {
    std::filesystem::path outDir;
    uint64_t seed = 1;
    int levels = 60;
    int threads = 0;
};

// The finished files of one level.
struct LevelFiles {
    LevelPlan plan;
    std::vector<PixelBox> areas;
    std::vector<uint8_t> topPng;
    std::vector<uint8_t> bottomPng;
    std::vector<uint8_t> thumbnailPng;
    std::vector<uint8_t> hintPng;
};

LevelFiles EncodeLevel(const BuiltLevel& level);

// Builds levels first..last (inclusive) on `threads` workers (0: one per core). Each failure adds one line
// ("level 7: ...") to errors.
std::vector<BuiltLevel> BuildLevels(uint64_t seed, int first, int last, int threads,
                                    std::vector<std::string>& errors);

// Writes the whole content layout; false with the reasons printed to stderr.
bool WriteContent(const GeneratorOptions& options);

}  // namespace levelgen
