// A level picture from a built content bundle as a texture, for benchmarks that draw real pictures.
#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace engine::bench {

// None, with the reason in `error`, when the bundle or the picture cannot be read.
TexturePtr LoadBundlePicture(const std::string& bundleFile, const std::string& name, std::string& error);

}  // namespace engine::bench
