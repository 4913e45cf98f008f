// spotwell-levelgen: writes the level content into a build's content folder, or a contact sheet of a few
// levels. The same seed always gives the same bytes.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/levelgen/ContactSheet.h"
#include "tools/levelgen/ContentWriter.h"
#include "tools/levelgen/PngFile.h"

namespace {

constexpr const char* kUsage =
    "usage: spotwell-levelgen --out DIR [--seed N] [--levels N] [--threads N] [--stamp FILE]\n"
    "       spotwell-levelgen --contact-sheet FILE [--seed N] [--sheet-levels N] [--threads N]\n";

// An empty path means that output was not asked for. The content folder and the contact sheet may
// both be requested in one run.
struct Arguments {
    levelgen::GeneratorOptions options;
    std::filesystem::path stamp;
    std::filesystem::path contactSheet;
    int sheetLevels = 8;
};

// Accepts the text only if the number uses all of it: "12x" stops before the end and fails, as
// does an empty string. A value below lowest has already been stored in out when this returns
// false, so callers must not use it then.
template <typename T>
bool ParseNumber(const char* text, T& out, T lowest) {
    const char* end = text + std::strlen(text);
    const auto result = std::from_chars(text, end, out);
    return result.ec == std::errc() && result.ptr == end && out >= lowest;
}

bool Parse(int argc, char** argv, Arguments& a) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        // Every flag takes a value, so a flag in last place is an error. If a flag is repeated,
        // the last value wins.
        if (i + 1 >= argc) return false;
        const char* value = argv[++i];
        bool ok = true;
        if (flag == "--out") {
            a.options.outDir = value;
        } else if (flag == "--stamp") {
            a.stamp = value;
        } else if (flag == "--contact-sheet") {
            a.contactSheet = value;
        } else if (flag == "--seed") {
            // The type is spelled out because the literal 0 is an int and would clash with the
            // seed's type in deduction.
            ok = ParseNumber<uint64_t>(value, a.options.seed, 0);
        } else if (flag == "--levels") {
            ok = ParseNumber(value, a.options.levels, 1);
        } else if (flag == "--threads") {
            ok = ParseNumber(value, a.options.threads, 0);
        } else if (flag == "--sheet-levels") {
            ok = ParseNumber(value, a.sheetLevels, 1);
        } else {
            ok = false;
        }
        if (!ok) return false;
    }
    // At least one output is required; a stamp alone is refused.
    return !a.options.outDir.empty() || !a.contactSheet.empty();
}

bool WriteContactSheet(const Arguments& a) {
    std::vector<std::string> errors;
    const auto levels = levelgen::BuildLevels(a.options.seed, 1, a.sheetLevels, a.options.threads, errors);
    for (const std::string& e : errors) std::fprintf(stderr, "spotwell-levelgen: %s\n", e.c_str());
    // All errors are printed first, and any one of them stops the sheet from being written.
    if (!errors.empty()) return false;
    const std::vector<uint8_t> png = levelgen::EncodePng(levelgen::MakeContactSheet(levels));
    std::ofstream out(a.contactSheet, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Also catches a file that could not be opened, since the failed state carries through the
    // write.
    if (!out) {
        std::fprintf(stderr, "spotwell-levelgen: cannot write %s\n", a.contactSheet.c_str());
        return false;
    }
    return true;
}

bool WriteStamp(const Arguments& a) {
    if (a.stamp.empty()) return true;
    std::ofstream out(a.stamp, std::ios::trunc);
    out << "levels " << a.options.levels << " seed " << a.options.seed << "\n";
    return static_cast<bool>(out);
}

}  // namespace

// Returns 2 for bad arguments, 1 for failed output and 0 otherwise. A failed contact sheet ends
// the run before any content is written.
int main(int argc, char** argv) {
    Arguments args;
    if (!Parse(argc, argv, args)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (!args.contactSheet.empty() && !WriteContactSheet(args)) return 1;
    if (!args.options.outDir.empty()) {
        if (!levelgen::WriteContent(args.options)) return 1;
        std::printf("spotwell-levelgen: wrote %d levels to %s\n", args.options.levels,
                    args.options.outDir.string().c_str());
        // Comes after WriteContent has succeeded, so a failed run leaves the stamp untouched.
        if (!WriteStamp(args)) {
            std::fprintf(stderr, "spotwell-levelgen: cannot write %s\n", args.stamp.c_str());
            return 1;
        }
    }
    return 0;
}
