// Reads the entries of a zip archive, in memory or in a file, under fixed limits, so that a hostile
// archive (escaping names, too many entries, a zip bomb) is refused before it costs time or memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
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

// An archive whose names and declared sizes passed the limits, read one entry at a time, so that
// only the entry asked for is ever in memory. Not for use from two threads at once.
class ZipReader {
  public:
    // The caller's bytes, which must outlive the reader; none with the reason in `error`.
    static std::unique_ptr<ZipReader> Open(std::span<const uint8_t> archive, std::string& error,
                                           const ZipLimits& limits = {});
    // The file stays open, so a reader goes on reading an archive that is removed meanwhile.
    static std::unique_ptr<ZipReader> OpenFile(const std::filesystem::path& file, std::string& error,
                                               const ZipLimits& limits = {});
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;
    ~ZipReader();

    bool Has(const std::string& name) const { return entries_.count(name) > 0; }
    // The entries' names, folder entries left out.
    std::vector<std::string> names() const;
    // One entry, no more than its declared size, its CRC checked; none with the reason in `error`.
    std::optional<std::vector<uint8_t>> Read(const std::string& name, std::string& error) const;
    // Reads every entry once, keeping none of them: whether the whole archive is sound.
    bool CheckEntries(std::string& error) const;

  private:
    struct Entry {
        uint64_t index;
        uint64_t size;
    };
    struct Archive;
    ZipReader(std::unique_ptr<Archive> archive, std::map<std::string, Entry> entries);
    static std::unique_ptr<ZipReader> Checked(std::unique_ptr<Archive> archive, const ZipLimits& limits,
                                              std::string& error);

    std::unique_ptr<Archive> archive_;
    std::map<std::string, Entry> entries_;
};

}  // namespace engine
