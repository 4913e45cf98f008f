// Content layout under the output folder:
//   packaged/FileRef/imageref.json, packaged/FileRef/marker.json
//   packaged/Thumbnails/<source>.com/<name>a.png
//   packaged/Images/<source>.com/<name>a.png and <name>b.png
//   packaged/ImageHints/<name>-hint.png
//   packaged/AssetBundles/Android/firstload.hd and images.hd
//   host/uploads/assetbundles/android/version1.0.1/ and version1.0.0/ with both bundles
#include "tools/levelgen/ContentWriter.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <thread>

#include "tools/levelgen/BundleWriter.h"
#include "tools/levelgen/HintImage.h"
#include "tools/levelgen/PngFile.h"
#include "tools/levelgen/Tables.h"

namespace levelgen {

namespace fs = std::filesystem;

namespace {

// Turns level plans into finished files on disk. Worker threads plan, build and encode the levels,
// each into its own slot; after they have joined, one thread writes the loose pictures, the two
// JSON files and the bundles. The bundles are written under the packaged folder first and then
// copied to the host folders. Errors travel up as one string and are printed in WriteContent.
constexpr int kThumbnailFactor = 4;

bool WriteBytes(const fs::path& path, const void* data, size_t size, std::string& error) {
    std::error_code ec;
    // The folder error is not checked here: if the folder is missing, opening the file fails and
    // the stream test below reports it.
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Closing before the test flushes the buffer, so a full disk is noticed as well.
    out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

bool WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes, std::string& error) {
    return WriteBytes(path, bytes.data(), bytes.size(), error);
}

bool WriteText(const fs::path& path, const std::string& text, std::string& error) {
    return WriteBytes(path, text.data(), text.size(), error);
}

int WorkerCount(int requested, int jobs) {
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // Zero or a negative request means one per core, and there are no more workers than jobs: 8
    // cores with 3 jobs give 3. The inner max keeps the clamp bounds in order when there are no
    // jobs.
    return std::clamp(requested > 0 ? requested : cores, 1, std::max(1, jobs));
}

// Runs job(i) for i in [0, count) on worker threads.
template <typename Job>
void RunParallel(int count, int threads, Job job) {
    // The shared counter hands each index to exactly one worker, so slow jobs don't hold up a
    // fixed share of the others.
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < WorkerCount(threads, count); ++t) {
        workers.emplace_back([&] {
            for (int i = next++; i < count; i = next++) job(i);
        });
    }
    // The workers use next, count and job by reference, so they must end before this function
    // returns.
    for (std::thread& w : workers) w.join();
}

// Picks the levels numbered first to last, inclusive, with two assets for each. The assets point
// into levels, which must stay alive and unchanged while they are in use. A range with first above
// last gives an empty list.
std::vector<BundleAsset> AssetsOf(const std::vector<LevelFiles>& levels, int first, int last) {
    std::vector<BundleAsset> assets;
    for (const LevelFiles& l : levels) {
        if (l.plan.level < first || l.plan.level > last) continue;
        assets.push_back({l.plan.imgName + "a", l.plan.imgName + "a.png", &l.topPng});
        assets.push_back({l.plan.imgName + "b", l.plan.imgName + "b.png", &l.bottomPng});
    }
    return assets;
}

bool WritePackagedFiles(const fs::path& packaged, const std::vector<LevelFiles>& levels, std::string& error) {
    // These folders hold nothing but this tool's output; clearing them drops the files of removed levels.
    std::error_code ec;
    for (const char* dir : {"Thumbnails", "Images", "ImageHints"}) fs::remove_all(packaged / dir, ec);
    std::vector<LevelRow> rows;
    for (const LevelFiles& l : levels) {
        rows.push_back({l.plan.level, l.plan.imgName, l.plan.imgSource, l.areas});
        const fs::path source = l.plan.imgSource + ".com";
        // The chain stops at the first failed write, so error describes that one.
        if (!WriteBytes(packaged / "Thumbnails" / source / (l.plan.imgName + "a.png"), l.thumbnailPng,
                        error) ||
            !WriteBytes(packaged / "Images" / source / (l.plan.imgName + "a.png"), l.topPng, error) ||
            !WriteBytes(packaged / "Images" / source / (l.plan.imgName + "b.png"), l.bottomPng, error) ||
            !WriteBytes(packaged / "ImageHints" / (l.plan.imgName + "-hint.png"), l.hintPng, error)) {
            return false;
        }
    }
    // The JSON files come after the pictures they list, and marker.json is written only if
    // imageref.json succeeded.
    return WriteText(packaged / "FileRef" / "imageref.json", ImageRefJson(rows), error) &&
           WriteText(packaged / "FileRef" / "marker.json", MarkerJson(rows), error);
}

bool WriteBundles(const fs::path& out, const std::vector<LevelFiles>& levels, std::string& error) {
    const fs::path bundles = out / "packaged" / "AssetBundles" / "Android";
    std::error_code ec;
    fs::create_directories(bundles, ec);
    // Takes the last element as the highest level, so levels must be in ascending order. With 60
    // levels the bundles hold 1 to 30 and 31 to 60; with 20 the second range is 31 to 20, and
    // images.hd holds just its manifest.
    const int last = levels.empty() ? 0 : levels.back().plan.level;
    if (!WriteBundle(bundles / "firstload.hd", AssetsOf(levels, 1, kFirstBundleLevels), error) ||
        !WriteBundle(bundles / "images.hd", AssetsOf(levels, kFirstBundleLevels + 1, last), error)) {
        return false;
    }
    // Both version folders get the same two files. A folder that could not be made shows up as a
    // copy error below.
    for (const char* version : {"version1.0.1", "version1.0.0"}) {
        const fs::path dir = out / "host" / "uploads" / "assetbundles" / "android" / version;
        fs::create_directories(dir, ec);
        for (const char* file : {"firstload.hd", "images.hd"}) {
            fs::copy_file(bundles / file, dir / file, fs::copy_options::overwrite_existing, ec);
            if (ec) {
                error = "cannot copy " + std::string(file) + " to " + dir.string() + ": " + ec.message();
                return false;
            }
        }
    }
    return true;
}

}  // namespace

