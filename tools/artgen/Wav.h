// Writes a mono buffer as a 16-bit PCM WAV file.
#pragma once

#include <filesystem>

#include "tools/artgen/Synth.h"

namespace artgen {

// False when the file cannot be written. Samples beyond -1..1 are clamped.
bool WriteWav(const std::filesystem::path& path, const SoundBuffer& buffer);

}  // namespace artgen
