// Feeds each file given on the command line, and every file of each folder given, to the target's
// reader once: the ordinary test run keeps each seed and each input that once found a fault
// passing, and a reproducer from a fuzz run can be replayed under a debugger.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

void Feed(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    // Named before it runs, so that a crash or hang points at its input.
    std::printf("%s\n", file.c_str());
    std::fflush(stdout);
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    int fed = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path argument = argv[i];
        if (std::filesystem::is_regular_file(argument)) {
            Feed(argument);
            ++fed;
            continue;
        }
        if (!std::filesystem::is_directory(argument)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(argument)) {
            if (!entry.is_regular_file()) continue;
            Feed(entry.path());
            ++fed;
        }
    }
    std::printf("%d inputs read without a fault.\n", fed);
    return fed > 0 ? 0 : 1;
}
