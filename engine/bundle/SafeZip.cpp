// The limits are judged twice: on the sizes the central directory declares, before anything is
// inflated, and while reading, since a declared size can lie: no entry is read past its declared
// size, so a lying entry costs no more than an honest one.
#include "engine/bundle/SafeZip.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <zip.h>

#include "engine/io/RelativePath.h"

namespace engine {
namespace {

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;
using ZipFileHandle = std::unique_ptr<zip_file_t, ZipFileCloser>;

struct EntryInfo {
    zip_uint64_t index;
    std::string name;
    uint64_t size;
};

std::string NotAZip(zip_error_t& zipError) {
    std::string text = std::string("Not a zip archive: ") + zip_error_strerror(&zipError);
    zip_error_fini(&zipError);
    return text;
}

ZipHandle OpenSource(zip_source_t* source, zip_error_t& zipError, std::string& error) {
    zip_t* opened = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError);
    if (!opened) {
        zip_source_free(source);
        error = NotAZip(zipError);
        return nullptr;
    }
    zip_error_fini(&zipError);
    return ZipHandle(opened);
}

ZipHandle OpenArchive(std::span<const uint8_t> archive, std::string& error) {
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &zipError);
    if (!source) {
        error = NotAZip(zipError);
        return nullptr;
    }
    return OpenSource(source, zipError, error);
}

ZipHandle OpenArchiveFile(const std::filesystem::path& file, std::string& error) {
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    if (!stream) {
        error = "Cannot read " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    zip_error_t zipError;
    zip_error_init(&zipError);
    // The source owns the stream from here on, and the archive owns the source.
    zip_source_t* source = zip_source_filep_create(stream, 0, -1, &zipError);
    if (!source) {
        std::fclose(stream);
        error = NotAZip(zipError);
        return nullptr;
    }
    return OpenSource(source, zipError, error);
}

bool IsFolderEntry(const std::string& name) { return !name.empty() && name.back() == '/'; }

// Checks every declared size and name before a byte is inflated.
std::optional<std::vector<EntryInfo>> DeclaredEntries(zip_t* archive, const ZipLimits& limits,
                                                      std::string& error) {
    zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0 || static_cast<uint64_t>(count) > limits.maxEntries) {
        error = "Too many entries: " + std::to_string(count) + " (at most " +
                std::to_string(limits.maxEntries) + ")";
        return std::nullopt;
    }
    std::vector<EntryInfo> entries;
    uint64_t total = 0;
    uint64_t totalCompressed = 0;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !(stat.valid & ZIP_STAT_SIZE) || !(stat.valid & ZIP_STAT_COMP_SIZE)) {
            error = "Unreadable entry " + std::to_string(index);
            return std::nullopt;
        }
        std::string name = stat.name;
        if (!IsSafeEntryName(name)) {
            error = "Entry name not allowed: " + name;
            return std::nullopt;
        }
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
            error = "Encrypted entry: " + name;
            return std::nullopt;
        }
        if (stat.size > limits.ratioFloorBytes && stat.size > limits.maxCompressionRatio * stat.comp_size) {
            error = "Entry " + name + " inflates more than " + std::to_string(limits.maxCompressionRatio) +
                    " to 1";
            return std::nullopt;
        }
        total += stat.size;
        totalCompressed += stat.comp_size;
        if (stat.size > limits.maxTotalBytes || total > limits.maxTotalBytes) {
            error = "Archive inflates beyond " + std::to_string(limits.maxTotalBytes) + " bytes";
            return std::nullopt;
        }
        // Many entries each just under the floor must not add up to a bomb.
        if (total > limits.ratioFloorBytes && total > limits.maxCompressionRatio * totalCompressed) {
            error = "Archive inflates more than " + std::to_string(limits.maxCompressionRatio) + " to 1";
            return std::nullopt;
        }
        if (IsFolderEntry(name)) continue;
        entries.push_back({index, std::move(name), stat.size});
    }
    return entries;
}

