#include "engine/bundle/ContentBundle.h"

#include <fstream>

#include "engine/bundle/PngDecoder.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// An archive cannot hold more than it may inflate to, plus its headers.
constexpr uint64_t kLargestArchiveFile = (uint64_t{256} << 20) + (uint64_t{16} << 20);

thread_local long pictureDecodesOnThisThread = 0;

std::string MissingFile(const std::vector<BundleAsset>& assets, const ZipEntries& files) {
    for (const BundleAsset& asset : assets) {
        if (!files.count(asset.file)) return asset.file;
    }
    return {};
}

}  // namespace

ContentBundle::ContentBundle(ZipEntries files, std::vector<BundleAsset> assets)
    : files_(std::move(files)), assets_(std::move(assets)) {
    for (const auto& [name, bytes] : files_) byteSize_ += bytes.size();
}

std::shared_ptr<ContentBundle> ContentBundle::Open(std::span<const uint8_t> archive, std::string& error) {
    auto files = ReadZip(archive, error);
    if (!files) return nullptr;
    auto manifestFile = files->find(kBundleManifestFile);
    if (manifestFile == files->end()) {
        error = std::string("The archive has no ") + kBundleManifestFile;
        return nullptr;
    }
    const auto& text = manifestFile->second;
    auto assets =
        ParseBundleManifest(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), error);
    if (!assets) return nullptr;
    if (std::string missing = MissingFile(*assets, *files); !missing.empty()) {
        error = "The manifest names " + missing + ", which the archive lacks";
        return nullptr;
    }
    return std::shared_ptr<ContentBundle>(new ContentBundle(std::move(*files), std::move(*assets)));
}

std::optional<std::vector<uint8_t>> ReadBundleFile(const std::filesystem::path& file, std::string& error) {
    std::error_code fileError;
    uint64_t size = std::filesystem::file_size(file, fileError);
    if (fileError) {
        error = "Cannot read " + file.string() + ": " + fileError.message();
        return std::nullopt;
    }
    if (size > kLargestArchiveFile) {
        error = file.string() + " is too large to be a bundle";
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(size);
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        error = "Cannot read " + file.string();
        return std::nullopt;
    }
    return bytes;
}

std::shared_ptr<ContentBundle> ContentBundle::OpenFile(const std::filesystem::path& file,
                                                       std::string& error) {
    auto bytes = ReadBundleFile(file, error);
    return bytes ? Open(*bytes, error) : nullptr;
}

std::vector<BundleAsset> ContentBundle::AssetsOfType(std::string_view type) const {
    std::vector<BundleAsset> found;
    for (const BundleAsset& asset : assets_) {
        if (asset.type == type) found.push_back(asset);
    }
    return found;
}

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
    ++pictureDecodesOnThisThread;
    const std::vector<uint8_t>& bytes = files_.at(asset->file);
    std::string error;
    auto image = DecodePng(bytes, error, kLargestImageSide, order);
    if (!image) {
        Log::Error("The sprite " + std::string(name) + " cannot be loaded: " + error);
        return nullptr;
    }
    return std::make_shared<DecodedImage>(std::move(*image));
}

}  // namespace engine