LevelFiles EncodeLevel(const BuiltLevel& level) {
    LevelFiles f;
    f.plan = level.plan;
    f.areas = level.areas;
    f.topPng = EncodePng(level.top);
    f.bottomPng = EncodePng(level.bottom);
    // The thumbnail is the top copy at a quarter of its width and height; the hint picture is made
    // from the areas at the top copy's full size.
    f.thumbnailPng = EncodePng(Shrink(level.top, kThumbnailFactor));
    f.hintPng = EncodePng(MakeHintImage(level.areas, level.top.width, level.top.height));
    return f;
}

std::vector<BuiltLevel> BuildLevels(uint64_t seed, int first, int last, int threads,
                                    std::vector<std::string>& errors) {
    // A range with last below first counts as empty instead of giving a negative size.
    const int count = std::max(0, last - first + 1);
    std::vector<BuiltLevel> built(static_cast<size_t>(count));
    std::vector<std::string> failures(static_cast<size_t>(count));
    // Each job writes only to slot i of vectors that are already full size, so no lock is needed.
    // With first = 5, job 2 builds level 7.
    RunParallel(count, threads, [&](int i) {
        BuildLevel(PlanLevel(seed, first + i), built[static_cast<size_t>(i)],
                   failures[static_cast<size_t>(i)]);
    });
    // Read in slot order, so messages come out by level whatever order the threads finished in. A
    // failed level still keeps its slot in the result.
    for (const std::string& f : failures) {
        if (!f.empty()) errors.push_back(f);
    }
    return built;
}

bool WriteContent(const GeneratorOptions& options) {
    const int count = options.levels;
    std::vector<LevelFiles> files(static_cast<size_t>(count));
    std::vector<std::string> failures(static_cast<size_t>(count));
    RunParallel(count, options.threads, [&](int i) {
        // Local to the job, so the full-size pictures are freed once they are encoded and only the
        // files are kept for all levels.
        BuiltLevel level;
        if (BuildLevel(PlanLevel(options.seed, i + 1), level, failures[static_cast<size_t>(i)])) {
            files[static_cast<size_t>(i)] = EncodeLevel(level);
        }
    });
    // All failures are printed before giving up, and nothing on disk has been touched by then.
    bool failed = false;
    for (const std::string& f : failures) {
        if (f.empty()) continue;
        std::fprintf(stderr, "spotwell-levelgen: %s\n", f.c_str());
        failed = true;
    }
    if (failed) return false;
    std::string error;
    if (!WritePackagedFiles(options.outDir / "packaged", files, error) ||
        !WriteBundles(options.outDir, files, error)) {
        std::fprintf(stderr, "spotwell-levelgen: %s\n", error.c_str());
        return false;
    }
    return true;
}

}  // namespace levelgen