std::optional<std::vector<uint8_t>> ReadEntry(zip_t* archive, const EntryInfo& entry, std::string& error) {
    ZipFileHandle file(zip_fopen_index(archive, entry.index, 0));
    if (!file) {
        error = "Cannot open entry " + entry.name + ": " + zip_strerror(archive);
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(entry.size);
    zip_int64_t got = entry.size == 0 ? 0 : zip_fread(file.get(), bytes.data(), entry.size);
    // One byte more must find the end: that proves the declared size and makes libzip check the CRC.
    uint8_t extra;
    zip_int64_t beyond = got < 0 ? -1 : zip_fread(file.get(), &extra, 1);
    if (got < 0 || beyond < 0) {
        error = "Damaged entry " + entry.name + ": " + zip_file_strerror(file.get());
        return std::nullopt;
    }
    if (static_cast<uint64_t>(got) != entry.size || beyond != 0) {
        error = "Entry " + entry.name + " does not match its declared size";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

bool IsSafeEntryName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    if (name.find('\0') != std::string::npos) return false;
    if (name.size() >= 2 && name[1] == ':') return false;
    return !HasParentPart(name);
}

struct ZipReader::Archive {
    ZipHandle handle;
};

ZipReader::ZipReader(std::unique_ptr<Archive> archive, std::map<std::string, Entry> entries)
    : archive_(std::move(archive)), entries_(std::move(entries)) {}

ZipReader::~ZipReader() = default;

std::unique_ptr<ZipReader> ZipReader::Checked(std::unique_ptr<Archive> archive, const ZipLimits& limits,
                                              std::string& error) {
    if (!archive->handle) return nullptr;
    auto declared = DeclaredEntries(archive->handle.get(), limits, error);
    if (!declared) return nullptr;
    std::map<std::string, Entry> entries;
    for (const EntryInfo& info : *declared) {
        if (!entries.emplace(info.name, Entry{info.index, info.size}).second) {
            error = "Entry " + info.name + " appears twice";
            return nullptr;
        }
    }
    return std::unique_ptr<ZipReader>(new ZipReader(std::move(archive), std::move(entries)));
}

std::unique_ptr<ZipReader> ZipReader::Open(std::span<const uint8_t> archive, std::string& error,
                                           const ZipLimits& limits) {
    return Checked(std::make_unique<Archive>(Archive{OpenArchive(archive, error)}), limits, error);
}

std::unique_ptr<ZipReader> ZipReader::OpenFile(const std::filesystem::path& file, std::string& error,
                                               const ZipLimits& limits) {
    return Checked(std::make_unique<Archive>(Archive{OpenArchiveFile(file, error)}), limits, error);
}

std::vector<std::string> ZipReader::names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries_) names.push_back(name);
    return names;
}

std::optional<std::vector<uint8_t>> ZipReader::Read(const std::string& name, std::string& error) const {
    auto found = entries_.find(name);
    if (found == entries_.end()) {
        error = "The archive has no " + name;
        return std::nullopt;
    }
    return ReadEntry(archive_->handle.get(), {found->second.index, name, found->second.size}, error);
}

bool ZipReader::CheckEntries(std::string& error) const {
    for (const auto& [name, entry] : entries_) {
        if (!ReadEntry(archive_->handle.get(), {entry.index, name, entry.size}, error)) return false;
    }
    return true;
}

std::optional<ZipEntries> ReadZip(std::span<const uint8_t> archive, std::string& error,
                                  const ZipLimits& limits) {
    auto reader = ZipReader::Open(archive, error, limits);
    if (!reader) return std::nullopt;
    ZipEntries entries;
    for (const std::string& name : reader->names()) {
        auto bytes = reader->Read(name, error);
        if (!bytes) return std::nullopt;
        entries.emplace(name, std::move(*bytes));
    }
    return entries;
}

}  // namespace engine
