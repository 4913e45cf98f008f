// A picture bundle as downloaded: a zip archive under the archive limits, its manifest, and each
// sprite's picture decoded as the game decodes it.
#include "engine/bundle/BundleManifest.h"
#include "engine/bundle/ContentBundle.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BeginInput();
    std::string error;
    const std::shared_ptr<engine::ContentBundle> bundle = engine::ContentBundle::Open({data, size}, error);
    if (!bundle) return 0;
    for (const engine::BundleAsset& asset : bundle->AssetsOfType(engine::kSpriteAssetType))
        bundle->LoadSprite(asset.name, engine::PixelOrder::Argb32);
    return 0;
}
