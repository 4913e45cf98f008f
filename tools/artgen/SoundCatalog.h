// The game's sounds by name: the eight effects and the looping music track.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/artgen/Synth.h"

namespace artgen {

inline constexpr int kEffectSampleRate = 44100;
inline constexpr int kMusicSampleRate = 22050;

struct SoundSpec {
    std::string name;
    std::function<SoundBuffer()> make;
};

// "difference", "found", "hint", "levelSelected", "loose", "miss", "win", "click" and "music".
std::vector<SoundSpec> BuildSoundCatalog();

// The music: a gentle tune whose last sample runs straight into its first.
SoundBuffer MakeMusic();

}  // namespace artgen
