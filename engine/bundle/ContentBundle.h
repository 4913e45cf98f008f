// A loaded content bundle: the level-content generator's zip archive of pictures with its
// manifest. Opening reads and checks the whole archive; a bundle once opened stays in memory
// for as long as anyone holds it (the game holds its bundles for the run).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundle/BundleManifest.h"
#include "engine/bundle/DecodedImage.h"
#include "engine/bundle/SafeZip.h"

namespace engine {

// The bytes of a bundle file, or none (with the reason) when it cannot be read or is far larger
// than any bundle may be.
std::optional<std::vector<uint8_t>> ReadBundleFile(const std::filesystem::path& file, std::string& error);

// How many bundle pictures the calling thread has decoded: lets a frame loop check that its thread
// left the decoding of a level's pictures to a worker.
long BundlePictureDecodesOnThisThread();

class ContentBundle {
  public:
    // A bundle, or none with the reason in `error`: not a zip, a hostile or damaged archive, or a
    // manifest that is missing, malformed or names a file the archive lacks.
    static std::shared_ptr<ContentBundle> Open(std::span<const uint8_t> archive, std::string& error);
    static std::shared_ptr<ContentBundle> OpenFile(const std::filesystem::path& file, std::string& error);

    // Every asset in manifest order.
    const std::vector<BundleAsset>& assets() const { return assets_; }
    std::vector<BundleAsset> AssetsOfType(std::string_view type) const;
    // The first asset of that name (and type, when given); none when absent.
    const BundleAsset* FindAsset(std::string_view name, std::string_view type = {}) const;
    bool Contains(std::string_view name) const { return FindAsset(name) != nullptr; }

    // The picture of the sprite of that name, decoded now; none when the bundle has no such sprite
    // or its picture cannot be decoded (logged). Safe from any thread: a bundle never changes.
    std::shared_ptr<DecodedImage> LoadSprite(std::string_view name,
                                             PixelOrder order = PixelOrder::Rgba) const;

    // Total bytes of the archive's files, as held in memory.
    uint64_t byteSize() const { return byteSize_; }

  private:
    ContentBundle(ZipEntries files, std::vector<BundleAsset> assets);

    ZipEntries files_;
    std::vector<BundleAsset> assets_;
    uint64_t byteSize_ = 0;
};

}  // namespace engine
