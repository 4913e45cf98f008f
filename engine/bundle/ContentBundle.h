// A loaded content bundle: the level-content generator's zip archive of pictures with its
// manifest. Opening reads and checks the whole archive; afterwards only the manifest stays in
// memory and a picture's bytes are read from the archive when it is loaded, so that a bundle held
// for the run costs little more than its list of assets.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundle/BundleManifest.h"
#include "engine/bundle/DecodedImage.h"
#include "engine/bundle/SafeZip.h"

namespace engine {

// How many bundle pictures the calling thread has decoded: lets a frame loop check that its thread
// left the decoding of a level's pictures to a worker.
long BundlePictureDecodesOnThisThread();

class ContentBundle {
  public:
    // A bundle, or none with the reason in `error`: not a zip, a hostile or damaged archive, or a
    // manifest that is missing, malformed or names a file the archive lacks. The bundle keeps a
    // copy of `archive`.
    static std::shared_ptr<ContentBundle> Open(std::span<const uint8_t> archive, std::string& error);
    // The same without a copy: `keeper` keeps the bytes of `archive` alive while the bundle reads them.
    static std::shared_ptr<ContentBundle> Open(std::span<const uint8_t> archive,
                                               std::shared_ptr<const void> keeper, std::string& error);
    // Reads from the file, which stays open: a bundle goes on reading a file removed meanwhile.
    static std::shared_ptr<ContentBundle> OpenFile(const std::filesystem::path& file, std::string& error);

    // From now on reads from `file`, a stored copy of the same archive, and lets go of the bytes it
    // read so far. False (logged) when the file does not hold this bundle's files; the bundle then
    // reads where it did. Any thread.
    bool ReadFromFile(const std::filesystem::path& file);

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

    // Whether the bundle reads from a file rather than from bytes in memory.
    bool readsFromFile() const;

  private:
    ContentBundle(std::unique_ptr<ZipReader> reader, std::shared_ptr<const void> keeper,
                  std::vector<BundleAsset> assets);
    static std::shared_ptr<ContentBundle> Checked(std::unique_ptr<ZipReader> reader,
                                                  std::shared_ptr<const void> keeper, std::string& error);

    std::vector<BundleAsset> assets_;
    // One read at a time: pictures are loaded from worker threads.
    mutable std::mutex readMutex_;
    std::unique_ptr<ZipReader> reader_;
    // The owner of the bytes that `reader_` reads, when it reads memory.
    std::shared_ptr<const void> keeper_;
};

}  // namespace engine
