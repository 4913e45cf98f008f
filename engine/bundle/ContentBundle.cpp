/*
 * Builds bundles from archives in memory or on disk and serves their assets. Each way of opening
 * goes through Checked, which verifies the entries, parses the manifest and confirms that the
 * named files exist before a bundle is constructed. The asset list stays fixed from then on and is
 * read without a lock. The reader and the owner of its bytes can be swapped while the bundle is in
 * use, so sprite loading and the swap share a mutex.
 */
#include "engine/bundle/ContentBundle.h"

#include "engine/bundle/PngDecoder.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// An archive cannot hold more than it may inflate to, plus its headers.
constexpr uint64_t kLargestArchiveFile = (uint64_t{256} << 20) + (uint64_t{16} << 20);

// One counter per thread needs no lock, and decoding on a worker leaves the main thread's count
// unchanged.
thread_local long pictureDecodesOnThisThread = 0;

std::string MissingFile(const std::vector<BundleAsset>& assets, const ZipReader& reader) {
    for (const BundleAsset& asset : assets) {
        if (!reader.Has(asset.file)) return asset.file;
    }
    return {};
}

}  // namespace

ContentBundle::ContentBundle(std::unique_ptr<ZipReader> reader, std::shared_ptr<const void> keeper,
                             std::vector<BundleAsset> assets)
    : assets_(std::move(assets)), reader_(std::move(reader)), keeper_(std::move(keeper)) {}

std::shared_ptr<ContentBundle> ContentBundle::Checked(std::unique_ptr<ZipReader> reader,
                                                      std::shared_ptr<const void> keeper,
                                                      std::string& error) {
    // Callers pass the result of opening the zip straight in, so a null reader means that it
    // failed, and error stays as that call left it.
    if (!reader || !reader->CheckEntries(error)) return nullptr;
    auto text = reader->Read(kBundleManifestFile, error);
    if (!text) {
        error = std::string("The archive has no ") + kBundleManifestFile;
        return nullptr;
    }
    auto assets = ParseBundleManifest(
        std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), error);
    if (!assets) return nullptr;
    // This must come before the reader is moved into the bundle below.
    if (std::string missing = MissingFile(*assets, *reader); !missing.empty()) {
        error = "The manifest names " + missing + ", which the archive lacks";
        return nullptr;
    }
    return std::shared_ptr<ContentBundle>(
        new ContentBundle(std::move(reader), std::move(keeper), std::move(*assets)));
}

std::shared_ptr<ContentBundle> ContentBundle::Open(std::span<const uint8_t> archive, std::string& error) {
    // Checked where it lies, so that a refused archive costs no copy; a sound one is copied to be kept.
    auto bundle = Checked(ZipReader::Open(archive, error), nullptr, error);
    if (!bundle) return nullptr;
    auto copy = std::make_shared<const std::vector<uint8_t>>(archive.begin(), archive.end());
    // The first reader refers to the caller's bytes, which may vanish after this call, so one over
    // the copy replaces it. Moving the shared pointer afterwards does not move the vector it owns.
    bundle->reader_ = ZipReader::Open(*copy, error);
    bundle->keeper_ = std::move(copy);
    return bundle->reader_ ? bundle : nullptr;
}

std::shared_ptr<ContentBundle> ContentBundle::Open(std::span<const uint8_t> archive,
                                                   std::shared_ptr<const void> keeper, std::string& error) {
    return Checked(ZipReader::Open(archive, error), std::move(keeper), error);
}

std::shared_ptr<ContentBundle> ContentBundle::OpenFile(const std::filesystem::path& file,
                                                       std::string& error) {
    std::error_code fileError;
    // On failure file_size returns the largest possible value, so fileError must be tested too, or
    // a missing file would be called too large. The limit is 256 + 16 = 272 MiB.
    if (std::filesystem::file_size(file, fileError) > kLargestArchiveFile && !fileError) {
        error = file.string() + " is too large to be a bundle";
        return nullptr;
    }
    return Checked(ZipReader::OpenFile(file, error), nullptr, error);
}

bool ContentBundle::ReadFromFile(const std::filesystem::path& file) {
    std::string error;
    // The new reader is opened and compared before the lock is taken, so sprite loading waits only
    // for the swap.
    auto reader = ZipReader::OpenFile(file, error);
    if (reader && !MissingFile(assets_, *reader).empty()) error = "it lacks files of the bundle";
    if (!reader || !error.empty()) {
        Log::Error("The bundle cannot read from " + file.string() + ": " + error);
        return false;
    }
    // Declared before the lock and so destroyed after it: if this is the last share of the old
    // bytes, they are freed with the mutex already released.
    std::shared_ptr<const void> released;
    std::lock_guard lock(readMutex_);
    // The old reader is destroyed here, while keeper_ still owns the bytes it refers to.
    reader_ = std::move(reader);
    released = std::move(keeper_);
    return true;
}

bool ContentBundle::readsFromFile() const {
    std::lock_guard lock(readMutex_);
    return !keeper_;
}

std::vector<BundleAsset> ContentBundle::AssetsOfType(std::string_view type) const {
    std::vector<BundleAsset> found;
    for (const BundleAsset& asset : assets_) {
        if (asset.type == type) found.push_back(asset);
    }
    return found;
}

// An empty type matches every type. The pointer leads into assets_, so it is valid only as long as
// the bundle lives.
const BundleAsset* ContentBundle::FindAsset(std::string_view name, std::string_view type) const {
    for (const BundleAsset& asset : assets_) {
        if (asset.name == name && (type.empty() || asset.type == type)) return &asset;
    }
    return nullptr;
}

long BundlePictureDecodesOnThisThread() { return pictureDecodesOnThisThread; }

std::shared_ptr<DecodedImage> ContentBundle::LoadSprite(std::string_view name, PixelOrder order) const {
    const BundleAsset* asset = FindAsset(name, kSpriteAssetType);
    if (!asset) return nullptr;
    // Counted before the read, so a failed attempt counts as well.
    ++pictureDecodesOnThisThread;
    std::string error;
    std::optional<std::vector<uint8_t>> bytes;
    {
        // Only the read needs the lock; decoding works on the bytes read, so several threads can
        // decode at once.
        std::lock_guard lock(readMutex_);
        bytes = reader_->Read(asset->file, error);
    }
    auto image = bytes ? DecodePng(*bytes, error, kLargestImageSide, order) : std::nullopt;
    if (!image) {
        Log::Error("The sprite " + std::string(name) + " cannot be loaded: " + error);
        return nullptr;
    }
    return std::make_shared<DecodedImage>(std::move(*image));
}

}  // namespace engine
