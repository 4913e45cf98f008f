// Builds test bundles byte by byte: honest archives like the level-content generator's, and
// hostile ones whose headers say what a test wants them to say.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/TempFolder.h"

namespace engine::test {

using Bytes = std::vector<uint8_t>;

Bytes ToBytes(const std::string& text);
// An RGBA picture whose pixel (x, y) is (x, y, x + y, 255) modulo 256, encoded as PNG.
Bytes PatternPng(int width, int height);

struct ZipEntry {
    ZipEntry(std::string entryName, Bytes entryData, bool deflated = false)
        : name(std::move(entryName)), data(std::move(entryData)), deflate(deflated) {}

    std::string name;
    Bytes data;
    bool deflate = false;
    // `data` is already raw deflate output (see DeflatedZeros); set the declared size and CRC.
    bool alreadyDeflated = false;
    // Sizes and CRC written into both headers; the true ones when unset.
    std::optional<uint32_t> declaredSize;
    std::optional<uint32_t> declaredCompressedSize;
    std::optional<uint32_t> declaredCrc;
};

// `size` zero bytes as raw deflate output, made in small steps so the zeros never sit in memory.
Bytes DeflatedZeros(uint64_t size);

// A zip archive with the entries in order.
Bytes MakeZip(const std::vector<ZipEntry>& entries);

struct SpriteSpec {
    std::string name;
    int width = 8;
    int height = 8;
};

// "manifest.json" naming each sprite as "<name>.png", plus the stored PNGs.
std::string ManifestFor(const std::vector<SpriteSpec>& sprites);
Bytes MakeBundle(const std::vector<SpriteSpec>& sprites);

void WriteBytes(const std::filesystem::path& file, const Bytes& bytes);
Bytes ReadBytes(const std::filesystem::path& file);

using TempFolder = ::testsupport::TempFolder;

}  // namespace engine::test
