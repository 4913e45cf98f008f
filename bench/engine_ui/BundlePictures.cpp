/*
 * Turns one named picture of a bundle file into a texture, opening the bundle anew on each call.
 */
#include "bench/engine_ui/BundlePictures.h"

#include "engine/bundle/ContentBundle.h"

namespace engine::bench {

TexturePtr LoadBundlePicture(const std::string& bundleFile, const std::string& name, std::string& error) {
    auto bundle = ContentBundle::OpenFile(bundleFile, error);
    if (!bundle) return nullptr;
    auto picture = bundle->LoadSprite(name);
    // LoadSprite is given no error string, so the reason is written here.
    if (!picture) {
        error = "no picture '" + name + "' in " + bundleFile;
        return nullptr;
    }
    return Texture::FromRgba(picture->width, picture->height, picture->pixels.data(), picture->pixels.size());
}

}  // namespace engine::bench
