// The sprite manifest: every sprite's file, size and 9-slice border, so that the engine can
// draw panels and buttons at any size.
#pragma once

#include <filesystem>
#include <string>

#include "tools/artgen/Sprite.h"

namespace artgen {

// {"sprites": [{"name", "file", "width", "height", "border": {"left", "top", "right", "bottom"}}]};
// "border" appears only for 9-slice sprites.
std::string ManifestJson(const SpriteList& sprites);
bool WriteManifest(const std::filesystem::path& path, const SpriteList& sprites);

}  // namespace artgen
