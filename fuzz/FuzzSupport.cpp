#include "fuzz/FuzzSupport.h"

#include <fstream>
#include <unistd.h>

#include "engine/core/Log.h"

namespace fuzz {

namespace {

// A folder of this process's own, removed when the process ends normally.
struct ScratchFolder {
    ScratchFolder()
        : path(std::filesystem::temp_directory_path() / ("spotwell-fuzz-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

}  // namespace

void BeginInput() {
    engine::Log::SetEcho(false);
    engine::Log::ClearCapture();
}

std::filesystem::path ScratchFile(std::string_view name, std::span<const uint8_t> bytes) {
    static const ScratchFolder folder;
    // Files a reader moved aside from earlier inputs would pile up and slow every later one.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
        std::filesystem::remove_all(entry);
    const std::filesystem::path path = folder.path / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

}  // namespace fuzz
